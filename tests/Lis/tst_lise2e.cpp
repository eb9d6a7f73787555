// A whole patient test through the program (with the demo operator) in a fresh sandbox, with
// the board simulator and the simulated LIS running: the stored result reaches the LIS as one
// block and the report is marked sent to it.

#include "BoardSim.h"
#include "Config/Config.h"
#include "LisSim.h"
#include "Platform/Platform.h"
#include "DemoRun.h"
#include "TestSandbox.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

class TestLisE2e : public QObject
{
    Q_OBJECT

    BoardSim m_board;
    LisSim m_lis;

    static QStringList sqlite(const QString &statement)
    {
        QProcess p;
        p.start("sqlite3", {Platform::appDir() + "/Database/MV410.db", statement});
        if (!p.waitForFinished(10000) || p.exitCode() != 0)
            return {"<sqlite3 failed>"};
        return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void resultReachesTheLis()
    {
        DemoRun::prepareDevice();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(m_lis.start());
        Config::writeIniPara("AreaConfig", {"LisEn"}, {true}, INIT_INI_PATH);
        Config::writeIniPara("Lis", {"ServerIP", "ServerPort"}, {"127.0.0.1", m_lis.port()}, INIT_INI_PATH);
        Config::writeIniPara("DeviceOption", {"SNcode"}, {"SN-E2E"}, INIT_INI_PATH);
        QVERIFY2(m_board.start({"--no-record-log"}), qPrintable(m_board.error()));

        QStringList demoLines;
        DemoRun::run({{"MV410_DEMO_SHOTS", TestSandbox::current()->root() + "/var/demo"},
                      {"MV410_DEMO_CLOT", "35.0 18.0 10.0 20.0"},
                      {"MV410_DEMO_TIMEOUT", "170"}},
                     175000, demoLines);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(!demoLines.filter("page 9 TestResultWidget").isEmpty());
        const QRegularExpression stored("stored report (\\d+): sample number (\\S+),");
        const QRegularExpressionMatch shown = stored.match(demoLines.join('\n'));
        QVERIFY2(shown.hasMatch(), qPrintable(demoLines.join('\n')));

        // One block, for that report: its sample number in PID-3, its id in MSH-10.
        QTRY_COMPARE_WITH_TIMEOUT(m_lis.count("block"), 1, 5000);
        const QString text = m_lis.entries("block").at(0).value("text").toString();
        const QStringList segments = text.split('\r', Qt::SkipEmptyParts);
        QCOMPARE(segments.size(), 7); // MSH, PID, OBR and the four sub-items
        QCOMPARE(segments.at(0).split('|').value(9), shown.captured(1));
        QCOMPARE(segments.at(0).split('|').value(12), QString("SN-E2E"));
        QCOMPARE(segments.at(1).split('|').value(3), shown.captured(2));
        QCOMPARE(m_lis.count("stray"), 0);
        QCOMPARE(sqlite("select id, isSendLis from TestReport"), QStringList{shown.captured(1) + "|1"});
        m_board.stop();
    }
};

MV410_TEST_GUILESS_MAIN(TestLisE2e)
#include "tst_lise2e.moc"
