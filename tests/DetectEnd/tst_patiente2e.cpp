// One whole patient test on the simulated device: the program (with the demo operator, which
// presses the pages' buttons by object name) in a fresh sandbox, the board simulator on the
// sandbox's lines and its camera image; a four-item card with set clotting times and a dog.

#include "BoardSim.h"
#include "Config/Config.h"
#include "DemoRun.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cmath>

class TestPatientE2e : public QObject
{
    Q_OBJECT

    BoardSim sim;
    mutable QList<int> m_stoppedChannels;

    QString root() const { return TestSandbox::current()->root(); }

    static QStringList sqlite(const QString &statement) { return ProgramRun::sqlite(statement); }

    // The controller commands of the test road as the board received them, in order; the
    // heater command named by its mode.
    QStringList roadCommands() const
    {
        static const QStringList road{"CD0B", "CD03", "CD0C", "CD17", "CD0D", "CD11", "CD14"};
        QStringList cmds;
        for (const QJsonObject &e : sim.frameLog()) {
            if (e.value("port").toString() != "ttyS5" || e.value("dir").toString() != "rx" || e.value("error").toBool())
                continue;
            const QString cmd = e.value("cmd").toString();
            if (!road.contains(cmd))
                continue;
            // 7B 02 len len CD xx FF first-data-byte ...
            const QStringList bytes = e.value("hex").toString().split(' ');
            if (cmd == "CD0D") {
                cmds << (bytes.value(7) == "01"   ? "heat start"
                         : bytes.value(7) == "02" ? "heat stop"
                                                  : "heat " + bytes.value(7));
            } else if (cmd == "CD14") {
                cmds << (bytes.value(7) == "FF" ? "CD14 all" : "CD14 ch");
                if (bytes.value(7) != "FF")
                    m_stoppedChannels << bytes.value(7).toInt(nullptr, 16);
            } else {
                cmds << cmd;
            }
        }
        return cmds;
    }

private slots:
    void wholeTest()
    {
        DemoRun::prepareDevice();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
        QStringList demoLines;
        DemoRun::run({{"MV410_DEMO_SHOTS", root() + "/var/demo"},
                      {"MV410_DEMO_CLOT", "35.0 18.0 10.0 20.0"},
                      {"MV410_DEMO_TIMEOUT", "170"}},
                     175000, demoLines);
        QVERIFY(!QTest::currentTestFailed());

        // The stored report: the automatic number, a dog, four sub-items and the card's equations
        // (aPTT = t, PT = t, FIB = e^(3 - ln t), TT = t) on the simulator's clotting times; a
        // dog's PT reads 4.0 s longer.
        const QString fib = QString::number(std::exp(3.0 - std::log(10.0)), 'f', 2);
        QCOMPARE(sqlite("select count(*) from TestReport"), QStringList{"1"});
        QCOMPARE(sqlite("select pid,animalType,itemName,subItemName,testResult,referenceRange,isValid,isError from "
                        "TestReport order by id desc limit 1"),
                 QStringList{"0001|Dog|aPTT/PT/FIB/TT|aPTT;PT;FIB;TT|35.0s;22.0s;" + fib +
                             "g/L;20.0s|21.0~59.0;15.0~34.0;1.00~3.20;12.0~33.0|1|0"});
        QVERIFY(sqlite("select id from TestReport").value(0).toInt() > 0);
        QVERIFY(demoLines.filter("page 9 TestResultWidget").size() == 1);

        // The raw data in the day's folder, the sample number moved on.
        const QDate today = QDate::currentDate();
        const QString day =
            Platform::path("/root/MV410/csvFile/") + today.toString("yyyyMM") + "/" + today.toString("yyyyMMdd");
        QCOMPARE(QDir(day).entryList({"*.csv"}, QDir::Files).size(), 1);
        QCOMPARE(Config::readIniPara("Personalise", "PreviousPid", "", INIT_INI_PATH), QString("0001"));

        // The board saw the road in order: card state, boot self-check, card check and its
        // stop, pre-heating on the input and heating pages, the stop at the target, the test
        // start, each channel stopped once it clotted, the sample stop and the test stop.
        const QStringList expected{"CD0B", "CD03",    "CD0C",    "CD17",    "heat start", "heat start", "heat stop",
                                   "CD11", "CD14 ch", "CD14 ch", "CD14 ch", "CD14 ch",    "CD17",       "CD14 all"};
        QCOMPARE(roadCommands(), expected);
        std::sort(m_stoppedChannels.begin(), m_stoppedChannels.end());
        QCOMPARE(m_stoppedChannels, (QList<int>{1, 2, 3, 4}));

        const QStringList calls = TestSandbox::current()->calls();
        QVERIFY2(calls.filter(QRegularExpression("^(dd|reboot)\t")).isEmpty(), qPrintable(calls.join(" | ")));

        // A picture of each page of the road.
        const QStringList pictures = QDir(root() + "/var/demo").entryList({"*.png"}, QDir::Files);
        for (const char *page : {"page0-", "page1-", "page2-", "page3-", "page7-", "page8-", "page9-"})
            QVERIFY2(!pictures.filter(page).isEmpty(), qPrintable(pictures.join(' ')));

        // Then the review: the list shows the report first, its details and back, the query by
        // its sample number finds it alone.
        QVERIFY2(!demoLines.filter("demo: review: first row 0001").isEmpty(), qPrintable(demoLines.join('\n')));
        QVERIFY(!demoLines.filter("demo: review: details of 0001").isEmpty());
        QVERIFY(!demoLines.filter("demo: review: query results 1 row(s), first 0001").isEmpty());
        for (const char *page : {"page5-", "page42-", "page12-", "page13-"})
            QVERIFY2(!pictures.filter(page).isEmpty(), qPrintable(pictures.join(' ')));
        sim.stop();
    }
};

MV410_TEST_GUILESS_MAIN(TestPatientE2e)
#include "tst_patiente2e.moc"
