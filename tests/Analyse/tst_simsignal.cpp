// The board simulator's own test-run signal, quantised as the board's pressure readings are,
// must give back through the analysis the clotting times the simulator was set to.

#include "AlgoRig.h"
#include "Global/TestVarSingleton.h"
#include "TestSandbox.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cmath>

namespace {

// Prints "i p1 p2 p3 p4" for every record of a 350 s run; exit 77 when the simulator's signal
// model is not there (or not in the expected shape).
const char *const kDump = R"(
import sys
sys.path.insert(0, sys.argv[1])
try:
    from boardsim.signal import ChannelPlan, TestRun
    from boardsim import proto
    plans = [ChannelPlan(m, float(t), float(a)) for m, t, a in (s.split(':') for s in sys.argv[2:])]
    run = TestRun(plans)
    q = lambda p: proto.ad_to_pa(proto.pa_to_ad(p))
    out = []
    for i in range(17500):
        press = run.values(i)[1]
        out.append('%d %r %r %r %r' % ((i,) + tuple(q(p) for p in press[:4])))
except (ImportError, AttributeError, TypeError) as e:
    print(e, file=sys.stderr)
    sys.exit(77)
print('\n'.join(out))
)";

} // namespace

// Each row hands four channel plans to a Python process, turns its printed pressures into records,
// replays them through one rig and compares a result code and a time per channel.
class TestSimSignal : public QObject
{
    Q_OBJECT

private slots:
    // A plan reads mode:seconds:amplitude, and channel n is checked against entry n of both lists.
    // The set times are whole multiples of the 0.02 s record period (17500 records in 350 s), for
    // example 33.34 s is record 1667.
    void simulatorTimes_data()
    {
        QTest::addColumn<QStringList>("plans");
        QTest::addColumn<QList<double>>("times");
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("block and calm") << QStringList{"block:12:600", "calm:29.52:600", "block:60:200",
                                                       "calm:120:1400"}
                                        << QList<double>{12.0, 29.52, 60.0, 120.0} << QList<int>{0, 0, 0, 0};
        QTest::newRow("shortest and longest")
            << QStringList{"block:5.52:600", "calm:5.52:200", "block:200:1400", "calm:300:600"}
            << QList<double>{5.52, 5.52, 200.0, 300.0} << QList<int>{0, 0, 0, 0};
        // The set time is 0 in two of these plans, so the expectations differ from it: "none" must
        // give code 2 with -1.0, "flat" code 0 with 2.0 s.
        QTest::newRow("no clot, flat, odd time")
            << QStringList{"none:0:600", "flat:0:600", "block:33.34:777", "calm:17.02:250"}
            << QList<double>{-1.0, 2.0, 33.34, 17.02} << QList<int>{2, 0, 0, 0};
    }
    void simulatorTimes()
    {
        QFETCH(QStringList, plans);
        QFETCH(QList<double>, times);
        QFETCH(QList<int>, codes);
        const QString simDir = qEnvironmentVariable("MV410_SOURCE_DIR") + "/sim/boardsim";
        if (!QFileInfo::exists(simDir + "/boardsim/signal.py"))
            QSKIP("the board simulator is not in this tree");
        const QString python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            QSKIP("no python3");

        // Keeps Python from leaving __pycache__ folders in the source tree it imports from.
        QProcess proc;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PYTHONDONTWRITEBYTECODE", "1");
        proc.setProcessEnvironment(env);
        proc.start(python, QStringList{"-c", kDump, simDir} + plans);
        QVERIFY(proc.waitForFinished(60000));
        // Exit 77 is the script's own signal for a model it cannot use. Another uncaught Python
        // error exits with 1 and fails the comparison below instead of skipping.
        if (proc.exitCode() == 77)
            QSKIP(qPrintable("the simulator's signal model has another shape: " + proc.readAllStandardError()));
        QCOMPARE(proc.exitCode(), 0);

        QList<SampleRawData> recs;
        for (const QByteArray &line : proc.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() != 5)
                continue;
            SampleRawData r;
            r.status = 5;
            // A record carries five channels but the dump has four, so the fifth is held at 0.0
            // and not checked later.
            for (int ch = 0; ch < 5; ++ch)
                r.pressureList.append({10000 + f.at(0).toInt(), ch < 4 ? f.at(ch + 1).toDouble() : 0.0});
            recs.append(r);
        }
        // Catches lines lost to the field count above, which would otherwise shift the later
        // times.
        QCOMPARE(recs.size(), 17500);

        TestVarSingleton::getInstance()->sampleVar.qrCodeInfo.itemName = "APTT-PT-Fib-TT1-TT2";
        // Declared before the rig, which holds its address, so that it is destroyed after it.
        RecordingHost host;
        host.keepLog = false;
        AlgoRig rig(&host);
        rig.replay(recs);
        rig.finish();
        for (int ch = 0; ch < 4; ++ch) {
            QCOMPARE(rig.code(ch), codes.at(ch));
            // The tolerance is far below the 0.02 s record period, so a result one record off
            // fails.
            QVERIFY2(std::fabs(rig.time(ch) - times.at(ch)) < 1e-9,
                     qPrintable(QString("ch%1 %2: %3 s").arg(ch).arg(plans.at(ch)).arg(rig.time(ch), 0, 'g', 17)));
        }
    }
};

MV410_TEST_GUILESS_MAIN(TestSimSignal)
#include "tst_simsignal.moc"
