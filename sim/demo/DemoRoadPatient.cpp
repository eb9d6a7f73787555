// The patient test of the road and its review: a four-item card with set clotting times, a dog's
// sample, the result, the card out, Finish; the result received by the LIS and the hub; then
// the review list, the report's details and a query by its sample number.
#include "DemoDriver.h"
#include "DemoRecords.h"
#include "DemoRoads.h"

#include "Database/TestReport.h"
#include "Global/GlobalEnum.h"
#include "Global/TestVarSingleton.h"
#include "Widget/BaseWidget.h"
#include "Widget/RedefineWidget/TableFrame.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <QxOrm.h>

namespace {

// The stored report shown last: id and sample number.
struct StoredReport
{
    // Stays 0 when no stored report was found; review() takes 0 as the sign that it must look one
    // up itself.
    int id = 0;
    QString pid;
};
// Filled by patientTest() and read by reportFlag() and review(). It lives in memory, so review()
// run in a newly started program begins with id 0.
StoredReport g_report;

// Takes the TestReport row that newestRow() picks by id. Without one the defaults stay: id 0 and
// an empty sample number.
StoredReport newestReport(DemoOperator &op)
{
    StoredReport r;
    if (const QSharedPointer<TestReport> report = newestRow<TestReport>(op, "id")) {
        r.id = report->id;
        r.pid = report->pid;
    }
    return r;
}

// Reads one sent-flag of the report in g_report, which must be set first. The row is fetched anew
// at each call, so a caller that polls sees the flag change. "isSendLis" picks the LIS flag; any
// other name reads isSendOrbis.
bool reportFlag(DemoOperator &op, const char *column)
{
    const QString name = QLatin1String(column);
    const int id = g_report.id;
    return op.gui([name, id] {
        QList<QSharedPointer<TestReport>> reports;
        qx::dao::fetch_by_query(qx::QxSqlQuery(QStringLiteral("WHERE id = :id")).bind(QStringLiteral(":id"), id),
                                reports);
        // No such row counts as not sent, so a wait on the flag goes on until its time limit.
        if (reports.isEmpty())
            return false;
        const QSharedPointer<TestReport> r = reports.first();
        return name == QLatin1String("isSendLis") ? r->isSendLis != 0 : r->isSendOrbis != 0;
    });
}

// Text of the top left cell of the visible result table, empty when there is no table, no data row
// or no cell. It touches widgets directly, so review() calls it through op.gui().
QString firstRow()
{
    auto *table = DemoOperator::visible<TableFrame>(QStringLiteral("table_result"));
    QLabel *cell = table && table->m_dataRowCount > 0 ? table->getTableCell(0, 0) : nullptr;
    return cell ? cell->text() : QString();
}

// -1 means that no table is visible, which keeps that case apart from a table with 0 rows.
int rowCount()
{
    auto *table = DemoOperator::visible<TableFrame>(QStringLiteral("table_result"));
    return table ? table->m_dataRowCount : -1;
}

// Lines of a peer's JSON log that hold `key`.
QList<QJsonObject> logEntries(const QString &path, const QString &key)
{
    QList<QJsonObject> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // A blank or malformed line parses to an empty object, which holds no key and is skipped,
        // such as the empty piece after the last newline.
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        if (entry.contains(key))
            out.append(entry);
    }
    return out;
}

} // namespace

void DemoRoads::patientTest(DemoOperator &op)
{
    home(op);
    // Clotting times for channels 1 to 4, separated by spaces; the variable replaces the default
    // set as a whole.
    const QStringList clot =
        qEnvironmentVariable("MV410_DEMO_CLOT", QStringLiteral("35.0 18.0 10.0 20.0")).split(' ', Qt::SkipEmptyParts);
    // A short list is filled up with 20.0: "40.0 15.0" sends "clot 1 40.0", "clot 2 15.0", "clot 3
    // 20.0" and "clot 4 20.0". Entries after the fourth are ignored. The times are sent before the
    // card goes in.
    for (int ch = 0; ch < 4; ++ch)
        op.board(QStringLiteral("clot %1 %2").arg(ch + 1).arg(clot.value(ch, QStringLiteral("20.0"))));
    // The date is counted back from today, so the code differs from day to day and its date is ten
    // days old at each run.
    const QString code = DemoDriver::cardCode(QDate::currentDate().addDays(-10));
    op.say(QStringLiteral("card code ") + code);
    op.board(QStringLiteral("card insert ") + code);

    op.arrive(BaseWidget::InputPidWidgetPage, 60000);
    // The animal radios share one button group whose ids are the animal kinds.
    const int animal = DemoDriver::animal();
    op.post([animal] {
        auto *page = DemoOperator::visible<QWidget>(QStringLiteral("InputPidWidget"));
        for (QRadioButton *radio : page ? page->findChildren<QRadioButton *>() : QList<QRadioButton *>()) {
            // Any radio of the group leads to the group's button for this animal, so the one
            // clicked need not be the one found. The loop ends there, as the other radios of the
            // group would only click the same button again.
            if (radio->group() && radio->group()->button(animal)) {
                QTest::mouseClick(radio->group()->button(animal), Qt::LeftButton);
                break;
            }
        }
    });
    op.say(QStringLiteral("animal: ") + DemoDriver::animalName(animal));
    op.pause(300);
    op.picture(QStringLiteral("sample-input"));
    op.press(QStringLiteral("pushButton_next"));
    // Either page may follow; the one that was reached is handed on to arrive().
    op.arrive(op.reachEither(QStringLiteral("the add-sample page"), BaseWidget::AddAntiBloodWidgetPage,
                             BaseWidget::AddSampleWidgetPage, 60000));
    op.press(QStringLiteral("pushButton_startDetect"));
    op.arrive(BaseWidget::TestingWidgetPage);
    // Waiting for both outcomes lets a failed test end the road at once instead of using up the
    // whole time limit.
    if (op.reachEither(QStringLiteral("the end of the test"), BaseWidget::TestResultWidgetPage,
                       BaseWidget::TestErrorWidgetPage, 240000) != BaseWidget::TestResultWidgetPage) {
        op.arrive(BaseWidget::TestErrorWidgetPage);
        throw DemoFailure{QStringLiteral("the patient test ended on the error page")};
    }
    op.arrive(BaseWidget::TestResultWidgetPage);
    // Read once the result page shows; read earlier, the newest row could still be that of a
    // previous test.
    g_report = newestReport(op);
    op.say(QStringLiteral("stored report %1, sample number %2").arg(g_report.id).arg(g_report.pid));
    op.board(QStringLiteral("card pull"));
    // Finish is pressed after the program itself has seen the slot empty (cardState 0), not just
    // after the board was told to pull the card.
    op.waitFor(QStringLiteral("the card out"), [] { return TestVarSingleton::getInstance()->cardState == 0; });
    op.press(QStringLiteral("pushButton_Finish"));
    op.reach(BaseWidget::InsertCardWidgetPage);

    // What the peers took: one HL7 block at the LIS, one acknowledged message at the hub.
    op.waitFor(
        QStringLiteral("the LIS to take the report"), [&op] { return reportFlag(op, "isSendLis"); }, 60000);
    const QString sysroot = DemoOperator::sysroot();
    // The count covers the whole log, entries of earlier runs included, and is only reported. The
    // step rests on the isSendLis flag awaited above.
    const int blocks = logEntries(sysroot + QStringLiteral("/var/log/lissim.jsonl"), QStringLiteral("text")).size();
    op.say(QStringLiteral("LIS: report marked sent, %1 block(s) in the LIS log").arg(blocks));
    // The hub is optional: without its ready file the test ends here and isSendOrbis is not looked
    // at.
    if (QFile::exists(sysroot + QStringLiteral("/var/run/hubsim.ready"))) {
        op.waitFor(
            QStringLiteral("the hub to acknowledge the report"), [&op] { return reportFlag(op, "isSendOrbis"); },
            90000);
        op.say(QStringLiteral("hub: report marked taken"));
    }
}

void DemoRoads::review(DemoOperator &op)
{
    // Lets the review run without the patient test before it, on the newest report already stored.
    if (g_report.id == 0)
        g_report = newestReport(op);
    op.press(QStringLiteral("radioButton_Review"));
    op.arrive(BaseWidget::ResultWidgetPage);
    const QString first = op.gui([] { return firstRow(); });
    op.say(QStringLiteral("review: first row %1").arg(first));
    // The first cell of a row holds the sample number, so this checks that the list starts with
    // the newest report.
    if (first != g_report.pid)
        throw DemoFailure{QStringLiteral("the newest report %1 is not listed first").arg(g_report.pid)};
    op.press(QStringLiteral("pushButton_btn3"));
    op.arrive(BaseWidget::QueryDetailsWidgetPage);
    op.press(QStringLiteral("pushButton_Finish"));
    op.reach(BaseWidget::ResultWidgetPage);
    op.press(QStringLiteral("pushButton_btn2"));
    op.arrive(BaseWidget::QueryWidgetPage);
    // A lambda cannot capture a global, so a local copy goes with it.
    const QString pid = g_report.pid;
    // The text is set directly, without the on-screen keyboard; setText() emits textChanged but
    // not textEdited.
    op.onWidget(QStringLiteral("lineEdit_sampleNumber"),
                [pid](QWidget *w) { qobject_cast<QLineEdit *>(w)->setText(pid); });
    op.say(QStringLiteral("review: query sample number ") + pid);
    op.press(QStringLiteral("pushButton_query"));
    op.arrive(BaseWidget::ResultCheckWidgetPage);
    const int rows = op.gui([] { return rowCount(); });
    const QString found = op.gui([] { return firstRow(); });
    op.say(QStringLiteral("review: the query found %1 row(s), first %2").arg(rows).arg(found));
    // The sample number must match exactly one report: 0 rows, 2 rows or a missing table (-1) all
    // fail, as does a single row with another number.
    if (rows != 1 || found != pid)
        throw DemoFailure{QStringLiteral("the query by sample number did not find the one report")};
    home(op);
}
