/*
 * Shows a stored QC result opened from a record list and leads back to the list it came from. Both
 * steps read the same two-entry parameter: the origin chooses the way back, the id is what
 * QCResultPage loads and shows.
 */
#include "Widget/QC/QCResultDetailWidget.h"

#include "Widget/RedefineWidget/IconButton.h"
#include "log/log.h"

QCResultDetailWidget::QCResultDetailWidget(QWidget *parent)
    : QCResultPage(parent, "QCResultDetailWidget", QRect(42, 32, 721, 50), QRect(40, 102, 721, 261), "pushButton_back")
{
    m_button->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                            QStringLiteral(":/Icon/pushButton_back_click.png"),
                            QStringLiteral(":/Icon/pushButton_back_grey.png"), QObject::tr("返回"));
    QMetaObject::connectSlotsByName(this);
}

void QCResultDetailWidget::slotShowQCResult()
{
    const QVariantList param = m_param.toList();
    if (param.size() < 2)
        return;
    const int id = param.at(1).toInt();
    LOG_INFO("main", QStringLiteral("qc result id:%1").arg(id));
    showReport(id);
}

void QCResultDetailWidget::on_pushButton_back_clicked()
{
    const QVariantList param = m_param.toList();
    if (param.size() < 2)
        return;
    // The int 1 makes the QC record list keep its page and row; the invalid QVariant makes the
    // query list keep its conditions as well.
    if (param.at(0).toInt() == 0)
        emit sigSwithPage(QCResultWidgetPage, 1);
    else
        emit sigSwithPage(QCqueryResultsWidgetPage, QVariant());
}
