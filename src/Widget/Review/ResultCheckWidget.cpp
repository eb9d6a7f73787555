/*
 * Lists the stored reports that match five condition texts, ten at a time. On show the conditions
 * are taken from the page parameter and a refill of the inherited table is scheduled; that refill
 * calls back into getAllPage for the count and then into getPageResults for the rows. Both build
 * their SQL through createQueryCondition, so the page count and the rows come from the same WHERE
 * clause. The button handlers go through whenIdle, which holds an action back while the table is
 * being filled.
 */
#include "Widget/Review/ResultCheckWidget.h"

#include "Util/Language/MultiLanguage.h"
#include "Util/result/ResultInterface.h"
#include "Widget/Review/QueryWidget.h"
#include "log/log.h"

#include <QDate>
#include <QDateTime>
#include <QTimer>

ResultCheckWidget::ResultCheckWidget(QWidget *parent) : ResultTableWidget(parent)
{
    setObjectName(QStringLiteral("ResultCheckWidget"));
}

ResultCheckWidget::~ResultCheckWidget() = default;

void ResultCheckWidget::showEvent(QShowEvent *event)
{
    initBtn2();
    if (m_param.isValid()) {
        m_curRow = 0;
        m_curPage = 0;
        queryConditionList = m_param.toStringList();
    }
    // The conditions are read by position, so another size schedules no refill and only writes the
    // log line. The timer starts the refill from the event loop, after this handler has returned.
    if (queryConditionList.size() == 5)
        QTimer::singleShot(10, this, &ResultCheckWidget::slotShowTableInfo);
    else
        LOG_INFO("main", QStringLiteral("queryConditionList error"));
    ResultTableWidget::showEvent(event);
}

void ResultCheckWidget::hideEvent(QHideEvent *event)
{
    clearTable();
    ResultTableWidget::hideEvent(event);
}

// The tests that add a condition to the text are repeated below for its bindings; a new condition
// needs both, or a placeholder is left without a value. With only the sample number "12" given,
// the text is "WHERE visible = :bVisible AND pid LIKE :pid" plus the tail, and :pid is bound to
// "%12%".
qx::QxSqlQuery ResultCheckWidget::createQueryCondition(QString tail)
{
    const QString species = queryConditionList.value(0);
    const QString pid = queryConditionList.value(1);
    const QString panel = queryConditionList.value(2);
    const QString startText = queryConditionList.value(3);
    const QString endText = queryConditionList.value(4);

    // The form's species and panel entries are recognised in every interface language, so a
    // condition typed in one language finds reports stored under another.
    QString code = ResultInterface::getInstance()->getAnimalTypeDb(species);
    // Asked only when the first lookup finds nothing; if this one is empty too, no species
    // condition is added.
    if (code.isEmpty())
        code = QueryWidget::speciesCode(species);
    const QString itemName = QueryWidget::panelItemName(panel);

    QString text = QStringLiteral("WHERE visible = :bVisible");
    // Matches rows that hold the code as well as rows that hold the display text getAnimalTypeShow
    // gives for it.
    if (!code.isEmpty())
        text += QStringLiteral(" AND ( animalType = :animalType OR animalType = :animalTypeStr )");
    if (!pid.isEmpty())
        text += QStringLiteral(" AND pid LIKE :pid");
    if (!panel.isEmpty()) {
        // A text that is no panel entry of the form is searched as a fragment of itemShortName
        // only.
        if (itemName.isEmpty())
            text += QStringLiteral(" AND itemShortName LIKE :itemShortName");
        else
            text += QStringLiteral(" AND ( itemShortName LIKE :itemShortName OR itemName = :itemName )");
    }
    if (!startText.isEmpty() && !endText.isEmpty())
        text += QStringLiteral(" AND testEndDT >= :startTime AND  testEndDT <= :endTime");
    else if (!startText.isEmpty())
        text += QStringLiteral(" AND testEndDT >= :startTime");
    else if (!endText.isEmpty())
        text += QStringLiteral(" AND testEndDT <= :endTime");
    text += tail;

    qx::QxSqlQuery query(text, QList<QVariant>());
    query.bind(QStringLiteral(":bVisible"), true);
    LOG_INFO("main", QStringLiteral("animalType:") + code);
    LOG_INFO("main", QStringLiteral("pid:") + pid);
    LOG_INFO("main", QStringLiteral("itemShortName:") + panel);
    LOG_INFO("main", QStringLiteral("startTimeStr:") + startText);
    LOG_INFO("main", QStringLiteral("endTimeStr:") + endText);
    if (!code.isEmpty()) {
        const QString shown = ResultInterface::getInstance()->getAnimalTypeShow(code);
        query.bind(QStringLiteral(":animalType"), code);
        query.bind(QStringLiteral(":animalTypeStr"), shown);
        LOG_INFO("main", QStringLiteral("animalTypeStr:") + shown);
    }
    if (!pid.isEmpty())
        query.bind(QStringLiteral(":pid"), QStringLiteral("%") + pid + QStringLiteral("%"));
    if (!panel.isEmpty()) {
        query.bind(QStringLiteral(":itemShortName"), QStringLiteral("%") + panel + QStringLiteral("%"));
        if (!itemName.isEmpty())
            query.bind(QStringLiteral(":itemName"), itemName);
    }
    // Both limits are inclusive: the same day in both fields covers 00:00:00.000 to 23:59:59.999
    // of that day.
    const QString format = MultiLanguage::getInstance()->m_dateFormat;
    if (!startText.isEmpty()) {
        const QDateTime start(QDate::fromString(startText, format), QTime(0, 0, 0, 0), Qt::LocalTime);
        query.bind(QStringLiteral(":startTime"), start);
        LOG_INFO("main", QStringLiteral("startTime:") + start.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }
    if (!endText.isEmpty()) {
        // The whole last second of the day: stored times carry milliseconds.
        const QDateTime end(QDate::fromString(endText, format), QTime(23, 59, 59, 999), Qt::LocalTime);
        query.bind(QStringLiteral(":endTime"), end);
        LOG_INFO("main", QStringLiteral("endTime:") + end.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }
    return query;
}

void ResultCheckWidget::getAllPage()
{
    // Counted without a tail, because the page count needs the whole match and not one page of it.
    const long count = qx::dao::count<TestReport>(createQueryCondition(QString()));
    setPageCount(count);
    // Leaves the first button alone, so Back still works when nothing matches.
    setBtnEnable2(count != 0);
}

QList<QSharedPointer<TestReport>> ResultCheckWidget::getPageResults(int page)
{
    // Pages count from 0: page 2 gives OFFSET 20, the 21st to 30th report. The 10 must agree with
    // the divisor in setPageCount and the rows of the table.
    const qx::QxSqlQuery query =
        createQueryCondition(QStringLiteral(" ORDER BY testEndDT DESC LIMIT %1 OFFSET %2").arg(10).arg(page * 10));
    return fetchPage(query);
}

void ResultCheckWidget::on_pushButton_btn1_clicked()
{
    whenIdle([this] { emit sigSwithPage(QueryWidgetPage, QVariant()); });
}

void ResultCheckWidget::on_pushButton_btn2_clicked()
{
    whenIdle([this] { deleteSelectedReport(); });
}

void ResultCheckWidget::on_pushButton_btn3_clicked()
{
    // The 1 reaches the detail page as the first entry of its parameter list, ahead of the report
    // id.
    whenIdle([this] { openSelectedReport(1); });
}

void ResultCheckWidget::on_pushButton_btn4_clicked()
{
    whenIdle([this] { uploadSelectedReport(); });
}
