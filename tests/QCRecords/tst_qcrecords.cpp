// The QC record pages through the main window on a seeded database: the result table of the QC
// result and record detail pages, the two record lists with their paging, selection, details
// and deletion (with the record's raw-data file), the query page and the roads back. The
// database is checked with the sqlite3 tool, the QC folder by listing it.

#include "Config/Config.h"
#include "Database/QCReport.h"
#include "Database/SqlInit.h"
#include "DetectFixture.h"
#include "Global/TestVarSingleton.h"
#include "LogLines.h"
#include "PageHost.h"
#include "Platform/Platform.h"
#include "Screen.h"
#include "Screenshot.h"
#include "SingletonThreads/sound/SpeakerVoiceSingleton.h"
#include "TestSandbox.h"
#include "TouchScript.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/MV410.h"
#include "Widget/QC/QCRecordListPage.h"
#include "Widget/RedefineWidget/TableFrame.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <QxOrm.h>

using detectend::sqlite;

namespace {

// Each use goes through Platform::path, so the tests work on the folder the platform layer maps
// this to and not on the literal path.
const QString kQcFolder = QStringLiteral("/root/MV410/qcCsvFile");

// Contents of one record, by default a passed one with four items. The four semicolon lists run in
// parallel: the third entries, for example, belong together as FIB, 2.50g/L, 1.5~4.25 and flag 1.
// A test that changes the number of entries in one list has to change the others too, unless the
// mismatch is what it tests.
struct Seed
{
    QString project = QString::fromUtf8("aPTT/PT/FIB/TT 凝血四项");
    QString shortName = QString::fromUtf8("凝血四项");
    // Taken anew for each Seed. Tests that depend on the order of the list set the time themselves
    // instead of relying on two calls being far enough apart.
    QDateTime time = QDateTime::currentDateTime();
    bool passed = true;
    QString subItems = QStringLiteral("aPTT;PT;FIB;TT");
    QString results = QStringLiteral("30.0s;12.0s;2.50g/L;18.0s");
    QString ranges = QStringLiteral("20~40;10~15;1.5~4.25;15~20");
    QString flags = QStringLiteral("1;1;1;1");
    QString visible = QStringLiteral("1"); // "1", "0" or "NULL"
};

// Inserts through QxOrm and returns the id that the insert has put into the object. A failed
// insert only logs a warning, so the calling test notices it by its later comparisons.
int store(const Seed &seed)
{
    auto report = QSharedPointer<QCReport>::create();
    report->qualityControlDetectProject = seed.project;
    report->qualityControlDetectProjectShortName = seed.shortName;
    report->qualityControlLotNumber = QStringLiteral("QC2026");
    report->qualityControlCode = QStringLiteral("QC2026");
    report->qualityControlCardLotNumber = QStringLiteral("C123");
    report->qualityControlCardCode = QStringLiteral("CODE");
    report->qualityControlDetectTime = seed.time;
    report->subItemName = seed.subItems;
    report->detectResult = seed.results;
    report->referenceRange = seed.ranges;
    report->QCResult = seed.flags;
    report->qualityControlDetectExperimentResult = seed.passed;
    report->visible = true;
    const QSqlError error = qx::dao::insert(report);
    if (error.type() != QSqlError::NoError)
        qWarning() << "QC insert failed" << error.text();
    // The row is inserted as visible and changed afterwards. The value goes into the statement
    // without quotes, so that NULL arrives as the SQL keyword and not as the text 'NULL'.
    if (seed.visible != QLatin1String("1"))
        sqlite(QStringLiteral("update QCReport set visible = %1 where id = %2").arg(seed.visible).arg(report->id));
    return report->id;
}

// `count` visible records, one minute apart, the newest first in the list.
QList<int> storeMany(int count, const QDateTime &now = QDateTime::currentDateTime())
{
    QList<int> ids;
    for (int i = 0; i < count; ++i) {
        Seed seed;
        // Counting back from one fixed time makes ids.at(i) the record in row i of a list sorted
        // newest first. deleteRecord() passes its own time and computes the same steps again for
        // its file names.
        seed.time = now.addSecs(-60 * i);
        // Even indexes pass and odd ones fail. lists() expects this in its first two rows, and
        // deleteRecord() repeats the rule for the Pass or Failed part of the file names.
        seed.passed = i % 2 == 0;
        ids << store(seed);
    }
    return ids;
}

// Sorted, so a list compared with it must be sorted the same way. A folder that does not exist
// gives an empty list.
QStringList qcFiles()
{
    QStringList names = QDir(Platform::path(kQcFolder)).entryList(QDir::Files);
    names.sort();
    return names;
}

// Creates the folder on each call because init() removes it before every test. A failed QVERIFY
// marks the test as failed but returns from this helper only.
void touch(const QString &name)
{
    QDir().mkpath(Platform::path(kQcFolder));
    QFile file(Platform::path(kQcFolder + QLatin1Char('/') + name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("raw\n");
}

} // namespace

// The window, the log reader and the dialog watcher are made once and shared by the tests. init()
// empties the table and the QC folder, so records and files do not carry over from one test to the
// next, while the window and its pages live on.
class TestQCRecords : public QObject
{
    Q_OBJECT

    MV410 *m_window = nullptr;
    // Tests call mark() just before the action whose log lines they look for, so that a
    // "resultCount:" from an earlier fill is not taken for the new one.
    LogLines *m_log = nullptr;
    // Answers the message dialogs while a test clicks on: answerOk chooses between OK and Cancel,
    // and clearing seen starts a new list of texts. deleteThroughTheScreen() sets answers to false
    // because it taps the OK button itself.
    DialogWatcher *m_dialogs = nullptr;

    TestVarSingleton *var() const { return TestVarSingleton::getInstance(); }
    int current() const { return m_window->getStackCurWidget(); }
    BaseWidget *page(int n) const { return m_window->page(n); }
    // Passes through the maintenance page first, so the target is entered from elsewhere even when
    // it is already current, as with the repeated go(20) in lists(). The mark comes before both
    // switches, which lets waitFill() find the log line of this entry.
    void go(int number, const QVariant &param = QVariant())
    {
        m_log->mark();
        m_window->slotSwithPage(BaseWidget::DailyMaintenanceWidgetPage);
        m_window->slotSwithPage(number, param);
        QCOMPARE(current(), number);
    }
    // The name must be that of a QLabel on the page, since the found object is used without a
    // check.
    QString text(int number, const char *name) const
    {
        return page(number)->findChild<QLabel *>(QLatin1String(name))->text();
    }
    QPushButton *button(int number, const char *name) const
    {
        return page(number)->findChild<QPushButton *>(QLatin1String(name));
    }
    // Pages 20, 22, 39 and 43 all name their table table_qc, so the helpers below serve the lists
    // as well as the result and detail pages.
    TableFrame *table(int number) const { return page(number)->findChild<TableFrame *>(QStringLiteral("table_qc")); }
    // Texts of one data row in column order. On the lists, cell 0 holds the running number and
    // carries the record id as its property "id", cell 1 the item, cell 3 the verdict and cell 4
    // the details button.
    QStringList row(int number, int r) const
    {
        QStringList out;
        for (QLabel *cell : table(number)->getTableRow(r))
            out << cell->text();
        return out;
    }
    // Reads the filled rows only, up to m_dataRowCount, so a table without data gives an empty
    // list and not a list of empty texts.
    QStringList column(int number, int col) const
    {
        QStringList out;
        for (int r = 0; r < table(number)->m_dataRowCount; ++r)
            out << table(number)->getTableRow(r).at(col)->text();
        return out;
    }
    // Waits for the list's fill after an entry or a delete.
    void waitFill(const QString &label)
    {
        // The log line is awaited before the label because the label may already hold the expected
        // text from an earlier fill: "1/2" can look the same before and after. The label is read
        // from the current page, so the page switch must have happened before this call.
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains("resultCount:"), 3000);
        QTRY_COMPARE_WITH_TIMEOUT(text(current(), "label_Page"), label, 3000);
    }
    // Rows count from 0 here, while selectedRow() counts the header as well: clicking row 3 makes
    // selectedRow() return 4.
    void clickRow(int number, int r) { QTest::mouseClick(table(number)->getTableRow(r).at(1), Qt::LeftButton); }
    // Triggers the button inside cell 4 directly, without a mouse click on the row. Tests that
    // care about the selection call clickRow() first.
    void details(int number, int r) { table(number)->getTableRow(r).at(4)->findChild<QPushButton *>()->click(); }
    void setFib(const QString &unit, int coef)
    {
        Config::writeIniPara("Personalise", {"FibUnit", "FibUnitCoef"}, {unit, coef}, INIT_INI_PATH);
    }

private slots:
    void initTestCase()
    {
        m_log = new LogLines;
        sqlInit(QStringLiteral("MV410.db"));
        // Fixes the date format so that labels can be compared with literal text such as
        // 2026/03/04.
        MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");
        m_window = new MV410;
        m_window->show();
        // The tests send mouse clicks to the window and take pictures of it, so they start only
        // once it is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_dialogs = new DialogWatcher;
    }
    // None of the three objects has a parent, so they are deleted here, in the reverse order of
    // their creation.
    void cleanupTestCase()
    {
        delete m_dialogs;
        delete m_window;
        delete m_log;
    }
    void init()
    {
        sqlite("delete from QCReport;");
        QDir(Platform::path(kQcFolder)).removeRecursively();
        // Puts the default unit back, since resultTable() leaves its own unit and a coefficient of
        // 100 in the ini file.
        setFib("g/L", 1);
        m_dialogs->seen.clear();
        // Dialogs are confirmed unless a test asks for Cancel, and deleteRecord() does so for one
        // step.
        m_dialogs->answerOk = true;
        var()->cardState = 0;
        m_log->mark();
    }
    // Also runs after a test that stopped at a failed check, so a dialog left open or a card state
    // of 1 does not reach the next test.
    void cleanup()
    {
        var()->cardState = 0;
        DialogSingleton::getInstance()->hideDlg();
        m_window->slotSwithPage(BaseWidget::DailyMaintenanceWidgetPage);
    }

    void resultTable_data()
    {
        QTest::addColumn<int>("pageNumber");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("ranges");
        QTest::addColumn<QStringList>("verdicts");
        const QString fourResults = QStringLiteral("30.0s;12.0s;2.50g/L;18.0s");
        const QStringList verdicts{QString::fromUtf8("成功"), QString::fromUtf8("失败"), QString::fromUtf8("成功"),
                                   QString::fromUtf8("失败")};
        // Only the flag "1" counts as success. Both "0" and the unknown "x" give the failure text,
        // hence the alternating verdicts for "1;0;1;x".
        QTest::newRow("result page, g/L")
            << 39 << "g/L"
            << "1;0;1;x" << fourResults << QStringList{"30.0s", "12.0s", "2.50g/L", "18.0s"}
            << QStringList{"20~40", "10~15", "1.5~4.25", "15~20"} << verdicts;
        // Only the FIB row is converted: 2.50 times 100 gives 250.00mg/dL, and the range 1.5~4.25
        // becomes 150.00~425.00 with two decimals. The times in seconds stay as stored.
        QTest::newRow("detail page, mg/dL")
            << 43 << "mg/dL"
            << "1;0;1;x" << fourResults << QStringList{"30.0s", "12.0s", "250.00mg/dL", "18.0s"}
            << QStringList{"20~40", "10~15", "150.00~425.00", "15~20"} << verdicts;
        // Three results cannot be matched with four names, so the page shows no rows at all
        // instead of the three complete ones.
        QTest::newRow("fewer results than names")
            << 43 << "g/L"
            << "1;1;1;1"
            << "30.0s;12.0s;2.50g/L" << QStringList() << QStringList() << QStringList();
    }
    void resultTable()
    {
        QFETCH(int, pageNumber);
        QFETCH(QString, unit);
        QFETCH(QString, flags);
        QFETCH(QString, results);
        QFETCH(QStringList, values);
        QFETCH(QStringList, ranges);
        QFETCH(QStringList, verdicts);
        // The coefficient is 100 in the g/L rows too. The expected 2.50g/L there shows that it is
        // applied only for mg/dL.
        setFib(unit, 100);
        Seed seed;
        seed.flags = flags;
        seed.results = results;
        seed.passed = false;
        seed.time = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
        const int id = store(seed);
        // Created before the page is entered, so that a sound requested during the entry is
        // counted.
        QSignalSpy sounds(SpeakerVoiceSingleton::getInstance(), &SpeakerVoiceSingleton::sigSoundRequested);
        // The two pages take different parameters: page 39 the bare id, page 43 a list with the id
        // in second place.
        go(pageNumber, pageNumber == 39 ? QVariant(id) : QVariant(QVariantList{0, id}));
        // Each page has its own sign that it has loaded: page 39 requests a sound, page 43 logs
        // the record id. Reading the labels before that could meet the contents of the previous
        // record.
        if (pageNumber == 39)
            QTRY_VERIFY_WITH_TIMEOUT(sounds.count() > 0, 2000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(m_log->contains(QStringLiteral("qc result id:%1").arg(id)), 2000);
        QCOMPARE(text(pageNumber, "label_qualityControlLotNumber"), QString("QC2026"));
        // The stored project is "aPTT/PT/FIB/TT 凝血四项"; the label shows only the part before the
        // space.
        QCOMPARE(text(pageNumber, "label_qualityControlProject"), QString("aPTT/PT/FIB/TT"));
        QCOMPARE(text(pageNumber, "label_qualityControlCardLotNumber"), QString("C123"));
        QCOMPARE(text(pageNumber, "label_qualityControlDetectTime"), QString("2026/03/04 05:06:07"));
        const QStringList names = values.isEmpty() ? QStringList() : QStringList{"aPTT", "PT", "FIB", "TT"};
        QCOMPARE(column(pageNumber, 0), names);
        QCOMPARE(column(pageNumber, 1), values);
        QCOMPARE(column(pageNumber, 2), ranges);
        QCOMPARE(column(pageNumber, 3), verdicts);
        if (values.isEmpty()) {
            QVERIFY(m_log->contains("resultValueList size:3"));
            QVERIFY(m_log->contains("subItemList size:4"));
        }
        // Several sounds may be requested, so all recorded calls are searched for one whose first
        // argument is 3. It has to be there on page 39 and must be absent on page 43.
        bool informed = false;
        for (const QList<QVariant> &call : sounds)
            informed = informed || call.at(0).toInt() == 3;
        QCOMPARE(informed, pageNumber == 39);
        if (pageNumber == 39)
            saveScreenshot("qc_result39", Screen::picture(m_window));
    }

    void resultPageFinish()
    {
        // A fifth sub-item is never shown.
        Seed five;
        five.subItems += ";X";
        five.results += ";1.0s";
        five.ranges += ";1~2";
        five.flags += ";1";
        const int id = store(five);
        // Values for Finish to clear. They must survive the refused first press, which stays on
        // the page, and be gone after the second.
        var()->qcVar.qcLot = "QC2026";
        var()->qcVar.qcPassed = true;
        // With a card state of 1, Finish shows the message about pulling out the used card and
        // stays on page 39. Only with 0 does it go on to the record list.
        var()->cardState = 1;
        go(39, id);
        QTRY_COMPARE_WITH_TIMEOUT(table(39)->m_dataRowCount, 4, 2000);
        QCOMPARE(column(39, 0), (QStringList{"aPTT", "PT", "FIB", "TT"}));
        button(39, "pushButton_Finish")->click();
        QCOMPARE(m_dialogs->texts(), QStringList{QString::fromUtf8("请拔出已使用的检测卡")});
        QCOMPARE(current(), 39);
        var()->cardState = 0;
        button(39, "pushButton_Finish")->click();
        QCOMPARE(current(), 20);
        QVERIFY(var()->qcVar.qcLot.isEmpty());
        QVERIFY(!var()->qcVar.qcPassed);
        // The new record heads the list.
        waitFill("1/1");
        QCOMPARE(table(20)->getTableRow(0).at(0)->property("id").toInt(), id);
        // An id without a report: nothing shown.
        QSignalSpy sounds(SpeakerVoiceSingleton::getInstance(), &SpeakerVoiceSingleton::sigSoundRequested);
        // The sound is requested even when no record has this id, so it still serves as the sign
        // that the page is ready.
        go(39, 99999);
        QTRY_VERIFY_WITH_TIMEOUT(sounds.count() > 0, 2000);
        // The page showed QC2026 for the record before, so an empty label also proves that the old
        // text was removed.
        QCOMPARE(text(39, "label_qualityControlLotNumber"), QString());
        QCOMPARE(table(39)->m_dataRowCount, 0);
    }

    void lists()
    {
        // Ten visible, one NULL (listed), one hidden; a short name left empty.
        QList<int> ids = storeMany(10);
        Seed old;
        // One day older than the rest, so this record sorts last and stands alone on page 2 as
        // number 11. Its empty short name makes the list take the item text from the project name.
        old.time = QDateTime::currentDateTime().addDays(-1);
        old.visible = "NULL";
        old.shortName.clear();
        ids << store(old);
        Seed hidden;
        // Stored but not listed: the count below is 11 out of 12 records.
        hidden.visible = "0";
        store(hidden);
        go(20);
        waitFill("1/2");
        QVERIFY(m_log->contains("allCount:11"));
        QCOMPARE(row(20, 0).mid(0, 2), (QStringList{"1", QString::fromUtf8("凝血四项")}));
        QCOMPARE(row(20, 0).at(3), QString::fromUtf8("成功"));
        QCOMPARE(row(20, 1).at(3), QString::fromUtf8("失败"));
        QVERIFY(row(20, 0).at(2).contains('\n'));
        QCOMPARE(table(20)->selectedRow(), 1); // row 0 (under the header)
        QVERIFY(!button(20, "pushButton_Previous")->isEnabled());
        QVERIFY(button(20, "pushButton_Next")->isEnabled());
        saveScreenshot("qc_records20", Screen::picture(m_window));
        m_log->mark();
        button(20, "pushButton_Next")->click();
        // Compared without waiting, because paging has refilled the table by the time click()
        // returns.
        QCOMPARE(text(20, "label_Page"), QString("2/2"));
        QCOMPARE(table(20)->m_dataRowCount, 1);
        QCOMPARE(row(20, 0).mid(0, 2), (QStringList{"11", QString::fromUtf8("凝血四项")}));
        // Ten rows make a page, so page 2 starts at offset (2 - 1) * 10 = 10. The condition
        // "visible is null" is what lets the NULL record in.
        QVERIFY(m_log->contains("query:WHERE visible = :bVisible OR visible is null ORDER BY "
                                "qualityControlDetectTime DESC LIMIT 10 OFFSET 10"));

        // Details of page 2 and back: page 2 again with the row selected before.
        go(20);
        waitFill("1/2");
        button(20, "pushButton_Next")->click();
        clickRow(20, 0);
        m_log->mark();
        details(20, 0);
        QCOMPARE(current(), 43);
        // The id comes from the clicked row, here the only one on page 2, which is the record
        // stored last in ids.
        QVERIFY(m_log->contains(QStringLiteral("row id:%1").arg(ids.last())));
        QTRY_COMPARE_WITH_TIMEOUT(table(43)->m_dataRowCount, 4, 2000);
        m_log->mark();
        button(43, "pushButton_back")->click();
        QCOMPARE(current(), 20);
        waitFill("2/2");
        QCOMPARE(table(20)->selectedRow(), 1);
        // Page 1 row 3, details, back: the same row again; from page 18 row 0 of page 1.
        button(20, "pushButton_Previous")->click();
        clickRow(20, 3);
        details(20, 3);
        m_log->mark();
        button(43, "pushButton_back")->click();
        waitFill("1/2");
        // Data row 3 plus the header. The list was filled anew on the way back, so the page has to
        // restore the selection itself.
        QCOMPARE(table(20)->selectedRow(), 4);
        // Paging starts the next page on its first row.
        button(20, "pushButton_Next")->click();
        QCOMPARE(table(20)->selectedRow(), 1);
        m_log->mark();
        // Entering through the maintenance page, unlike coming back from the details, forgets the
        // page number and the selected row.
        go(20);
        waitFill("1/2");
        QCOMPARE(table(20)->selectedRow(), 1);

        // The other buttons.
        button(20, "pushButton_query")->click();
        QCOMPARE(current(), 21);
        go(20);
        button(20, "pushButton_qualityControlTest")->click();
        QCOMPARE(current(), 35);
        go(20);
        button(20, "pushButton_back")->click();
        QCOMPARE(current(), 18);
    }

    void itemColumn_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("shown");
        QTest::newRow("four items") << QString::fromUtf8("aPTT/PT/FIB/TT 凝血四项") << QString::fromUtf8("凝血四项");
        QTest::newRow("two items, English") << "aPTT/PT Panel 2"
                                            << "Panel 2";
        // The doubled space and the trailing one are dropped, while the space inside "Panel 4"
        // stays.
        QTest::newRow("older names") << "APTT/PT/Fib/TT  Panel 4 "
                                     << "Panel 4";
    }
    // The short name wins when it is set. Without one, the text after the item list in the project
    // name is shown, so "aPTT/PT Panel 2" gives "Panel 2".
    void itemColumn()
    {
        QFETCH(QString, project);
        QFETCH(QString, shown);
        QCReport report;
        report.qualityControlDetectProject = project;
        QCOMPARE(QCRecordListPage::itemText(report), shown);
        report.qualityControlDetectProjectShortName = QStringLiteral("short");
        QCOMPARE(QCRecordListPage::itemText(report), QString("short"));
    }

    void deleteRecord()
    {
        go(20);
        // An empty list has an empty page label, not "1/1" or "0/0".
        waitFill(QString());
        button(20, "pushButton_delete")->click();
        QCOMPARE(m_dialogs->texts(), QStringList{QString::fromUtf8("选中检测数据后再删除")});
        go(18);

        // The serial number is part of the raw-data file name, so it must equal the MV1234 in the
        // names built below.
        Config::writeIniPara("DeviceOption", {"SNcode"}, {"MV1234"}, INIT_INI_PATH);
        const QDateTime now = QDateTime::currentDateTime().addSecs(-3600);
        const QList<int> ids = storeMany(11, now);
        // Each record's own file, one of another device and one whose time differs by a second.
        QStringList files;
        // Repeats the times and verdicts of storeMany(), which makes files.at(i) the file of
        // ids.at(i).
        for (int i = 0; i < 11; ++i) {
            files << QStringLiteral("QC_MV1234_%1_%2.csv")
                         .arg(i % 2 == 0 ? "Pass" : "Failed", now.addSecs(-60 * i).toString("yyyyMMddHHmmss"));
        }
        files << "QC_OTHER_Pass_" + now.toString("yyyyMMddHHmmss") + ".csv"
              << "QC_MV1234_Pass_" + now.addSecs(1).toString("yyyyMMddHHmmss") + ".csv";
        for (const QString &name : files)
            touch(name);

        go(20);
        waitFill("1/2");
        // Cancel keeps everything.
        clickRow(20, 2);
        m_dialogs->answerOk = false;
        button(20, "pushButton_delete")->click();
        QCOMPARE(sqlite("select count(*) from QCReport"), QStringList{"11"});
        // OK: the record and its file go, every other file stays; the same row holds the next one.
        m_dialogs->answerOk = true;
        m_dialogs->seen.clear();
        m_log->mark();
        button(20, "pushButton_delete")->click();
        QCOMPARE(m_dialogs->texts(), QStringList{QString::fromUtf8("请确认是否删除")});
        QCOMPARE(sqlite(QStringLiteral("select count(*) from QCReport where id=%1").arg(ids.at(2))), QStringList{"0"});
        QStringList left = files;
        // Index 2 in files belongs to the deleted ids.at(2). The two extra files at the end must
        // still be there, although they differ from a record's file only in the device or by one
        // second.
        left.removeAt(2);
        left.sort();
        QCOMPARE(qcFiles(), left);
        QVERIFY(m_log->contains(QStringLiteral("delete QC record id:%1").arg(ids.at(2))));
        QCOMPARE(text(20, "label_Page"), QString("1/1"));
        // Row 2 plus the header. The selection keeps its position, and ids.at(3) has moved up into
        // it, so the next press on delete concerns that record.
        QCOMPARE(table(20)->selectedRow(), 3);
        QCOMPARE(table(20)->getTableRow(2).at(0)->property("id").toInt(), ids.at(3));

        // The database refuses: the message, the row and every file stay.
        sqlite("create trigger keepQC before delete on QCReport begin select raise(abort, 'kept'); end;");
        m_dialogs->seen.clear();
        button(20, "pushButton_delete")->click();
        QCOMPARE(m_dialogs->texts(), (QStringList{QString::fromUtf8("请确认是否删除"), QString::fromUtf8("删除失败")}));
        QCOMPARE(sqlite(QStringLiteral("select count(*) from QCReport where id=%1").arg(ids.at(3))), QStringList{"1"});
        QCOMPARE(qcFiles(), left);
        sqlite("drop trigger keepQC;");

        // A record gone meanwhile: nothing is left to delete, its name is not known and no file is
        // removed; the list shows the next one.
        sqlite(QStringLiteral("delete from QCReport where id=%1").arg(ids.at(3)));
        m_dialogs->seen.clear();
        button(20, "pushButton_delete")->click();
        QCOMPARE(m_dialogs->texts(), QStringList{QString::fromUtf8("请确认是否删除")});
        QCOMPARE(qcFiles(), left);
        QCOMPARE(table(20)->getTableRow(2).at(0)->property("id").toInt(), ids.at(4));

        // The only row of the second and last page: the first page.
        store(Seed());
        // Nine records were left, so these two make eleven and a second page. Being the newest,
        // they head page 1 and push the oldest record onto page 2.
        store(Seed());
        go(20);
        waitFill("1/2");
        button(20, "pushButton_Next")->click();
        clickRow(20, 0);
        button(20, "pushButton_delete")->click();
        QCOMPARE(text(20, "label_Page"), QString("1/1"));
        QCOMPARE(table(20)->m_dataRowCount, 10);
        // The last filled row of a page: afterwards no row is selected.
        clickRow(20, 9);
        button(20, "pushButton_delete")->click();
        QCOMPARE(table(20)->m_dataRowCount, 9);
        // Row 9 has no successor to move up into it, so nothing is selected, and the next press on
        // delete only asks for a selection.
        QCOMPARE(table(20)->selectedRow(), -1);
        m_dialogs->seen.clear();
        button(20, "pushButton_delete")->click();
        QCOMPARE(m_dialogs->texts(), QStringList{QString::fromUtf8("选中检测数据后再删除")});
        QCOMPARE(sqlite("select count(*) from QCReport"), QStringList{"9"});
    }

    // Records seeded with sqlite3, one of them deleted through the screen: by its id whatever its
    // time holds, its own file only when the time names it, and the page the list shows after.
    void deleteThroughTheScreen_data()
    {
        QTest::addColumn<int>("count");       // records, one minute apart, each with its own file
        QTest::addColumn<QString>("time");    // the time column of the record deleted (SQL), or empty
        QTest::addColumn<int>("turns");       // Next pressed before the row is chosen
        QTest::addColumn<QString>("before");  // page label then
        QTest::addColumn<QString>("after");   // page label after the delete
        QTest::addColumn<int>("firstNumber"); // number of the first row shown after
        // A time that cannot be read names no file, so the record goes and all three files stay.
        QTest::newRow("NULL time") << 3 << "NULL" << 0 << "1/1"
                                   << "1/1" << 1;
        QTest::newRow("unreadable time") << 3 << "'yesterday'" << 0 << "1/1"
                                         << "1/1" << 1;
        // Ten records remain and fill one page, so page 2 no longer exists and the list shows page
        // 1.
        QTest::newRow("11 records, the 11th on page 2") << 11 << QString() << 1 << "2/2"
                                                        << "1/1" << 1;
        // Twenty records remain on two pages. The list goes to the first page, not to the new last
        // one, so the label is "1/2" and the numbering starts at 1.
        QTest::newRow("21 records, the 21st on page 3") << 21 << QString() << 2 << "3/3"
                                                        << "1/2" << 1;
    }
    void deleteThroughTheScreen()
    {
        QFETCH(int, count);
        QFETCH(QString, time);
        QFETCH(int, turns);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, firstNumber);
        Config::writeIniPara("DeviceOption", {"SNcode"}, {"MV1234"}, INIT_INI_PATH);
        const QDateTime now = QDateTime::currentDateTime().addSecs(-7200);
        QStringList rows;
        QStringList files;
        for (int i = 0; i < count; ++i) {
            const QDateTime at = now.addSecs(-60 * i);
            // The times are written as ISO text, which sorts in time order, so the plain text
            // ordering below finds the oldest record.
            rows << QStringLiteral("('aPTT/PT/FIB/TT %1','%1','QC2026','%2',%3,1,'aPTT;PT;FIB;TT',"
                                   "'30.0s;12.0s;2.50g/L;18.0s','20~40;10~15;1.5~4.25;15~20','1;1;1;1')")
                        .arg(QString::fromUtf8("凝血四项"), at.toString("yyyy-MM-ddTHH:mm:ss.zzz"))
                        .arg(i % 2 == 0 ? 1 : 0);
            files << QStringLiteral("QC_MV1234_%1_%2.csv")
                         .arg(i % 2 == 0 ? "Pass" : "Failed", at.toString("yyyyMMddHHmmss"));
        }
        sqlite("insert into QCReport (qualityControlDetectProject,qualityControlDetectProjectShortName,"
               "qualityControlLotNumber,qualityControlDetectTime,qualityControlDetectExperimentResult,visible,"
               "subItemName,detectResult,referenceRange,QCResult) values " +
               rows.join(','));
        for (const QString &name : files)
            touch(name);
        // The oldest record is the one deleted; its time is the row's own or what `time` gives.
        const int target = sqlite("select id from QCReport order by qualityControlDetectTime limit 1").value(0).toInt();
        QString gone = files.last();
        if (!time.isEmpty()) {
            sqlite(QStringLiteral("update QCReport set qualityControlDetectTime = %1 where id = %2")
                       .arg(time)
                       .arg(target));
            // No file name can be formed from the new time, so no file is expected to go. Removing
            // an empty name from the list changes nothing.
            gone.clear();
        }
        const QStringList filesBefore = qcFiles();

        go(20);
        // The list opens on page 1, so an expected "3/3" means waiting for "1/3" first, while
        // "1/1" is used as it stands.
        waitFill(before.section('/', 1) == "1" ? before : "1/" + before.section('/', 1));
        for (int i = 0; i < turns; ++i) {
            m_log->mark();
            QVERIFY(Screen::tap(button(20, "pushButton_Next")));
            waitFill(QStringLiteral("%1/%2").arg(i + 2).arg(before.section('/', 1)));
        }
        QCOMPARE(text(20, "label_Page"), before);
        int targetRow = -1;
        // Searched by id because the changed time moves the record: newest first, NULL comes last
        // and 'yesterday' comes first.
        for (int r = 0; r < table(20)->m_dataRowCount; ++r)
            if (table(20)->getTableRow(r).at(0)->property("id").toInt() == target)
                targetRow = r;
        QVERIFY(targetRow >= 0);

        m_dialogs->answers = false;
        m_log->mark();
        QString asked;
        TouchScript script;
        script.act("the row", [&] { Screen::tap(table(20)->getTableRow(targetRow).at(1)); })
            .act("delete", [&] { Screen::tap(button(20, "pushButton_delete")); })
            .then(
                "the question",
                [] { return DialogSingleton::getInstance()->getDialog(DialogSingleton::InformationType)->isVisible(); },
                [&] {
                    BaseDialog *question = DialogSingleton::getInstance()->getDialog(DialogSingleton::InformationType);
                    asked = question->findChild<QLabel *>("label_Message")->text();
                    Screen::tap(question->findChild<QWidget *>("pushButton_OK"));
                })
            .then("the list filled again", [&] { return m_log->contains("resultCount:"); });
        const bool ran = script.run(10000);
        // Switched on again before the result is checked. A failed check leaves the test at once,
        // and init() does not reset this flag, so later tests would wait for dialogs that nobody
        // answers.
        m_dialogs->answers = true;
        QVERIFY2(ran, qPrintable(script.failure()));
        QCOMPARE(asked, QString::fromUtf8("请确认是否删除"));

        QCOMPARE(sqlite(QStringLiteral("select count(*) from QCReport where id=%1").arg(target)), QStringList{"0"});
        QCOMPARE(sqlite("select count(*) from QCReport"), QStringList{QString::number(count - 1)});
        QStringList left = filesBefore;
        left.removeAll(gone);
        QCOMPARE(qcFiles(), left);
        QTRY_COMPARE_WITH_TIMEOUT(text(20, "label_Page"), after, 3000);
        QCOMPARE(row(20, 0).at(0), QString::number(firstNumber));
        QCOMPARE(table(20)->m_dataRowCount, qMin(10, count - 1));
    }

    void queryPage()
    {
        go(21);
        auto *start = page(21)->findChild<QLineEdit *>("lineEdit_startTime");
        auto *end = page(21)->findChild<QLineEdit *>("lineEdit_endTime");
        auto *item = page(21)->findChild<QComboBox *>("comboBox_qualityControlProject");
        QCOMPARE(item->count(), 3);
        // A start after the end is refused and the typed dates stay. The same day for both is
        // accepted further down.
        start->setText("2026/03/05");
        end->setText("2026/03/04");
        button(21, "pushButton_query")->click();
        QCOMPARE(m_dialogs->texts(), QStringList{QString::fromUtf8("开始时间不能大于结束时间")});
        QCOMPARE(current(), 21);
        QCOMPARE(start->text(), QString("2026/03/05"));
        end->setText("2026/03/05");
        item->setCurrentIndex(1);
        button(21, "pushButton_query")->click();
        QCOMPARE(current(), 22);
        button(22, "pushButton_back")->click();
        QCOMPARE(current(), 21);
        // Coming back from the results clears both dates but keeps the chosen item.
        QVERIFY(start->text().isEmpty());
        QVERIFY(end->text().isEmpty());
        QCOMPARE(item->currentIndex(), 1);
        button(21, "pushButton_back")->click();
        QCOMPARE(current(), 20);
    }

    void queryResults_data()
    {
        QTest::addColumn<QStringList>("conditions");
        QTest::addColumn<QStringList>("listed"); // lots, newest first
        const QString panel2 = QString::fromUtf8("凝血二项");
        // The conditions are item, start and end, and an empty one sets no limit. The Chinese name
        // also finds the record stored with the English "Panel 2".
        QTest::newRow("panel 2, any day") << QStringList{panel2, "", ""} << QStringList{"two-en", "two"};
        // Both days count in full: a single day takes in 00:00:00 as well as 23:59:30.
        QTest::newRow("panel 4, the day")
            << QStringList{QString::fromUtf8("凝血四项"), "2026/03/05", "2026/03/05"} << QStringList{"late", "early"};
        QTest::newRow("from the next day") << QStringList{"", "2026/03/06", ""} << QStringList{"two-en", "next"};
        QTest::newRow("up to the day") << QStringList{"", "", "2026/03/05"} << QStringList{"late", "early", "two"};
    }
    void queryResults()
    {
        QFETCH(QStringList, conditions);
        QFETCH(QStringList, listed);
        // store() writes the same lot number into each record, so it is replaced here by a name
        // that tells the records apart. The short name is all that follows the first space, such
        // as "Panel 2".
        const auto seed = [](const char *lot, const QString &project, const QDateTime &time) {
            Seed s;
            s.project = project;
            s.shortName = project.section(' ', 1);
            s.time = time;
            const int id = store(s);
            sqlite(QStringLiteral("update QCReport set qualityControlLotNumber = '%1' where id = %2").arg(lot).arg(id));
        };
        const QString four = QString::fromUtf8("aPTT/PT/FIB/TT 凝血四项");
        seed("early", four, QDateTime(QDate(2026, 3, 5), QTime(0, 0, 0)));
        seed("late", four, QDateTime(QDate(2026, 3, 5), QTime(23, 59, 30)));
        seed("next", four, QDateTime(QDate(2026, 3, 6), QTime(0, 0, 0)));
        seed("two", QString::fromUtf8("aPTT/PT 凝血二项"), QDateTime(QDate(2026, 3, 4), QTime(12, 0, 0)));
        seed("two-en", "aPTT/PT Panel 2", QDateTime(QDate(2026, 3, 7), QTime(12, 0, 0)));
        go(22, conditions);
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains("resultCount:"), 3000);
        QStringList lots;
        for (int r = 0; r < table(22)->m_dataRowCount; ++r) {
            // The table row supplies only the id; the lot that identifies the record is read back
            // from the database.
            const int id = table(22)->getTableRow(r).at(0)->property("id").toInt();
            lots << sqlite(QStringLiteral("select qualityControlLotNumber from QCReport where id=%1").arg(id));
        }
        QCOMPARE(lots, listed);
        // Details and back keep the conditions.
        details(22, 0);
        QCOMPARE(current(), 43);
        m_log->mark();
        button(43, "pushButton_back")->click();
        QCOMPARE(current(), 22);
        QTRY_COMPARE_WITH_TIMEOUT(table(22)->m_dataRowCount, listed.size(), 3000);
    }
};

MV410_TEST_MAIN(TestQCRecords)
#include "tst_qcrecords.moc"
