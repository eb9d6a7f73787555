// Link faults during whole patient tests: the program (with the demo operator running a plan
// of tests one after the other) in a fresh sandbox against the board simulator's failure
// modes. A test whose record stream broke ends on the error page with E001.5 and is stored as
// an error report; the faults the measurement already knows keep their codes; a noisy line
// changes nothing; and the next test of the same program run gives the clean results.

#include "BoardSim.h"
#include "Config/Config.h"
#include "Platform/Platform.h"
#include "ProgramRun.h"
#include "TestSandbox.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// One test of a plan: what the operator sees at its end, and for a broken stream the
// simulator's note the error page must follow within `withinS` seconds.
struct Expect
{
    QString end; // "result" or the error code
    double withinS = 0;
};

} // namespace

Q_DECLARE_METATYPE(QList<Expect>)

class TestLinkFaultE2e : public QObject
{
    Q_OBJECT

    BoardSim sim;

private slots:
    void cleanupTestCase() { sim.stop(); }

    // Each row is one program run; its tests run one after the other ("label|before|seconds|
    // injected|after", see the demo operator).
    void faultTable_data()
    {
        QTest::addColumn<QStringList>("plan");
        QTest::addColumn<QList<Expect>>("expected");
        const QString clean = "clean||0||";
        // A board back from a power loss of its own asks for a login ("bootlogin on").
        QTest::newRow("bad CRCs, noisy line, power loss, pressure fault")
            << QStringList{clean,
                           "badcrc||1|fail badcrc on cmd=CD14 count=3|fail off",
                           "garbage and split writes||1|fail garbage on;split ttyS5 3|fail off;split ttyS5 0",
                           "power lost|bootlogin on|10|fail poweroff on|fail poweroff off",
                           clean,
                           "pressure|fault pressure||0|fault none",
                           clean}
            << QList<Expect>{{"result"}, {"E001.5", 10}, {"result"}, {"E001.5", 5}, {"result"}, {"E003.3"}, {"result"}};
        // The power cycle after a send failure runs once in a program run: each of these in a
        // run of its own.
        QTest::newRow("no acknowledgement") << QStringList{"noack||1|fail noack on cmd=CD14 count=4|fail off", clean}
                                            << QList<Expect>{{"E001.5", 10}, {"result"}};
        QTest::newRow("silence") << QStringList{"silence||1|fail silence on cmd=CD14 count=4|fail off", clean}
                                 << QList<Expect>{{"E001.5", 10}, {"result"}};
    }
    void faultTable()
    {
        QFETCH(QStringList, plan);
        QFETCH(QList<Expect>, expected);
        ProgramRun::freshDevice();
        TestSandbox::current()->clearCalls();
        if (!sim.isRunning())
            QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
        QVERIFY(sim.ok("reset"));
        const int from = sim.logSize();

        QProcess program;
        const int timeout = 60 + 75 * plan.size();
        ProgramRun::start(program, "sim/demo/mv410-demo",
                          {{"MV410_DEMO_SHOTS", TestSandbox::current()->root() + "/var/demo"},
                           // Long enough that the channel stop failing first is still in
                           // the run: a run whose channels all end meanwhile is whole.
                           {"MV410_DEMO_CLOT", "14.0 12.0 10.0 16.0"},
                           {"MV410_DEMO_PLAN", plan.join('\n')},
                           {"MV410_DEMO_TIMEOUT", QString::number(timeout)},
                           {"MV410_ELEC_PAUSE_SCALE", "0.1"}},
                          QProcess::MergedChannels);
        const bool ended = program.waitForFinished((timeout + 10) * 1000);
        const QString output = QString::fromUtf8(program.readAll());
        if (!ended)
            ProgramRun::stop(program);
        const QStringList demoLines = output.split('\n').filter(QRegularExpression("^demo: "));
        QVERIFY2(ended && program.exitCode() == 0, qPrintable(demoLines.join('\n')));

        // What the operator saw at the end of each test, and when.
        const QRegularExpression endLine("^demo: test (\\d+) .* ended (\\S+) at unix ([0-9.]+)$");
        QStringList ends;
        QList<double> endTimes;
        for (const QString &line : demoLines) {
            const QRegularExpressionMatch m = endLine.match(line);
            if (m.hasMatch()) {
                ends << m.captured(2);
                endTimes << m.captured(3).toDouble();
            }
        }
        QStringList wanted;
        for (const Expect &e : expected)
            wanted << e.end;
        QCOMPARE(ends, wanted);
        QCOMPARE(demoLines.filter("error text: 上下位机通讯异常").size(), wanted.count("E001.5"));

        // Each stored report, by sqlite3: a clean test's clotting times (aPTT = t, PT = t + 4 s
        // for a dog, FIB = e^3 / t, TT = t), a failed test's code without any time.
        const QString cleanReport = "14.0s;16.0s;2.01g/L;16.0s|1|0";
        QStringList reports;
        for (const Expect &e : expected) {
            reports << (e.end == "result"   ? cleanReport
                        : e.end == "E001.5" ? "E001.5:上下位机通讯异常|0|1"
                                            : "E003.3:压力实时读取异常|0|1");
        }
        QCOMPARE(ProgramRun::sqlite("select testResult,isValid,isError from TestReport order by id"), reports);
        if (wanted.contains("E001.5"))
            QVERIFY(
                ProgramRun::sqlite("select count(*) from FaultInfoTable where faultCode='E001.5'").value(0).toInt() >=
                1);

        // The error page followed the board's loss within its bound: the power cycle after the
        // send failure, or the loss of power in the simulator.
        const QList<QJsonObject> log = sim.frameLog(from);
        for (int i = 0; i < expected.size(); ++i) {
            // The test began with the board's test start.
            double testStart = 0;
            for (const QJsonObject &e : log) {
                const double t = e.value("time").toDouble();
                if (t < endTimes.value(i) && e.value("dir").toString() == "rx" && e.value("cmd").toString() == "CD11")
                    testStart = t;
            }
            if (expected.at(i).withinS > 0) {
                double off = 0;
                for (const QJsonObject &e : log) {
                    const double t = e.value("time").toDouble();
                    if (t > testStart && t < endTimes.value(i) &&
                        e.value("note").toString().startsWith("power off: board state lost")) {
                        off = t;
                        break;
                    }
                }
                QVERIFY2(off > 0, qPrintable(QString("test %1: no power loss before its end").arg(i + 1)));
                const double delay = endTimes.value(i) - off;
                QVERIFY2(delay >= 0 && delay <= expected.at(i).withinS,
                         qPrintable(QString("test %1: error page %2 s after the power loss").arg(i + 1).arg(delay)));
            }
        }
        const QStringList calls = TestSandbox::current()->calls();
        QVERIFY2(calls.filter(QRegularExpression("^(dd|reboot)\t")).isEmpty(), qPrintable(calls.join(" | ")));
    }
};

MV410_TEST_GUILESS_MAIN(TestLinkFaultE2e)
#include "tst_linkfaulte2e.moc"
