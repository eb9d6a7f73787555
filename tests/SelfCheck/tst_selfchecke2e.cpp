// A self-check with the self-check card on the simulated device: the program (with the demo
// operator on its self-check road) in a fresh sandbox with the board simulator: settings, daily
// maintenance, self-check, the card inserted through the simulator, the result, the card pulled,
// Back to daily maintenance; then the fault list and the self-check records.

#include "BoardSim.h"
#include "Config/Config.h"
#include "DemoRun.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

class TestSelfCheckE2e : public QObject
{
    Q_OBJECT

    BoardSim sim;

    QString root() const { return TestSandbox::current()->root(); }

    static QStringList sqlite(const QString &statement)
    {
        QProcess p;
        p.start("sqlite3", {Platform::appDir() + "/Database/MV410.db", statement});
        if (!p.waitForFinished(10000) || p.exitCode() != 0)
            return {"<sqlite3 failed>"};
        return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    // The self-check commands the controller board received (hex), in order.
    QStringList selfCheckCommands() const
    {
        QStringList frames;
        for (const QJsonObject &e : sim.frameLog()) {
            if (e.value("port").toString() == "ttyS5" && e.value("dir").toString() == "rx" &&
                e.value("cmd").toString() == "CD03" && !e.value("error").toBool())
                frames << e.value("hex").toString();
        }
        return frames;
    }

private slots:
    void selfCheckRoad()
    {
        DemoRun::prepareDevice();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
        QStringList demoLines;
        DemoRun::run({{"MV410_DEMO_SHOTS", root() + "/var/demo"},
                      {"MV410_DEMO_ROAD", "selfcheck"},
                      {"MV410_DEMO_TIMEOUT", "110"}},
                     115000, demoLines);
        QVERIFY(!QTest::currentTestFailed());

        // The boot self-check, then the card self-check.
        const QStringList commands = selfCheckCommands();
        QCOMPARE(commands.size(), 2);
        QVERIFY(commands.first().startsWith("7B 02 00 08 CD 03 FF 00 "));
        QCOMPARE(commands.last(), QString("7B 02 00 08 CD 03 FF 01 E2 B6 15 A8"));
        QCOMPARE(sqlite("select checkType,selfCheckResult,selfCheckDetail from DeviceSelfCheckReport where checkType "
                        "= 0"),
                 QStringList{"0|1|"});
        QCOMPARE(sqlite("select count(*) from FaultInfoTable where isSolve = 0"), QStringList{"0"});

        // The pages in the order of the road.
        QStringList pages;
        for (const QString &line : demoLines) {
            const QRegularExpressionMatch m = QRegularExpression("^demo: page (\\d+) ").match(line);
            if (m.hasMatch())
                pages << m.captured(1);
        }
        QCOMPARE(pages, (QStringList{"0", "4", "18", "40", "26", "18", "27", "18", "25"}));

        const QStringList calls = TestSandbox::current()->calls();
        QVERIFY2(calls.filter(QRegularExpression("^(dd|reboot)\t")).isEmpty(), qPrintable(calls.join(" | ")));

        const QStringList pictures = QDir(root() + "/var/demo").entryList({"*.png"}, QDir::Files);
        for (const char *page : {"page40-", "page26-", "page26-result", "page27-", "page25-"})
            QVERIFY2(!pictures.filter(page).isEmpty(), qPrintable(pictures.join(' ')));
        sim.stop();
    }
};

MV410_TEST_GUILESS_MAIN(TestSelfCheckE2e)
#include "tst_selfchecke2e.moc"
