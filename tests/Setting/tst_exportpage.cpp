// The daily maintenance menu's upgrade tile and the data export page, against the sandbox's
// USB stick (sim/usb-stick) and its free space (etc/sim/statfs).
#include "Database/SqlInit.h"
#include "PageHost.h"
#include "Platform/Platform.h"
#include "Screen.h"
#include "SingletonThreads/Copy/ExportFileThread.h"
#include "TestSandbox.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Dialog/ExportingDialog.h"
#include "Widget/Dialog/ProcessBarDialog.h"
#include "Widget/Setting/DailyMaintenanceWidget.h"
#include "Widget/Setting/ExportWidget.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include "TestFiles.h"
#include "UsbFixture.h"

using TestFiles::write;

namespace {

// The index in this list is the part number used by box() and the data tables. The order must
// match the flag list at the end of sizeAndRange(), and the result box must stay last, since the
// label test loops over indexes 0 to 4.
const QStringList kBoxes = {"checkBox_testData",      "checkBox_qualityControlData",
                            "checkBox_selfCheckData", "checkBox_database",
                            "checkBox_log",           "checkBox_testResult"};

// The fixture's raw-data folders and the bytes they hold.
const qint64 kTestBytes = 1000 + 2345;
// Written as one file each, while the test data is two files that add up to 3345 bytes. All three
// folders together need 3345 + 777 + 64 = 4186 bytes.
const qint64 kQcBytes = 777;
const qint64 kSelfCheckBytes = 64;

// Gives repeatable content that differs by seed: 'a' yields 97, 104, 111 and so on, wrapping at
// the size of a char. Files with different seeds therefore differ from the first byte, and a
// mixed-up copy shows in the digests.
QByteArray bytes(int size, char seed)
{
    // Leaving the buffer unfilled is fine because the loop below writes each byte before it is
    // read.
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(seed + i * 7);
    return data;
}

// Has to run before the OK click whose size check it should steer. init() removes the file again,
// so one row's figure does not carry over to the next.
void setFreeSpace(qint64 freeBytes)
{
    write(Platform::path("/etc/sim/statfs"), "/mnt/usb/sda1 1000000000 " + QByteArray::number(freeBytes) + "\n");
}

// The export thread takes the stick the status bar found; the pages search for it themselves,
// so a pull needs no status-bar look (which waits for the stick to stay away).
bool insertStick()
{
    return UsbFixture::insert();
}
bool pullStick()
{
    return UsbFixture::tool({"pull"});
}

// Returns the full path when exactly one folder matches. An empty string stands for no match and
// also for several, so the callers' isEmpty() checks mean "no single export folder".
QString exportFolder()
{
    const QStringList found = QDir(UsbFixture::stick()).entryList({"Hemvia_Data_*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    return found.size() == 1 ? UsbFixture::stick() + '/' + found.first() : QString();
}

} // namespace

// The tests share one host, one page and one dialog watcher, built once in initTestCase(). A
// typical test inserts the stick, goes to page 18 and then 19 so that the form is shown afresh,
// fills it in and clicks OK. The click returns after the dialogs have been dealt with, so the
// texts collected by the watcher can be compared on the next line.
class TestExportPage : public QObject
{
    Q_OBJECT

    PageHost *host = nullptr;
    // Its seen list grows across clicks and is emptied in init(), so each test or data row
    // compares just its own dialogs.
    DialogWatcher *dialogs = nullptr;
    ExportWidget *page = nullptr;

    // Searches below the shared page, so it works once initTestCase() has set that pointer. A
    // wrong name or type gives a null pointer, which the callers dereference without a check.
    template <class T> T *child(const QString &name) { return page->findChild<T *>(name); }
    QCheckBox *box(int part) { return child<QCheckBox>(kBoxes.at(part)); }
    QLineEdit *startEdit() { return child<QLineEdit>("lineEdit_startTime"); }
    QLineEdit *endEdit() { return child<QLineEdit>("lineEdit_endTime"); }
    // Covers all six boxes and both date fields; a single tick or leftover date makes it false.
    bool formIsReset()
    {
        for (int part = 0; part < kBoxes.size(); ++part)
            if (box(part)->isChecked())
                return false;
        return startEdit()->text().isEmpty() && endEdit()->text().isEmpty();
    }
    // Uses the same pattern as the m_dateFormat set in initTestCase(); the two must change
    // together. The offset counts days from today, so day(-1) is yesterday.
    static QString day(int offset) { return QDate::currentDate().addDays(offset).toString("yyyy/MM/dd"); }

private slots:
    void initTestCase()
    {
        // The expected messages in this class are Chinese literals, so the language is fixed
        // before the pages are built.
        MultiLanguage::getInstance()->m_curLan = CHN;
        MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");
        sqlInit("MV410.db");
        const QString app = Platform::path("/root/MV410");
        // The two test files lie two folders deep, so the size rows pass only if the estimate
        // descends into subfolders and counts 1000 + 2345 bytes.
        write(app + "/csvFile/202612/28/a.csv", bytes(1000, 'a'));
        write(app + "/csvFile/202612/28/b.csv", bytes(2345, 'b'));
        write(app + "/qcCsvFile/202612/q.csv", bytes(int(kQcBytes), 'q'));
        write(app + "/selfCheckFile/s.csv", bytes(int(kSelfCheckBytes), 's'));
        host = new PageHost;
        host->show();
        dialogs = new DialogWatcher;
        // The numbers are the page ids that switchTo() and current() use below.
        host->add<DailyMaintenanceWidget>(18);
        page = host->add<ExportWidget>(19);
    }
    void cleanupTestCase()
    {
        delete dialogs;
        delete host;
    }
    // Qt Test calls this before each test function and also before each data row, so every row
    // starts without a stick and has to insert one if it needs it.
    void init()
    {
        dialogs->seen.clear();
        QFile::remove(Platform::path("/etc/sim/statfs"));
        QVERIFY(pullStick());
    }

    // No stick: the search shows about a second of progress, then the message; the page stays.
    void upgradeTileWithoutStick()
    {
        host->switchTo(18);
        auto *progress = DialogSingleton::getInstance()->getDialog(DialogSingleton::ProgressType);
        bool progressShown = false;
        // The progress dialog is gone again by the time click() returns, so its visibility has to
        // be sampled while the click is still running its event loop. The |= keeps a single
        // sighting even if later ticks find the dialog hidden.
        QTimer look;
        connect(&look, &QTimer::timeout, [&] { progressShown |= progress->isVisible(); });
        look.start(20);
        QElapsedTimer clock;
        clock.start();
        host->findChild<DailyMaintenanceWidget *>()->findChild<QPushButton *>("pushButton_upgrade")->click();
        QCOMPARE(dialogs->texts(), QStringList{"找不到U盘,请检查U盘!"});
        QVERIFY(progressShown);
        QVERIFY(!progress->isVisible());
        // The lower bound shows that the search really waited instead of giving up at once; the
        // upper bound leaves room for a slow machine.
        QVERIFY2(clock.elapsed() >= 1000 && clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(host->current(), 18);
    }

    // A stick, even one without a package, leads to the version page.
    void upgradeTileWithStick()
    {
        host->switchTo(18);
        // Drops the switch to 18 made just above, so the comparison below sees just what the tile
        // caused.
        host->switches.clear();
        QVERIFY(insertStick());
        host->findChild<DailyMaintenanceWidget *>()->findChild<QPushButton *>("pushButton_upgrade")->click();
        QCOMPARE(host->switches, QList<int>{44});
        QVERIFY(dialogs->seen.isEmpty());
    }

    // Each row breaks one condition and keeps the others valid: reversed dates, no stick, or no
    // ticked box. The last one raises no dialog, so its message list is empty and the label
    // carries the warning.
    void refusals_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("stick");
        QTest::addColumn<QList<int>>("parts");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("warningLabel");
        QTest::newRow("end before start")
            << day(0) << day(-1) << true << QList<int>{0} << QStringList{"开始时间不能大于结束时间"} << false;
        QTest::newRow("no stick") << QString() << QString() << false << QList<int>{0}
                                  << QStringList{"找不到U盘,请检查U盘!"} << false;
        QTest::newRow("nothing ticked") << day(-3) << day(0) << true << QList<int>{} << QStringList{} << true;
    }
    // Refusals before the export keep the form as it was.
    void refusals()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(bool, stick);
        QFETCH(QList<int>, parts);
        QFETCH(QStringList, messages);
        QFETCH(bool, warningLabel);
        if (stick)
            QVERIFY(insertStick());
        host->switchTo(18);
        host->switchTo(19);
        // isHidden() reads the label's own state, whereas isVisible() would also be false if a
        // parent were off screen.
        QVERIFY(child<QLabel>("labelProject_warning")->isHidden());
        for (int part : parts)
            box(part)->setChecked(true);
        startEdit()->setText(start);
        endEdit()->setText(end);
        child<QPushButton>("pushButton_OK")->click();
        QCOMPARE(dialogs->texts(), messages);
        QCOMPARE(child<QLabel>("labelProject_warning")->isVisible(), warningLabel);
        QVERIFY(child<QPushButton>("pushButton_OK")->isEnabled());
        QCOMPARE(startEdit()->text(), start);
        QCOMPARE(endEdit()->text(), end);
        for (int part : parts)
            QVERIFY(box(part)->isChecked());
        QVERIFY(exportFolder().isEmpty());
    }

    // The red label goes with any of the first five boxes, not with the result box.
    void warningLabelFollowsTheBoxes_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<bool>("hides");
        // Stops before index 5, the result box, which gets its own row with the opposite
        // expectation.
        for (int part = 0; part < 5; ++part)
            QTest::newRow(qPrintable(kBoxes.at(part))) << part << true;
        QTest::newRow("checkBox_testResult") << 5 << false;
    }
    void warningLabelFollowsTheBoxes()
    {
        QFETCH(int, part);
        QFETCH(bool, hides);
        QVERIFY(insertStick());
        host->switchTo(18);
        host->switchTo(19);
        // With nothing ticked, this click is what brings up the label that the tick below may
        // hide.
        child<QPushButton>("pushButton_OK")->click();
        QVERIFY(child<QLabel>("labelProject_warning")->isVisible());
        box(part)->setChecked(true);
        QCOMPARE(child<QLabel>("labelProject_warning")->isHidden(), hides);
        // Showing the page again hides it and clears the form.
        box(part)->setChecked(false);
        // Raises the label a second time, so that the final check credits the page change and not
        // the earlier tick with hiding it.
        child<QPushButton>("pushButton_OK")->click();
        host->switchTo(18);
        host->switchTo(19);
        QVERIFY(child<QLabel>("labelProject_warning")->isHidden());
    }

    // The size rows sit on both sides of the limit: 3344 free bytes are refused and 3345 accepted
    // for the test data, 4185 and 4186 for three folders. Free space equal to the need is enough.
    void sizeAndRange_data()
    {
        QTest::addColumn<QList<int>>("parts");
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("exported");    // the thread ran (the page wrote its range and parts)
        QTest::addColumn<QDate>("rangeStart"); // the thread's range when the export ran
        QTest::addColumn<QDate>("rangeEnd");
        const QDate today = QDate::currentDate();
        // An empty date field is expected to reach the thread as a date a hundred years away, on
        // whichever side was left open.
        const QDate wideStart = today.addYears(-100);
        const QDate wideEnd = today.addYears(100);
        QTest::newRow("one byte short") << QList<int>{0} << kTestBytes - 1 << QString() << QString() << "U盘容量不足"
                                        << false << QDate() << QDate();
        QTest::newRow("exactly enough") << QList<int>{0} << kTestBytes << QString() << QString() << "导出数据成功"
                                        << true << wideStart << wideEnd;
        QTest::newRow("three folders summed, one short")
            << QList<int>{0, 1, 2} << kTestBytes + kQcBytes + kSelfCheckBytes - 1 << QString() << QString()
            << "U盘容量不足" << false << QDate() << QDate();
        QTest::newRow("three folders summed, enough")
            << QList<int>{0, 1, 2} << kTestBytes + kQcBytes + kSelfCheckBytes << QString() << QString()
            << "导出数据成功" << true << wideStart << wideEnd;
        // The range is not applied to the estimate.
        QTest::newRow("narrow range, whole folders counted")
            << QList<int>{0} << kTestBytes - 1 << day(-1) << day(0) << "U盘容量不足" << false << QDate() << QDate();
        // The size check passes; with no stored report the thread finds nothing to export.
        QTest::newRow("only the result summary, one byte free")
            << QList<int>{5} << qint64(1) << QString() << QString() << "无可用数据" << true << wideStart << wideEnd;
        // Equal dates pass, since the order check refuses a start later than the end; the range is
        // then a single day.
        QTest::newRow("same start and end")
            << QList<int>{0} << kTestBytes << day(0) << day(0) << "导出数据成功" << true << today << today;
        QTest::newRow("only an end date, no order check")
            << QList<int>{0} << kTestBytes << QString() << day(0) << "导出数据成功" << true << wideStart << today;
        QTest::newRow("only a start date") << QList<int>{0} << kTestBytes << day(-2) << QString() << "导出数据成功"
                                           << true << today.addDays(-2) << wideEnd;
    }
    // Past the checks the form is reset, whatever came of the attempt.
    void sizeAndRange()
    {
        QFETCH(QList<int>, parts);
        QFETCH(qint64, freeBytes);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        QFETCH(bool, exported);
        QFETCH(QDate, rangeStart);
        QFETCH(QDate, rangeEnd);
        QVERIFY(insertStick());
        setFreeSpace(freeBytes);
        ExportFileThread *thread = ExportFileThread::getInstance();
        // A marker date that no row expects. If it is still there after the click, the page did
        // not hand its range to the thread.
        thread->m_startDate = thread->m_endDate = QDate(2000, 1, 1);
        host->switchTo(18);
        host->switchTo(19);
        for (int part : parts)
            box(part)->setChecked(true);
        startEdit()->setText(start);
        endEdit()->setText(end);
        child<QPushButton>("pushButton_OK")->click();
        QCOMPARE(dialogs->texts(), QStringList{message});
        QCOMPARE(dialogs->seen.first().button, true);
        QVERIFY(formIsReset());
        // Only a finished export leaves its folder.
        QCOMPARE(!exportFolder().isEmpty(), exported && message == QStringLiteral("导出数据成功"));
        if (!exported)
            QCOMPARE(thread->m_startDate, QDate(2000, 1, 1));
        // This also covers the result summary row, where the thread received its range and parts
        // but ended without data and so left no folder.
        if (exported) {
            QCOMPARE(thread->m_startDate, rangeStart);
            QCOMPARE(thread->m_endDate, rangeEnd);
            // Unticked parts are checked as well: for parts 0, 1 and 2 the flags must read true,
            // true, true, false, false, false. The thread object is shared between rows, so a flag
            // left over from an earlier one would fail here.
            for (int part = 0; part < kBoxes.size(); ++part)
                QCOMPARE(QList<bool>({thread->m_bTestData, thread->m_bQualityControlData, thread->m_bSelfCheckData,
                                      thread->m_bDatabase, thread->m_bLog, thread->m_bTestResult})
                             .at(part),
                         parts.contains(part));
        }
    }

    // The ticked parts only, each file as its source.
    void exportedFilesEqualTheirSources()
    {
        QVERIFY(insertStick());
        host->switchTo(18);
        host->switchTo(19);
        box(0)->setChecked(true);
        box(1)->setChecked(true);
        child<QPushButton>("pushButton_OK")->click();
        QCOMPARE(dialogs->texts(), QStringList{"导出数据成功"});
        const QString folder = exportFolder();
        QVERIFY(!folder.isEmpty());
        // entryList() sorts by name by default, which fixes the order of the expected list. A
        // folder for a part that was not ticked would make the lists differ.
        QCOMPARE(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"csvFile", "qcCsvFile"}));
        for (const char *part : {"csvFile", "qcCsvFile"}) {
            // The map is keyed by the path below the part folder, so comparing two maps checks
            // file names as well as contents.
            const QMap<QString, QByteArray> copied = UsbFixture::digests(folder + '/' + part);
            QCOMPARE(copied, UsbFixture::digests(Platform::path("/root/MV410/") + part));
            // Guards against two empty maps comparing equal: two test files and one quality
            // control file must be there.
            QCOMPARE(copied.size(), QString(part) == "csvFile" ? 2 : 1);
            // md5sum agrees with the digests above.
            for (auto it = copied.cbegin(); it != copied.cend(); ++it)
                QVERIFY(UsbFixture::output("md5sum", {folder + '/' + part + '/' + it.key()}).startsWith(it.value()));
        }
    }

    // In the main window the export page lies in a stack, which raises the page it makes current:
    // the progress dialog is a window of its own over the stack's window, where the touches go.
    void progressShowsAboveThePageInTheStack()
    {
        QVERIFY(insertStick());
        QStackedWidget stack;
        stack.resize(800, 1280);
        // The first widget added becomes the current one, so this filler makes the later
        // setCurrentWidget() a real page change.
        stack.addWidget(new QWidget);
        auto *stacked = new ExportWidget(&stack);
        stack.addWidget(stacked);
        stack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack));
        stack.setCurrentWidget(stacked);
        // Searched below this stack, so it is the dialog of the new page and not that of the page
        // in the shared host.
        auto *progress = stack.findChild<ExportingDialog *>();
        QVERIFY(progress);
        QWidget *topmost = nullptr;
        bool shown = false;
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&] {
            // Looks once, at the first tick that finds the dialog visible, and records which
            // widget lies at its centre in screen coordinates. Later ticks leave the result alone.
            if (!shown && progress->isVisible()) {
                shown = true;
                topmost = Screen::windowAt(progress->mapToGlobal(progress->rect().center()));
            }
        });
        // Must be running before the click, because the dialog comes and goes while click() is
        // still busy.
        probe.start(5);
        stacked->findChild<QCheckBox *>("checkBox_testData")->setChecked(true);
        stacked->findChild<QPushButton *>("pushButton_OK")->click();
        QCOMPARE(dialogs->texts(), QStringList{"导出数据成功"});
        QVERIFY(shown);
        QVERIFY2(topmost == progress, qPrintable(topmost ? topmost->objectName() : QStringLiteral("nothing")));
    }

    void backReturnsToTheMenu()
    {
        host->switchTo(18);
        host->switchTo(19);
        child<QPushButton>("pushButton_back")->click();
        QCOMPARE(host->current(), 18);
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included here as well
// for the test slots to be found.
MV410_TEST_MAIN(TestExportPage)
#include "tst_exportpage.moc"
