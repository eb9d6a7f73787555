// Sample records and the sample queue, card and heater reports with the heater callbacks,
// and the parameter blocks, fed to the parser without a port.
#include "ElecBox/ElecFrame.h"
#include "ElecBox/SerialPortObj.h"
#include "ElecTestUtil.h"
#include "Global/TestVarSingleton.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <thread>

using namespace electest;

namespace {

// A record with the given bytes written at the given offsets.
QByteArray recordWith(const QList<QPair<int, QByteArray>> &fields, int size = 69)
{
    // Unnamed bytes stay zero, so a test spells out just the fields it checks. The default of 69
    // is the smallest record the parser accepts, as recordSize() shows.
    QByteArray r(size, '\0');
    for (const auto &f : fields)
        r.replace(f.first, f.second.size(), f.second);
    return r;
}

// Sends one record through the whole parser and takes it back from the queue. The frame is new on
// each call, so the record can only come from this data. If nothing was queued, the
// default-constructed record is returned; pass `queued` to tell the two apart.
SampleRawData parsedRecord(const QByteArray &data, bool *queued = nullptr)
{
    ElecFrame frame;
    Ack ack;
    frame.parseFrame(boardFrame(0xCD16, 0xFF, data), ack);
    SampleRawData r;
    const bool got = frame.getDataFromQueue(r);
    if (queued)
        *queued = got;
    return r;
}

// Builds a block answer: a two-byte length, high byte first, then the block itself. A 140-byte
// block is announced as 00 8C. Status 0 makes the frame an answer to a command;
// blockReportIsStoredWithoutAck() passes 0xFF to get a report instead.
QByteArray paramAnswer(quint16 cmd, const QByteArray &block, quint8 status = 0)
{
    QByteArray data;
    data.append(char(block.size() >> 8)).append(char(block.size() & 0xFF));
    data.append(block);
    return boardFrame(cmd, status, data);
}

// Consecutive values from `seed` on, so neighbouring bytes differ and a block copied from the
// wrong offset fails the comparison. Different seeds give blocks that can be told apart.
QByteArray pattern(int size, int seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(seed + i);
    return b;
}

// Copies the raw memory of the struct, so a test can compare it with the bytes of the received
// block. This holds only while the struct has the layout of the block: same field order, same byte
// order and no padding.
QByteArray bytesOf(const ElecParam &p)
{
    return QByteArray(reinterpret_cast<const char *>(&p), sizeof p);
}

QByteArray bytesOf(const ElecThParam &p)
{
    return QByteArray(reinterpret_cast<const char *>(&p), sizeof p);
}

} // namespace

// Tests that need a frame build their own ElecFrame, so queues, blocks and callbacks don't carry
// over. The card state does: it lives in TestVarSingleton, and tests that check it set it first.
// Received frames go in through parseFrame() or parseSampleData(), and what the frame wants to
// send is caught with a spy on sendDataSig.
class TestElecRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { spdlog_init(); }
    void cleanupTestCase() { spdlog_deinit(); }

    // ---- sample records ----

    void recordFields()
    {
        // The fields lie end to end and fill 69 bytes, multi-byte values high byte first: 27 10 is
        // 10000, 0B B8 is 3000. Temperatures are in hundredths of a degree, so 0E A6 (3750) reads
        // 37.5 and 0A 28 (2600) reads 26.0.
        const QByteArray data = recordWith({
            {0, hex("05")},
            {1, hex("27 10")},
            {3, hex("20 00 00 00 3F FF 10 00 30 00")},  // pressures 1..5
            {13, hex("06 A4 03 E8 00 00 05 DC 03 E8")}, // pwm 1700 1000 0 1500 1000
            {23, hex("00 01 00 02 00 03 00 04 00 05 00 06 00 07 00 08 00 09 00 0A 0B B8")},
            {45, hex("01 00 02 03 FF")},
            {50, hex("0E A6")},
            {52, hex("64 00 00 05 00 00 00 00 05 07")}, // A B per channel
            {62, hex("19")},
            {63, hex("00 01 86 A0")},
            {67, hex("0A 28")},
        });
        bool queued = false;
        const SampleRawData r = parsedRecord(data, &queued);
        QVERIFY(queued);
        QCOMPARE(r.status, 5);
        QCOMPARE(r.pressureList.size(), 5);
        // The record holds this value once, at offset 1; each of the five pressure pairs carries a
        // copy of it.
        for (const auto &pair : r.pressureList)
            QCOMPARE(pair.first, 10000);
        // Raw 20 00 is 8192, half of 16384: (0.5 - 0.1) * 13789.52 / 0.8 is 6894.76, and taking
        // off 6894.76 leaves zero. The comparison uses an absolute tolerance because a relative
        // one is of no use around zero.
        QVERIFY(qAbs(r.pressureList[0].second) < 1e-12);
        QVERIFY(qAbs(r.pressureList[1].second - -8618.45) < 1e-9);
        QVERIFY(qAbs(r.pressureList[2].second - 8617.397) < 1e-3);
        QCOMPARE(r.pwmList, (QList<int>{1700, 1000, 0, 1500, 1000}));
        QCOMPARE(r.ledList, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 3000}));
        QCOMPARE(r.statusList, (QList<int>{1, 0, 2, 3, 255}));
        QCOMPARE(r.heatTemp, 37.5);
        QCOMPARE(r.pumpVolList.size(), 5);
        // The five expected values fit |(pwm - 1000) / 7 - (A - B)|. Channel 0 gives |100 - 100| =
        // 0, channel 1 gives |0 - (0 - 5)| = 5, and channel 3, with pwm 1500 and no A or B, gives
        // 500 / 7. Channel 2 shows the sign being dropped: pwm 0 gives -142.857 before the
        // absolute value.
        QVERIFY(qAbs(r.pumpVolList[0] - 0.0) < 1e-12);        // pwm 1700, A 100, B 0
        QVERIFY(qAbs(r.pumpVolList[1] - 5.0) < 1e-12);        // pwm 1000, A 0, B 5
        QVERIFY(qAbs(r.pumpVolList[2] - 100.0 / 0.7) < 1e-9); // pwm 0: 142.857...
        QVERIFY(qAbs(r.pumpVolList[3] - 500.0 / 7.0) < 1e-9);
        QVERIFY(qAbs(r.pumpVolList[4] - 2.0) < 1e-12); // |0 - (5 - 7)|
        QCOMPARE(r.envTemp, 25);
        QCOMPARE(r.airPressure, 100000);
        QCOMPARE(r.ds18b20Temp, 26.0);
    }

    void conversions_data()
    {
        QTest::addColumn<int>("ad");
        QTest::addColumn<double>("pa");
        QTest::newRow("0") << 0 << -8618.45;
        QTest::newRow("8192") << 8192 << 0.0;
        QTest::newRow("16383") << 16383 << 8617.397949;
        // 20000 is above the 16383 that 14 bits can hold. The result simply follows the same
        // straight line upwards, so a caller can't rely on the conversion to cap a bad reading.
        QTest::newRow("above 14 bits, not limited") << 20000 << 12422.69;
    }
    void conversions()
    {
        QFETCH(int, ad);
        QFETCH(double, pa);
        // QCOMPARE on doubles allows only a tiny relative difference, and at 8192 the result is
        // about zero, where that is next to nothing. Keep the order of operations here, since a
        // regrouped formula may round differently. The check against `pa` then ties the formula to
        // plain figures, so the two can't drift together.
        const double expected = ((ad / 16384.0) - 0.1) * 13789.52 / 0.8 - 6894.76;
        QCOMPARE(ElecFrame::adValueToPresure(quint16(ad)), expected);
        QVERIFY(qAbs(ElecFrame::adValueToPresure(quint16(ad)) - pa) < 0.1);
    }

    void recordSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("queued");
        QTest::newRow("68 dropped") << 68 << false;
        QTest::newRow("69") << 69 << true;
        QTest::newRow("70") << 70 << true;
    }
    void recordSize()
    {
        QFETCH(int, size);
        QFETCH(bool, queued);
        // Built with 70 bytes and then cut. At 68 the low byte of the last temperature is missing;
        // at 70 the extra 55 follows the complete record and must not disturb the temperature,
        // which stays 26.0.
        QByteArray data = recordWith({{1, hex("27 10")}, {67, hex("0A 28")}, {69, hex("55")}}, 70).left(size);
        ElecFrame frame;
        Ack ack;
        LogTail log("elec");
        frame.parseFrame(boardFrame(0xCD16, 0xFF, data), ack);
        SampleRawData r;
        QCOMPARE(frame.getDataFromQueue(r), queued);
        // A short record must stay out of both places, the queue and the whole-test list, or the
        // two would disagree about what was measured.
        QCOMPARE(frame.testDataList().size(), queued ? 1 : 0);
        if (queued)
            QCOMPARE(r.ds18b20Temp, 26.0);
        else
            QVERIFY(log.contains("sample record too short:68"));
    }

    void corruptRecordIsRefused()
    {
        ElecFrame frame;
        Ack ack;
        LogTail log("elec");
        // The last argument asks boardFrame() for a corrupt frame. The record inside has full
        // length, so it is the frame check and not the size check that keeps it out of the queue.
        frame.parseFrame(boardFrame(0xCD16, 0xFF, sampleRecord(10000), true), ack);
        QCOMPARE(frame.dataQueueSize(), 0);
        QVERIFY(log.lines().contains("Rec NCK"));
    }

    void singleRecordAnswer()
    {
        ElecFrame frame;
        // This record comes as the answer to a command, with status 0, and not as a report with
        // 0xFF. The command is therefore marked as in flight first, and the answer has to do two
        // things: queue the record and set m_ackFlag, which ends the wait for that command.
        frame.setInFlight(0xCD60, QByteArray());
        Ack ack;
        frame.parseFrame(boardFrame(0xCD60, 0, sampleRecord(10005)), ack);
        SampleRawData r;
        QVERIFY(frame.getDataFromQueue(r));
        QCOMPARE(r.pressureList.first().first, 10005);
        QVERIFY(frame.m_ackFlag);
        QCOMPARE(ack.state, 0);
    }

    void queueAndWholeTestList()
    {
        ElecFrame frame;
        SampleRawData r;
        // A marker value: on an empty queue getDataFromQueue() returns false and must leave the
        // caller's record as it was. Callers have to look at the return value, because the record
        // itself doesn't show that nothing came.
        r.status = 42;
        QVERIFY(!frame.getDataFromQueue(r));
        QCOMPARE(r.status, 42); // untouched

        for (int i = 0; i < 3; ++i) {
            SampleRawData rec;
            rec.status = i;
            frame.setDataToQueue(rec);
        }
        // The oldest record comes out first. Taking it shortens the queue from 3 to 2, while the
        // whole-test list keeps all 3 until clearDataQueue() empties both.
        QVERIFY(frame.getDataFromQueue(r));
        QCOMPARE(r.status, 0);
        QCOMPARE(frame.dataQueueSize(), 2);
        QCOMPARE(frame.testDataList().size(), 3); // a taken record stays in the whole-test list
        LogTail log("elec");
        frame.clearDataQueue();
        QVERIFY(log.lines().contains("clearDataQueue"));
        QCOMPARE(frame.dataQueueSize(), 0);
        QCOMPARE(frame.testDataList().size(), 0);
    }

    // One thread parses records, one takes them from the queue and one copies the whole-test list.
    // Each record carries its own index, so a lost, doubled or swapped record shows up as a wrong
    // number at its place.
    void producerAndConsumerThreads()
    {
        const int count = 10000;
        ElecFrame frame;
        QList<int> received;
        std::atomic<bool> producing{true};
        std::thread consumer([&] {
            SampleRawData r;
            // The size check lets the consumer drain what is left after the producer has finished.
            // With `producing` alone it could stop early and lose the last records.
            while (producing || frame.dataQueueSize() > 0) {
                if (frame.getDataFromQueue(r))
                    received.append(r.pressureList.first().first);
                else
                    std::this_thread::yield();
            }
        });
        std::thread reader([&] {
            // A CSV writer copying the whole-test list meanwhile.
            int last = 0;
            while (producing) {
                const int size = frame.testDataList().size();
                // Nothing clears the list during this test, so its size may grow or stay between
                // two copies but not shrink.
                QVERIFY(size >= last);
                last = size;
                std::this_thread::yield();
            }
        });
        Ack ack;
        // The index goes up to 9999 and fits the 16-bit first field unchanged. The second argument
        // has just 8 bits and wraps, 256 becoming 0 again, so the checks below use the first one.
        for (int i = 0; i < count; ++i)
            frame.parseSampleData(sampleRecord(quint16(i), quint8(i)));
        // Cleared only after the last record has been parsed, so a consumer that sees false can
        // trust an empty queue to mean the end. Both threads are joined before `received` is read,
        // because that list has no lock of its own.
        producing = false;
        consumer.join();
        reader.join();
        QCOMPARE(received.size(), count);
        for (int i = 0; i < count; ++i)
            QCOMPARE(received.at(i), i);
        const QList<SampleRawData> all = frame.testDataList();
        QCOMPARE(all.size(), count);
        QCOMPARE(all.last().pressureList.first().first, count - 1);
    }

    // ---- card reports ----

    void cardInserted_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("state");
        QTest::newRow("01") << hex("01") << 1;
        // The state is the byte from the board and not a plain yes or no: 05 is stored as 5, and
        // it signals an insertion just as 01 does.
        QTest::newRow("05") << hex("05") << 5;
    }
    void cardInserted()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, state);
        ElecFrame frame;
        QSignalSpy insert(&frame, &ElecFrame::sigInsertCard);
        QSignalSpy pull(&frame, &ElecFrame::sigPullCard);
        // The state is shared by the whole program and survives from one test to the next.
        // Starting at 0 makes sure that the value checked below was written by this report.
        TestVarSingleton::getInstance()->cardState = 0;
        Ack ack;
        LogTail log("elec");
        frame.parseFrame(boardFrame(0xCD0A, 0xFF, data), ack);
        QCOMPARE(TestVarSingleton::getInstance()->cardState.load(), state);
        QCOMPARE(insert.count(), 1);
        QVERIFY(log.lines().contains(QString("Card status:%1;").arg(state)));
        // A pull is signalled about 100 ms after its report. Waiting 150 ms gives a wrongly
        // started one the time to show up before the count is checked.
        QTest::qWait(150);
        QCOMPARE(pull.count(), 0);
    }

    void cardPulled()
    {
        ElecFrame frame;
        QSignalSpy pull(&frame, &ElecFrame::sigPullCard);
        QSignalSpy insert(&frame, &ElecFrame::sigInsertCard);
        TestVarSingleton::getInstance()->cardState = 3;
        Ack ack;
        QElapsedTimer timer;
        timer.start();
        frame.parseFrame(boardFrame(0xCD0A, 0xFF, hex("00")), ack);
        QCOMPARE(TestVarSingleton::getInstance()->cardState.load(), 0);
        // The state changes inside parseFrame(), the signal comes later from the event loop. Code
        // that reads the state can thus see the card gone about 100 ms before sigPullCard arrives.
        QCOMPARE(pull.count(), 0);
        QVERIFY(pull.wait(1000));
        // The lower bound is 95 and not 100 because a timer may fire slightly early; the upper
        // bound is generous for a busy machine. The wait after it would catch a second signal for
        // the same pull.
        QVERIFY2(timer.elapsed() >= 95 && timer.elapsed() < 400, qPrintable(QString::number(timer.elapsed())));
        QTest::qWait(200);
        QCOMPARE(pull.count(), 1);
        QCOMPARE(insert.count(), 0);
    }

    void twoPullsGiveTwoSignals()
    {
        ElecFrame frame;
        QSignalSpy pull(&frame, &ElecFrame::sigPullCard);
        Ack ack;
        frame.parseFrame(boardFrame(0xCD0A, 0xFF, hex("00")), ack);
        // The second report arrives 40 ms into the delay of the first. Each pull needs a delay of
        // its own: one shared timer, restarted by the second report, would give a single signal.
        QTest::qWait(40);
        frame.parseFrame(boardFrame(0xCD0A, 0xFF), ack); // no data counts as pulled
        QTRY_COMPARE_WITH_TIMEOUT(pull.count(), 2, 1000);
    }

    void pullSignalFromTheLinkThreadArrivesOnTheFrameThread()
    {
        ElecFrame frame;
        QThread *signalled = nullptr;
        // A direct connection runs the lambda on the thread that emits, so `signalled` shows where
        // sigPullCard really comes from. A queued one would run it on the frame's thread in any
        // case and prove nothing.
        connect(
            &frame, &ElecFrame::sigPullCard, &frame, [&] { signalled = QThread::currentThread(); },
            Qt::DirectConnection);
        QThread link;
        QObject worker;
        worker.moveToThread(&link);
        link.start();
        Ack ack;
        // The worker lives on the link thread, so the call is queued there and the report is
        // parsed away from the frame's own thread. The signal can then only come while the test
        // thread runs its event loop, which the QTRY macro below does.
        QMetaObject::invokeMethod(&worker, [&] { frame.parseFrame(boardFrame(0xCD0A, 0xFF, hex("00")), ack); });
        QTRY_VERIFY_WITH_TIMEOUT(signalled != nullptr, 1000);
        QCOMPARE(signalled, QThread::currentThread());
        // The thread has to be finished before the locals go: destroying a running QThread aborts
        // the program, and the queued call uses `frame` and `ack` by reference.
        link.quit();
        link.wait();
    }

    void corruptCardReportChangesNothing()
    {
        ElecFrame frame;
        QSignalSpy spy(&frame, &ElecFrame::sendDataSig);
        QSignalSpy pull(&frame, &ElecFrame::sigPullCard);
        TestVarSingleton::getInstance()->cardState = 1;
        Ack ack;
        frame.parseFrame(boardFrame(0xCD0A, 0xFF, hex("00"), true), ack);
        QCOMPARE(TestVarSingleton::getInstance()->cardState.load(), 1);
        QByteArray reply = spy.at(0).at(0).toByteArray();
        // sendDataSig carries the frame without its CRC, so the test adds it before comparing with
        // the bytes on the wire. The length field already counts it: two command bytes, one status
        // byte and four CRC bytes make 00 07. Status 01 in the reply tells the board that its
        // report was refused.
        SerialPortObj::addCrc32(reply);
        QCOMPARE(spacedHex(reply), QString("7B 02 00 07 CD 0A 01 82 56 6E 94"));
        QTest::qWait(150);
        QCOMPARE(pull.count(), 0);
    }

    // ---- heater reports and callbacks ----

    void heaterReport_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("temp");
        QTest::addColumn<bool>("stops");
        // The temperature is in hundredths: 0E 74 is 3700, so 37. The log drops trailing zeros,
        // while the callbacks get two decimals.
        QTest::newRow("heating 37") << hex("01 0E 74") << "Heater status:1;temp:37"
                                    << "1"
                                    << "37.00" << false;
        QTest::newRow("at target") << hex("02 0E A6") << "Heater status:2;temp:37.5"
                                   << "2"
                                   << "37.50" << true;
        // A missing byte counts as zero: 0E alone is read as 0E 00, which is 3584 or 35.84. A cut
        // report is still passed on with such a value.
        QTest::newRow("missing low byte") << hex("01 0E") << "Heater status:1;temp:35.84"
                                          << "1"
                                          << "35.84" << false;
        QTest::newRow("no data") << QByteArray() << "Heater status:0;temp:0"
                                 << "0"
                                 << "0.00" << false;
    }
    void heaterReport()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, logged);
        QFETCH(QString, status);
        QFETCH(QString, temp);
        QFETCH(bool, stops);
        ElecFrame frame;
        QList<QPair<int, QStringList>> calls;
        for (int op : {1, 2, 3}) {
            if (op == 2)
                continue; // the QC heating page was never built
            // `op` is captured by value because the loop variable changes before the callback
            // runs; `calls` is captured by reference and outlives the frame's use of it here.
            frame.AddWidgetOPCallback(ElecFrame::WidgetOPType(op), [&calls, op](WidgetParam p) {
                calls.append({op, {p.heatStatus, p.temperature}});
            });
        }
        QSignalSpy spy(&frame, &ElecFrame::sendDataSig);
        Ack ack;
        LogTail log("elec");
        frame.parseFrame(boardFrame(0xCD0E, 0xFF, data), ack);
        const QStringList lines = log.lines();
        QVERIFY2(lines.contains(logged), qPrintable(lines.join('\n')));
        QCOMPARE(lines.contains("Stop upload temp"), stops);
        QVERIFY(lines.contains("2 callback not registered"));
        // Checked without running an event loop: the callbacks are called inside parseFrame(), on
        // the thread that parses. A type without a callback is logged and passed over, and type 3
        // after it still gets its call.
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.at(0).first, 1);
        QCOMPARE(calls.at(1).first, 3);
        QCOMPARE(calls.at(0).second, (QStringList{status, temp}));
        QCOMPARE(frame.heatState(), status.toInt());
        // The reply, and for status 2 the heater command with mode 2.
        QCOMPARE(spacedHex(spy.at(0).at(0).toByteArray()), QString("7B 02 00 07 CD 0E 00"));
        QCOMPARE(spy.count(), stops ? 2 : 1);
        // At the target the frame sends two things in a fixed order: first the reply to the
        // report, then the heater command with mode 2 and the same temperature, 0E A6. Its length
        // 0A is 2 command bytes, 1 status byte, 3 data bytes and 4 CRC bytes.
        if (stops) {
            QCOMPARE(spacedHex(spy.at(1).at(0).toByteArray()), QString("7B 02 00 0A CD 0D FF 02 0E A6"));
            QCOMPARE(spy.at(1).at(1).toBool(), true);
        }
    }

    void allThreeCallbacksInOrder()
    {
        ElecFrame frame;
        QList<int> order;
        QList<QStringList> params;
        // Registered as 3, 1, 2 but called as 1, 2, 3: the order follows the type number, not the
        // order of registration.
        for (int op : {3, 1, 2})
            frame.AddWidgetOPCallback(ElecFrame::WidgetOPType(op), [&, op](WidgetParam p) {
                order << op;
                params << QStringList{p.heatStatus, p.temperature};
            });
        Ack ack;
        LogTail log("elec");
        frame.parseFrame(boardFrame(0xCD0E, 0xFF, hex("02 0E A6")), ack);
        QCOMPARE(order, (QList<int>{1, 2, 3}));
        for (const QStringList &p : params)
            QCOMPARE(p, (QStringList{"2", "37.50"}));
        QVERIFY(!log.contains("callback not registered"));
    }

    void registration()
    {
        ElecFrame frame;
        int first = 0, second = 0;
        // Valid types are 1 to 3, so 0 and 4 lie just outside on both sides. Callbacks given for
        // them are never run, and calling those types does no harm. For a valid type there is one
        // slot, and the later registration replaces the earlier one.
        frame.AddWidgetOPCallback(ElecFrame::WidgetOPType(0), [&](WidgetParam) { ++first; });
        frame.AddWidgetOPCallback(ElecFrame::WidgetOPType(4), [&](WidgetParam) { ++first; });
        frame.AddWidgetOPCallback(ElecFrame::SampleHeatWidget, [&](WidgetParam) { ++first; });
        frame.AddWidgetOPCallback(ElecFrame::SampleHeatWidget, [&](WidgetParam) { ++second; });
        frame.CallFuntion(ElecFrame::SampleHeatWidget, WidgetParam{"1", "30.00"});
        frame.CallFuntion(ElecFrame::WidgetOPType(0), WidgetParam{"1", "30.00"});
        frame.CallFuntion(ElecFrame::WidgetOPType(4), WidgetParam{"1", "30.00"});
        QCOMPARE(first, 0);
        QCOMPARE(second, 1);
    }

    void registrationWhileTheLinkCalls()
    {
        // A page registers while heater reports are handled on the link thread; a callback
        // may itself register (it runs outside the lock).
        ElecFrame frame;
        std::atomic<int> calls{0};
        std::atomic<bool> done{false};
        std::thread link([&] {
            Ack ack;
            const QByteArray report = boardFrame(0xCD0E, 0xFF, hex("01 0E 74"));
            for (int i = 0; i < 2000; ++i)
                frame.parseFrame(report, ack);
            done = true;
        });
        // Runs for as long as the link thread is parsing, replacing the callbacks of types 1, 2
        // and 3 in turn, so replacing and calling overlap. How many calls hit a registered
        // callback depends on timing, so the test asks only for more than none.
        for (int i = 0; !done; ++i) {
            frame.AddWidgetOPCallback(ElecFrame::WidgetOPType(1 + i % 3), [&frame, &calls](WidgetParam p) {
                ++calls;
                if (p.heatStatus == QLatin1String("9"))
                    frame.AddWidgetOPCallback(ElecFrame::QCHeatWidget, {});
            });
        }
        link.join();
        QVERIFY(calls > 0);
    }

    // ---- parameter blocks ----

    void parameterWriteOnTheWire()
    {
        ElecFrame frame;
        QSignalSpy spy(&frame, &ElecFrame::sendDataSig);
        LogTail log("elec");
        frame.setElecParamCmd(true, {{McuNtcCaliValue, 15}});
        QByteArray wire = spy.at(0).at(0).toByteArray();
        QVERIFY(SerialPortObj::addCrc32(wire));
        // The value 15 goes out as four bytes, high byte first: 00 00 00 0F. In the blocks that
        // are read back the low byte comes first, see parameterLog(), so the two directions can't
        // share one conversion. The length 0E is 2 command bytes, 1 status byte, 7 data bytes and
        // 4 CRC bytes.
        QCOMPARE(spacedHex(wire), QString("7B 02 00 0E CD 21 FF 01 01 19 00 00 00 0F 3F 41 90 76"));
        QVERIFY(log.lines().contains("ElecFrame::setElecParamCmd bIsSave:1"));
        frame.getElecParamCmd();
        frame.getElecThParamCmd();
        QByteArray read = spy.at(1).at(0).toByteArray(), th = spy.at(2).at(0).toByteArray();
        SerialPortObj::addCrc32(read);
        SerialPortObj::addCrc32(th);
        QCOMPARE(spacedHex(read), QString("7B 02 00 07 CD 20 FF 3E BB 30 15"));
        QCOMPARE(spacedHex(th), QString("7B 02 00 07 CD 50 FF 4F 0F F1 6C"));
        QVERIFY(log.lines().contains("ElecFrame::getElecParamCmd "));
    }

    void blockAnswers_data()
    {
        QTest::addColumn<quint16>("cmd");
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("logged");
        const QByteArray p150 = pattern(150, 1), t80 = pattern(80, 7);
        // A longer block is accepted and its first 140 bytes are kept, while a shorter one is
        // dropped whole and never stored in part. The threshold block follows the same rule with
        // 72 bytes: 80 are accepted, 71 are not.
        QTest::newRow("150 bytes: first 140 kept")
            << quint16(0xCD20) << paramAnswer(0xCD20, p150) << true << "paramLen:150";
        QTest::newRow("exactly 140") << quint16(0xCD20) << paramAnswer(0xCD20, p150.left(140)) << true
                                     << "paramLen:140";
        // The length bytes announce 140 (00 8C), but no block follows. What counts is the data
        // that arrived, not the announced length.
        QTest::newRow("length only") << quint16(0xCD20) << boardFrame(0xCD20, 0, hex("00 8C")) << false
                                     << "paramArray isEmpty";
        QTest::newRow("one byte") << quint16(0xCD20) << boardFrame(0xCD20, 0, hex("00")) << false
                                  << "eCmdData.baData.size() < 2";
        QTest::newRow("short block dropped")
            << quint16(0xCD20) << paramAnswer(0xCD20, p150.left(100)) << false << "paramArray too short:100";
        QTest::newRow("bad crc") << quint16(0xCD20) << paramAnswer(0xCD20, p150).replace(20, 1, "\x00") << false
                                 << QString();
        QTest::newRow("th 80 bytes") << quint16(0xCD50) << paramAnswer(0xCD50, t80) << true << "th paramLen:80";
        QTest::newRow("th length only") << quint16(0xCD50) << boardFrame(0xCD50, 0, hex("00 48")) << false
                                        << "th paramArray isEmpty";
        QTest::newRow("th short block dropped")
            << quint16(0xCD50) << paramAnswer(0xCD50, t80.left(71)) << false << "th paramArray too short:71";
    }
    void blockAnswers()
    {
        QFETCH(quint16, cmd);
        QFETCH(QByteArray, received);
        QFETCH(bool, stored);
        QFETCH(QString, logged);
        ElecFrame frame;
        // An earlier block stays unless a whole new one arrives.
        Ack ack;
        // Seed 100 differs from the seeds of the test blocks, 1 and 7, so a block that was wrongly
        // stored can't pass for the old one.
        const QByteArray old = pattern(cmd == 0xCD20 ? 140 : 72, 100);
        frame.setInFlight(cmd, QByteArray());
        frame.parseFrame(paramAnswer(cmd, old), ack);
        // The first, good answer has set the flag. It is cleared so that the check at the end sees
        // only the effect of the second frame.
        frame.m_ackFlag = false;
        LogTail log("elec");
        frame.parseFrame(received, ack);
        const QByteArray now = cmd == 0xCD20 ? bytesOf(frame.elecParam()) : bytesOf(frame.elecThParam());
        const int size = now.size();
        // The block starts at byte 9 of the frame: 7 bytes up to and including the status, then
        // the 2 length bytes. `size` is that of the struct, so bytes beyond it are left out of the
        // comparison.
        QCOMPARE(now, stored ? received.mid(9, size) : old);
        // The acknowledgement goes with the storing: a dropped block must not end the wait for the
        // command, or the caller would go on with old values as if they had just been read.
        QCOMPARE(frame.m_ackFlag.load(), stored);
        if (!logged.isEmpty())
            QVERIFY2(log.lines().contains(logged), qPrintable(log.lines().join('\n')));
    }

    void blockReportIsStoredWithoutAck()
    {
        ElecFrame frame;
        Ack ack;
        frame.setInFlight(0xCD20, QByteArray());
        // Status 0xFF marks a report. Even with the same command in flight it doesn't count as its
        // answer: the block is stored, m_ackFlag stays false and the wait goes on.
        frame.parseFrame(paramAnswer(0xCD20, pattern(140, 3), 0xFF), ack);
        QCOMPARE(bytesOf(frame.elecParam()), pattern(140, 3));
        QVERIFY(!frame.m_ackFlag);
        QCOMPARE(ack.state, 1);
    }

    void blocksAreZeroUntilRead()
    {
        ElecFrame frame;
        // The comparison includes the length, so this also pins the struct sizes to 140 and 72
        // bytes. A new field or padding in either struct fails here.
        QCOMPARE(bytesOf(frame.elecParam()), QByteArray(140, '\0'));
        QCOMPARE(bytesOf(frame.elecThParam()), QByteArray(72, '\0'));
    }

    void parameterLog()
    {
        QByteArray block(140, '\0');
        // Block values have the low byte first: E4 0C is 0x0CE4, which is 3300. The bytes 9C FF
        // are used twice on purpose, once in a signed field, where they mean -100, and once in an
        // unsigned one, where they mean 65436.
        block.replace(32, 2, hex("E4 0C"));       // pumpOscPeriod0 3300
        block.replace(40, 4, hex("F6 FF FF FF")); // ntcCaliValue -10
        block.replace(50, 2, hex("9C FF"));       // pressuerSensorCaliValue0 -100
        block.replace(70, 2, hex("9C FF"));       // ledFbBrightness0 65436
        block.replace(16, 4, hex("FF FF FF FF")); // pumpPWMStep0 unsigned
        block.replace(138, 2, hex("01 02"));      // record_flag 513
        ElecFrame frame;
        frame.setInFlight(0xCD20, QByteArray());
        Ack ack;
        LogTail log("elec");
        frame.parseFrame(paramAnswer(0xCD20, block), ack);
        const ElecParam p = frame.elecParam();
        QCOMPARE(p.pumpOscPeriod[0], quint16(3300));
        QCOMPARE(p.ntcCaliValue, -10);
        QCOMPARE(p.pressuerSensorCaliValue[0], qint16(-100));
        QCOMPARE(p.ledFbBrightness[0], quint16(65436));

        QStringList lines = log.lines();
        // Takes the length line off, so the remaining lines match the list of expected names index
        // by index.
        QCOMPARE(lines.takeFirst(), QString("paramLen:140"));
        QCOMPARE(lines.size(), 70);
        QStringList expected;
        auto add = [&](const char *name, int n) {
            // The colon belongs to the expected prefix: without it, index 1 would also match the
            // lines for 10 to 15. The names must be spelled exactly as they are logged.
            for (int i = 0; i < n; ++i)
                expected << QString("%1%2:").arg(name).arg(i);
        };
        add("ledCtrlCurrennt", 16);
        add("pumpPWMStep", 4);
        add("pumpOscPeriod", 4);
        expected << "ntcCaliValue:";
        add("pumpPeriod", 6);
        add("pressuerSensorCaliValue", 5);
        add("ledFbBrightness", 11);
        add("pumpStepWidth", 6);
        add("led_gs_brightness", 16);
        expected << "record_flag:";
        for (int i = 0; i < 70; ++i)
            QVERIFY2(lines.at(i).startsWith(expected.at(i)), qPrintable(lines.at(i) + " / " + expected.at(i)));
        QVERIFY(lines.contains("pumpOscPeriod0:3300"));
        QVERIFY(lines.contains("ntcCaliValue:-10"));
        QVERIFY(lines.contains("pressuerSensorCaliValue0:-100"));
        QVERIFY(lines.contains("ledFbBrightness0:65436"));
        QVERIFY(lines.contains("pumpPWMStep0:4294967295"));
        QVERIFY(lines.contains("record_flag:513"));
    }

    void thresholdLog()
    {
        QByteArray block(72, '\0');
        for (int i = 0; i < 36; ++i) {
            // Even fields get i * 100 and odd ones -i, so each of the 36 differs from the others
            // and negative values are covered as well: field 4 is 400, field 5 is -5. A swapped
            // pair or a lost sign shows up at once.
            const qint16 v = qint16(i % 2 ? -i : i * 100);
            block[2 * i] = char(v & 0xFF);
            block[2 * i + 1] = char((v >> 8) & 0xFF);
        }
        ElecFrame frame;
        frame.setInFlight(0xCD50, QByteArray());
        Ack ack;
        LogTail log("elec");
        frame.parseFrame(paramAnswer(0xCD50, block), ack);
        QStringList lines = log.lines();
        QCOMPARE(lines.takeFirst(), QString("th paramLen:72"));
        QCOMPARE(lines.size(), 36);
        QCOMPARE(lines.first(), QString("c_come_pd_slope:0"));
        QCOMPARE(lines.at(3), QString("c_air_ps_th:-3"));
        QCOMPARE(lines.at(6), QString("c_null_card_ps:600"));
        QCOMPARE(lines.last(), QString("s5_pwm_sum:-35"));
        const ElecThParam th = frame.elecThParam();
        QCOMPARE(th.c_null_card_pd_low, qint16(400));
        QCOMPARE(th.c_null_card_pd_high, qint16(-5));
        QCOMPARE(th.s5_pwm_sum, qint16(-35));
        // Each line must carry the name that kFieldNames has at the same index. A field added or
        // moved in the struct needs the same change in that table, or values are logged under the
        // wrong names.
        for (int i = 0; i < 36; ++i)
            QCOMPARE(lines.at(i).section(':', 0, 0), QString(ElecThParam::kFieldNames[i]));
    }

    void readersGetWholeBlocks()
    {
        // A reader on another thread copies while blocks arrive: every copy is one block.
        ElecFrame frame;
        std::atomic<bool> done{false};
        std::atomic<int> mixed{0};
        std::thread reader([&] {
            while (!done) {
                const QByteArray b = bytesOf(frame.elecParam());
                for (int i = 1; i < b.size(); ++i) {
                    // Each block is filled with one repeated byte, and the block before the first
                    // answer is all zeros. A copy with two different bytes must therefore hold
                    // parts of two blocks, which means it was read in the middle of a write.
                    if (b.at(i) != b.at(0)) {
                        ++mixed;
                        break;
                    }
                }
            }
        });
        Ack ack;
        frame.setInFlight(0xCD20, QByteArray());
        for (int i = 0; i < 100; ++i)
            frame.parseFrame(paramAnswer(0xCD20, QByteArray(140, char(i))), ack);
        done = true;
        reader.join();
        QCOMPARE(mixed.load(), 0);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included here, after the class.
MV410_TEST_GUILESS_MAIN(TestElecRecords)
#include "tst_elecrecords.moc"
