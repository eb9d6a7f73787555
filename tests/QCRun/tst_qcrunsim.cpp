// The QC run's pages against the board simulator: the heater commands of the QC information
// and heating pages, the heating page's reports and time-out, and the measurement page's start,
// stop, stored QC report and CSV file, and the pulled card.

#include "Analyse/Sample/QCAlgoThread.h"
#include "BoardSim.h"
#include "Database/SqlInit.h"
#include "Global/TestVarSingleton.h"
#include "PageRig.h"
#include "Platform/Platform.h"
#include "SimBoard.h"
#include "TestSandbox.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/file/CsvFile.h"
#include "Widget/Detect/DetectTiming.h"
#include "Widget/Detect/HeaterWatch.h"
#include "Widget/QC/QCHeatingWidget.h"
#include "Widget/QC/QCInputInformationWidget.h"
#include "Widget/QC/QCTestingWidget.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"

#include <QDir>
#include <QProcess>
#include <QThreadPool>
#include <QtTest>

using namespace detectrig;

namespace {

const QString kHeatStart = "7B 02 00 0A CD 0D FF 01 0E A6 48 7D 80 7C";
const QString kHeatStop = "7B 02 00 0A CD 0D FF 02 0E A6 A4 9F E5 22";
const QString kBusyLamp = "7B 03 00 08 CD 03 FF 02 99 E9 AA BE";
const QString kTestStart = "7B 02 00 08 CD 11 FF FF 01 18 2A 78";
const QString kSampleStop = "7B 02 00 07 CD 17 FF 39 86 E3 5A";
const QString kTestStopAll = "7B 02 00 08 CD 14 FF FF 96 25 CA 0D";

// A heater report as the board sends it: status byte, temperature in hundredths, big-endian.
QString report(int status, double celsius)
{
    // qRound() keeps a product that lands just under a whole number from losing a hundredth. For
    // 37.5 the value is 3750, hex 0EA6, so report(2, 37.5) ends in 020ea6: two digits for each
    // byte and no blanks between them.
    const int t = qRound(celsius * 100);
    return QString("send ttyS5 CD0E FF %1%2%3")
        .arg(status, 2, 16, QChar('0'))
        .arg((t >> 8) & 0xFF, 2, 16, QChar('0'))
        .arg(t & 0xFF, 2, 16, QChar('0'));
}

QString sqlite(const QString &statement)
{
    // Reads the database file from a process of its own, so the answer shows what has been
    // committed and not what the program holds in memory. A failure gives a marker text, as an
    // empty string could pass for an empty result.
    QProcess p;
    p.start("sqlite3", {Platform::appDir() + "/Database/MV410.db", statement});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return "<sqlite3 failed>";
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QStringList qcFiles()
{
    return QDir(Platform::path("/root/MV410/qcCsvFile")).entryList({"QC_*.csv"}, QDir::Files, QDir::Name);
}

} // namespace

// One simulator serves the whole class, while init() and cleanup() rebuild the pages for each test
// and each data row. The database and the CSV folder keep what earlier runs stored, so the tests
// compare with counts, ids and file names taken beforehand.
class TestQCRunSim : public QObject
{
    Q_OBJECT

    BoardSim sim;
    QScopedPointer<PageStack> stack;

    // The from argument is a sim.logSize() taken before the action under test, which leaves out
    // the frames of earlier tests.
    QStringList frames(int from, const QString &port, const QStringList &cmds)
    {
        return hexes(received(sim, from, port, cmds));
    }
    void settle()
    {
        // The calculation can outlive the page that began it. Waiting for its thread and then
        // running the event loop for 50 ms lets late signals arrive now and not in the next test.
        QVERIFY(QTest::qWaitFor([] { return !QCAlgoThread::getInstance()->isRunning(); }, 10000));
        QTest::qWait(50);
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        sqlInit("MV410.db");
        QVERIFY(MultiLanguage::getInstance()->installLanguage(":/Resource/Translations/CHN.qm"));
        CsvFile::getInstance()->initCsvPath();
        QVERIFY2(startBoards(sim, true), qPrintable(sim.error()));
    }
    void cleanupTestCase()
    {
        stack.reset();
        settle();
        QThreadPool::globalInstance()->waitForDone();
        stopBoards(sim, true);
        spdlog_deinit();
    }
    void init()
    {
        // init() runs before each data row too, so a scale, a fault or a clotting time set by one
        // row does not reach the next.
        DetectTiming::setTimeScale(1.0);
        QVERIFY(sim.ok("fault none"));
        QVERIFY(sim.ok("clot all 30.0"));
        QVERIFY(sim.ok("heater reports off"));
        TestVarSingleton *state = TestVarSingleton::getInstance();
        state->testType = 1;
        QCTestVar &qc = state->qcVar;
        // The record lives in a singleton that outlasts the test, so it is emptied before the
        // fields are set.
        qc = QCTestVar();
        qc.itemName = "aPTT/PT/FIB/TT";
        qc.itemShortName = "凝血四项";
        qc.cardLot = "1071BG0612";
        qc.qcLot = "LOT-7";
        // One min~max pair for each of the four items. The limits are so wide that the verdict
        // depends on whether a channel clots, not on its value.
        qc.qcRange = "0~9999;0~9999;0~9999;0~9999;";
        stack.reset(new PageStack);
        stack->add(23, new QCInputInformationWidget);
        stack->add(36, new QCHeatingWidget);
        stack->add(38, new QCTestingWidget);
    }
    void cleanup()
    {
        stack.reset();
        settle();
        DetectTiming::setTimeScale(1.0);
    }

    // Page 23 starts the heater on show; a pull there or on page 36 stops it and gives page 20.
    void pullStopsTheHeater_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("QC information") << 23;
        QTest::newRow("QC heating") << 36;
    }
    void pullStopsTheHeater()
    {
        QFETCH(int, page);
        QVERIFY(sim.ok("card insert 1071BG0612"));
        const int from = sim.logSize();
        stack->open(page);
        QTRY_COMPARE(frames(from, "ttyS5", {"CD0D"}), QStringList{kHeatStart});
        if (page == 36) {
            QCOMPARE(stack->page(36)->findChild<QLabel *>("label_qualityControlProject")->text(),
                     QString("aPTT/PT/FIB/TT"));
            QCOMPARE(stack->page(36)->findChild<QLabel *>("label_qualityControlLotNumber")->text(), QString("LOT-7"));
        }
        QVERIFY(sim.ok("card pull"));
        QTRY_COMPARE(stack->current(), 20);
        // The exact list asks for one start and one stop, in that order; a second start or stop
        // logged by then would fail.
        QTRY_COMPARE(frames(from, "ttyS5", {"CD0D"}), (QStringList{kHeatStart, kHeatStop}));
        QCOMPARE(stack->switchedPages(), (QList<int>{page, 20}));
    }

    // Only a "target reached" report while page 36 shows moves the run on.
    void targetReachedOpensAddControl()
    {
        MainLog log;
        stack->open(23);
        QVERIFY(sim.ok(report(2, 37.5))); // not page 36's
        QTest::qWait(300);
        QCOMPARE(stack->current(), 23);
        stack->open(36);
        QVERIFY(sim.ok(report(1, 36.5)));
        // The log line shows that the report has reached the page. Without it the 200 ms wait
        // could pass just because the report was still on its way. The 36.50 is 3650 hundredths
        // turned back into degrees.
        QTRY_VERIFY(log.contains("It is heating; temp is 36.50"));
        QTest::qWait(200);
        QCOMPARE(stack->current(), 36);
        QVERIFY(sim.ok(report(2, 37.5)));
        QTRY_COMPARE(stack->current(), 37);
        QCOMPARE(stack->switchedPages(), (QList<int>{23, 36, 37}));
    }

    void noTargetGivesE017()
    {
        DetectTiming::setTimeScale(0.001); // 180 ms
        // Set up before the page opens, so that the message is caught whenever the time-out comes.
        MessageCloser closer(20);
        stack->open(36);
        QTRY_COMPARE_WITH_TIMEOUT(stack->current(), 20, 5000);
        QCOMPARE(closer.texts, QStringList{HeaterWatch::timeoutMessage()});
        QCOMPARE(closer.texts.first(), QString("E017:加热超时，请拔卡重试或联系客服"));
    }

    // A run stopped at tick 120 is stored; the verdict follows the clotting channels.
    void runIsStoppedAndStored_data()
    {
        QTest::addColumn<QString>("clot");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("file");
        QTest::newRow("all clot") << "clot all 30.0" << "1;1;1;1" << "1" << "_Pass_";
        // init() has set all channels to clot, and this row takes that away from one. The flags
        // stay empty because the test then asks just for a 0 among them, at whatever place.
        QTest::newRow("one without clot") << "clot 2 none" << "" << "0" << "_Failed_";
    }
    void runIsStoppedAndStored()
    {
        QFETCH(QString, clot);
        QFETCH(QString, flags);
        QFETCH(QString, verdict);
        QFETCH(QString, file);
        QVERIFY(sim.ok(clot));
        QVERIFY(sim.ok("lamp reset"));
        const QStringList filesBefore = qcFiles();
        // Rows of earlier runs stay in the table, so the highest id is kept to tell the new one
        // from them; ifnull gives 0 for an empty table.
        const QString lastId = sqlite("SELECT ifnull(max(id),0) FROM QCReport;");
        DetectTiming::setTimeScale(0.5); // a tick every 500 ms: the run lasts about 60 s
        MainLog log;
        const int from = sim.logSize();
        stack->open(38);
        QTRY_COMPARE(frames(from, "ttyS5", {"CD11"}), QStringList{kTestStart});
        QTRY_VERIFY(frames(from, "ttyS3", {"CD03"}).contains(kBusyLamp));
        QCOMPARE(TestVarSingleton::getInstance()->devState.load(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(stack->current(), 39, 120000); // a 60 s run (half tick pace) and the stop
        QCOMPARE(log.count("QCTestingWidget timeCountEnd"), 1);
        QCOMPARE(stack->page(38)->findChild<CircularProgessBar *>("CircularProgess")->text(), QString("92%"));
        const QList<RxFrame> sampleStops = received(sim, from, "ttyS5", {"CD17"});
        QCOMPARE(hexes(sampleStops), QStringList{kSampleStop});
        // This frame may be logged after the page has changed, hence the retry. The loop passes
        // over other CD14 frames and wants each matching one at least 0.195 after the sample stop,
        // by the simulator's time stamps.
        QTRY_VERIFY(frames(from, "ttyS5", {"CD14"}).contains(kTestStopAll));
        for (const RxFrame &f : received(sim, from, "ttyS5", {"CD14"}))
            if (f.hex == kTestStopAll)
                QVERIFY2(f.time - sampleStops.first().time >= 0.195, qPrintable(QString::number(f.time)));

        // The result page gets the report's id as an int; one above the old maximum shows that
        // this run stored a new row.
        const QVariant id = stack->switches.last().second;
        QCOMPARE(id.type(), QVariant::Int);
        QVERIFY(id.toInt() > lastId.toInt());
        const QString row = sqlite(
            "select qualityControlDetectProject,qualityControlDetectProjectShortName,qualityControlLotNumber,QCResult,"
            "qualityControlDetectExperimentResult,visible from QCReport order by id desc limit 1");
        const QStringList cols = row.split('|');
        QCOMPARE(cols.size(), 6);
        QCOMPARE(cols.mid(0, 3), (QStringList{"aPTT/PT/FIB/TT 凝血四项", "凝血四项", "LOT-7"}));
        if (!flags.isEmpty())
            QCOMPARE(cols.at(3), flags);
        else
            QVERIFY2(cols.at(3).split(';').contains("0"), qPrintable(row));
        QCOMPARE(cols.at(4), verdict);
        QCOMPARE(cols.at(5), QString("1"));
        // The file may appear after the page has changed, so the test waits for one more name and
        // then takes the earlier names away to find it.
        QTRY_VERIFY(qcFiles().size() == filesBefore.size() + 1);
        QStringList added = qcFiles();
        for (const QString &f : filesBefore)
            added.removeAll(f);
        QCOMPARE(added.size(), 1);
        QVERIFY2(added.first().contains(file), qPrintable(added.first()));
        QCOMPARE(stack->switchedPages(), (QList<int>{38, 39}));
    }

    // A pull during the measurement: page 56 with E015, nothing stored, the late outcome dropped.
    void pullDuringTheRunGivesE015()
    {
        QVERIFY(sim.ok("card insert 1071BG0612"));
        const QString count = sqlite("SELECT count(*) FROM QCReport;");
        MainLog log;
        const int from = sim.logSize();
        stack->open(38);
        QTRY_COMPARE(frames(from, "ttyS5", {"CD11"}), QStringList{kTestStart});
        QTest::qWait(300);
        QVERIFY(sim.ok("card pull"));
        QTRY_COMPARE_WITH_TIMEOUT(stack->current(), 56, 5000);
        QCOMPARE(stack->switches.last().second, QVariant(QString("E015")));
        QVERIFY(log.contains("QCTestingWidget slotPullCard"));
        // The calculation still ends after the pull. Waiting for this line makes sure that the
        // outcome has come in and been dropped before the rows are counted; an earlier count could
        // match too soon.
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("QCTestingWidget slotRecTestResult win is hide"), 10000);
        QCOMPARE(stack->switchedPages(), (QList<int>{38, 56}));
        QCOMPARE(frames(from, "ttyS5", {"CD17"}), QStringList{kSampleStop});
        QTRY_VERIFY(frames(from, "ttyS5", {"CD14"}).contains(kTestStopAll));
        QCOMPARE(sqlite("SELECT count(*) FROM QCReport;"), count);
    }
};

MV410_TEST_MAIN(TestQCRunSim)
#include "tst_qcrunsim.moc"
