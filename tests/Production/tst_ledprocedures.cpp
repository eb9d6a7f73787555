/*
 * Tests the LED calibration and the LED check at two levels: the decision functions of `LedBase`
 * on plain tables, then whole runs through `ParamGenerationImpl` and `ParamCheckImpl` against the
 * board simulator. The cases share one simulator, one controller link, the global time scale and
 * the report folder, so `init()` brings all of these back to a known state before each case. A run
 * is judged by its error text, its pairs of current and reading, the report files it leaves and
 * the frames the board received. Those frames are counted from a log position taken before the run
 * starts, so earlier traffic does not count.
 */
#include "BoardSim.h"
#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "ElecTestUtil.h"
#include "Global/TestVarSingleton.h"
#include "Platform/Platform.h"
#include "ProductionTestUtil.h"
#include "TestSandbox.h"
#include "Util/Production/LedCali.h"
#include "Util/Production/LedCheck.h"
#include "Util/Production/ParamGenerationImpl.h"
#include "Util/Production/ProductionTiming.h"
#include "log/log.h"

#include <QDir>
#include <QJsonObject>
#include <QTimer>
#include <QtTest>

using LedPairs = QList<QPair<int, int>>;
using LedTable = QList<QList<int>>; // [record][led]

namespace {

using productiontest::boardFrames;
using productiontest::clearReports;
using productiontest::reportFolder;
using productiontest::reports;

// Parameter writes with the save flag set.
QStringList savedWrites(BoardSim &sim, int since)
{
    // The two wildcards are the length bytes. The byte after FF is the save flag: 01 here, 00 in
    // the writes made while stepping.
    return boardFrames(sim, since, "CD21").filter(QRegularExpression("^7B 02 .. .. CD 21 FF 01 "));
}

// The mask keeps the lowest byte alone, so a caller can pass a value shifted right without
// trimming it. Upper case and two digits match the log's hex text.
QString hexByte(int v)
{
    return QString("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

// The frame (without its CRC) that saves `pairs` as currents 1..10 and readings 47..56.
QString saveFrame(const LedPairs &pairs)
{
    // The length counts the 9 header bytes plus 5 for each entry, two entries a pair: ten pairs
    // give 109 (6D) and an entry count of 20 (14). The high length byte is fixed at 00, so this
    // holds up to 24 pairs.
    QStringList bytes{
        "7B", "02", "00", hexByte(7 + 2 + 5 * 2 * pairs.size()), "CD", "21", "FF", "01", hexByte(2 * pairs.size())};
    for (int i = 0; i < pairs.size(); ++i) {
        // Entries interleave: current 1, reading 47, current 2, reading 48 and so on.
        for (const QPair<int, qint32> &p : {qMakePair(i + 1, pairs[i].first), qMakePair(i + 47, pairs[i].second)}) {
            bytes << hexByte(p.first);
            // Highest byte first: 2800 becomes 00 00 0A F0.
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes << hexByte(p.second >> shift);
        }
    }
    return bytes.join(' ');
}

// Records whose LED readings are the rows of `table`.
QList<SampleRawData> records(const LedTable &table)
{
    QList<SampleRawData> out;
    for (const QList<int> &row : table) {
        SampleRawData r;
        // An eleventh value follows the ten judged LEDs; no expected pair list includes it.
        r.ledList = row + QList<int>{3000};
        out << r;
    }
    return out;
}

LedTable flatTable(int value)
{
    return LedTable() << QVector<QList<int>>(10, QVector<int>(10, value).toList()).toList();
}

// With `n` below 10 this is the result of a run that stopped at LED `n` (counted from 0), keeping
// the pairs of the LEDs before it.
LedPairs samePairs(int n, int current, int reading)
{
    LedPairs p;
    for (int i = 0; i < n; ++i)
        p << qMakePair(current, reading);
    return p;
}

QString repeat(const QString &item, int n)
{
    return QVector<QString>(n, item).toList().join(',');
}

} // namespace

class TestLedProcedures : public QObject
{
    Q_OBJECT

    BoardSim board;

private slots:
    // If this fails, Qt Test runs none of the cases.
    void initTestCase()
    {
        spdlog_init();
        QVERIFY2(productiontest::startBoardLink(board), qPrintable(board.error()));
    }
    void cleanupTestCase()
    {
        // The link thread stops before its peer goes away.
        ElecThreadCtrl::getInstance()->stopThread();
        board.stop();
        spdlog_deinit();
    }
    void init()
    {
        // Some cases change the scale, so it is set again each time.
        ProductionTiming::setTimeScale(0.01);
        QVERIFY(productiontest::prepareHotBoard(board));
        clearReports();
        // At this time scale a procedure queues commands faster than the link sends them; what an
        // earlier case left queued must reach the board before a case reads the board's log. The
        // link sends in order, so once a parameter read arrives everything queued before it has too.
        const int from = board.logSize();
        QVERIFY(ElecThreadCtrl::getInstance()->elecFrame()->getElecParamCmd());
        QTRY_VERIFY_WITH_TIMEOUT(board.receivedCommands(from).contains("CD20"), 10000);
    }

    // -- steps, without a peer

    void nextCurrent_data()
    {
        // The target is 2800 in every row. Fine steps move the current by 1. The coarse rows match
        // the truncated midpoint between the current and the limit it moves towards, 10 or 60: (30
        // + 10) / 2 = 20, (30 + 60) / 2 = 45, (15 + 60) / 2 = 37, (25 + 10) / 2 = 17.
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("next");
        QTest::newRow("3360: 20 % above, coarse") << 3360 << 30 << 20;
        QTest::newRow("3359: fine") << 3359 << 30 << 29;
        QTest::newRow("2240: 20 % below, fine") << 2240 << 30 << 31;
        QTest::newRow("2239: coarse") << 2239 << 30 << 45;
        QTest::newRow("2750: target - 50 lowers") << 2750 << 30 << 29;
        QTest::newRow("2749: raises") << 2749 << 30 << 31;
        QTest::newRow("15, far below") << 100 << 15 << 37;
        QTest::newRow("25, far above") << 5000 << 25 << 17;
    }
    void nextCurrent()
    {
        QFETCH(int, value);
        QFETCH(int, current);
        QFETCH(int, next);
        QCOMPARE(LedBase::nextLedCur(value, 2800, current), next);
    }

    void temperature_data()
    {
        QTest::addColumn<QList<float>>("temps");
        QTest::addColumn<bool>("ok");
        // Fails on its level, as the spread is just 0.2. The third row passes with a spread of 0.8
        // and its highest value in the middle, so the list need not be sorted.
        QTest::newRow("highest 35.0") << QList<float>{35.0f, 34.9f, 34.8f} << false;
        QTest::newRow("35.5 / 34.5, spread 1.0") << QList<float>{35.5f, 35.0f, 34.5f} << false;
        QTest::newRow("36.0 / 35.2") << QList<float>{35.2f, 36.0f, 35.5f} << true;
        QTest::newRow("steady 37.5") << QList<float>{37.5f, 37.5f} << true;
    }
    void temperature()
    {
        QFETCH(QList<float>, temps);
        QFETCH(bool, ok);
        QCOMPARE(LedBase::tempVerdict(temps), ok);
    }

    void allLed_data()
    {
        QTest::addColumn<LedTable>("table");
        QTest::addColumn<QString>("text");
        QTest::addColumn<LedPairs>("pairs");
        const QString out = "LED值超出范围";
        // Record i spoils LED i alone, with 9000 or 0, so each LED has one outlier, which goes
        // when its highest and lowest readings are dropped.
        LedTable wild = flatTable(2800);
        for (int led = 0; led < 10; ++led)
            wild[led][led] = led % 2 ? 9000 : 0;
        LedTable led5 = flatTable(2800);
        // One 2599 is dropped as the lowest; the other stays and is below the bound of 2600.
        led5[2][5] = led5[7][5] = 2599;
        // LED 0 has five readings at each bound. One of each is dropped, leaving (4 * 3000 + 4 *
        // 2600) / 8 = 2800.
        LedTable bounds = flatTable(3000);
        for (int r = 0; r < 10; ++r)
            bounds[r][0] = r % 2 ? 2600 : 3000;
        // Judging ends at the first LED that is out, so LED 7 adds nothing and the pairs of LEDs 0
        // to 2 remain.
        LedTable led3And7 = flatTable(2800);
        led3And7[0][3] = led3And7[1][3] = 3001;
        led3And7[4][7] = led3And7[5][7] = 100;
        LedTable means = flatTable(2800);
        means[0][1] = 2807; // dropped as the highest
        means[1][1] = 2805; // (7 * 2800 + 2805) / 8 = 2800.6
        QTest::newRow("all in") << flatTable(2800) << "" << samePairs(10, 21, 2800);
        QTest::newRow("one wild reading per LED") << wild << "" << samePairs(10, 21, 2800);
        QTest::newRow("bounds pass") << bounds << "" << (LedPairs{{21, 2800}} + samePairs(9, 21, 3000));
        QTest::newRow("LED 5 out twice") << led5 << out << samePairs(5, 21, 2800);
        QTest::newRow("LEDs 3 and 7 out") << led3And7 << out << samePairs(3, 21, 2800);
        QTest::newRow("mean truncates") << means << "" << samePairs(10, 21, 2800);
    }
    void allLed()
    {
        QFETCH(LedTable, table);
        QFETCH(QString, text);
        QFETCH(LedPairs, pairs);
        LedPairs result;
        QList<int> asked;
        const QString got = LedBase::judgeAllLed(
            2800, records(table),
            [&asked](int led) {
                asked << led;
                return 21;
            },
            result);
        QCOMPARE(got, text);
        QCOMPARE(result, pairs);
        // The current is asked for once per pair, so not for the LED that failed.
        QCOMPARE(asked.size(), pairs.size());
    }

    // -- the calibration against the board simulator's LED model

    void calibration()
    {
        // LEDs 1 and 2 start outside 10..60 and are set to 10; 10 and 60 stay.
        const QString currents = "61 9 10 60 30 30 30 30 30 30";
        const QStringList outOfRange{"61", "9"};
        // LED i reaches 2800 at current 20 + 2i.
        QStringList gains;
        LedPairs expected;
        for (int i = 0; i < 10; ++i) {
            // A reading is gain times current: LED 0 gets 2800 / 20 = 140.
            gains << QString::number(2800.0 / (20 + 2 * i), 'f', 6);
            expected << qMakePair(20 + 2 * i, 2800);
        }
        QVERIFY(board.ok("led gain " + gains.join(' ')));
        QVERIFY(board.ok("led cur " + currents));
        electest::LogTail log("main");
        const int from = board.logSize();
        ParamGenerationImpl driver;
        // A successful run has to clear this text.
        QString err = "left from before";
        const LedPairs pairs = driver.startLedCali(2800, err);
        QCOMPARE(err, QString());
        QCOMPARE(pairs, expected);
        const QStringList saved = savedWrites(board, from);
        QCOMPARE(saved.size(), 1);
        // The last 12 characters are four bytes with their leading spaces, the part `saveFrame`
        // leaves out.
        QCOMPARE(saved[0].left(saved[0].size() - 12), saveFrame(expected));
        // Re-read after saving (the link sends it within its next ticks).
        QTRY_VERIFY(board.receivedCommands(from).lastIndexOf("CD20") >
                    board.receivedCommands(from).lastIndexOf("CD21"));
        QVERIFY(board.say("led").contains("cur=20,22,24,26,28,30,32,34,36,38 "));
        QVERIFY(board.say("params").contains(" flash=14161"));
        QCOMPARE(reports("LED_CALI_Pass_").size(), 1);
        // Together with the line above: no failure report beside the pass report.
        QCOMPARE(reports("LED_CALI_").size(), 1);
        QCOMPARE(log.count("Led cur out range"), outOfRange.size());
        for (const QString &cur : outOfRange)
            QVERIFY(log.contains("Led cur out range cur:" + cur));
        // LED 1's first write is the replacement 10, before its first reading; LED 2's too.
        const QStringList writes = boardFrames(board, from, "CD21");
        // One entry: length 9 + 5 = 14 (0E), save flag 00, count 01, index 01, value 10.
        QVERIFY(writes.value(0).startsWith("7B 02 00 0E CD 21 FF 00 01 01 00 00 00 0A"));
        QVERIFY(!writes.filter("FF 00 01 02 00 00 00 0A").isEmpty());
        QVERIFY(!log.contains("Led cur out range cur:10"));
        QVERIFY(!log.contains("Led cur out range cur:60"));
    }

    void calibrationFails_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("pull");
        QTest::addColumn<QString>("text");
        QTest::newRow("card pulled while stepping") << "led model off" << true << "LED校准失败,中途拔卡";
        QTest::newRow("temperature unstable") << "heater noise 0.6" << false << "温度不稳定";
    }
    void calibrationFails()
    {
        QFETCH(QString, setting);
        QFETCH(bool, pull);
        QFETCH(QString, text);
        QVERIFY(board.ok(setting));
        const int from = board.logSize();
        QTimer puller;
        // Waits for five parameter writes so that the pull falls amid the stepping. The timer can
        // fire only while `startLedCali` lets events run on this thread.
        connect(&puller, &QTimer::timeout, [&] {
            if (boardFrames(board, from, "CD21").size() >= 5) {
                puller.stop();
                board.ok("card pull");
            }
        });
        if (pull)
            puller.start(50);
        electest::LogTail log("main");
        ParamGenerationImpl driver;
        QString err;
        const LedPairs pairs = driver.startLedCali(2800, err);
        QCOMPARE(err, text);
        QVERIFY(pairs.isEmpty());
        QVERIFY(savedWrites(board, from).isEmpty());
        QCOMPARE(reports("LED_CALI_Fail_").size(), 1);
        if (text == "温度不稳定")
            QVERIFY(boardFrames(board, from, "CD21").isEmpty());
    }

    // -- the check

    void check_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<LedPairs>("pairs");
        // checkTemp takes the first ten records; the LED check the next ten.
        const QString model = repeat("-", 10);
        QTest::newRow("all in") << ""
                                << "" << samePairs(10, 30, 3000);
        // The script counts LEDs from 1, so 6 is LED 5. Of its two low readings 2500 is dropped as
        // the lowest, and 2599 is still out.
        QTest::newRow("LED 5 out in two readings") << "6 " + model + ",2500,-,2599"
                                                   << "LED值超出范围" << samePairs(5, 30, 3000);
        QTest::newRow("one wild reading per LED") << "all " + model + ",-,-,-,9000"
                                                  << "" << samePairs(10, 30, 3000);
    }
    void check()
    {
        QFETCH(QString, script);
        QFETCH(QString, text);
        QFETCH(LedPairs, pairs);
        if (!script.isEmpty())
            QVERIFY(board.ok("led script " + script));
        const int from = board.logSize();
        ParamCheckImpl driver;
        QString err = "left from before";
        const LedPairs got = driver.startLedChk(2800, err);
        QCOMPARE(err, text);
        QCOMPARE(got, pairs);
        QVERIFY(boardFrames(board, from, "CD21").isEmpty());
        // Ten records for the temperature and ten for the LEDs.
        QCOMPARE(boardFrames(board, from, "CD60").size(), 20);
        const QStringList names = reports(text.isEmpty() ? "LED_CHK_Pass_" : "LED_CHK_Fail_");
        QCOMPARE(names.size(), 1);
        QFile file(reportFolder() + names[0]);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The header and the ten records of the LED readings.
        QCOMPARE(file.readAll().split('\n').size(), 11);
    }

    void checkCardPulled()
    {
        // Slower than the scale from `init()`, so that the wait for the heater is still going on
        // when the card is pulled after 300 ms.
        ProductionTiming::setTimeScale(0.05);
        QVERIFY(productiontest::quietHeater(board));
        QTimer::singleShot(300, [this] { board.ok("card pull"); });
        ParamCheckImpl driver;
        QString err;
        const int from = board.logSize();
        const LedPairs got = driver.startLedChk(2800, err);
        QCOMPARE(err, QString("中途拔卡"));
        QVERIFY(got.isEmpty());
        // No record was asked for, so the run ended before its temperature readings.
        QVERIFY(boardFrames(board, from, "CD60").isEmpty());
        QVERIFY(reports("LED_").isEmpty());
    }

    void heatTimeout()
    {
        QVERIFY(productiontest::quietHeater(board));
        // Scale 0 leaves no time to wait for heat. The heater is quieted first, since a late
        // "ready" report could end the wait another way.
        ProductionTiming::setTimeScale(0.0);
        ParamGenerationImpl driver;
        QString err;
        driver.startLedCali(1400, err);
        QCOMPARE(err, QString("加热超时"));
        QVERIFY(reports("LED_").isEmpty());
    }
};

MV410_TEST_MAIN(TestLedProcedures)
#include "tst_ledprocedures.moc"
