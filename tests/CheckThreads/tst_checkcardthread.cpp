// The cartridge check: its verdict on the collected records, the settled-pump test, and whole
// runs against a link whose "board" puts scripted records into the sample queue.

#include "CheckRecords.h"
#include "Platform/Platform.h"
#include "ScriptedBoard.h"
#include "SingletonThreads/Card/CheckCardThread.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QSignalSpy>
#include <QtTest>

using checkrec::record;
using checkrec::repeated;

namespace {

// Compared character by character: E013 and E018 have a space after the line break, E030 has none.
const QString kE013 = QString::fromUtf8("E013:此检测卡已使用或流道压力异常\n 请拔卡重试或更换检测卡");
const QString kE018 = QString::fromUtf8("E018:检测卡反射率超出范围\n 请拔卡重试或更换检测卡");
const QString kE030 = QString::fromUtf8("E030:检测卡校验失败\n请拔卡重试或更换检测卡");

// The same three values that initTestCase() puts into the link. verdict() judges by these and
// run() by the link's, so a change to one has to be made to the other for both tables to stay
// valid.
ElecThParam thresholds()
{
    ElecThParam th{};
    th.c_null_card_ps = 300;
    th.c_null_card_pd_low = 500;
    th.c_null_card_pd_high = 4000;
    return th;
}

// A status-1 record whose other values are all in range, so a verdict can come only from this one
// channel. Its PWM is 1380, the same as in settled(), so it does not disturb the settled-pump
// test.
SampleRawData withPressure(int ch, double pa)
{
    SampleRawData r = record(1, 1380);
    r.pressureList[ch].second = pa;
    return r;
}

SampleRawData withLed(int j, int value)
{
    SampleRawData r = record(1, 1380);
    r.ledList[j] = value;
    return r;
}

// Five records in which pump 1 has settled.
QList<SampleRawData> settled()
{
    return repeated(record(1, 1380), 5);
}

QString checkFolder()
{
    return Platform::path(QStringLiteral("/root/MV410/selfCheckFile"));
}

} // namespace

// Test data columns hold their values through Qt's meta-type system, so the list type has to be
// known to it.
Q_DECLARE_METATYPE(QList<SampleRawData>)

class TestCheckCardThread : public QObject
{
    Q_OBJECT

    ScriptedBoard *board = nullptr;
    CheckCardThread *check() { return CheckCardThread::getInstance(); }

    // Runs one check to its end; the signals it gave.
    QStringList runToEnd(CheckCardThread::CardType type, const QList<SampleRawData> &script)
    {
        QSignalSpy spy(check(), &CheckCardThread::sigCheckCardEnd);
        // The script has to be in place before the start, because the board hands it out at the
        // moment it sees the card-check command.
        board->script(script);
        check()->startCheck(type);
        if (!check()->wait(10000))
            return {QStringLiteral("still running")};
        // Delivers what the check's thread posted to this one before it ended.
        QCoreApplication::processEvents();
        QTest::qWait(100); // a second signal would have been queued by now
        QStringList results;
        for (const QList<QVariant> &args : spy)
            results.append(args.at(0).toString());
        // A passing check adds one null string, so a list with one such entry means one signal
        // with a good verdict, while an empty list means no signal at all.
        return results;
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        // The link thread is never started here. Without this object nothing would record the
        // frames or answer a card check with records.
        board = new ScriptedBoard;
        // Goes through parseFrame() like a real answer, so the check finds the thresholds where it
        // would with a board.
        ScriptedBoard::setThresholds(300, 500, 4000);
        QCOMPARE(ScriptedBoard::frame()->elecThParam().c_null_card_ps, qint16(300));
    }
    void cleanupTestCase()
    {
        // The board's handler runs directly in the thread that sends the frame and uses the
        // board's members, so the check must have ended before the board is deleted.
        check()->stopCheck();
        check()->wait();
        delete board;
        spdlog_deinit();
    }
    void init()
    {
        // run() compares the complete command list and expects a single file, so frames, an unused
        // script and files of the test before must not remain.
        board->clear();
        checkrec::clearFolder(checkFolder());
    }

    void verdict_data()
    {
        QTest::addColumn<QList<SampleRawData>>("records");
        QTest::addColumn<QString>("result");

        QTest::newRow("all in range") << settled() << QString();
        // The pressure limit is inclusive and holds for both signs: 300.0 and -300.0 pass, 300.5
        // and -300.5 give E013. The rows use different channels to show that the first is not the
        // only one judged.
        QTest::newRow("pressure +300") << (QList<SampleRawData>{withPressure(0, 300.0)} + settled()) << QString();
        QTest::newRow("pressure -300") << (QList<SampleRawData>{withPressure(4, -300.0)} + settled()) << QString();
        QTest::newRow("pressure 300.5") << (QList<SampleRawData>{withPressure(2, 300.5)} + settled()) << kE013;
        QTest::newRow("pressure -300.5") << (QList<SampleRawData>{withPressure(4, -300.5)} + settled()) << kE013;
        // Both LED limits are inclusive too: 500 and 4000 pass, 499 and 4001 give E018.
        QTest::newRow("LED 500 and 4000")
            << (QList<SampleRawData>{withLed(0, 500), withLed(10, 4000)} + settled()) << QString();
        QTest::newRow("LED 499") << (QList<SampleRawData>{withLed(3, 499)} + settled()) << kE018;
        QTest::newRow("LED 4001") << (QList<SampleRawData>{withLed(10, 4001)} + settled()) << kE018;
        SampleRawData both = withPressure(0, 450.0);
        both.ledList[3] = 1;
        QTest::newRow("pressure and LED in one record: pressure first")
            << (QList<SampleRawData>{both} + settled()) << kE013;
        // Record 0 has the LED fault and record 1 the pressure fault, and the result is E018. So
        // the records are gone through in order, and pressure comes first only within one record.
        QTest::newRow("earliest record decides")
            << (QList<SampleRawData>{withLed(5, 100), withPressure(1, 900.0)} + settled()) << kE018;
        QTest::newRow("fault in the settled records")
            << (settled().mid(0, 4) + QList<SampleRawData>{withPressure(3, -301.0)}) << kE013;
    }
    void verdict()
    {
        QFETCH(QList<SampleRawData>, records);
        QFETCH(QString, result);
        QCOMPARE(CheckCardThread::judgeTestCard(records, thresholds()), result);
    }

    void pumpSettled_data()
    {
        QTest::addColumn<QList<SampleRawData>>("records");
        QTest::addColumn<bool>("settled");
        // Five records are the minimum, so four equal ones do not count as settled.
        QTest::newRow("four equal") << repeated(record(1, 1380), 4) << false;
        QTest::newRow("five equal") << repeated(record(1, 1380), 5) << true;
        // The 1360 at the front is ignored, because only the last five records are compared.
        QTest::newRow("last five equal") << (QList<SampleRawData>{record(1, 1360)} + settled()) << true;
        // The five values are 1380, 1380, 1381, 1380, 1380. A difference of 1 is enough, so there
        // is no tolerance.
        QTest::newRow("one differs") << (settled().mid(0, 2) + QList<SampleRawData>{record(1, 1381)} +
                                         settled().mid(0, 2))
                                     << false;
        // A record with an empty PWM list among the last five makes the pump unsettled, and its
        // missing first value must not be read.
        SampleRawData noPwm = record(1, 1380);
        noPwm.pwmList.clear();
        QTest::newRow("one without PWM values") << (settled().mid(0, 4) + QList<SampleRawData>{noPwm}) << false;
    }
    void pumpSettled()
    {
        QFETCH(QList<SampleRawData>, records);
        QFETCH(bool, settled);
        QCOMPARE(CheckCardThread::isPwmSettled(records), settled);
    }

    // A whole run: one signal, the card check before the sample stop, the run's CSV file with
    // every record the link received, also those the check dropped.
    void run_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<SampleRawData>>("script");
        QTest::addColumn<QString>("result");

        // Status 0 with 900 Pa and LEDs at 1, both far out of range. The good card below still
        // passes, which shows that these records are dropped before judging.
        const QList<SampleRawData> stage0 = repeated(record(0, 1000, 900.0, 1), 3);
        // PWM rises from 1000 to 1180 in steps of 20, so no five records in a row are equal and
        // the verdict has to wait for settled().
        QList<SampleRawData> ramp;
        for (int i = 0; i < 10; ++i)
            ramp.append(record(1, 1000 + 20 * i));
        QTest::newRow("good card") << int(CheckCardThread::TestCard) << (stage0 + ramp + settled()) << QString();
        // The 450 Pa record comes fourth among the status-1 records, long before the pump settles.
        // It must still count, so the check has to keep the earlier records and not just the last
        // five.
        QTest::newRow("used card, seen before the pump settled")
            << int(CheckCardThread::TestCard)
            << (stage0 + ramp.mid(0, 3) + QList<SampleRawData>{withPressure(0, 450.0)} + ramp.mid(3) + settled())
            << kE013;
        QTest::newRow("reflectance") << int(CheckCardThread::TestCard)
                                     << (ramp + QList<SampleRawData>{withLed(3, 4500)} + settled()) << kE018;
        // Four good records, one without PWM values, then five good ones. The fifth record does
        // not complete a settled group, so the verdict falls at the tenth.
        SampleRawData noPwm = record(1, 1380);
        noPwm.pwmList.clear();
        QTest::newRow("a record without PWM values delays the verdict")
            << int(CheckCardThread::TestCard) << (settled().mid(0, 4) + QList<SampleRawData>{noPwm} + settled())
            << QString();
        // A pressure of 450 Pa would give E013 on a test card. For this card type the records are
        // not judged, and settling alone ends the check well.
        QTest::newRow("self-check card: only the settled pump")
            << int(CheckCardThread::SelfCheckCard)
            << (QList<SampleRawData>{withPressure(0, 450.0), withLed(3, 1500)} + settled()) << QString();
    }
    void run()
    {
        QFETCH(int, type);
        QFETCH(QList<SampleRawData>, script);
        QFETCH(QString, result);

        QCOMPARE(runToEnd(CheckCardThread::CardType(type), script), QStringList{result});
        // The full list is compared, so a missing stop, a repeated command or a changed order
        // fails the test.
        QCOMPARE(board->commands(), (QList<quint16>{ElecFrame::CmdCheckCard, ElecFrame::CmdSampleStop}));
        QCOMPARE(board->frames().first(), electest::hex("7B 02 00 07 CD 0C FF"));
        QCOMPARE(board->frames().last(), electest::hex("7B 02 00 07 CD 17 FF"));

        QTRY_COMPARE_WITH_TIMEOUT(checkrec::checkFiles(checkFolder(), "CardCheck").size(), 1, 5000);
        const QString file = checkFolder() + '/' + checkrec::checkFiles(checkFolder(), "CardCheck").first();
        QVERIFY(QRegularExpression("/\\d{14}_CardCheck\\.csv$").match(file).hasMatch());
        QTRY_COMPARE_WITH_TIMEOUT(QFile(file).size() > 0, true, 5000);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        // The good card has 3 + 10 + 5 = 18 records and so 19 lines. The sum also fixes that no
        // line break follows the last record, since split() would then return one more, empty
        // entry.
        QCOMPARE(lines.size(), 1 + script.size()); // header and every record of the run
        QVERIFY(lines.first().startsWith("status,index,"));
    }

    // Stopped while it polls: no signal and no CSV, yet the board stops streaming.
    void stopDuringPolling()
    {
        QSignalSpy spy(check(), &CheckCardThread::sigCheckCardEnd);
        // Status-0 records are dropped, so the pump never counts as settled and the check is still
        // polling when it is stopped.
        board->script(repeated(record(0, 1000), 10));
        check()->startCheck(CheckCardThread::TestCard);
        QTRY_VERIFY_WITH_TIMEOUT(board->commands().contains(ElecFrame::CmdCheckCard), 2000);
        QTest::qWait(300);
        QVERIFY(check()->isRunning());
        check()->stopCheck();
        QVERIFY(check()->wait(500)); // within a poll and its pause
        QTest::qWait(200);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(board->commands(), (QList<quint16>{ElecFrame::CmdCheckCard, ElecFrame::CmdSampleStop}));
        QTest::qWait(300);
        QVERIFY(checkrec::checkFiles(checkFolder(), "CardCheck").isEmpty());
    }

    // A start while a check still polls ends that one first: the old loop never judges the new
    // card's records, and only the new run reports.
    void startWhilePolling()
    {
        QSignalSpy spy(check(), &CheckCardThread::sigCheckCardEnd);
        // With no records to take, the first check keeps polling until the second start ends it.
        board->script({});
        check()->startCheck(CheckCardThread::TestCard);
        QTRY_VERIFY_WITH_TIMEOUT(board->commands().contains(ElecFrame::CmdCheckCard), 2000);
        QTest::qWait(200);
        QVERIFY(check()->isRunning());

        // The first card-check command was already seen above, so this script can go only to the
        // second one.
        board->script(QList<SampleRawData>{withPressure(1, 700.0)} + settled());
        check()->startCheck(CheckCardThread::TestCard);
        QVERIFY(check()->wait(5000));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 2000);
        // Leaves time for a late signal from the first run, which would raise the count to 2.
        QTest::qWait(200);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toString(), kE013);
        // The first run's sample stop has to come before the second card-check command. The other
        // way round, it would stop the stream of the new check.
        QCOMPARE(board->commands(), (QList<quint16>{ElecFrame::CmdCheckCard, ElecFrame::CmdSampleStop,
                                                    ElecFrame::CmdCheckCard, ElecFrame::CmdSampleStop}));
    }

    // Only records that arrive after the start are judged.
    void startClearsTheQueue()
    {
        // Five status-1 records with equal PWM would settle the pump at once, and 999 Pa would
        // give E013. The good result below is possible only if the start empties the queue.
        for (int i = 0; i < 5; ++i)
            ScriptedBoard::frame()->setDataToQueue(withPressure(0, 999.0));
        QCOMPARE(runToEnd(CheckCardThread::TestCard, settled()), QStringList{QString()});
    }
};

MV410_TEST_GUILESS_MAIN(TestCheckCardThread)
#include "tst_checkcardthread.moc"
