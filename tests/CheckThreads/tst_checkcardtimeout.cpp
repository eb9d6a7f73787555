// The cartridge check's poll limit: 300 polls, each unsuccessful one followed by a 50 ms pause.
// A pump that settles in the 300th poll still gives the check's own verdict.

#include "CheckRecords.h"
#include "ElecTestUtil.h"
#include "ScriptedBoard.h"
#include "SingletonThreads/Card/CheckCardThread.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using checkrec::record;
using checkrec::repeated;

class TestCheckCardTimeout : public QObject
{
    Q_OBJECT

    ScriptedBoard *board = nullptr;

private slots:
    void initTestCase()
    {
        spdlog_init();
        board = new ScriptedBoard;
        ScriptedBoard::setThresholds(300, 500, 4000);
    }
    void cleanupTestCase()
    {
        delete board;
        spdlog_deinit();
    }

    void pollLimit_data()
    {
        QTest::addColumn<int>("dropped"); // stage-0 records before the five settled ones
        QTest::addColumn<QString>("result");
        // 295 dropped records take polls 1 to 295; the fifth settled record is seen in poll 300.
        QTest::newRow("settles in poll 300")
            << 295 << QString::fromUtf8("E013:此检测卡已使用或流道压力异常\n 请拔卡重试或更换检测卡");
        QTest::newRow("would settle in poll 301: no status-1 record in time")
            << 296 << QString::fromUtf8("E030:检测卡校验失败\n请拔卡重试或更换检测卡");
    }
    void pollLimit()
    {
        QFETCH(int, dropped);
        QFETCH(QString, result);
        electest::LogTail log("main");
        QSignalSpy spy(CheckCardThread::getInstance(), &CheckCardThread::sigCheckCardEnd);
        QList<SampleRawData> used = repeated(record(1, 1380), 5);
        used[0].pressureList[0].second = 301.0;
        board->script(repeated(record(0, 1000), dropped) + used);
        QElapsedTimer timer;
        timer.start();
        CheckCardThread::getInstance()->startCheck(CheckCardThread::TestCard);
        QVERIFY(CheckCardThread::getInstance()->wait(30000));
        const qint64 elapsed = timer.elapsed();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 1000);
        QCOMPARE(spy.first().at(0).toString(), result);
        // 299 pauses of 50 ms before the last poll, one more after an unsuccessful one.
        QVERIFY2(elapsed >= 299 * CheckCardThread::kPollIntervalMs, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < 25000, qPrintable(QString::number(elapsed)));
        QVERIFY(log.contains("CheckCardThread wTisk >= timeout"));
        QCOMPARE(board->commands().last(), quint16(ElecFrame::CmdSampleStop));
    }
};

MV410_TEST_GUILESS_MAIN(TestCheckCardTimeout)
#include "tst_checkcardtimeout.moc"
