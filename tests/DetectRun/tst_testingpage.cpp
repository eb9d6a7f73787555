// The testing page against the board simulator: the run's start and end on both boards, and
// each way a run ends (error code, pulled card, stopped at tick 350 and stored, not storable),
// with exactly one outcome per run.

#include "Analyse/Sample/SampleAlgoThread.h"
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
#include "Widget/Detect/MeasureRunSupport.h"
#include "Widget/Detect/TestingWidget.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"

#include <QDateTime>
#include <QProcess>
#include <QThreadPool>
#include <QtTest>

using namespace detectrig;

namespace {

const QString kTestStart = "7B 02 00 08 CD 11 FF FF 01 18 2A 78";
const QString kSampleStop = "7B 02 00 07 CD 17 FF 39 86 E3 5A";
const QString kTestStopAll = "7B 02 00 08 CD 14 FF FF 96 25 CA 0D";

// The sqlite3 tool (a test tool) on the program's database file.
QString sqlite(const QString &statement)
{
    QProcess p;
    p.start("sqlite3", {Platform::appDir() + "/Database/MV410.db", statement});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return "<sqlite3 failed>";
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

double now()
{
    return QDateTime::currentMSecsSinceEpoch() / 1000.0;
}

} // namespace

class TestTestingPage : public QObject
{
    Q_OBJECT

    BoardSim sim;
    QScopedPointer<PageStack> stack;

    TestingWidget *testing() { return static_cast<TestingWidget *>(stack->page(8)); }
    // Waits for the end of the thread's run, so the next case starts without one.
    void settle()
    {
        QVERIFY(QTest::qWaitFor([] { return !SampleAlgoThread::getInstance()->isRunning(); }, 10000));
        QTest::qWait(50);
    }
    int frameCount(int from, const QString &hex) { return hexes(received(sim, from, "ttyS5", {})).count(hex); }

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
        DetectTiming::setTimeScale(1.0);
        QVERIFY(sim.ok("fault none"));
        QVERIFY(sim.ok("clot all 60.0"));
        QVERIFY(sim.ok("heater reports off"));
        SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
        test = SampleTestVar();
        test.pid = "0007";
        test.sampleType = "抗凝全血";
        test.animalType = eDog;
        test.itemName = "aPTT/PT/FIB/TT";
        test.itemShortName = "凝血四项";
        test.cardLot = "1071BG0612";
        test.qrCodeInfo.cardLot = test.cardLot;
        test.qrCodeInfo.itemName = "APTT-PT-Fib-TT1-TT2";
        test.qrCodeInfo.parameterVec = {0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 1};
        test.qrCodeInfo.startDate = "20260105";
        test.qrCodeInfo.endDate = "20270105";
        QCOMPARE(sqlite("DELETE FROM TestReport; SELECT count(*) FROM TestReport;"), QString("0"));
        stack.reset(new PageStack);
        stack->add(8, new TestingWidget);
    }
    void cleanup()
    {
        stack.reset();
        settle();
        DetectTiming::setTimeScale(1.0);
    }

    // Start and end frames on both boards; an error code goes to page 10 unchanged and is
    // never stored here.
    void errorCodeEndsOnTheErrorPage()
    {
        QVERIFY(sim.ok("fault little")); // the sample checks give E006
        QVERIFY(sim.ok("lamp reset"));
        MainLog log;
        const int from = sim.logSize();
        const double shown = now();
        stack->open(8);
        QTRY_COMPARE(frameCount(from, kTestStart), 1);
        const QList<RxFrame> starts = received(sim, from, "ttyS5", {"CD11"});
        QVERIFY2(starts.first().time - shown >= 0.009, qPrintable(QString::number(starts.first().time - shown)));
        QTRY_COMPARE(sim.say("lamp").section(' ', 1, 1), QString("code=2")); // busy
        QVERIFY(!received(sim, from, "ttyS3", {"CD03"}).isEmpty());
        QCOMPARE(TestVarSingleton::getInstance()->devState.load(), 2);
        QVERIFY(log.contains("chCount:4"));
        QCOMPARE(testing()->findChild<CircularProgessBar *>("CircularProgess")->text(), QString("0%"));

        QTRY_COMPARE_WITH_TIMEOUT(stack->current(), 10, 20000);
        QCOMPARE(stack->switches.last().second, QVariant(QString("E006")));
        QCOMPARE(stack->switchedPages(), (QList<int>{8, 10}));
        // Sample stop, then (at least 200 ms later) the test stop of every channel.
        const QList<RxFrame> sampleStops = received(sim, from, "ttyS5", {"CD17"});
        QCOMPARE(hexes(sampleStops), QStringList{kSampleStop});
        QTRY_COMPARE(frameCount(from, kTestStopAll), 1);
        RxFrame stopAll;
        for (const RxFrame &f : received(sim, from, "ttyS5", {"CD14"}))
            if (f.hex == kTestStopAll)
                stopAll = f;
        QVERIFY2(stopAll.time - sampleStops.first().time >= 0.195,
                 qPrintable(QString::number(stopAll.time - sampleStops.first().time)));
        QCOMPARE(sqlite("SELECT count(*) FROM TestReport;"), QString("0"));
        QVERIFY(log.contains("TestingWidget stopSampleTest"));
    }

    // A pulled card ends the run with E015; the measurement's own outcome that follows is dropped.
    void pulledCardGivesE015()
    {
        QVERIFY(sim.ok("card insert 1071BG0612"));
        MainLog log;
        const int from = sim.logSize();
        stack->open(8);
        QTRY_COMPARE(frameCount(from, kTestStart), 1);
        QTest::qWait(500);
        QVERIFY(sim.ok("card pull"));
        QTRY_COMPARE_WITH_TIMEOUT(stack->current(), 10, 5000);
        QCOMPARE(stack->switches.last().second, QVariant(QString("E015")));
        QVERIFY(log.contains("TestingWidget slotPullCard"));
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("slotRecTestResult win is hide"), 10000);
        QTest::qWait(100);
        QCOMPARE(stack->switchedPages(), (QList<int>{8, 10}));
        QCOMPARE(frameCount(from, kSampleStop), 1);
        QTRY_COMPARE(frameCount(from, kTestStopAll), 1);
        QCOMPARE(sqlite("SELECT count(*) FROM TestReport;"), QString("0"));
    }

    // At tick 350 the page stops the measurement; the run then delivers its outcome, which is
    // stored: page 9 with the new report's id.
    void tick350StopsTheRunAndTheResultIsStored()
    {
        DetectTiming::setTimeScale(0.01); // a tick every 10 ms
        MainLog log;
        MainLog algoLog("algo");
        stack->open(8);
        QTRY_COMPARE_WITH_TIMEOUT(stack->current(), 9, 20000);
        QCOMPARE(log.count("TestingWidget timeCountEnd"), 1);
        QVERIFY(algoLog.contains("SampleAlgoThread stopThread"));
        const QVariant id = stack->switches.last().second;
        QCOMPARE(id.type(), QVariant::Int);
        QCOMPARE(sqlite("SELECT count(*) FROM TestReport;"), QString("1"));
        QCOMPARE(sqlite("SELECT id || ' ' || pid FROM TestReport;"), QString("%1 0007").arg(id.toInt()));
        QTest::qWait(200);
        QCOMPARE(stack->switchedPages(), (QList<int>{8, 9}));
        // Hidden, the ring is back at 0 %.
        QCOMPARE(testing()->findChild<CircularProgessBar *>("CircularProgess")->text(), QString("0%"));
    }

    // An outcome that cannot be formed into a report: page 9 without an id, then the message.
    void unstorableResultGivesPage9AndTheMessage()
    {
        // A sub-item without reference ranges: the result cannot be formed.
        TestVarSingleton::getInstance()->sampleVar.itemName = "aPTT/XX";
        DetectTiming::setTimeScale(0.01);
        MessageCloser closer(20);
        stack->open(8);
        QTRY_COMPARE_WITH_TIMEOUT(stack->current(), 9, 20000);
        QCOMPARE(stack->switches.last().second, QVariant());
        QTRY_COMPARE(closer.texts, QStringList{"算法错误"});
        QCOMPARE(sqlite("SELECT count(*) FROM TestReport;"), QString("0"));
        QCOMPARE(stack->switchedPages(), (QList<int>{8, 9}));
    }

    // The page left without a pull leaves its run going; showing it again asks that run to stop,
    // waits for it (never terminated), and the old run's outcome does not end the new one.
    void aRunLeftGoingIsStoppedAndItsOutcomeDropped()
    {
        MainLog log;
        const int from = sim.logSize();
        stack->open(8);
        QTRY_COMPARE(frameCount(from, kTestStart), 1);
        QTest::qWait(300);
        stack->open(0);
        QVERIFY(SampleAlgoThread::getInstance()->isRunning());
        QVERIFY(sim.ok("fault little"));
        stack->open(8);
        QTRY_VERIFY(log.contains("SampleAlgoThread still running: asked to stop"));
        QVERIFY(log.contains("SampleAlgoThread ended"));
        QTRY_VERIFY(log.contains("slotRecTestResult not of the run in progress"));
        QTRY_COMPARE_WITH_TIMEOUT(stack->current(), 10, 20000);
        QCOMPARE(stack->switches.last().second, QVariant(QString("E006")));
        QCOMPARE(stack->switchedPages(), (QList<int>{8, 0, 8, 10}));
        QCOMPARE(frameCount(from, kTestStart), 2);
    }

    void ringText_data()
    {
        QTest::addColumn<int>("tick");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0 << "0%";
        QTest::newRow("first tick") << 1 << "0%";
        QTest::newRow("a tenth") << 36 << "10%";
        QTest::newRow("limit") << 350 << "97%";
        QTest::newRow("last") << 359 << "99%";
    }
    void ringText()
    {
        QFETCH(int, tick);
        QFETCH(QString, text);
        QCOMPARE(MeasureRunSupport::percentText(tick, 360), text);
    }
};

MV410_TEST_MAIN(TestTestingPage)
#include "tst_testingpage.moc"
