// Frames, CRC, commands and the parser of the controller board, without a port: frames are
// fed to parseFrame and what the parser hands to the link is captured from sendDataSig.
#include "ElecBox/ElecFrame.h"
#include "ElecBox/SerialPortObj.h"
#include "ElecTestUtil.h"
#include "Global/TestVarSingleton.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QDateTime>
#include <QFuture>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTimer>
#include <QtConcurrent>
#include <QtTest>

using namespace electest;

namespace {

// One emission of sendDataSig as it arrived. `frame` is still without its CRC, so tests compare it
// with the bare packed bytes.
struct Sent
{
    QByteArray frame;
    // True for a frame that waits for an answer, false for one sent once, such as the reply to a
    // report.
    bool retry;
    // Names the wait the frame belongs to. Two askings of the same command differ only here, which
    // is how an answer is tied to the right caller.
    quint32 ticket;
};

// Stands in for the link: records what the frame object hands over and, for frames that
// wait, marks them in flight as the link does when it writes them. Scripted answers are
// parsed `delayMs` after the frame was handed over.
class FakeLink : public QObject
{
public:
    explicit FakeLink(ElecFrame &frame) : m_frame(frame)
    {
        // `this` is the context object and decides where the lambda runs: at once when a command
        // is called on the test's own thread, queued to this thread's event loop when a worker
        // calls it. A test that commands from a worker must therefore keep processing events, or
        // nothing is recorded or answered.
        connect(&frame, &ElecFrame::sendDataSig, this, [this](QByteArray f, bool retry, quint32 ticket) {
            sent.append({f, retry, ticket});
            // Replies and re-sent frames leave the in-flight command alone. Registering them would
            // make the parser match the next answer against a command nobody is waiting for.
            if (!retry)
                return;
            QByteArray withCrc = f;
            SerialPortObj::addCrc32(withCrc);
            // The command is big-endian at offsets 4 and 5: 7B 02 00 07 CD 0B FF gives 0xCD0B.
            // Where char is signed, a low byte of 0x80 or more would without the quint8 cast be
            // sign-extended and overwrite the high byte.
            const quint16 cmd = quint16((quint8(f.at(4)) << 8) | quint8(f.at(5)));
            m_frame.setInFlight(cmd, withCrc, ticket);
            // 1 is an open wait, 0 a settled one. It is set before the answer is scheduled, so a 0
            // seen at the end of a test comes from the parser.
            ack.state = 1;
            if (answers.contains(cmd)) {
                const QByteArray answer = answers.value(cmd);
                // The answer is captured by value, so clearing `answers` later does not stop one
                // already on its way. The timer fires on this object's thread: a command waiting
                // on that same thread gets its answer only because it processes events meanwhile.
                QTimer::singleShot(delayMs, this, [this, answer] { m_frame.parseFrame(answer, ack); });
            }
        });
    }

    // Keyed by command and looked up when the frame is handed over. A command without an entry
    // stays unanswered, which is how a test plays a silent board.
    QHash<quint16, QByteArray> answers;
    int delayMs = 150;
    QList<Sent> sent;
    Ack ack;

private:
    // Has to outlive this object; the tests declare the frame before the link so that the link is
    // destroyed first.
    ElecFrame &m_frame;
};

// Works on its own copy, so the caller keeps the bare frame for later comparison. Gives the form
// in which setInFlight takes a written frame: 7 bytes become 11.
QByteArray withCrc(QByteArray f)
{
    SerialPortObj::addCrc32(f);
    return f;
}

} // namespace

// Qt Test runs each private slot as a test and takes the rows of a test from the slot of the same
// name ending in _data. Tests build a fresh ElecFrame, but cardState lives in a singleton and
// outlives them, so a test that compares it with an earlier value has to set it first.
class TestElecFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { spdlog_init(); }
    void cleanupTestCase() { spdlog_deinit(); }

    // ---- CRC ----

    void crcIsTheStm32Unit_data()
    {
        // The small sizes cover every remainder modulo 4, where padding matters, and the empty
        // input. 69 and 1035 are lengths of real frames tested further down: a write of twelve
        // parameters, and an 11-byte header with a 1024-byte chunk.
        QTest::addColumn<int>("size");
        for (int size : {0, 1, 2, 3, 4, 5, 7, 8, 11, 69, 80, 1035, 1148})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void crcIsTheStm32Unit()
    {
        QFETCH(int, size);
        // The reference itself is the catalogue CRC-32/MPEG-2.
        QCOMPARE(mpeg2("123456789"), 0x0376E6E7u);

        QByteArray bytes(size, '\0');
        // The seed depends on the size alone, so a failing row fails again with the same bytes.
        QRandomGenerator rng(quint32(size) + 11);
        for (int i = 0; i < size; ++i)
            bytes[i] = char(rng.bounded(256));
        // Byte input of odd length has to give what the board's unit gives for it, so crc32Bytes
        // must treat a partial last word as the reference does.
        QCOMPARE(SerialPortObj::crc32Bytes(bytes.constData(), bytes.size()), boardCrc(bytes));

        // The same value must come from whole words once the tail is filled with zeros: 5 bytes
        // get 3 zeros and make 2 words. An empty input stays empty and makes no word at all.
        QByteArray padded = bytes;
        while (padded.size() % 4)
            padded.append('\0');
        QVector<quint32> words;
        // Words are little-endian, first byte lowest: 01 02 03 04 becomes 0x04030201. The quint8
        // casts keep a byte above 0x7F from filling the upper bits of the word.
        for (int i = 0; i < padded.size(); i += 4)
            words.append(quint32(quint8(padded[i])) | quint32(quint8(padded[i + 1])) << 8 |
                         quint32(quint8(padded[i + 2])) << 16 | quint32(quint8(padded[i + 3])) << 24);
        QCOMPARE(SerialPortObj::crc32(words.constData(), words.size()), boardCrc(bytes));

        if (size <= SerialPortObj::kMaxSendFrame) {
            QByteArray frame = bytes;
            QVERIFY(SerialPortObj::addCrc32(frame));
            // Padding is for the calculation only. The frame itself must keep its bytes and grow
            // by exactly the CRC.
            QCOMPARE(frame.left(size), bytes);
            const quint32 crc = boardCrc(bytes);
            // The CRC goes out high byte first, unlike the words it is computed from. number()
            // drops leading zeros, so a value such as 0x0376E6E7 would give seven digits and
            // fromHex would pair them wrongly; rightJustified restores the eighth.
            QCOMPARE(frame.mid(size), QByteArray::fromHex(QByteArray::number(crc, 16).rightJustified(8, '0')));
        }
    }

    void crcOfNoWordsIsTheInitialValue() { QCOMPARE(SerialPortObj::crc32(nullptr, 0), 0xFFFFFFFFu); }

    void frameExamples_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("onWire");
        const char *const examples[] = {
            "7B 02 00 07 CD 02 FF BE EA 98 3C",                      // version query
            "7B 02 00 07 CD 0A 00 83 8E C2 13",                      // intact card-report reply
            "7B 02 00 07 CD 0A 01 82 56 6E 94",                      // corrupt card-report reply
            "7B 02 00 07 CD 0C FF D1 74 64 C8",                      // card check
            "7B 02 00 0A CD 0D FF 01 0E A6 48 7D 80 7C",             // heater start
            "7B 02 00 07 CD 20 FF 3E BB 30 15",                      // read parameter block
            "7B 02 00 07 CD 50 FF 4F 0F F1 6C",                      // read threshold block
            "7B 02 00 0E CD 21 FF 01 01 19 00 00 00 0F 3F 41 90 76", // write one parameter
            "7B 03 00 07 CD 02 FF A5 C2 95 44",                      // status-lamp frames, same CRC
            "7B 03 00 07 CD 03 FF 77 DB 54 98",
            "7B 03 00 07 CD 10 00 A2 4D 89 25",
            "7B 03 00 07 CD 10 01 A3 95 25 A2",
            "7B 03 00 08 CD 03 FF 01 F9 9E 18 D0",
            "7B 03 00 08 CD 03 FF 02 99 E9 AA BE",
            "7B 03 00 08 CD 03 FF 03 45 84 30 09",
            "7B 03 00 08 CD 03 FF 04 59 06 CE 62",
        };
        for (const char *e : examples) {
            const QByteArray wire = hex(e);
            // The last 4 bytes are the CRC. The version query splits into the 7 bytes 7B 02 00 07
            // CD 02 FF and BE EA 98 3C.
            QTest::newRow(e) << wire.left(wire.size() - 4) << wire;
        }
    }
    void frameExamples()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, onWire);
        QByteArray out = frame;
        QVERIFY(SerialPortObj::addCrc32(out));
        // Fixed frames guard against an error shared by the code and the computed reference, which
        // the random rows could not show. Comparing as spaced hex makes a failure readable byte by
        // byte.
        QCOMPARE(spacedHex(out), spacedHex(onWire));
        QCOMPARE(boardCrc(frame), SerialPortObj::crc32Bytes(frame.constData(), frame.size()));
    }

    void tooLongFrameIsRefused()
    {
        // One byte above the limit is the smallest frame to refuse. The caller's array must come
        // back unchanged, so a refused frame carries no half-written CRC.
        QByteArray frame(SerialPortObj::kMaxSendFrame + 1, 'x');
        const QByteArray before = frame;
        QVERIFY(!SerialPortObj::addCrc32(frame));
        QCOMPARE(frame, before);
    }

    // ---- commands ----

    void pack()
    {
        QCOMPARE(spacedHex(ElecFrame::pack(ElecFrame::CmdVersion, hex("FF"))), QString("7B 02 00 07 CD 02 FF"));
        // The length counts from the leading 7B to the end of the data, without CRC: 6 + 300 = 306
        // = 0x0132. The long payload is there to fill the high length byte, which the short
        // commands leave at 00.
        QCOMPARE(spacedHex(ElecFrame::pack(ElecFrame::CmdSetParam, QByteArray(300, 'a')).left(6)),
                 QString("7B 02 01 32 CD 21"));
    }

    void commands_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("self-check") << "selfcheck" << hex("7B 02 00 08 CD 03 FF 01");
        QTest::newRow("card check") << "checkcard" << hex("7B 02 00 07 CD 0C FF");
        // Mode 1, then the second argument as two bytes, high byte first: 3750 = 0x0EA6.
        QTest::newRow("heater start") << "heat" << hex("7B 02 00 0A CD 0D FF 01 0E A6");
        QTest::newRow("test start") << "teststart" << hex("7B 02 00 08 CD 11 FF FF");
        // The argument travels in one byte, so only the low byte of 300 = 0x012C is sent: 2C.
        QTest::newRow("test stop 300") << "teststop" << hex("7B 02 00 08 CD 14 FF 2C");
        QTest::newRow("sample stop") << "samplestop" << hex("7B 02 00 07 CD 17 FF");
        QTest::newRow("read params") << "getparam" << hex("7B 02 00 07 CD 20 FF");
        QTest::newRow("read thresholds") << "getth" << hex("7B 02 00 07 CD 50 FF");
        QTest::newRow("one sample") << "getsample" << hex("7B 02 00 07 CD 60 FF");
        QTest::newRow("upgrade start") << "updstart" << hex("7B 02 00 08 CD 30 FF 00");
        // After FF come the flag, the number of parameters and 5 bytes for each: the id 0x19 and
        // the value as a big-endian 32-bit number. That makes 9 + 5 = 14 = 0x0E.
        QTest::newRow("write one param") << "setparam" << hex("7B 02 00 0E CD 21 FF 01 01 19 00 00 00 0F");
        QTest::newRow("write no param") << "setnone" << hex("7B 02 00 09 CD 21 FF 00 00");
        // A negative value goes out in two's complement, -1 as FF FF FF FF.
        QTest::newRow("write -1") << "setneg" << hex("7B 02 00 0E CD 21 FF 00 01 15 FF FF FF FF");
    }
    void commands()
    {
        QFETCH(QString, which);
        QFETCH(QByteArray, expected);
        ElecFrame frame;
        QSignalSpy spy(&frame, &ElecFrame::sendDataSig);
        // Set beforehand so that the check at the end proves that sending clears it. An
        // acknowledgement left from an earlier command must not end the wait for this one.
        frame.m_ackFlag = true;
        // A row whose name matches no branch leaves this false and fails, so a misspelt name
        // cannot pass unnoticed.
        bool ok = false;
        if (which == "selfcheck")
            ok = frame.elecHWSelfCheckCmd(1);
        else if (which == "checkcard")
            ok = frame.elecCheckCardCmd();
        else if (which == "heat")
            ok = frame.elecHeatStartCmd(1, 3750);
        else if (which == "teststart")
            ok = frame.elecTestStartCmd(255);
        else if (which == "teststop")
            ok = frame.elecTestStopCmd(300);
        else if (which == "samplestop")
            ok = frame.elecSampleStopCmd();
        else if (which == "getparam")
            ok = frame.getElecParamCmd();
        else if (which == "getth")
            ok = frame.getElecThParamCmd();
        else if (which == "getsample")
            ok = frame.getSampleDataCmd();
        else if (which == "updstart")
            ok = frame.elecUpdateStartCmd(0);
        else if (which == "setparam")
            ok = frame.setElecParamCmd(true, {{McuNtcCaliValue, 15}});
        else if (which == "setnone")
            ok = frame.setElecParamCmd(false, {});
        else if (which == "setneg")
            ok = frame.setElecParamCmd(false, {{mcuParamId(McuPumpOscPeriod1, 0), -1}});
        QVERIFY(ok);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spacedHex(spy.at(0).at(0).toByteArray()), spacedHex(expected));
        QCOMPARE(spy.at(0).at(1).toBool(), true);
        QVERIFY(!frame.m_ackFlag);
    }

    // No answer is parsed here, so the mode is taken over when the command is sent and does not
    // wait for the board's consent.
    void heaterStartStoresTheMode()
    {
        ElecFrame frame;
        frame.elecHeatStartCmd(1, 3750);
        QCOMPARE(frame.heatState(), 1);
        frame.elecHeatStartCmd(2, 3750);
        QCOMPARE(frame.heatState(), 2);
    }

    void twelveParamsMakeLength69()
    {
        ElecFrame frame;
        QSignalSpy spy(&frame, &ElecFrame::sendDataSig);
        QList<QPair<McuParamId, qint32>> pairs;
        for (int ch = 0; ch < 4; ++ch)
            pairs << qMakePair(mcuParamId(McuPumpOscPeriod1, ch), 3300) << qMakePair(mcuParamId(McuPumpPeriod1, ch), 5)
                  << qMakePair(mcuParamId(McuPumpStepWidth1, ch), 6);
        frame.setElecParamCmd(true, pairs);
        const QByteArray f = spy.at(0).at(0).toByteArray();
        // 9 header bytes and 12 parameters of 5 bytes: 9 + 60 = 69 = 0x45, the value in the length
        // field.
        QCOMPARE(f.size(), 69);
        QCOMPARE(spacedHex(f.mid(2, 2)), QString("00 45"));
        // The first parameter starts at offset 9, behind the flag and the count: id 0x15, then
        // 3300 = 0x0CE4 in four bytes.
        QCOMPARE(spacedHex(f.mid(9, 5)), QString("15 00 00 0C E4"));
    }

    void tooManyParamsAreRefused()
    {
        ElecFrame frame;
        QSignalSpy spy(&frame, &ElecFrame::sendDataSig);
        QList<QPair<McuParamId, qint32>> pairs;
        // The count field is a single byte, in which 256 would read as 00. The command has to fail
        // before anything is handed to the link.
        for (int i = 0; i < 256; ++i)
            pairs << qMakePair(McuNtcCaliValue, i);
        QVERIFY(!frame.setElecParamCmd(true, pairs));
        QCOMPARE(spy.count(), 0);
    }

    void loginCarriesTheClock()
    {
        ElecFrame frame;
        QSignalSpy spy(&frame, &ElecFrame::sendDataSig);
        const QDateTime before = QDateTime::currentDateTime();
        QVERIFY(!frame.loginCmd()); // nobody answers: false after 3000 ms
        QCOMPARE(spy.count(), 1);
        const QByteArray f = spy.at(0).at(0).toByteArray();
        QCOMPARE(spacedHex(f.left(7)), QString("7B 02 00 0D CD 01 FF"));
        // The year is sent as an offset from 2000 in one byte, followed by month, day, hour,
        // minute and second: 7 + 6 = 13 bytes, the 0x0D in the header.
        const QDateTime sent(QDate(2000 + quint8(f[7]), f[8], f[9]), QTime(f[10], f[11], f[12]));
        QVERIFY2(sent.isValid(), qPrintable(spacedHex(f)));
        // One second is allowed because the clock may tick between the reading above and the
        // packing of the frame.
        QVERIFY(qAbs(before.secsTo(sent)) <= 1);
        QCOMPARE(f.size(), 13);
    }

    void stopMcuTest()
    {
        ElecFrame frame;
        QSignalSpy spy(&frame, &ElecFrame::sendDataSig);
        frame.stopMcuTest();
        // The order is part of the check: sampling is stopped first, then the test, whose stop
        // takes 0xFF as its argument here.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spacedHex(spy.at(0).at(0).toByteArray()), QString("7B 02 00 07 CD 17 FF"));
        QCOMPARE(spacedHex(spy.at(1).at(0).toByteArray()), QString("7B 02 00 08 CD 14 FF FF"));
    }

    // ---- waiting commands ----

    void waitingCommandsReturnOnTheirAnswer_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<quint16>("cmd");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("login") << "login" << quint16(0xCD01) << QByteArray(1, '\0');
        // Four texts, each behind its length byte: "A", "B", "V3" and "C". The third is the one
        // mcuVersion() returns.
        QTest::newRow("version") << "version" << quint16(0xCD02) << hex("01 41 01 42 02 56 33 01 43");
        QTest::newRow("card state") << "card" << quint16(0xCD0B) << hex("01");
    }
    void waitingCommandsReturnOnTheirAnswer()
    {
        QFETCH(QString, which);
        QFETCH(quint16, cmd);
        QFETCH(QByteArray, answer);
        ElecFrame frame;
        FakeLink link(frame);
        link.answers.insert(cmd, boardFrame(cmd, 0, answer));
        QElapsedTimer timer;
        timer.start();
        bool ok = false;
        if (which == "login")
            ok = frame.loginCmd();
        else if (which == "version")
            ok = frame.verionCmd();
        else
            ok = frame.checkCardStateCmd();
        QVERIFY(ok);
        // The scripted answer comes after 150 ms and the waits last 2 s or more, so returning
        // within a second shows that the answer ended the wait.
        QVERIFY(timer.elapsed() < 1000);
        QCOMPARE(link.ack.state, 0);
        if (which == "version")
            QCOMPARE(frame.mcuVersion(), QString("V3"));
        if (which == "card")
            QCOMPARE(TestVarSingleton::getInstance()->cardState.load(), 1);
    }

    void refusedOrCorruptAnswerTimesOut_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // All three rows carry the right command and a valid card state. Only the status byte or
        // the CRC differs: status 3 is a refusal, and 0xFF marks a report the board sends on its
        // own, which answers nothing.
        QTest::newRow("refused") << boardFrame(0xCD0B, 3, hex("01"));
        QTest::newRow("bad crc") << boardFrame(0xCD0B, 0, hex("01"), true);
        QTest::newRow("a report") << boardFrame(0xCD0B, 0xFF, hex("01"));
    }
    void refusedOrCorruptAnswerTimesOut()
    {
        QFETCH(QByteArray, answer);
        ElecFrame frame;
        FakeLink link(frame);
        link.answers.insert(0xCD0B, answer);
        QVERIFY(!frame.checkCardStateCmd());
        // Still open, so from the link's side the command remains unanswered.
        QCOMPARE(link.ack.state, 1);
    }

    void staleAnswerDoesNotSatisfyALaterWait()
    {
        // The first query's answer arrives after the caller gave up and asked again; the
        // second query must not take it for its own.
        ElecFrame frame;
        FakeLink link(frame);
        // Two empty texts, then "V1"; the fourth text is left out. "V1" can appear only through
        // this late answer.
        link.answers.insert(0xCD02, boardFrame(0xCD02, 0, hex("00 00 02 56 31")));
        // Well past the first wait (2 s) and well inside the second, on a loaded machine too.
        link.delayMs = 3000;
        // The first question ends at about 2 s without an answer. Its answer falls due at 3 s, in
        // the middle of the second wait, which runs until about 4 s.
        QVERIFY(!frame.verionCmd());
        // The second frame is not yet written: the link still holds the first in flight.
        link.answers.clear();
        QSignalSpy spy(&frame, &ElecFrame::sendDataSig);
        quint32 firstTicket = link.sent.last().ticket;
        // The lambda was connected with the link as its context, so this removes it. The second
        // frame is then seen by the spy only, and the first ticket stays in flight. The timer
        // already started is not affected.
        disconnect(&frame, &ElecFrame::sendDataSig, &link, nullptr);
        QElapsedTimer timer;
        timer.start();
        const bool second = frame.verionCmd();
        // The parser handles the late answer and sets m_ackFlag, yet the wait fails: success hangs
        // on the ticket, not on the flag. Going by the flag alone would give this caller the
        // answer to the earlier question.
        QVERIFY(!second);
        QVERIFY(timer.elapsed() >= 1900);
        QCOMPARE(spy.count(), 1);
        QVERIFY(spy.at(0).at(2).toUInt() != firstTicket);
        QVERIFY(frame.m_ackFlag); // the late answer was handled (and its text stored)
        QCOMPARE(frame.mcuVersion(), QString("V1"));
    }

    // ---- dispatch and acknowledgement ----

    void dispatch_data()
    {
        // An `ackState` of 1 means the wait must stay open. An empty `logged` means that the log
        // is not checked in that row, not that it has to be empty.
        QTest::addColumn<quint16>("inFlight");
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<int>("ackState");
        QTest::addColumn<bool>("ackFlag");
        QTest::addColumn<QString>("logged");
        QTest::newRow("answer of the awaited command")
            << quint16(0xCD0C) << boardFrame(0xCD0C, 0) << 0 << true << QString();
        QTest::newRow("refusal") << quint16(0xCD14) << boardFrame(0xCD14, 3) << 1 << false << QString();
        QTest::newRow("answer of another command")
            << quint16(0xCD0B) << boardFrame(0xCD0C, 0) << 1 << false << QString("elec cur cmd:0xcd0b;cmd:0xcd0c");
        // An intact frame has at least 11 bytes, 7 of header and status and 4 of CRC. One byte
        // less and the command is not taken from the frame, so the log shows it as 0 although CD
        // 0C is there.
        QTest::newRow("10-byte frame") << quint16(0xCD0B) << hex("7B 02 00 06 CD 0C 00 00 00 00") << 1 << false
                                       << QString("elec cur cmd:0xcd0b;cmd:0x   0");
        QTest::newRow("10-byte frame, nothing in flight")
            << quint16(0) << hex("7B 02 00 06 CD 0C 00 00 00 00") << 1 << false << QString();
        // Reports arrive at any time, also between a command and its answer. They must be handled
        // without ending the wait for 0xCD0C.
        QTest::newRow("sample report while waiting")
            << quint16(0xCD0C) << boardFrame(0xCD16, 0xFF, sampleRecord(10000)) << 1 << false << QString();
        QTest::newRow("heater report while waiting")
            << quint16(0xCD0C) << boardFrame(0xCD0E, 0xFF, hex("01 0E 74")) << 1 << false << QString();
        QTest::newRow("corrupt answer") << quint16(0xCD0C) << boardFrame(0xCD0C, 0, QByteArray(), true) << 1 << false
                                        << QString();
        QTest::newRow("unknown report") << quint16(0xCD0C) << boardFrame(0xCD99, 0xFF) << 1 << false << QString();
    }
    void dispatch()
    {
        QFETCH(quint16, inFlight);
        QFETCH(QByteArray, received);
        QFETCH(int, ackState);
        QFETCH(bool, ackFlag);
        QFETCH(QString, logged);
        ElecFrame frame;
        frame.setInFlight(inFlight, QByteArray());
        Ack ack;
        LogTail log("elec");
        frame.parseFrame(received, ack);
        QCOMPARE(ack.state, ackState);
        QCOMPARE(frame.m_ackFlag.load(), ackFlag);
        if (!logged.isEmpty())
            QVERIFY2(log.lines().contains(logged), qPrintable(log.lines().join('\n')));
    }

    void corruptFrameAfterTheAnswerLeavesTheAck()
    {
        ElecFrame frame;
        frame.setInFlight(0xCD0D, QByteArray());
        Ack ack;
        frame.parseFrame(boardFrame(0xCD0D, 0), ack);
        // The wait is settled from here on. The three frames that follow, a corrupt copy of the
        // answer, a corrupt report and a short frame, must not open it again, or the link would
        // write a command that has already been answered.
        QCOMPARE(ack.state, 0);
        frame.parseFrame(boardFrame(0xCD0D, 0, QByteArray(), true), ack);
        frame.parseFrame(boardFrame(0xCD0E, 0xFF, hex("01 0E 74"), true), ack);
        frame.parseFrame(hex("7B 02 00 06 CD 0D 00 00 00 00"), ack);
        QCOMPARE(ack.state, 0);
    }

    void reportsGetTheirReply_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("card report") << boardFrame(0xCD0A, 0xFF, hex("01")) << hex("7B 02 00 07 CD 0A 00");
        // The corrupt report says 00, which as a card state would replace the 7 set by the test.
        // The status in the reply tells the board the outcome: 00 for taken, 01 for a bad CRC.
        QTest::newRow("corrupt card report")
            << boardFrame(0xCD0A, 0xFF, hex("00"), true) << hex("7B 02 00 07 CD 0A 01");
        QTest::newRow("heater report") << boardFrame(0xCD0E, 0xFF, hex("01 0E 74")) << hex("7B 02 00 07 CD 0E 00");
        QTest::newRow("upgrade report") << boardFrame(0xCD33, 0xFF) << hex("7B 02 00 07 CD 33 00");
        QTest::newRow("corrupt upgrade report") << boardFrame(0xCD33, 0xFF, {}, true) << hex("7B 02 00 07 CD 33 01");
    }
    void reportsGetTheirReply()
    {
        QFETCH(QByteArray, received);
        QFETCH(QByteArray, reply);
        ElecFrame frame;
        // A value no card report carries, so finding it unchanged proves that a corrupt report was
        // not stored.
        TestVarSingleton::getInstance()->cardState = 7;
        QSignalSpy spy(&frame, &ElecFrame::sendDataSig);
        QSignalSpy insert(&frame, &ElecFrame::sigInsertCard);
        Ack ack;
        frame.parseFrame(received, ack);
        // Further frames may follow the reply, so only the first one is checked, and it must not
        // wait for an answer itself.
        QVERIFY(spy.count() >= 1);
        QCOMPARE(spacedHex(spy.at(0).at(0).toByteArray()), spacedHex(reply));
        QCOMPARE(spy.at(0).at(1).toBool(), false);
        QCOMPARE(withCrc(reply).size(), 11);
        if (reply.endsWith('\x01'))
            QCOMPARE(TestVarSingleton::getInstance()->cardState.load(), 7);
        // Replies to heater and upgrade reports also end in 00, so the command is tested as well:
        // only an intact card report may signal an inserted card.
        QCOMPARE(insert.count(), received.mid(4, 2) == hex("CD 0A") && reply.endsWith('\0') ? 1 : 0);
    }

    // ---- answers ----

    void versionAnswer_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("texts"); // SN, HW, FW, fourth
        QTest::newRow("short texts") << hex("03 41 42 43 00 02 56 31") << QStringList{"ABC", "", "V1", ""};
        QTest::newRow("all four") << hex("02 53 4E 02 48 57 04 56 31 2E 32 02 50 57")
                                  << QStringList{"SN", "HW", "V1.2", "PW"};
        // A NUL cuts the text but not the step to the next one. 03 41 00 42 gives "A" and still
        // uses up three bytes, so the following 00 is read as the empty second text.
        QTest::newRow("NUL ends a text") << hex("03 41 00 42 00 03 56 32 00 00") << QStringList{"A", "", "V2", ""};
        // The third length says 9 with two bytes left. The text ends with the data, "V3", and the
        // fourth is empty.
        QTest::newRow("length past the end") << hex("01 41 00 09 56 33") << QStringList{"A", "", "V3", ""};
        QTest::newRow("empty") << QByteArray() << QStringList{"", "", "", ""};
    }
    void versionAnswer()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, texts);
        ElecFrame frame;
        frame.setInFlight(0xCD02, QByteArray());
        Ack ack;
        LogTail log("elec");
        frame.parseFrame(boardFrame(0xCD02, 0, data), ack);
        QCOMPARE(frame.mcuVersion(), texts[2]);
        // Missing texts do not spoil the answer: even the row without data settles the wait.
        QVERIFY(frame.m_ackFlag);
        const QStringList lines = log.lines();
        // The whole list is compared, so order and number of the lines count. The log order
        // differs from the order in the frame.
        QCOMPARE(lines, (QStringList{"elecHW:" + texts[1], "elecPW:" + texts[3], "m_mcuVersion:" + texts[2],
                                     "elecSN:" + texts[0]}));
    }

    void loginRequestQueuesALoginAndResendsTheLastFrame()
    {
        ElecFrame frame;
        QSignalSpy spy(&frame, &ElecFrame::sendDataSig);
        const QByteArray last = hex("7B 02 00 0A CD 0D FF 01 0E A6");
        // The frame is registered with its CRC, as the link writes it, while the copy sent again
        // later must come without those 4 bytes.
        frame.setInFlight(0xCD0D, withCrc(last));
        Ack ack;
        QElapsedTimer timer;
        timer.start();
        frame.parseFrame(boardFrame(0xCD01, 0xFF, hex("01")), ack);
        QVERIFY(timer.elapsed() < 100); // the parser does not wait for the login
        QCOMPARE(spy.count(), 1);
        const QByteArray login = spy.at(0).at(0).toByteArray();
        QCOMPARE(spacedHex(login.left(7)), QString("7B 02 00 0D CD 01 FF"));
        QCOMPARE(spy.at(0).at(1).toBool(), true);

        // The link writes the login; its answer makes the parser send the last frame again,
        // once, without CRC (the link adds the one CRC).
        frame.setInFlight(0xCD01, withCrc(login));
        frame.parseFrame(boardFrame(0xCD01, 0, hex("00")), ack);
        QCOMPARE(ack.state, 0);
        QVERIFY(frame.m_ackFlag);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spacedHex(spy.at(1).at(0).toByteArray()), spacedHex(last));
        QCOMPARE(spy.at(1).at(1).toBool(), false);
        // The board started over: it is asked where the card is, without waiting.
        QCOMPARE(spacedHex(spy.at(2).at(0).toByteArray()), QString("7B 02 00 07 CD 0B FF"));
        QCOMPARE(spy.at(2).at(1).toBool(), true);
        // The frame put aside and the card question belong to one restart. A second login answer
        // must not start the heater again.
        frame.parseFrame(boardFrame(0xCD01, 0, hex("00")), ack);
        QCOMPARE(spy.count(), 3);
    }

    void loginRequestBeforeAnyFrameResendsNothing()
    {
        ElecFrame frame;
        QSignalSpy spy(&frame, &ElecFrame::sendDataSig);
        Ack ack;
        frame.parseFrame(boardFrame(0xCD01, 0xFF, hex("01")), ack);
        // Nothing was in flight when the request came, so the login is queued and no older frame
        // is remembered.
        QCOMPARE(spy.count(), 1);
        frame.setInFlight(0xCD01, withCrc(spy.at(0).at(0).toByteArray()));
        frame.parseFrame(boardFrame(0xCD01, 0, hex("00")), ack);
        QCOMPARE(spy.count(), 2); // only the card-state question
        QCOMPARE(spacedHex(spy.at(1).at(0).toByteArray()), QString("7B 02 00 07 CD 0B FF"));
    }

    // The answer to the card-state question after the board started over is the card report
    // the board could not send: a card that went or came while it was off is signalled as by
    // a report; the boot screen's question (no restart) signals nothing. Answered or refused,
    // the restart's question is over: a later card-state answer (the boot screen's question)
    // is only the card state, whatever changed.
    void cardStateAfterRestart_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::addColumn<int>("before");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("inserts");
        QTest::addColumn<int>("pulls");
        QTest::addColumn<int>("ackState"); // 0: the link's wait ends, 1: the frame is written again
        QTest::newRow("card went") << true << 1 << boardFrame(0xCD0B, 0, hex("00")) << 0 << 0 << 1 << 0;
        // A `before` of 3 is a card that is in and already checked. Presence is what counts: 3 to
        // 0 is a pull, while 3 to 1 in the next row is no new card and signals nothing.
        QTest::newRow("checked card went") << true << 3 << boardFrame(0xCD0B, 0, hex("00")) << 0 << 0 << 1 << 0;
        QTest::newRow("checked card still in") << true << 3 << boardFrame(0xCD0B, 0, hex("01")) << 1 << 0 << 0 << 0;
        QTest::newRow("card came") << true << 0 << boardFrame(0xCD0B, 0, hex("01")) << 1 << 1 << 0 << 0;
        QTest::newRow("still no card") << true << 0 << boardFrame(0xCD0B, 0, hex("00")) << 0 << 0 << 0 << 0;
        QTest::newRow("corrupt answer") << true << 1 << boardFrame(0xCD0B, 0, hex("00"), true) << 1 << 0 << 0 << 1;
        // Status 3 keeps the card state but ends the link's wait. A refusal of a question with no
        // such owner leaves the wait open, as refusedOrCorruptAnswerTimesOut shows.
        QTest::newRow("refused") << true << 1 << boardFrame(0xCD0B, 3, hex("00")) << 1 << 0 << 0 << 0;
        QTest::newRow("boot screen's question") << false << 1 << boardFrame(0xCD0B, 0, hex("00")) << 0 << 0 << 0 << 0;
    }
    void cardStateAfterRestart()
    {
        QFETCH(bool, restart);
        QFETCH(int, before);
        QFETCH(QByteArray, answer);
        QFETCH(int, after);
        QFETCH(int, inserts);
        QFETCH(int, pulls);
        QFETCH(int, ackState);
        ElecFrame frame;
        TestVarSingleton::getInstance()->cardState = before;
        QSignalSpy sent(&frame, &ElecFrame::sendDataSig);
        QSignalSpy inserted(&frame, &ElecFrame::sigInsertCard);
        QSignalSpy pulled(&frame, &ElecFrame::sigPullCard);
        LogTail log("elec");
        quint32 ticket = 0;
        if (restart) {
            frame.askCardStateAfterRestart();
            QCOMPARE(sent.count(), 1);
            QCOMPARE(spacedHex(sent.at(0).at(0).toByteArray()), QString("7B 02 00 07 CD 0B FF"));
            QCOMPARE(sent.at(0).at(1).toBool(), true);
            ticket = sent.at(0).at(2).toUInt();
            // The ticket is how the parser and frameGivenUp recognise this question. 0 stands for
            // a frame without an owner, so a real question must not get it.
            QVERIFY(ticket != 0);
        }
        frame.setInFlight(0xCD0B, withCrc(hex("7B 02 00 07 CD 0B FF")), ticket);
        Ack ack;
        frame.parseFrame(answer, ack);
        QCOMPARE(ack.state, ackState);
        QCOMPARE(TestVarSingleton::getInstance()->cardState.load(), after);
        QTest::qWait(250); // a pull is signalled 100 ms after the answer
        QCOMPARE(inserted.count(), inserts);
        QCOMPARE(pulled.count(), pulls);
        // Byte 7 is the first data byte. Rows whose answer is not taken must carry a state
        // different from `after`, as the corrupt and refused ones do with 00 against 1; otherwise
        // this would count them as taken and look for a log line.
        const bool taken = after == quint8(answer.at(7)); // the answer was intact
        if (restart && taken)
            QVERIFY2(
                log.lines().contains(QString("card state after the board's restart:%1, was:%2").arg(after).arg(before)),
                qPrintable(log.lines().join('\n')));

        // Then the boot screen asks (a question of its own) and the card has changed: its answer
        // is the card state, no report.
        const int later = after == 0 ? 1 : 0;
        // Another ticket makes this a different question. The state is flipped on purpose: if the
        // restart's question were still open, the change would be signalled as an insert or a
        // pull.
        frame.setInFlight(0xCD0B, withCrc(hex("7B 02 00 07 CD 0B FF")), ticket + 1000);
        frame.parseFrame(boardFrame(0xCD0B, 0, QByteArray(1, char(later))), ack);
        QCOMPARE(TestVarSingleton::getInstance()->cardState.load(), later);
        QTest::qWait(250);
        QCOMPARE(inserted.count(), inserts);
        QCOMPARE(pulled.count(), pulls);
    }

    // A question the link gave up on is dropped by its owner: logged, the card state kept, and
    // the link's handling of a send failure (its power cycle) is not for it. An answer that
    // still comes is only the card state; no other frame is the owner's.
    void givenUpCardStateQuestion()
    {
        ElecFrame frame;
        TestVarSingleton::getInstance()->cardState = 1;
        QSignalSpy sent(&frame, &ElecFrame::sendDataSig);
        QSignalSpy pulled(&frame, &ElecFrame::sigPullCard);
        LogTail log("elec");
        frame.askCardStateAfterRestart();
        const quint32 ticket = sent.at(0).at(2).toUInt();
        frame.setInFlight(0xCD0B, withCrc(hex("7B 02 00 07 CD 0B FF")), ticket);
        // Neither 0 nor a neighbouring ticket may be claimed, because a true result takes the
        // frame out of the link's normal failure handling.
        QVERIFY(!frame.frameGivenUp(0));
        QVERIFY(!frame.frameGivenUp(ticket + 1));
        QVERIFY(frame.frameGivenUp(ticket));
        QVERIFY(!frame.frameGivenUp(ticket)); // once
        QCOMPARE(TestVarSingleton::getInstance()->cardState.load(), 1);
        QVERIFY2(log.lines().contains("card state after the board's restart not answered, dropped, card state kept:1"),
                 qPrintable(log.lines().join('\n')));
        Ack ack;
        // The old ticket is still in flight, and the card goes from 1 to 0. With the question
        // dropped, the state is stored without a pull signal.
        frame.parseFrame(boardFrame(0xCD0B, 0, hex("00")), ack);
        QCOMPARE(TestVarSingleton::getInstance()->cardState.load(), 0);
        QTest::qWait(250);
        QCOMPARE(pulled.count(), 0);
    }

    // The self-check command waits for the board's verdict: accepted (with the records already
    // queued then, which are not the run's), refused (not written again: a busy board) or none.
    void selfCheckCommandVerdict_data()
    {
        QTest::addColumn<QByteArray>("answer"); // empty: none
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("ackState");
        QTest::newRow("accepted") << boardFrame(0xCD03, 0) << int(ElecFrame::CmdAnswer::Accepted) << 0 << 0;
        QTest::newRow("busy") << boardFrame(0xCD03, 2) << int(ElecFrame::CmdAnswer::Refused) << 2 << 0;
        QTest::newRow("refused 254") << boardFrame(0xCD03, 254) << int(ElecFrame::CmdAnswer::Refused) << 254 << 0;
        QTest::newRow("corrupt refusal") << boardFrame(0xCD03, 2, QByteArray(), true)
                                         << int(ElecFrame::CmdAnswer::NoAnswer) << 0 << 1;
        QTest::newRow("corrupt answer") << boardFrame(0xCD03, 0, QByteArray(), true)
                                        << int(ElecFrame::CmdAnswer::NoAnswer) << 0 << 1;
        QTest::newRow("another command's answer")
            << boardFrame(0xCD0C, 0) << int(ElecFrame::CmdAnswer::NoAnswer) << 0 << 1;
        QTest::newRow("none") << QByteArray() << int(ElecFrame::CmdAnswer::NoAnswer) << 0 << 1;
    }
    void selfCheckCommandVerdict()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(int, ackState);
        ElecFrame frame;
        FakeLink link(frame);
        if (!answer.isEmpty())
            link.answers.insert(0xCD03, answer);
        // Records that were there before the command. An accepted answer must report these 3 as
        // queuedBefore, so that the caller can leave them out of the run; the other verdicts
        // report 0.
        for (int i = 0; i < 3; ++i)
            frame.setDataToQueue(SampleRawData());
        // A worker's wait, as the self-check thread's; the link's answers come on this thread.
        QFuture<ElecFrame::CmdAnswer> waiting =
            QtConcurrent::run([&frame] { return frame.elecHWSelfCheckCmdAndWait(1, 600); });
        // Waiting this way runs the event loop, which the link needs to receive the worker's frame
        // and to fire its answer timer. A plain waitForFinished would block both.
        QTRY_VERIFY_WITH_TIMEOUT(waiting.isFinished(), 5000);
        const ElecFrame::CmdAnswer got = waiting.result();
        QCOMPARE(int(got.kind), kind);
        QCOMPARE(got.status, status);
        QCOMPARE(got.queuedBefore, kind == ElecFrame::CmdAnswer::Accepted ? 3 : 0);
        // A refusal settles the link's wait just as an acceptance does. Corrupt, foreign and
        // absent answers leave it open.
        QCOMPARE(link.ack.state, ackState);
        QCOMPARE(link.sent.size(), 1);
        QCOMPARE(spacedHex(link.sent.at(0).frame), QString("7B 02 00 08 CD 03 FF 01"));
        // The verdict belongs to the wait that asked: a refusal after it gave up is the link's.
        Ack ack;
        frame.parseFrame(boardFrame(0xCD03, 2), ack);
        QCOMPARE(ack.state, 1);
    }

    // A verdict on a re-sent copy: how many copies the link had written, and whether the board
    // took the first one (its records came before the re-send) with the records queued before it.
    // Steps: 'r' a record from the board, 's' the link's re-send, then the verdict.
    void selfCheckVerdictOnACopy_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("status"); // of the verdict
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("firstCopyTaken");
        const int refused = int(ElecFrame::CmdAnswer::Refused);
        // Records alone prove nothing about a first copy that was itself refused: with one copy
        // written there is no earlier one that could be running.
        QTest::newRow("first copy refused while streaming") << "rrr" << 2 << refused << 1 << false;
        QTest::newRow("re-sent copy refused, the first one runs") << "rrrsrr" << 2 << refused << 2 << true;
        QTest::newRow("re-sent copy refused, no record") << "s" << 2 << refused << 2 << false;
        // Records read only after the re-send but before its refusal were on their way: the
        // board sent them before it got the re-sent copy, so it runs the first one.
        QTest::newRow("re-sent copy refused, records read after it") << "srrr" << 2 << refused << 2 << true;
        // With three copies the records cannot be put down to the first one, so firstCopyTaken
        // stays false.
        QTest::newRow("third copy refused, the second one runs") << "ssrrr" << 2 << refused << 3 << false;
        QTest::newRow("re-sent copy taken") << "rs" << 0 << int(ElecFrame::CmdAnswer::Accepted) << 2 << false;
    }
    void selfCheckVerdictOnACopy()
    {
        QFETCH(QString, steps);
        QFETCH(int, status);
        QFETCH(int, kind);
        QFETCH(int, copies);
        QFETCH(bool, firstCopyTaken);
        ElecFrame frame;
        FakeLink link(frame);
        frame.setDataToQueue(SampleRawData()); // queued before the command
        frame.setDataToQueue(SampleRawData());
        QFuture<ElecFrame::CmdAnswer> waiting =
            QtConcurrent::run([&frame] { return frame.elecHWSelfCheckCmdAndWait(1, 5000); });
        // The steps may start only when the command has been handed over and registered. No answer
        // is scripted in the link, because the test parses the verdict itself.
        QTRY_COMPARE_WITH_TIMEOUT(link.sent.size(), 1, 2000);
        Ack ack;
        quint16 index = 0;
        for (QChar step : steps) {
            if (step == 'r')
                frame.parseFrame(boardFrame(0xCD16, 0xFF, sampleRecord(index++)), ack);
            else
                frame.noteResent();
        }
        frame.parseFrame(boardFrame(0xCD03, quint8(status)), ack);
        QTRY_VERIFY_WITH_TIMEOUT(waiting.isFinished(), 2000);
        const ElecFrame::CmdAnswer got = waiting.result();
        QCOMPARE(int(got.kind), kind);
        QCOMPARE(got.copies, copies);
        QCOMPARE(got.firstCopyTaken, firstCopyTaken);
        if (kind == int(ElecFrame::CmdAnswer::Refused))
            QCOMPARE(got.queuedAtFirstCopy, 2);
        else
            QCOMPARE(got.queuedBefore, 2 + index);
        QCOMPARE(link.sent.size(), 1); // the copies are the link's
    }

    void loginRefusalIsNotARequest_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // The same data byte 01 makes a login request when the status is 0xFF. With status 0 it is
        // an answer that says no, and taking it for a request would queue a login after every
        // refusal.
        QTest::newRow("first data byte 1") << boardFrame(0xCD01, 0, hex("01"));
        QTest::newRow("status 2") << boardFrame(0xCD01, 2, hex("00"));
        QTest::newRow("bad crc") << boardFrame(0xCD01, 0, hex("00"), true);
    }
    void loginRefusalIsNotARequest()
    {
        QFETCH(QByteArray, answer);
        ElecFrame frame;
        FakeLink link(frame);
        link.answers.insert(0xCD01, answer);
        QVERIFY(!frame.loginCmd());
        QCOMPARE(link.sent.size(), 1); // no login queued by the parser
        QCOMPARE(link.ack.state, 1);
    }

    void chunkAnswers()
    {
        ElecFrame frame;
        QSignalSpy spy(&frame, &ElecFrame::sendDataSig);
        QSignalSpy progress(&frame, &ElecFrame::sigElecUpdating);
        // 1500 bytes make two chunks, 1024 and 476. The 2 is passed on in each chunk header, in
        // front of the chunk's index.
        frame.setUpdateImage(QByteArray(1500, 'i'), 2);
        Ack ack;
        // The board is ready: reply, then chunk 0.
        frame.parseFrame(boardFrame(0xCD31, 0xFF), ack);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spacedHex(spy.at(0).at(0).toByteArray()), QString("7B 02 00 07 CD 31 00"));
        QByteArray chunk = spy.at(1).at(0).toByteArray();
        // The length is 11 + 1024 = 1035 = 0x040B. Total 00 02 and index 00 00 follow the FF.
        QCOMPARE(spacedHex(chunk.left(11)), QString("7B 02 04 0B CD 32 FF 00 02 00 00"));
        QCOMPARE(chunk.size(), 11 + 1024);
        frame.setInFlight(0xCD32, withCrc(chunk));

        // An answer naming another chunk sends nothing and still settles the wait.
        frame.parseFrame(boardFrame(0xCD32, 0, hex("00 05")), ack);
        QCOMPARE(spy.count(), 2);
        QVERIFY(frame.m_ackFlag);
        frame.parseFrame(boardFrame(0xCD32, 0, hex("00 00")), ack);
        QCOMPARE(spy.count(), 3);
        chunk = spy.at(2).at(0).toByteArray();
        // The last chunk is sent short, not filled up: 11 + 476 = 487 = 0x01E7.
        QCOMPARE(spacedHex(chunk.left(11)), QString("7B 02 01 E7 CD 32 FF 00 02 00 01"));
        // A second answer to chunk 0 (a late one after a re-send) does not skip a chunk.
        frame.parseFrame(boardFrame(0xCD32, 0, hex("00 00")), ack);
        QCOMPARE(spy.count(), 3);
        frame.parseFrame(boardFrame(0xCD32, 0, hex("00 01")), ack);
        QCOMPARE(spy.count(), 3); // the image is used up
        // Progress has reached the number of chunks; the repeated answer to chunk 0 has not pushed
        // it beyond that.
        QCOMPARE(progress.last().at(0).toInt(), 2);
    }

    void mcuText_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<QString>("logged");
        // The length byte limits the text: 5 leaves out the final "!".
        QTest::newRow("hello") << boardFrame(0xCD40, 0xFF, hex("05 48 65 6C 6C 6F 21")) << "Hello";
        // Text is only logged, so a bad CRC does not suppress it, unlike the answers and reports
        // above.
        QTest::newRow("bad crc logged alike") << boardFrame(0xCD40, 0xFF, hex("02 4F 4B"), true) << "OK";
        // Control characters are written as escapes, so that one text from the board stays one
        // line of the log.
        QTest::newRow("controls escaped") << boardFrame(0xCD40, 0xFF, hex("06 61 0A 62 0D 1B 63")) << "a\\nb\\r\\x1bc";
        QTest::newRow("length past the end") << boardFrame(0xCD40, 0xFF, hex("09 41 42")) << "AB";
        // C3 A9 is a single character in UTF-8. The NUL ends the text although the length covers
        // two more bytes.
        QTest::newRow("utf-8 up to NUL") << boardFrame(0xCD40, 0xFF, hex("05 C3 A9 00 41 41"))
                                         << QString::fromUtf8("\xc3\xa9");
    }
    void mcuText()
    {
        QFETCH(QByteArray, received);
        QFETCH(QString, logged);
        ElecFrame frame;
        Ack ack;
        LogTail log("mcu");
        frame.parseFrame(received, ack);
        QCOMPARE(log.lines(), QStringList{logged});
    }
};

MV410_TEST_GUILESS_MAIN(TestElecFrame)
#include "tst_elecframe.moc"
