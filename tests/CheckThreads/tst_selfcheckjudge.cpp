// The self-check judgements on the records of one run: the boot checks, the self-check-card
// checks, and the plateau helpers.

#include "CheckRecords.h"
#include "SingletonThreads/SelfCheck/SelfCheckThread.h"
#include "TestSandbox.h"

#include <QtTest>

using checkrec::record;
using checkrec::repeated;

Q_DECLARE_METATYPE(QList<SampleRawData>)

namespace {

// A boot run that passes: LEDs off for the first half, on for the second, pressures at rest,
// pump voltages 5 V, heater 25 degrees.
QList<SampleRawData> bootRun(int count = 40)
{
    // The LED change is 3000 - 300 = 2700, far above the 400 needed. With a count of 20 the halves
    // are exactly the first ten and the last ten records, which is why the LED rows use that
    // length.
    QList<SampleRawData> run;
    for (int i = 0; i < count; ++i)
        run.append(record(9, 1500, 0.0, i < count / 2 ? 300 : 3000));
    return run;
}

// A self-check-card run that passes: pump 1 at 1500 (pressures 1500 Pa) for `a` records, then at
// 1200 (800 Pa) for `b` records; LEDs 3000; the heater warming 0.01 degrees a record from 30.
QList<SampleRawData> cardRun(int a = 300, int b = 300, int pwmA = 1500, int pwmB = 1200)
{
    // Record 250 is at 32.5 degrees against 30.0 for record 0, a rise of 2.5, so the heating check
    // passes. With the default counts the first plateau is records 0 to 299 and the second 300 to
    // 599.
    QList<SampleRawData> run;
    for (int i = 0; i < a + b; ++i)
        run.append(record(10, i < a ? pwmA : pwmB, i < a ? 1500.0 : 800.0, 3000, 5.0, 30.0 + 0.01 * i));
    return run;
}

// The range must lie within the run and the channel within 0 to 4, because indexing does not
// extend a list. The same holds for the two setters below, with pumps 0 to 4 and LEDs 0 to 10.
void setPressure(QList<SampleRawData> &run, int from, int count, int ch, double pa)
{
    for (int i = from; i < from + count; ++i)
        run[i].pressureList[ch].second = pa;
}

void setPumpVolts(QList<SampleRawData> &run, int from, int count, int pump, double v)
{
    for (int i = from; i < from + count; ++i)
        run[i].pumpVolList[pump] = v;
}

void setLed(QList<SampleRawData> &run, int from, int count, int j, int value)
{
    for (int i = from; i < from + count; ++i)
        run[i].ledList[j] = value;
}

// Only the first pump's value varies; record() keeps the other four at 1400, so the helpers under
// test must look at pump 1.
QList<SampleRawData> pwmSeries(const QList<int> &pwm1)
{
    QList<SampleRawData> list;
    for (int v : pwm1)
        list.append(record(10, v));
    return list;
}

} // namespace

// The judgements and helpers are static and work on a plain list, so these tests need neither a
// link nor a running thread. The codes go into a list that each test starts empty, and their order
// is compared too.
class TestSelfCheckJudge : public QObject
{
    Q_OBJECT

private slots:
    void boot_data()
    {
        QTest::addColumn<QList<SampleRawData>>("records");
        QTest::addColumn<QStringList>("codes");

        QTest::newRow("passes") << bootRun() << QStringList();
        // Every value is wrong at once: 400 Pa, 13 V, 60 degrees and LEDs that never change. With
        // 19 records none of that may be reported.
        QList<SampleRawData> bad = repeated(record(9, 1500, 400.0, 300, 13.0, 60.0), 19);
        // Too few records to judge: the board link's fault, not a pass, and no check's code.
        QTest::newRow("no records") << QList<SampleRawData>() << QStringList{"E001.5"};
        QTest::newRow("19 records: no checks") << bad << QStringList{"E001.5"};
        // The twentieth record makes the run long enough: E001.5 disappears and the four checks
        // report in ascending order.
        bad.append(bad.first());
        QTest::newRow("20 records: all checks") << bad << QStringList{"E001.1", "E001.2", "E001.3", "E001.7"};

        // LED 5 reads 1000 over the first ten records and 1399 or 1400 over the last ten.
        QList<SampleRawData> led = bootRun(20);
        setLed(led, 0, 10, 5, 1000);
        // A row stores its own copy of the list, so the same run can be altered again for the next
        // row.
        setLed(led, 10, 10, 5, 1399);
        QTest::newRow("LED change 399") << led << QStringList{"E001.2"};
        setLed(led, 10, 10, 5, 1400);
        QTest::newRow("LED change 400") << led << QStringList();
        // From 1000 down to 600 is also a change of 400, so the size of the change counts and not
        // its direction.
        setLed(led, 10, 10, 5, 600);
        QTest::newRow("LED falling by 400") << led << QStringList();
        QList<SampleRawData> ledMean = bootRun(20);
        setLed(ledMean, 0, 10, 0, 1000);
        setLed(ledMean, 10, 9, 0, 1400);
        // (9 * 1400 + 1390) / 10 = 1399, which is 399 above the first mean of 1000. One lower
        // reading is enough to miss the 400, even though nine records reach it.
        setLed(ledMean, 19, 1, 0, 1390); // mean of the last ten 1399
        QTest::newRow("LED change judged on the means") << ledMean << QStringList{"E001.2"};

        const QList<QPair<const char *, double>> pressures = {{"pressure 150", 150.0},
                                                              {"pressure -150", -150.0},
                                                              {"pressure 150.01", 150.01},
                                                              {"pressure -150.01", -150.01}};
        for (const auto &p : pressures) {
            QList<SampleRawData> run = bootRun();
            // A single record of one channel decides. 150 passes with either sign, and 150.01
            // fails.
            setPressure(run, 33, 1, 4, p.second);
            QTest::newRow(p.first) << run << (std::fabs(p.second) > 150.0 ? QStringList{"E001.3"} : QStringList());
        }
        const QList<QPair<const char *, double>> temps = {
            {"heater 45.0", 45.0}, {"heater 5.0", 5.0}, {"heater 45.01", 45.01}, {"heater 4.99", 4.99}};
        for (const auto &t : temps) {
            QList<SampleRawData> run = bootRun();
            // One record decides here as well. 5.0 and 45.0 are still allowed.
            run[7].heatTemp = t.second;
            QTest::newRow(t.first) << run
                                   << (t.second > 45.0 || t.second < 5.0 ? QStringList{"E001.7"} : QStringList());
        }

        QList<SampleRawData> pump = bootRun();
        // Records 12 to 15 are four in a row and are tolerated; adding record 16 below makes five
        // and gives E001.1.
        setPumpVolts(pump, 12, 4, 2, 12.5);
        QTest::newRow("pump above 12 V in 4 records") << pump << QStringList();
        setPumpVolts(pump, 16, 1, 2, 12.5);
        QTest::newRow("pump above 12 V in 5 records") << pump << QStringList{"E001.1"};
        QList<SampleRawData> pumpEdge = bootRun();
        setPumpVolts(pumpEdge, 0, 40, 0, 12.0);
        QTest::newRow("pump at 12 V") << pumpEdge << QStringList();
        QList<SampleRawData> pumpMixed = bootRun();
        // Pump 0 is high in records 10 and 11, pump 1 in 12 to 14. The five records follow each
        // other, but no single pump reaches five, so the count has to be kept per pump.
        setPumpVolts(pumpMixed, 10, 2, 0, 12.5);
        setPumpVolts(pumpMixed, 12, 3, 1, 12.5);
        QTest::newRow("five high records, different pumps") << pumpMixed << QStringList();
        QList<SampleRawData> pumpEnd = bootRun();
        // Records 35 to 39 end the run, so the fault must be found without a normal record after
        // it.
        setPumpVolts(pumpEnd, 35, 5, 4, 12.5);
        QTest::newRow("pump above 12 V in the last 5 records") << pumpEnd << QStringList{"E001.1"};
    }
    void boot()
    {
        QFETCH(QList<SampleRawData>, records);
        QFETCH(QStringList, codes);
        QStringList found;
        SelfCheckThread::judgeBootSelfCheck(records, found);
        QCOMPARE(found, codes);
    }

    void card_data()
    {
        QTest::addColumn<QList<SampleRawData>>("records");
        QTest::addColumn<QStringList>("codes");

        QTest::newRow("passes") << cardRun() << QStringList();
        QTest::newRow("no records") << QList<SampleRawData>() << QStringList{"E001.5"};
        QTest::newRow("19 records") << repeated(record(10, 0, 0.0, 100, 13.0), 19) << QStringList{"E001.5"};

        QList<SampleRawData> pump = cardRun();
        setPumpVolts(pump, 400, 5, 3, 12.01);
        QTest::newRow("pump above 12 V in 5 records") << pump << QStringList{"E001.1"};

        QList<SampleRawData> led = cardRun();
        // Records 100 to 103 are tolerated, and record 104 completes the five. The allowed LED
        // range is 2000 to 4095 with both ends included.
        setLed(led, 100, 4, 7, 1999);
        QTest::newRow("LED 1999 in 4 records") << led << QStringList();
        setLed(led, 104, 1, 7, 1999);
        QTest::newRow("LED 1999 in 5 records") << led << QStringList{"E002.2"};
        QList<SampleRawData> ledHigh = cardRun();
        setLed(ledHigh, 595, 5, 10, 4096);
        QTest::newRow("LED 4096 in the last 5 records") << ledHigh << QStringList{"E002.2"};
        QList<SampleRawData> ledEdge = cardRun();
        setLed(ledEdge, 0, 300, 0, 2000);
        setLed(ledEdge, 300, 300, 0, 4095);
        QTest::newRow("LED 2000 and 4095") << ledEdge << QStringList();

        // Plateau A: records 150-159 give avg1, its last ten avg2; plateau B likewise avg3, avg4.
        QList<SampleRawData> low = cardRun();
        // avg1 has to be above 1000: exactly 1000 fails, while the 1001 of the next rows passes.
        setPressure(low, 0, 300, 2, 1000.0);
        QTest::newRow("avg1 1000") << low << QStringList{"E002.1"};
        QList<SampleRawData> fall = cardRun();
        setPressure(fall, 0, 300, 1, 1001.0);
        // Records 290 to 299 are the last ten of plateau A. 1001 - 902 = 99 is allowed, 1001 - 901
        // = 100 is not.
        setPressure(fall, 290, 10, 1, 902.0);
        QTest::newRow("avg1 1001, avg2 902") << fall << QStringList();
        setPressure(fall, 290, 10, 1, 901.0);
        QTest::newRow("avg1 1001, avg2 901") << fall << QStringList{"E002.1"};
        QList<SampleRawData> rise = cardRun();
        // The second plateau starts at 300, so its records 150 to 159 are 450 to 459 of the run,
        // and its last ten are 590 to 599. A rise of 99 passes and one of 100 fails. The 800 Pa
        // themselves are fine, as the minimum of 1000 applies to plateau A only.
        setPressure(rise, 590, 10, 4, 899.0);
        QTest::newRow("avg3 800, avg4 899") << rise << QStringList();
        setPressure(rise, 590, 10, 4, 900.0);
        QTest::newRow("avg3 800, avg4 900") << rise << QStringList{"E002.1"};
        QList<SampleRawData> early = cardRun();
        // Zeros go into records 0 to 149 and 160 to 289, so only the two averaged groups of ten
        // keep their 1500 Pa.
        setPressure(early, 0, 150, 0, 0.0);
        setPressure(early, 160, 130, 0, 0.0);
        QTest::newRow("only records 150-159 and the last ten count") << early << QStringList();

        QList<SampleRawData> shortB = cardRun(300, 170);
        // 500 Pa on plateau A would give E002.1, so a pass means that the pressure check was
        // skipped. The rows below use the same trick.
        setPressure(shortB, 0, 300, 0, 500.0);
        QTest::newRow("plateau of 170 records: no pressure verdict") << shortB << QStringList();
        QList<SampleRawData> longB = cardRun(300, 171);
        setPressure(longB, 0, 300, 0, 500.0);
        QTest::newRow("plateau of 171 records") << longB << QStringList{"E002.1"};
        QList<SampleRawData> weak = cardRun(300, 300, 100, 1200);
        setPressure(weak, 0, 300, 0, 500.0);
        QTest::newRow("plateau PWM 100: no pressure verdict") << weak << QStringList();
        QList<SampleRawData> one = cardRun(600, 0);
        setPressure(one, 0, 600, 0, 500.0);
        QTest::newRow("one plateau only: no pressure verdict") << one << QStringList();
        // Two records at pwm 0 between the plateaus are taken as the second plateau value (0).
        QList<SampleRawData> gap = cardRun();
        setPressure(gap, 0, 300, 0, 500.0);
        gap.insert(300, record(10, 0, 0.0));
        gap.insert(301, record(10, 0, 0.0));
        QTest::newRow("pwm 0 between the plateaus: no pressure verdict") << gap << QStringList();

        // Heating: record 250 against record 0.
        QList<SampleRawData> heat = cardRun();
        heat[0].heatTemp = 30.0;
        // The rise has to be more than 1.0 degree: exactly 1.0 gives E002.7.
        heat[250].heatTemp = 31.0;
        QTest::newRow("heating rise 1.0") << heat << QStringList{"E002.7"};
        heat[250].heatTemp = 31.01;
        QTest::newRow("heating rise 1.01") << heat << QStringList();
        // 250 records end at index 249, so there is no record 250 to compare. Both plateaus are
        // also too short for a pressure verdict, which leaves heating as the only possible code
        // once a record is added.
        QList<SampleRawData> cold = cardRun(125, 125);
        for (SampleRawData &r : cold)
            r.heatTemp = 30.0;
        QTest::newRow("250 records: no heating verdict") << cold << QStringList();
        cold.append(cold.last());
        QTest::newRow("251 records") << cold << QStringList{"E002.7"};

        QList<SampleRawData> all = cardRun();
        setPumpVolts(all, 10, 5, 0, 13.0);
        setLed(all, 20, 5, 0, 100);
        setPressure(all, 0, 300, 0, 200.0);
        for (SampleRawData &r : all)
            r.heatTemp = 30.0;
        // The codes follow the order in which the checks report, pumps, LEDs, pressure, heating,
        // and not their numbers: E002.2 comes before E002.1.
        QTest::newRow("order of the codes") << all << QStringList{"E001.1", "E002.2", "E002.1", "E002.7"};
    }
    void card()
    {
        QFETCH(QList<SampleRawData>, records);
        QFETCH(QStringList, codes);
        QStringList found;
        SelfCheckThread::judgeCardSelfCheck(records, found);
        QCOMPARE(found, codes);
    }

    void stablePwm_data()
    {
        QTest::addColumn<QList<SampleRawData>>("records");
        QTest::addColumn<int>("excluded");
        QTest::addColumn<int>("pwm");
        // A value is taken when it appears again within the next four records. The 5 at index 0
        // returns at index 2. With 5 excluded, 7 and 8 do not repeat, and the 9 at index 4 is the
        // first match.
        const QList<SampleRawData> ten = pwmSeries({5, 7, 5, 8, 9, 9, 9, 9, 9, 9});
        QTest::newRow("first repeated value") << ten << 0 << 5;
        QTest::newRow("5 excluded: 9 at the last start index") << ten << 5 << 9;
        QTest::newRow("9 excluded") << ten << 9 << 5;
        // A start index needs five records after it, so five records have none and the result is
        // 0, while six have just index 0.
        QTest::newRow("five records") << pwmSeries({5, 5, 5, 5, 5}) << 0 << 0;
        QTest::newRow("six records") << pwmSeries({5, 5, 5, 5, 5, 5}) << 0 << 5;
        // The 1 returns five records later, which is too far, and no other start value repeats, so
        // the result is 0. In the next row it returns after four and is found.
        QTest::newRow("repeat only beyond four records") << pwmSeries({1, 2, 3, 4, 5, 1, 6, 7, 8, 9}) << 0 << 0;
        QTest::newRow("repeat four records on") << pwmSeries({1, 2, 3, 4, 1, 6, 7, 8, 9, 10}) << 0 << 1;
        QList<SampleRawData> gaps = pwmSeries({5, 6, 6, 6, 6, 6, 6, 6});
        // Index 0 has no value and is skipped as a start. The 6 at index 1 passes over the empty
        // record at index 2 and matches index 3.
        gaps[0].pwmList.clear();
        gaps[2].pwmList.clear();
        QTest::newRow("records without PWM values") << gaps << 0 << 6;
    }
    void stablePwm()
    {
        QFETCH(QList<SampleRawData>, records);
        QFETCH(int, excluded);
        QFETCH(int, pwm);
        QCOMPARE(SelfCheckThread::getStablePwm(excluded, records), pwm);
    }

    void samePwm()
    {
        QList<SampleRawData> list = pwmSeries({1200, 1500, 1200, 1200, 900});
        // Of the three records at 1200, the one at index 3 loses its values and must be left out,
        // which leaves two.
        list[3].pwmList.clear();
        // The temperatures serve as marks that show which records were returned and in what order.
        list[0].heatTemp = 1;
        list[2].heatTemp = 3;
        const QList<SampleRawData> same = SelfCheckThread::getSamePwmRaw(1200, list);
        QCOMPARE(same.size(), 2);
        QCOMPARE(same.at(0).heatTemp, 1.0);
        QCOMPARE(same.at(1).heatTemp, 3.0);
        // A record without PWM values must not be taken for one at PWM 0.
        QVERIFY(SelfCheckThread::getSamePwmRaw(0, list).isEmpty());
    }
};

MV410_TEST_GUILESS_MAIN(TestSelfCheckJudge)
#include "tst_selfcheckjudge.moc"
