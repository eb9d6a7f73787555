// A whole patient measurement, live: the board simulator on the sandbox's ttyS5 streams a test run
// with chosen clotting times over the controller-board link, and the measurement thread gives them
// back; a channel held beyond 2900 Pa ends the run with its fault code.

#include "Analyse/Sample/AlgorithmApiImpl.h"
#include "Analyse/Sample/SampleAlgoThread.h"
#include "BoardSim.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "Global/TestVarSingleton.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QJsonObject>
#include <QtTest>

#include <cmath>

namespace {

ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

// The channel numbers of the test-stop frames (CD14) the board received, in order.
QList<int> testStops(const QList<QJsonObject> &log)
{
    QList<int> stops;
    for (const QJsonObject &e : log) {
        if (e.value("dir").toString() != "rx" || e.value("cmd").toString() != "CD14" || e.value("error").toBool())
            continue;
        const QStringList bytes = e.value("hex").toString().split(' ');
        if (bytes.size() > 7)
            stops.append(bytes.at(7).toInt(nullptr, 16));
    }
    return stops;
}

} // namespace

class TestLiveMeasurement : public QObject
{
    Q_OBJECT

    BoardSim sim;
    AlgorithmApiImpl host;
    QList<ResutlParam> outcomes;

    // What the testing page does to start a run.
    void startRun()
    {
        outcomes.clear();
        board()->clearDataQueue();
        QVERIFY(board()->elecTestStartCmd(255));
        SampleAlgoThread::getInstance()->startThread(&host, 4, false);
    }
    // ... and when it ends: the board's test stops, and the thread has finished.
    void endRun()
    {
        board()->stopMcuTest();
        QVERIFY(SampleAlgoThread::getInstance()->wait(5000));
        QTest::qWait(100);
        QCOMPARE(outcomes.size(), 1);
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        ElecUart::setPauseScale(0.05); // the link's start-up waits, shortened
        QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
        QVERIFY(sim.ok("bootdelay 50"));
        ElecThreadCtrl::getInstance()->startThread("/dev/ttyS5");
        QVERIFY(QTest::qWaitFor([] { return ElecThreadCtrl::getInstance()->elecUart()->isInitOver(); }, 30000));
        QCOMPARE(board()->elecThParam().c_air_ps_th, qint16(200));

        // The host reaches the board through the link, as the program's own wiring does.
        AlgorithmBoardAccess access;
        access.takeRecord = [](SampleRawData &r) { return board()->getDataFromQueue(r); };
        access.stopChannel = [](int n) { return board()->elecTestStopCmd(n); };
        access.checkThresholds = [] {
            const ElecThParam th = board()->elecThParam();
            AlgorithmCheckThresholds t;
            t.c_come_pd_slope = th.c_come_pd_slope;
            t.c_leave_pd_slope = th.c_leave_pd_slope;
            t.c_air_ps_th = th.c_air_ps_th;
            return t;
        };
        host.setBoardAccess(access);
        connect(&host, &AlgorithmApiImpl::sigAlgorithmEnd, this, [this](const ResutlParam &p) { outcomes.append(p); });

        // Equations that hand the times on unchanged, and a lot without a PT adjustment.
        SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
        test.qrCodeInfo.itemName = "APTT-PT-Fib-TT1-TT2";
        test.qrCodeInfo.parameterVec = {0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 1};
        test.animalType = eDog;
        test.cardLot = "LIVE0001";
    }
    void cleanupTestCase()
    {
        SampleAlgoThread::getInstance()->stopThread();
        SampleAlgoThread::getInstance()->wait(5000);
        ElecThreadCtrl::getInstance()->stopThread();
        sim.stop();
        spdlog_deinit();
    }

    // Three channels clot, one does not; the page ends the run once the three have ended.
    void clottingTimesComeBack()
    {
        QVERIFY(sim.ok("clot 1 20.0 block"));
        QVERIFY(sim.ok("clot 2 none"));
        QVERIFY(sim.ok("clot 3 29.52 block"));
        QVERIFY(sim.ok("clot 4 45.0 block"));
        const int from = sim.logSize();
        startRun();
        // Channels 1, 3 and 4 end by themselves, 4 to 7 s after their last valleys.
        QVERIFY(QTest::qWaitFor([&] { return testStops(sim.frameLog(from)).size() >= 3; }, 70000));
        QCOMPARE(outcomes.size(), 0);
        SampleAlgoThread::getInstance()->stopThread();
        QVERIFY(QTest::qWaitFor([&] { return !outcomes.isEmpty(); }, 5000));
        endRun();

        const ResutlParam out = outcomes.first();
        QCOMPARE(out.errorCode, QString());
        QCOMPARE(out.chErrCodes, (QList<int>{0, 2, 0, 0}));
        const QList<double> want{20.0, -1.0, 29.52, 45.0};
        QCOMPARE(out.chResults.size(), 4);
        for (int ch = 0; ch < 4; ++ch)
            QVERIFY2(std::fabs(out.chResults.at(ch) - want.at(ch)) < 0.1,
                     qPrintable(QString("ch%1: %2").arg(ch + 1).arg(out.chResults.at(ch))));

        // One stop per channel as it ended (channel 2 when the run was stopped), then the test stop.
        QTRY_COMPARE_WITH_TIMEOUT(testStops(sim.frameLog(from)).size(), 5, 3000);
        const QList<int> stops = testStops(sim.frameLog(from));
        QCOMPARE(stops.mid(0, 3), (QList<int>{1, 3, 4}));
        QCOMPARE(stops.at(3), 2);
        QCOMPARE(stops.at(4), 255);
        QCOMPARE(sim.say("errors").section(' ', 1, 1), QString("0"));
    }

    // A channel held above 2900 Pa for five records ends the run with the pressure fault.
    void pressureFaultEndsTheRun()
    {
        QVERIFY(sim.ok("clot all 60.0"));
        QVERIFY(sim.ok("fault pressure ch=2 at=7"));
        startRun();
        QVERIFY(QTest::qWaitFor([&] { return !outcomes.isEmpty(); }, 20000));
        endRun();
        const ResutlParam out = outcomes.first();
        QCOMPARE(out.errorCode, QString("E003.3"));
        QCOMPARE(out.chResults, QList<double>());
        QCOMPARE(out.chErrCodes, QList<int>());
    }
};

MV410_TEST_GUILESS_MAIN(TestLiveMeasurement)
#include "tst_livemeasurement.moc"
