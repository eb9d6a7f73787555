/*
 * Fills the shared result table with the reports whose visible flag is set. The count and the page
 * query use the same condition, so the page label and the rows agree, and the button actions go
 * through whenIdle, so that a press during a refill takes effect after it.
 */
#include "Widget/Review/ResultWidget.h"

#include "log/log.h"

#include <QTimer>

ResultWidget::ResultWidget(QWidget *parent) : ResultTableWidget(parent)
{
    setObjectName(QStringLiteral("ResultWidget"));
}

ResultWidget::~ResultWidget() = default;

void ResultWidget::showEvent(QShowEvent *event)
{
    initBtn1();
    // toInt() also gives 0 for a value that is no number, so such a parameter starts the list over
    // too.
    if (!m_param.isValid() || m_param.toInt() == 0) {
        m_curRow = 0;
        m_curPage = 0;
    }
    QTimer::singleShot(10, this, &ResultWidget::slotShowTableInfo);
    ResultTableWidget::showEvent(event);
}

void ResultWidget::hideEvent(QHideEvent *event)
{
    clearTable();
    ResultTableWidget::hideEvent(event);
}

void ResultWidget::getAllPage()
{
    qx::QxSqlQuery query(QStringLiteral("WHERE visible = :bVisible"));
    query.bind(QStringLiteral(":bVisible"), true);
    const long count = qx::dao::count<TestReport>(query);
    setPageCount(count);
    setBtnEnable1(count != 0);
}

QList<QSharedPointer<TestReport>> ResultWidget::getPageResults(int page)
{
    // Page 0 reads from the newest report on; page 2 skips 20 reports and reads the 21st to the
    // 30th.
    qx::QxSqlQuery query(
        QStringLiteral("WHERE visible = :bVisible ORDER BY testEndDT DESC LIMIT %1 OFFSET %2").arg(10).arg(page * 10));
    query.bind(QStringLiteral(":bVisible"), true);
    return fetchPage(query);
}

void ResultWidget::on_pushButton_btn1_clicked()
{
    whenIdle([this] { deleteSelectedReport(); });
}

void ResultWidget::on_pushButton_btn2_clicked()
{
    whenIdle([this] { emit sigSwithPage(QueryWidgetPage, QVariant()); });
}

void ResultWidget::on_pushButton_btn3_clicked()
{
    whenIdle([this] { openSelectedReport(0); });
}

void ResultWidget::on_pushButton_btn4_clicked()
{
    whenIdle([this] { uploadSelectedReport(); });
}
