// The raw-data window tests: a fault needs one pump, LED or channel out of range in each of the five
// newest records.

#include "TestSandbox.h"
#include "Util/result/ErrorCodeInterface.h"

#include <QtTest>

#include <functional>

namespace {

using Edit = std::function<void(SampleRawData &)>;

// An in-range record: pumps at 5 V, LEDs at 3000, pressures 0 Pa.
SampleRawData normal(int index)
{
    // The first half of each pressure pair differs from record to record; the second half is the
    // value in Pa that pressure() changes.
    SampleRawData r;
    r.status = 5;
    // Gives positions 0 to 4 for pumps and pressure channels. The edits below index without a
    // check, so a test must stay within them.
    for (int i = 0; i < 5; ++i) {
        r.pressureList.append({10000 + index, 0.0});
        r.pwmList.append(1500);
        r.pumpVolList.append(5.0);
        r.statusList.append(1);
    }
    // Eleven LEDs, positions 0 to 10.
    for (int i = 0; i < 11; ++i)
        r.ledList.append(3000);
    return r;
}

// `count` normal records; edits[k] changes record k (0-based from the oldest) when present.
QList<SampleRawData> records(int count, const QMap<int, Edit> &edits)
{
    QList<SampleRawData> out;
    for (int i = 0; i < count; ++i) {
        // Starts from a normal record, so an edit puts one value out of range and leaves the rest
        // valid.
        SampleRawData r = normal(i);
        // value() would return an empty function for an absent key, and calling that throws.
        if (edits.contains(i))
            edits.value(i)(r);
        out.append(r);
    }
    return out;
}

// The same edit on records from..to (inclusive).
QMap<int, Edit> span(int from, int to, const Edit &edit)
{
    // Callers may insert again for a record in the span. That replaces its edit and does not add
    // to it, so the record keeps only the new change.
    QMap<int, Edit> m;
    for (int i = from; i <= to; ++i)
        m.insert(i, edit);
    return m;
}

Edit pump(int pos, double volts)
{
    // Captures by value, because the function runs long after pump() has returned and its
    // parameters are gone. led() and pressure() do the same.
    return [=](SampleRawData &r) { r.pumpVolList[pos] = volts; };
}
Edit led(int pos, int value)
{
    return [=](SampleRawData &r) { r.ledList[pos] = value; };
}
Edit pressure(int ch, double pa)
{
    return [=](SampleRawData &r) { r.pressureList[ch].second = pa; };
}

// Selects the check that window() calls. Rows store it as an int, which QTest can carry without
// registering the type.
enum Test
{
    Pump,
    Led,
    // The same function as Led with a lower bound of 2000 in place of 800.
    LedCartridge,
    Pressure
};

} // namespace

// Lets a list of records travel through a QTest data column. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<SampleRawData>)

class TestErrorCodeInterface : public QObject
{
    Q_OBJECT

private slots:
    void window_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<QList<SampleRawData>>("recs");
        QTest::addColumn<bool>("fault");

        const QMap<int, Edit> none;
        QTest::newRow("no records") << int(Pump) << QList<SampleRawData>() << false;
        // Four records are never judged, however far out their values are.
        QTest::newRow("four records, pumps at 30 V") << int(Pump) << records(4, span(0, 3, pump(0, 30.0))) << false;
        QTest::newRow("four records, LEDs at 0") << int(Led) << records(4, span(0, 3, led(0, 0))) << false;
        QTest::newRow("four records, -5000 Pa") << int(Pressure) << records(4, span(0, 3, pressure(0, -5000))) << false;
        QTest::newRow("five normal records, pumps") << int(Pump) << records(5, none) << false;
        QTest::newRow("five normal records, LEDs") << int(Led) << records(5, none) << false;
        QTest::newRow("five normal records, pressures") << int(Pressure) << records(5, none) << false;

        // Position 2 is pump 3. 12.5 V is out of range, and all five records agree on the
        // position.
        QTest::newRow("pump 3 at 12.5 V in all five") << int(Pump) << records(5, span(0, 4, pump(2, 12.5))) << true;
        // Record 2 drops to exactly 12.0 V, which is still allowed, so only four of the five are
        // out.
        QMap<int, Edit> oneAt12 = span(0, 4, pump(2, 12.5));
        oneAt12.insert(2, pump(2, 12.0));
        QTest::newRow("pump 3 at 12.5 V, one record exactly 12.0") << int(Pump) << records(5, oneAt12) << false;
        QTest::newRow("pump 3 at 12.0 V in all five") << int(Pump) << records(5, span(0, 4, pump(2, 12.0))) << false;
        // 12.0000001 is 12.0 in single precision.
        QTest::newRow("pump at 12.0000001 V") << int(Pump) << records(5, span(0, 4, pump(1, 12.0000001))) << false;
        // Every record has a pump at 13 V, but position 0 is out only in records 0 to 3 and
        // position 1 only in record 4. No single position is out in all five.
        QMap<int, Edit> split = span(0, 3, pump(0, 13.0));
        split.insert(4, pump(1, 13.0));
        QTest::newRow("pump 1 high four times, pump 2 the fifth") << int(Pump) << records(5, split) << false;
        // Five faulty records in a row don't count once newer ones exist: of 100 records only 95
        // to 99 are judged.
        QTest::newRow("fault only in records 10 to 14 of 100")
            << int(Pump) << records(100, span(10, 14, pump(0, 13.0))) << false;
        QTest::newRow("fault in the last five of 100")
            << int(Pump) << records(100, span(95, 99, pump(4, 13.0))) << true;
        // Record 95 is normal and belongs to the window, which leaves four out of five.
        QTest::newRow("fault in the last four of 100 only")
            << int(Pump) << records(100, span(96, 99, pump(4, 13.0))) << false;

        // Both LED bounds belong to the valid range: 800 and 4095 pass, 799 and 4096 in the rows
        // below do not.
        QTest::newRow("LED at 800 in all five") << int(Led) << records(5, span(0, 4, led(0, 800))) << false;
        QTest::newRow("LED at 4095 in all five") << int(Led) << records(5, span(0, 4, led(10, 4095))) << false;
        QTest::newRow("LED at 799 in all five") << int(Led) << records(5, span(0, 4, led(0, 799))) << true;
        QTest::newRow("LED 11 at 4096 in all five") << int(Led) << records(5, span(0, 4, led(10, 4096))) << true;
        QMap<int, Edit> ledSplit = span(0, 3, led(3, 100));
        ledSplit.insert(4, led(4, 100));
        QTest::newRow("LEDs out on different positions") << int(Led) << records(5, ledSplit) << false;
        // 1500 lies below 2000 but above 800, so the same records are a fault here and none in the
        // next row.
        QTest::newRow("cartridge bounds, LED at 1500")
            << int(LedCartridge) << records(5, span(0, 4, led(5, 1500))) << true;
        QTest::newRow("run bounds, LED at 1500") << int(Led) << records(5, span(0, 4, led(5, 1500))) << false;
        QTest::newRow("cartridge bounds, LED at 2000")
            << int(LedCartridge) << records(5, span(0, 4, led(5, 2000))) << false;

        // The pressure limit applies to both signs and includes its end: 2950 and -2950 are
        // faults, 2900 and -2900 are not.
        QTest::newRow("-2950 Pa in all five") << int(Pressure) << records(5, span(0, 4, pressure(4, -2950))) << true;
        QTest::newRow("+2950 Pa in all five") << int(Pressure) << records(5, span(0, 4, pressure(0, 2950))) << true;
        QTest::newRow("2900.0 Pa in all five") << int(Pressure) << records(5, span(0, 4, pressure(1, 2900.0))) << false;
        QTest::newRow("-2900.0 Pa in all five")
            << int(Pressure) << records(5, span(0, 4, pressure(1, -2900.0))) << false;
        // The same split as for the pumps: channel 0 is out in four records, channel 1 in the
        // fifth.
        QMap<int, Edit> pSplit = span(0, 3, pressure(0, 3100));
        pSplit.insert(4, pressure(1, 3100));
        QTest::newRow("pressures out on different channels") << int(Pressure) << records(5, pSplit) << false;
    }
    void window()
    {
        QFETCH(int, test);
        QFETCH(QList<SampleRawData>, recs);
        QFETCH(bool, fault);
        // A value outside the enum would check nothing and let the row pass.
        switch (test) {
        case Pump:
            QCOMPARE(ErrorCodeInterface::isPumpVotFault(recs), fault);
            break;
        case Led:
            QCOMPARE(ErrorCodeInterface::isLedFault(recs, 800, 4095), fault);
            break;
        case LedCartridge:
            QCOMPARE(ErrorCodeInterface::isLedFault(recs, 2000, 4095), fault);
            break;
        case Pressure:
            QCOMPARE(ErrorCodeInterface::isPressureFault(recs), fault);
            break;
        }
    }

    // The positions judged are those of the oldest of the five; a newer record that lacks a value
    // there breaks the row instead of being read past its end.
    void shortRecordsAreNoFault()
    {
        QList<SampleRawData> recs = records(5, span(0, 4, pump(4, 13.0)));
        // Position 4 is at 13 V in the other four records, but this one ends at position 1, so the
        // row of five is broken.
        recs[3].pumpVolList = {5.0, 5.0};
        QVERIFY(!ErrorCodeInterface::isPumpVotFault(recs));
        recs = records(5, span(0, 4, led(10, 5000)));
        // Here the newest record is the one without values, and its list is wholly empty.
        recs[4].ledList.clear();
        QVERIFY(!ErrorCodeInterface::isLedFault(recs, 800, 4095));
    }
};

MV410_TEST_GUILESS_MAIN(TestErrorCodeInterface)
#include "tst_errorcodeinterface.moc"
