// The link thread without a board: no port name, a port that does not exist.
#include "ElecTestUtil.h"
#include "LinkRunner.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QtTest>

using namespace electest;

class TestElecUart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        spdlog_init();
        ElecUart::setPauseScale(0.01);
    }
    void cleanupTestCase() { spdlog_deinit(); }

    void noPort_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("logged");
        QTest::newRow("empty name") << QString() << QString("portName Empty");
        QTest::newRow("absent port") << QString("/dev/ttyS9") << QString("can not open /dev/ttyS9");
    }
    void noPort()
    {
        QFETCH(QString, port);
        QFETCH(QString, logged);
        LogTail log("elec");
        LogTail mainLog("main");
        LinkRunner link(port);
        QTRY_VERIFY_WITH_TIMEOUT(link.uart.isInitOver(), 25000);
        const QStringList lines = log.lines();
        QVERIFY2(lines.contains(logged), qPrintable(lines.join('\n')));
        QVERIFY(lines.contains("elecLogin"));
        QCOMPARE(lines.filter("elecLogin failed").size(), 1);
        // Nothing was written, no version or parameters were asked for.
        QCOMPARE(lines.filter(QRegularExpression("^S+:")).size(), 0);
        QVERIFY(!lines.contains("getElecParam"));
        // The board was still power-cycled, off first.
        const QStringList power = mainLog.lines().filter("switchMcuPower:");
        QCOMPARE(power, (QStringList{"switchMcuPower:0", "switchMcuPower:1"}));
        // The link goes on: a command is taken and the thread stops on request.
        QVERIFY(link.frame().elecCheckCardCmd());
        link.stop();
        QVERIFY(!link.thread.isRunning());
    }
};

MV410_TEST_GUILESS_MAIN(TestElecUart)
#include "tst_elecuart.moc"
