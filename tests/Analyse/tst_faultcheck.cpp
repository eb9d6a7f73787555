// The real-time fault checks of a run's live records: the window tests of the instrument on every
// record, the sample checks of the board's stages 2 to 4, and which code wins.

#include "Analyse/Sample/AlgorithmApiImpl.h"
#include "TestSandbox.h"

#include <QtTest>

#include <functional>

namespace {

using Shape = std::function<void(SampleRawData &, int)>;

// A record of `stage` that no check objects to: pressures 0 Pa, pumps at 1500 (pump 5 at 1000),
// LEDs at 3000, pump voltages 5 V.
SampleRawData plain(int stage, int i)
{
    // The index 10000 + i puts record 0 at the start of the measurement. All values sit inside the
    // limits of the window tests, so a code in a test comes from the shapes laid over the record
    // or from the stage number itself.
    SampleRawData r;
    r.status = stage;
    for (int ch = 0; ch < 5; ++ch) {
        r.pressureList.append({10000 + i, 0.0});
        r.pwmList.append(ch < 4 ? 1500 : 1000);
        r.pumpVolList.append(5.0);
        r.statusList.append(1);
    }
    // Eleven LEDs, because the shapes reach up to index 10.
    for (int k = 0; k < 11; ++k)
        r.ledList.append(3000);
    return r;
}

// `count` records of one stage, each shaped by every function of `shapes` with its position.
QList<SampleRawData> stage(int stageNo, int count, const QList<Shape> &shapes)
{
    QList<SampleRawData> out;
    for (int i = 0; i < count; ++i) {
        // The shapes run in list order on the same record, so a later shape overwrites an earlier
        // one that sets the same field. The position i starts at 0, while the expected record
        // numbers in codes_data start at 1.
        SampleRawData r = plain(stageNo, i);
        for (const Shape &s : shapes)
            s(r, i);
        out.append(r);
    }
    return out;
}

// Pump 5 changes on every record: the pumps never settle.
const Shape pumpsMoving = [](SampleRawData &r, int i) { r.pwmList[4] = 1000 - 4 * i; };
// Pump 5 falls 50 a record down to its lowest value at `minPos`, then holds it.
Shape pump5FallsTo(int minPos)
{
    // With minPos 7, pump 5 goes 1000, 950 and so on to 650 at position 7 and stays there. The
    // lowest value therefore first appears at minPos, and the pumps count as settled once five
    // records hold it: positions 7 to 11, the 12th record.
    return [minPos](SampleRawData &r, int i) { r.pwmList[4] = 1000 - 50 * std::min(i, minPos); };
}
// Channel 5 is index 4; the value is the same in every record.
Shape channel5(double pa)
{
    return [pa](SampleRawData &r, int) { r.pressureList[4].second = pa; };
}
// The index counts from 0, so led(8, ...) shapes LED 9. Values must not lie outside 800 to 4095
// for five records, or E003.2 answers as well: 3000 - 40 i first drops below 800 at position 56,
// so a run of 60 records has only four such values.
Shape led(int index, std::function<int(int)> value)
{
    return [index, value](SampleRawData &r, int i) { r.ledList[index] = value(i); };
}
Shape ledAt(int index, int value)
{
    return led(index, [value](int) { return value; });
}
// Only the record at position `record` gets the pressures; the others keep 0 Pa. The list must
// hold five values, since each channel reads its own.
Shape pressuresOf(int record, QList<double> pa)
{
    return [record, pa](SampleRawData &r, int i) {
        if (i == record)
            for (int ch = 0; ch < 5; ++ch)
                r.pressureList[ch].second = pa.at(ch);
    };
}

// LED 9 rising, then falling so that the sample seems to come back, then rising again.
int led9Returns(int i)
{
    // The pieces join without a jump: 2450 at position 29, down 100 a record to 1450 at position
    // 39, then up 50 a record again. These slopes lie well outside the limits of -20 and 20 set in
    // CheckHost.
    if (i <= 29)
        return 1000 + 50 * i;
    if (i <= 39)
        return 2450 - 100 * (i - 29);
    return 1450 + 50 * (i - 39);
}

// A host with the board thresholds of the simulator's threshold block.
class CheckHost : public AlgorithmApiImpl
{
public:
    // The margin is a parameter because the E019 and E014 rows depend on it; the LED slope limits
    // are the same for every test.
    explicit CheckHost(qint16 airTh = 200)
    {
        AlgorithmBoardAccess access;
        // airTh is captured by value, since the function is called after the constructor's
        // parameter is gone.
        access.checkThresholds = [airTh]() {
            AlgorithmCheckThresholds th;
            th.c_come_pd_slope = -20;
            th.c_leave_pd_slope = 20;
            th.c_air_ps_th = airTh;
            return th;
        };
        setBoardAccess(access);
        init();
    }
    // Keeps each log line whole, so the tests must compare with the complete text. The member is
    // already built when the constructor body calls init, so lines logged there are kept too.
    void algoLog(QString text) override { lines.append(text); }
    QStringList lines;
};

} // namespace

// Lets a list of records serve as a column type for addColumn and QFETCH. It has to stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(QList<SampleRawData>)

class TestFaultCheck : public QObject
{
    Q_OBJECT

private slots:
    void codes_data()
    {
        QTest::addColumn<QList<SampleRawData>>("recs");
        QTest::addColumn<int>("airTh");
        QTest::addColumn<int>("firstAt"); // 1-based record of the first code, 0 for none
        QTest::addColumn<QString>("firstCode");
        QTest::addColumn<QString>("lastCode"); // the answer to the last record

        // Window tests, whatever the stage.
        QTest::newRow("E003.1 pump at 12.5 V")
            << stage(5, 8, {[](SampleRawData &r, int) { r.pumpVolList[2] = 12.5; }}) << 200 << 5 << "E003.1"
            << "E003.1";
        // 12.0 V still passes while 12.5 V in the row before does not, which pins the limit from
        // both sides.
        QTest::newRow("pump at 12.0 V") << stage(5, 8, {[](SampleRawData &r, int) { r.pumpVolList[2] = 12.0; }}) << 200
                                        << 0 << ""
                                        << "";
        QTest::newRow("E003.2 LED at 4096") << stage(1, 6, {ledAt(10, 4096)}) << 200 << 5 << "E003.2"
                                            << "E003.2";
        QTest::newRow("E003.2 LED at 799") << stage(6, 6, {ledAt(0, 799)}) << 200 << 5 << "E003.2"
                                           << "E003.2";
        // Position 0 is still at 0 Pa, so the five faulty records are the 2nd to the 6th, and the
        // code comes one record later than in the rows above.
        QTest::newRow("E003.3 channel at 3100 Pa")
            << stage(5, 6, {[](SampleRawData &r, int i) { r.pressureList[1].second = i >= 1 ? 3100.0 : 0.0; }}) << 200
            << 6 << "E003.3"
            << "E003.3";
        QTest::newRow("pump fault before pressure fault") << stage(5, 5, {[](SampleRawData &r, int) {
                                                                       r.pumpVolList[0] = 13.0;
                                                                       r.pressureList[0].second = -3000.0;
                                                                   }})
                                                          << 200 << 5 << "E003.1"
                                                          << "E003.1";

        // Sample in (stage 2).
        QTest::newRow("E021 all five pressures out")
            << stage(2, 11, {pumpsMoving, pressuresOf(2, {600, -400, 700, 800, -350})}) << 200 << 11 << "E021"
            << "E021";
        // One channel within the limits is enough to prevent E021. 500.0 counts as within, whereas
        // -350 in the row above counts as out, so the limits are not symmetrical about 0.
        QTest::newRow("initial pressure 500.0 on one channel")
            << stage(2, 30, {pumpsMoving, pressuresOf(2, {600, -400, 500.0, 800, -350})}) << 200 << 0 << ""
            << "";
        QTest::newRow("E021 not before the 11th record")
            << stage(2, 10, {pumpsMoving, pressuresOf(0, {800, 800, 800, 800, 800})}) << 200 << 0 << ""
            << "";
        QTest::newRow("pumps moving, no code") << stage(2, 100, {pumpsMoving, channel5(-200)}) << 200 << 0 << ""
                                               << "";
        // Pump 5 settles at position 7, late enough for the pressure of channel 5 to decide: -250
        // Pa gives E019 here and -350 Pa gives E014 in the next row.
        QTest::newRow("E019 R5_PS -250 Pa, margin 200")
            << stage(2, 12, {pump5FallsTo(7), channel5(-250)}) << 200 << 12 << "E019"
            << "E019";
        QTest::newRow("E014 R5_PS -350 Pa, margin 200")
            << stage(2, 12, {pump5FallsTo(7), channel5(-350)}) << 200 << 12 << "E014"
            << "E014";
        // The same -250 Pa as in the E019 row; only the smaller margin turns it into E014.
        QTest::newRow("E014 R5_PS -250 Pa, margin 100")
            << stage(2, 12, {pump5FallsTo(7), channel5(-250)}) << 100 << 12 << "E014"
            << "E014";
        // With the lowest value at position 5 the answer is E019 even at -1000 Pa, so the position
        // is weighed before the pressure. Five records hold the value by the 10th, but the stage
        // gives no code before the 11th.
        QTest::newRow("E019 lowest pump 5 at position 5")
            << stage(2, 11, {pump5FallsTo(5), channel5(-1000)}) << 200 << 11 << "E019"
            << "E019";

        // Fixed sample (stage 3).
        QTest::newRow("E014 settled, no LED saw the sample") << stage(3, 11, {}) << 200 << 11 << "E014"
                                                             << "E014";
        QTest::newRow("E020 settled, only LED 9 saw it")
            << stage(3, 11, {led(8, [](int i) { return 3000 - 100 * i; })}) << 200 << 11 << "E020"
            << "E020";
        QList<Shape> allCome;
        // Indexes 0, 2, 4, 6 and 8 are LEDs 1, 3, 5, 7 and 9. After 20 records they have fallen to
        // 1100, still above the level that raises E003.2.
        for (int k = 0; k < 5; ++k)
            allCome.append(led(2 * k, [](int i) { return 3000 - 100 * i; }));
        QTest::newRow("settled, LEDs 1 3 5 7 9 saw it") << stage(3, 20, allCome) << 200 << 0 << ""
                                                        << "";
        // A slope needs ten records, so 40 windows are complete at record 10 + 39 = 49. Moving
        // pumps keep the settled-sample check from answering first at record 11.
        QTest::newRow("E006 LED 9 leaves for 40 windows")
            << stage(3, 60, {pumpsMoving, led(8, [](int i) { return 1000 + 50 * i; })}) << 200 << 49 << "E006"
            << "E006";
        // LED 9 is flat from position 19 on, so later slopes fall to 0. They neither raise nor
        // reset the count, and the code still comes at record 49.
        QTest::newRow("E006 slopes between the limits keep counting")
            << stage(3, 60, {pumpsMoving, led(8, [](int i) { return 1000 + 50 * std::min(i, 19); })}) << 200 << 49
            << "E006"
            << "E006";
        // The fall resets the count. The first window steeper than 20 again covers positions 37 to
        // 46 (slope about 27; the one before has about 8), ending at record 47, and the 40th from
        // there ends at record 86.
        QTest::newRow("E006 count restarts when the sample comes back")
            << stage(3, 100, {pumpsMoving, led(8, led9Returns)}) << 200 << 86 << "E006"
            << "E006";
        QTest::newRow("LED 9 steady before the pumps settle") << stage(3, 100, {pumpsMoving}) << 200 << 0 << ""
                                                              << "";

        // Waste (stage 4).
        QTest::newRow("E007 pumps settled in the waste stage") << stage(4, 11, {}) << 200 << 11 << "E007"
                                                               << "E007";
        // pumpsMoving changes pump 5 alone; the other four stay constant, and that is not enough
        // for E007.
        QTest::newRow("four pumps settled in the waste stage") << stage(4, 40, {pumpsMoving}) << 200 << 0 << ""
                                                               << "";
        QTest::newRow("E007 not before the 11th record") << stage(4, 10, {}) << 200 << 0 << ""
                                                         << "";

        // Measurement (stage 5) and others: no stage check.
        QTest::newRow("stage 5 settled, LED 9 falling")
            << stage(5, 60, {led(8, [](int i) { return 3000 - 40 * i; })}) << 200 << 0 << ""
            << "";
        QTest::newRow("stage 1 settled") << stage(1, 40, {}) << 200 << 0 << ""
                                         << "";

        // A stage code wins over a window code of the same record; a window code stays otherwise.
        QTest::newRow("E014 over E003.2") << stage(3, 11, {ledAt(1, 500)}) << 200 << 5 << "E003.2"
                                          << "E014";
        // The stage check runs on each record without a finding and must not wipe out the window
        // code, which lasts to the last record.
        QTest::newRow("E003.2 while the stage finds nothing")
            << stage(3, 20, {pumpsMoving, ledAt(1, 500)}) << 200 << 5 << "E003.2"
            << "E003.2";
    }
    void codes()
    {
        QFETCH(QList<SampleRawData>, recs);
        QFETCH(int, airTh);
        QFETCH(int, firstAt);
        QFETCH(QString, firstCode);
        QFETCH(QString, lastCode);

        // The braces matter: with round brackets the line would declare a function taking a qint16
        // instead of creating a host.
        CheckHost host{qint16(airTh)};
        // One host sees all records in order, because the checks judge the records stored so far.
        // Zero also marks that no code has come yet, so only the first one is kept.
        int at = 0;
        QString first;
        QString last;
        for (int i = 0; i < recs.size(); ++i) {
            last = host.checkError(recs.at(i));
            if (at == 0 && !last.isEmpty()) {
                at = i + 1;
                first = last;
            }
        }
        QCOMPARE(at, firstAt);
        QCOMPARE(first, firstCode);
        QCOMPARE(last, lastCode);
    }

    // The sample-in check logs the figures it judged by.
    void sampleInLogsItsFigures()
    {
        CheckHost host;
        for (const SampleRawData &r : stage(2, 12, {pump5FallsTo(7), channel5(-250)}))
            host.checkError(r);
        QVERIFY(host.lines.contains("checkSampleIn pmwStableCount:5"));
        QVERIFY(host.lines.contains("minPos:7"));
        QVERIFY(host.lines.contains("R5_PS:-250"));
        QVERIFY(host.lines.contains("c_air_ps_th:200"));
    }

    // The window store starts again at 10000 records: the record that empties it is not judged,
    // and a fault needs five records of the new window.
    void windowStartsAgainAt10000()
    {
        CheckHost host;
        const SampleRawData ok = plain(5, 0);
        SampleRawData bad = ok;
        bad.pumpVolList[0] = 13.0;
        // 9995 good and 4 bad records make 9999. The next bad one would be the fifth in a row and
        // give E003.1, but as the 10000th it empties the store instead.
        for (int i = 1; i <= 9995; ++i)
            QCOMPARE(host.checkError(ok), QString());
        for (int i = 9996; i <= 9999; ++i)
            QCOMPARE(host.checkError(bad), QString());
        QCOMPARE(host.checkError(bad), QString()); // the 10000th: the store is emptied
        QVERIFY(host.lines.contains("rtCheckDataList clear"));
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(host.checkError(bad), QString());
        QCOMPARE(host.checkError(bad), QString("E003.1"));
    }

    // init empties both stores between runs.
    void initStartsAFreshRun()
    {
        CheckHost host;
        // Ten settled records are one short of the waste check's eleven. Without the init that
        // follows, the next record would give E007.
        for (const SampleRawData &r : stage(4, 10, {}))
            host.checkError(r);
        host.init();
        QCOMPARE(host.checkError(plain(4, 10)), QString());
        SampleRawData bad = plain(5, 0);
        bad.pumpVolList[1] = 13.0;
        // Likewise four bad records are one short of the five a window fault needs.
        for (int i = 0; i < 4; ++i)
            host.checkError(bad);
        host.init();
        QCOMPARE(host.checkError(bad), QString());
    }

    void ledSlopes()
    {
        CheckHost host;
        const QList<SampleRawData> recs = stage(3, 12, {led(0, [](int i) { return 100 + 7 * i; })});
        // Twelve records hold 12 - 10 + 1 = 3 windows of ten. The LED rises by exactly 7 a record,
        // so each slope must be 7 but for rounding.
        const QList<double> k = host.getLedSlope(0, 10, recs);
        QCOMPARE(k.size(), 3);
        for (double v : k)
            QVERIFY(std::fabs(v - 7.0) < 1e-9);
        // Nine records cannot fill one window, so the result is an empty list.
        QVERIFY(host.getLedSlope(0, 10, recs.mid(0, 9)).isEmpty());
    }

    // The stage-5 check exists apart from checkError.
    void shaking_data()
    {
        QTest::addColumn<QList<SampleRawData>>("recs");
        QTest::addColumn<QString>("code");
        // plain keeps pump 5 at 1000, so here the LED falls while the pump does not move, the pair
        // that gives E007. Either LED 9 or LED 10 will do.
        QTest::newRow("LED 9 comes, pump 5 unchanged")
            << stage(5, 30, {led(8, [](int i) { return 3000 - 40 * i; })}) << "E007";
        QTest::newRow("LED 10 comes, pump 5 unchanged")
            << stage(5, 30, {led(9, [](int i) { return 3000 - 40 * i; })}) << "E007";
        QTest::newRow("LED 9 comes, pump 5 moved")
            << stage(5, 30, {pumpsMoving, led(8, [](int i) { return 3000 - 40 * i; })}) << "";
        QTest::newRow("no LED comes") << stage(5, 30, {}) << "";
        // The same falling LED as in the first row, but at 350 records the check no longer
        // answers.
        QTest::newRow("350 records") << stage(5, 350, {led(8, [](int i) { return 3000 - 40 * i; })}) << "";
    }
    void shaking()
    {
        QFETCH(QList<SampleRawData>, recs);
        QFETCH(QString, code);
        CheckHost host;
        QString found;
        for (const SampleRawData &r : recs) {
            // checkShaking is given no record, so checkError must run first to store it. Its own
            // answer is ignored, which matters in the long row, where LED 9 falls far below the
            // E003.2 limit.
            host.checkError(r);
            // Cleared before each call, so that the comparison sees only the answer after the last
            // record.
            found.clear();
            host.checkShaking(found);
        }
        QCOMPARE(found, code);
    }
};

MV410_TEST_GUILESS_MAIN(TestFaultCheck)
#include "tst_faultcheck.moc"
