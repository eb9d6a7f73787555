/*
 * Loads one report by id shortly after each show and passes it to the display methods of the base
 * class. m_param, a list of origin and id, drives both the loading and the way back; with fewer
 * than two entries both do nothing. Hiding empties the table.
 */
#include "Widget/Review/QueryDetailsWidget.h"

#include "log/log.h"

#include <QTimer>

QueryDetailsWidget::QueryDetailsWidget(QWidget *parent) : TestResultDetailWidget(parent)
{
    setObjectName(QStringLiteral("QueryDetailsWidget"));
    initBtn2();
}

void QueryDetailsWidget::showEvent(QShowEvent *event)
{
    // The read runs from the event loop, about 10 ms after this event, so it does not hold up the
    // show itself.
    QTimer::singleShot(10, this, &QueryDetailsWidget::slotSetTestResult);
    TestResultDetailWidget::showEvent(event);
}

void QueryDetailsWidget::hideEvent(QHideEvent *event)
{
    // Otherwise the old rows would stand there at the next show until the delayed read.
    clearTable();
    TestResultDetailWidget::hideEvent(event);
}

void QueryDetailsWidget::slotSetTestResult()
{
    const QVariantList param = m_param.toList();
    if (param.size() < 2)
        return;
    auto report = QSharedPointer<TestReport>::create();
    report->id = param.at(1).toInt();
    const QSqlError error = qx::dao::fetch_by_id(report);
    // A failed read is only logged; the display calls below still run with this report.
    if (error.type() != QSqlError::NoError)
        LOG_INFO("main", QStringLiteral("QueryDetailsWidget: report %1 not read:").arg(report->id) + error.text());
    // A report whose lists do not fit together leaves the table empty; no warning of the
    // report shown before may stay.
    setWarnningVisable(false);
    showTestInfo(report);
    showTableInfo(report);
}

void QueryDetailsWidget::showWarnningDlg(QStringList results)
{
    const bool found = hasBeyondRange(results);
    setWarnningVisable(found);
}

void QueryDetailsWidget::on_pushButton_Finish_clicked()
{
    const QVariantList param = m_param.toList();
    if (param.size() < 2)
        return;
    if (param.at(0).toInt() != 0)
        emit sigSwithPage(ResultCheckWidgetPage, QVariant());
    else
        emit sigSwithPage(ResultWidgetPage, QVariant(1));
}
