// The card after the controller board started over, at the device's own timings (no pause
// scaling): the program with the demo operator in a fresh sandbox against the board simulator.
// A test ends on the error page because the board started over (the link's power cycle after
// three bad CRCs on the answers to a channel stop, or a power loss of the board's own); the
// operator pulls the card at once, while the board is off, so the board never reports it. Once
// the board has logged in again the program asks it where the card is: Finish returns to the
// insert-card page and the next test of the same program run gives the clean results. With
// the card left in, the card state still reads "in" after the question and Finish asks for
// the card. One program run a case (a few minutes each; the cases run side by side).

#include "BoardSim.h"
#include "DemoRun.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

namespace {

// Index of the first entry after `from` that `match` accepts, -1 for none.
int findEntry(const QList<QJsonObject> &log, int from, const std::function<bool(const QJsonObject &)> &match)
{
    for (int i = qMax(from + 1, 0); i < log.size(); ++i) {
        if (match(log.at(i)))
            return i;
    }
    return -1;
}

std::function<bool(const QJsonObject &)> received(const QString &cmd)
{
    return [cmd](const QJsonObject &e) {
        return e.value("port").toString() == "ttyS5" && e.value("dir").toString() == "rx" &&
               e.value("cmd").toString() == cmd && !e.value("error").toBool();
    };
}

std::function<bool(const QJsonObject &)> noteStarting(const QString &text)
{
    return [text](const QJsonObject &e) { return e.value("note").toString().startsWith(text); };
}

// Every line the program wrote to its "elec" log in this sandbox.
QStringList elecLog()
{
    QStringList lines;
    QDirIterator it(Platform::path("/root/MV410/logs"), {"elec.txt"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            lines += QString::fromUtf8(file.readAll()).split('\n');
    }
    return lines;
}

} // namespace

class TestCardRestartE2e : public QObject
{
    Q_OBJECT

    BoardSim sim;

private slots:
    void cleanupTestCase() { sim.stop(); }

    // The first test of each run ("label|before|seconds|injected|after", see the demo operator);
    // a clean test follows it.
    void cardAfterRestart_data()
    {
        QTest::addColumn<QString>("firstTest");
        QTest::addColumn<bool>("ownPowerLoss");
        QTest::addColumn<bool>("cardLeftIn");
        QTest::newRow("cyclePulled") << "bad CRCs, card out at once||1|fail badcrc on cmd=CD14 count=3|card pull"
                                     << false << false;
        QTest::newRow("lossPulled")
            << "power lost, card out before it returns|bootlogin on|10|fail poweroff on|card pull;wait 2;"
               "fail poweroff off"
            << true << false;
        QTest::newRow("cycleKeptIn")
            << "bad CRCs, card left in||1|fail badcrc on cmd=CD14 count=3|waitfor CD0B;finish with card in" << false
            << true;
    }
    void cardAfterRestart()
    {
        QFETCH(QString, firstTest);
        QFETCH(bool, ownPowerLoss);
        QFETCH(bool, cardLeftIn);
        DemoRun::prepareDevice();
        if (QTest::currentTestFailed())
            return;
        if (!sim.isRunning())
            QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
        QVERIFY(sim.ok("reset"));
        const int from = sim.logSize();

        const QStringList plan{firstTest, "clean||0||"};
        QStringList lines;
        DemoRun::run({{"MV410_DEMO_SHOTS", TestSandbox::current()->root() + "/var/demo"},
                      // Long enough that the channel stop failing first is still in the run.
                      {"MV410_DEMO_CLOT", "14.0 12.0 10.0 16.0"},
                      {"MV410_DEMO_PLAN", plan.join('\n')},
                      {"MV410_DEMO_TIMEOUT", "420"}},
                     430000, lines);
        if (QTest::currentTestFailed())
            return;

        // Each test's end as the operator saw it, and the stored reports by sqlite3.
        const QRegularExpression endLine("^demo: test (\\d+) .* ended (\\S+) at unix ([0-9.]+)$");
        QStringList ends;
        QList<double> endTimes;
        for (const QString &line : lines) {
            const QRegularExpressionMatch m = endLine.match(line);
            if (m.hasMatch()) {
                ends << m.captured(2);
                endTimes << m.captured(3).toDouble();
            }
        }
        QCOMPARE(ends, (QStringList{"E001.5", "result"}));
        QCOMPARE(ProgramRun::sqlite("select testResult,isValid,isError from TestReport order by id"),
                 (QStringList{"E001.5:上下位机通讯异常|0|1", "14.0s;16.0s;2.01g/L;16.0s|1|0"}));

        // The board's side: the first test's start, its loss of power, the power back, the
        // login, the card-state question, and only then the next test.
        const QList<QJsonObject> log = sim.frameLog(from);
        const int start = findEntry(log, -1, received("CD11"));
        const int off = findEntry(log, start, noteStarting("power off: board state lost"));
        const int on = findEntry(log, off, noteStarting("power on"));
        const int login = findEntry(log, on, received("CD01"));
        const int question = findEntry(log, login, received("CD0B"));
        const int next = findEntry(log, question, received("CD11"));
        QVERIFY2(start >= 0 && off > start && on > off && login > on && question > login && next > question,
                 qPrintable(QString("test start %1, power off %2, on %3, login %4, card state %5, next test %6")
                                .arg(start)
                                .arg(off)
                                .arg(on)
                                .arg(login)
                                .arg(question)
                                .arg(next)));
        if (ownPowerLoss) {
            const int request = findEntry(log, on, noteStarting("login request after power-on"));
            QVERIFY(request > on && request < login);
        }
        // The board reported nothing about the card in between.
        for (int i = off; i < question; ++i)
            QVERIFY2(!(log.at(i).value("dir").toString() == "tx" && log.at(i).value("cmd").toString() == "CD0A"),
                     qPrintable(log.at(i).value("hex").toString()));

        // The operator's pull: one, at once and while the board was off, or after the question
        // with the card left in.
        QList<int> pulls;
        for (int i = start; i < next; ++i) {
            if (log.at(i).value("dir").toString() == "cmd" &&
                log.at(i).value("note").toString().startsWith("card pull"))
                pulls << i;
        }
        QCOMPARE(pulls.size(), 1);
        const int pull = pulls.first();
        const QStringList elec = elecLog();
        if (cardLeftIn) {
            QVERIFY(pull > question);
            QVERIFY2(!elec.filter(QRegularExpression("card state after the board's restart:1, was:[1-9]")).isEmpty(),
                     qPrintable(elec.filter("card state after").join('\n')));
            QVERIFY2(!lines.filter(QRegularExpression("^demo: card state [1-9]\\d* before Finish$")).isEmpty(),
                     qPrintable(lines.join('\n')));
            QVERIFY2(!lines.filter("message \"请拔出无效的检测卡\"").isEmpty(), qPrintable(lines.join('\n')));
        } else {
            QVERIFY2(off < pull && pull < on,
                     qPrintable(QString("pull %1, power off %2, on %3").arg(pull).arg(off).arg(on)));
            const int unreported = findEntry(log, off, noteStarting("board off: card report 0 not sent"));
            QVERIFY(unreported > off && unreported < on);
            const double afterPage = log.at(pull).value("time").toDouble() - endTimes.first();
            QVERIFY2(afterPage >= 0 && afterPage <= 1.0, qPrintable(QString::number(afterPage)));
            QVERIFY2(!elec.filter(QRegularExpression("card state after the board's restart:0, was:[1-9]")).isEmpty(),
                     qPrintable(elec.filter("card state after").join('\n')));
        }
        const QStringList calls = TestSandbox::current()->calls();
        QVERIFY2(calls.filter(QRegularExpression("^(dd|reboot)\t")).isEmpty(), qPrintable(calls.join(" | ")));
    }
};

MV410_TEST_GUILESS_MAIN(TestCardRestartE2e)
#include "tst_cardrestarte2e.moc"
