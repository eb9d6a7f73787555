// A cat tested on the run card (the four-item card scripts/run prints and the demo makes): a
// cat's FIB comes from the card's TT2 group on channel 4's clotting time, e^(3 - ln t), so two
// tests whose channel 4 clots at different times give two different FIBs; the TT item reads the
// same channel. One program run of the demo operator in the sandbox, two tests one after the
// other, against the board simulator.

#include "BoardSim.h"
#include "DemoRun.h"
#include "TestSandbox.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>

class TestCatFibE2e : public QObject
{
    Q_OBJECT

    BoardSim sim;

private slots:
    void cleanupTestCase() { sim.stop(); }

    void catFibFollowsChannelFour()
    {
        DemoRun::prepareDevice();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
        const QList<double> channelFour{12.0, 24.0};
        QStringList plan;
        for (double t : channelFour)
            plan << QStringLiteral("channel 4 at %1 s|clot 4 %1|0||").arg(t, 0, 'f', 1);
        QStringList lines;
        DemoRun::run({{"MV410_DEMO_SHOTS", TestSandbox::current()->root() + "/var/demo"},
                      {"MV410_DEMO_CLOT", "14.0 12.0 10.0 12.0"},
                      {"MV410_DEMO_ANIMAL", "cat"},
                      {"MV410_DEMO_PLAN", plan.join('\n')},
                      {"MV410_DEMO_TIMEOUT", "240"}},
                     250000, lines);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(lines.filter(QRegularExpression("^demo: test \\d+ .* ended result at unix ")).size(), 2);
        QCOMPARE(lines.filter("demo: animal: cat").size(), 2);

        const QStringList reports =
            ProgramRun::sqlite("select animalType,subItemName,testResult,isValid,isError from TestReport order by id");
        QCOMPARE(reports.size(), 2);
        QStringList fibs;
        for (int i = 0; i < 2; ++i) {
            const QStringList row = reports.at(i).split('|');
            QCOMPARE(row.value(0), QString("Cat"));
            QCOMPARE(row.value(1), QString("aPTT;PT;FIB;TT"));
            QCOMPARE(row.mid(3), (QStringList{"1", "0"}));
            const QStringList results = row.value(2).split(';');
            QCOMPARE(results.size(), 4);
            const double t = channelFour.at(i);
            QCOMPARE(results.at(2), QString::number(std::exp(3.0 - std::log(t)), 'f', 2) + "g/L");
            QCOMPARE(results.at(3), QString::number(t, 'f', 1) + "s");
            fibs << results.at(2);
        }
        QVERIFY2(fibs.at(0) != fibs.at(1), qPrintable(fibs.join(" and ")));
    }
};

MV410_TEST_GUILESS_MAIN(TestCatFibE2e)
#include "tst_catfibe2e.moc"
