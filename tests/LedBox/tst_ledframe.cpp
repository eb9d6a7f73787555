// Frames, lamp codes, the parser and the firmware file of the status-lamp board, without a
// port: frames are fed to parseFrame and what the frame object hands to the link is captured
// from sendDataSig.
#include "ElecBox/SerialPortObj.h"
#include "ElecTestUtil.h"
#include "LedBox/LedFrame.h"
#include "LedBox/LedUart.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QThread>
#include <QtEndian>
#include <QtTest>

using namespace electest;

namespace {

// A frame as the lamp board sends it (independent CRC; a damaged one when `corrupt`).
QByteArray lampFrame(quint16 cmd, quint8 status, const QByteArray &data = QByteArray(), bool corrupt = false)
{
    QByteArray f;
    // The length counts the 7 leading bytes and the data but not the 4 CRC bytes: a frame without
    // data says 7 and is 11 bytes long.
    const int length = 7 + data.size();
    f.append(char(0x7B)).append(char(0x03));
    f.append(char(length >> 8)).append(char(length & 0xFF));
    f.append(char(cmd >> 8)).append(char(cmd & 0xFF));
    f.append(char(status));
    f.append(data);
    quint32 crc = boardCrc(f);
    // One flipped bit spoils the CRC while the frame keeps its shape and length, so a rejection
    // can come from the CRC check alone.
    if (corrupt)
        crc ^= 0x00000100u;
    f.append(char(crc >> 24)).append(char((crc >> 16) & 0xFF)).append(char((crc >> 8) & 0xFF)).append(char(crc & 0xFF));
    return f;
}

// Works on its own copy: sendDataSig carries frames without a CRC, and addCrc32 appends it in
// place.
QByteArray onWire(QByteArray frame)
{
    SerialPortObj::addCrc32(frame);
    return frame;
}

QString writeFile(const QString &name, const QByteArray &content)
{
    const QString path = Platform::path("/root/MV410/") + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write(content);
    return path;
}

} // namespace

Q_DECLARE_METATYPE(LedFrame::HorseLampStatus)

class TestLedFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { spdlog_init(); }
    void cleanupTestCase() { spdlog_deinit(); }

    void lampStateFrames_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("boot") << 1 << hex("7B 03 00 08 CD 03 FF 01 F9 9E 18 D0");
        // State 2 goes out as code 3 and state 3 as code 2, so the code byte cannot be copied from
        // the enum.
        QTest::newRow("ready sends busy's code") << 2 << hex("7B 03 00 08 CD 03 FF 03 45 84 30 09");
        QTest::newRow("busy sends ready's code") << 3 << hex("7B 03 00 08 CD 03 FF 02 99 E9 AA BE");
        QTest::newRow("fault") << 4 << hex("7B 03 00 08 CD 03 FF 04 59 06 CE 62");
        // Without a code byte the length falls from 8 to 7, but the frame is still sent.
        QTest::newRow("no state: no code") << 0 << hex("7B 03 00 07 CD 03 FF 77 DB 54 98");
        QTest::newRow("unknown: no code") << 9 << hex("7B 03 00 07 CD 03 FF 77 DB 54 98");
    }
    void lampStateFrames()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, wire);
        LedFrame frame;
        QSignalSpy spy(&frame, &LedFrame::sendDataSig);
        frame.setLedColor(LedFrame::HorseLampStatus(status));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spacedHex(onWire(spy.at(0).at(0).toByteArray())), spacedHex(wire));
        // The second argument is true for this command and false for the replies checked in
        // updateFramesAnswered.
        QCOMPARE(spy.at(0).at(1).toBool(), true);
        // The wire CRC agrees with the independent computation.
        QCOMPARE(boardCrc(wire.left(wire.size() - 4)),
                 quint32(qFromBigEndian<quint32>(wire.constData() + wire.size() - 4)));
    }

    void spareStatesAreCrossed()
    {
        QCOMPARE(LedFrame::lampCode(5), 6);
        QCOMPARE(LedFrame::lampCode(6), 5);
    }

    void versionQueryFrame()
    {
        LedFrame frame;
        QSignalSpy spy(&frame, &LedFrame::sendDataSig);
        // The frame is emitted before the wait begins, so the spy holds it although the call
        // fails.
        QVERIFY(!frame.verionCmd()); // no link: no answer within 2 s
        QCOMPARE(spacedHex(onWire(spy.at(0).at(0).toByteArray())), QString("7B 03 00 07 CD 02 FF A5 C2 95 44"));
    }

    void updateStartFrame()
    {
        LedFrame frame;
        QSignalSpy spy(&frame, &LedFrame::sendDataSig);
        // Returns true although nobody answers. The number follows high byte first, and its two
        // bytes raise the length from 7 to 9.
        QVERIFY(frame.ledUpdateStartCmd(0x0123));
        QCOMPARE(spacedHex(spy.at(0).at(0).toByteArray()), QString("7B 03 00 09 CD 10 FF 01 23"));
    }

    // Two calls from one thread within 10 ms: two frames, in call order, sent 10 ms later.
    void statesKeepCallOrder()
    {
        LedFrame frame;
        QSignalSpy spy(&frame, &LedFrame::sendDataSig);
        frame.setHorseLEDColor(LedFrame::LampReady);
        frame.setHorseLEDColor(LedFrame::LampFault);
        QCOMPARE(spy.size(), 0); // returns at once
        // QTRY_COMPARE runs the event loop while it waits; without that the delayed sending would
        // not happen.
        QTRY_COMPARE(spy.size(), 2);
        // Byte 7 is the lamp code: 3 for ready, 4 for fault. Had the later call replaced the
        // earlier one, a single frame would come.
        QCOMPARE(quint8(spy.at(0).at(0).toByteArray().at(7)), quint8(3));
        QCOMPARE(quint8(spy.at(1).at(0).toByteArray().at(7)), quint8(4));
    }

    // A call from a thread without an event loop: the frame is still built, on the frame
    // object's own thread.
    void stateFromAnotherThread()
    {
        LedFrame frame;
        QThread *builtOn = nullptr;
        QByteArray built;
        // The direct connection runs the lambda on the emitting thread, so currentThread tells
        // where the frame was built. A queued one would report the test's thread in either case.
        connect(
            &frame, &LedFrame::sendDataSig, this,
            [&](QByteArray f, bool, quint32) {
                builtOn = QThread::currentThread();
                built = f;
            },
            Qt::DirectConnection);
        // This thread runs the lambda and ends. A timer started in it would have no event loop to
        // fire it, so the work has to pass to the thread that owns the frame object.
        QThread *caller = QThread::create([&frame] { frame.setHorseLEDColor(LedFrame::LampBusy); });
        caller->start();
        QVERIFY(caller->wait(2000));
        delete caller;
        QTRY_VERIFY(!built.isEmpty());
        QCOMPARE(builtOn, QThread::currentThread());
        QCOMPARE(quint8(built.at(7)), quint8(2));
    }

    // Status 0 is an answer and sets the flag; 0xFF is a report of the board, which gives state 0
    // without the flag; 2 is a refusal and gives state 1. The command is not compared with one
    // sent before, so CD44 is accepted as well.
    void parseAnswers_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("ackState");
        QTest::addColumn<bool>("ackFlag");
        QTest::newRow("intact answer") << lampFrame(0xCD03, 0) << 0 << true;
        QTest::newRow("refusal") << lampFrame(0xCD03, 2) << 1 << false;
        QTest::newRow("bad CRC") << lampFrame(0xCD03, 0, QByteArray(), true) << 1 << false;
        QTest::newRow("board report ends the wait only") << lampFrame(0xCD03, 0xFF) << 0 << false;
        QTest::newRow("report of any command") << lampFrame(0xCD44, 0xFF, hex("01 02")) << 0 << false;
        QTest::newRow("answer of another command") << lampFrame(0xCD44, 0) << 0 << true;
        // 7 leading bytes and 4 CRC bytes make 11, so 10 cannot be a whole frame.
        QTest::newRow("10 bytes: too short") << lampFrame(0xCD03, 0).left(10) << 1 << false;
    }
    void parseAnswers()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, ackState);
        QFETCH(bool, ackFlag);
        LedFrame led;
        QSignalSpy spy(&led, &LedFrame::sendDataSig);
        Ack ack;
        // Starts from the opposite of the expected state, so a parser that leaves ack untouched
        // fails.
        ack.state = ackState == 1 ? 0 : 1;
        led.parseFrame(frame, ack);
        QCOMPARE(ack.state, ackState);
        QCOMPARE(led.ackFlag(), ackFlag);
        QCOMPARE(spy.size(), 0);
    }

    // The board's own update frames are answered with the verdict, without waiting.
    void updateFramesAnswered_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<bool>("ackFlag");
        QTest::newRow("CD10 intact") << lampFrame(0xCD10, 0xFF, hex("00 05")) << 0 << false;
        QTest::newRow("CD10 bad CRC") << lampFrame(0xCD10, 0xFF, hex("00 05"), true) << 1 << false;
        QTest::newRow("CD11 intact") << lampFrame(0xCD11, 0xFF) << 0 << false;
        QTest::newRow("CD11 bad CRC") << lampFrame(0xCD11, 0xFF, hex("07"), true) << 1 << false;
        QTest::newRow("CD11 refusal") << lampFrame(0xCD11, 3) << 1 << false;
        QTest::newRow("CD10 answer") << lampFrame(0xCD10, 0) << 0 << true;
    }
    void updateFramesAnswered()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, verdict);
        QFETCH(bool, ackFlag);
        LedFrame led;
        QSignalSpy spy(&led, &LedFrame::sendDataSig);
        Ack ack;
        led.parseFrame(frame, ack);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(1).toBool(), false);
        // Bytes 4 and 5 hold the command; CD and 10, for example, give 0xCD10. The casts to quint8
        // keep a signed char from spreading its sign over the upper bits.
        const quint16 cmd = quint16((quint8(frame.at(4)) << 8) | quint8(frame.at(5)));
        QCOMPARE(spacedHex(onWire(spy.at(0).at(0).toByteArray())), spacedHex(lampFrame(cmd, quint8(verdict))));
        QCOMPARE(led.ackFlag(), ackFlag);
        QCOMPARE(ack.state, verdict);
    }

    // updateFramesAnswered takes its expected reply from lampFrame, so the helper itself is held
    // to fixed bytes here.
    void updateReplyBytes()
    {
        QCOMPARE(spacedHex(lampFrame(0xCD10, 0)), QString("7B 03 00 07 CD 10 00 A2 4D 89 25"));
        QCOMPARE(spacedHex(lampFrame(0xCD10, 1)), QString("7B 03 00 07 CD 10 01 A3 95 25 A2"));
    }

    // The data is a row of texts, each behind a length byte, and the version is the third. In the
    // first row the lengths are 3, 2, 4 and 1, and the 4 bytes of the third give L1.0.
    void versionAnswer_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("version");
        QTest::newRow("four texts") << hex("03 53 4E 31 02 48 57 04 4C 31 2E 30 01 58") << "L1.0";
        QTest::newRow("NUL ends a text") << hex("00 00 05 56 32 00 41 42") << "V2";
        QTest::newRow("third missing") << hex("03 41 42 43 00") << "";
        QTest::newRow("UTF-8") << hex("00 00 04 C3 A9 2D 31") << QString::fromUtf8("\xC3\xA9-1");
    }
    void versionAnswer()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, version);
        LedFrame led;
        Ack ack;
        QCOMPARE(led.getLEDVersion(), QString());
        led.parseFrame(lampFrame(0xCD02, 0, data), ack);
        QCOMPARE(led.getLEDVersion(), version);
        QCOMPARE(ack.state, 0);
        QVERIFY(led.ackFlag());
    }

    // The CRC bytes are not data: a version answer whose texts run short does not read them.
    void versionDataExcludeCrc()
    {
        LedFrame led;
        Ack ack;
        // Two zero lengths use up the data, so the next byte in the frame is the first of the CRC,
        // which must not serve as the third length.
        led.parseFrame(lampFrame(0xCD02, 0, hex("00 00")), ack);
        QCOMPARE(led.getLEDVersion(), QString());
    }

    void corruptVersionKeepsText()
    {
        LedFrame led;
        Ack ack;
        led.parseFrame(lampFrame(0xCD02, 0, hex("00 00 02 56 31 00")), ack);
        // V2 arrives complete but with a bad CRC, so the text may be taken over only after the CRC
        // check, and V1 stays.
        led.parseFrame(lampFrame(0xCD02, 0, hex("00 00 02 56 32 00"), true), ack);
        QCOMPARE(led.getLEDVersion(), QString("V1"));
        QCOMPARE(ack.state, 1);
    }

    // Without an open port the queued states are dropped at the send tick: none waits 2 s
    // for an answer that cannot come, and the version is not asked for.
    void unopenedPortDropsFrames()
    {
        LogTail log("led");
        LedUart uart;
        uart.setPortName("/dev/ttyS7");
        QThread thread;
        uart.moveToThread(&thread);
        // uart already belongs to the thread, so startThread runs there and not on the test's
        // thread.
        connect(&thread, &QThread::started, &uart, &LedUart::startThread);
        thread.start();
        QTRY_VERIFY(log.contains("eriaPortInit can not open /dev/ttyS7 ==================== "));
        QElapsedTimer clock;
        clock.start();
        for (int status = 1; status <= 4; ++status)
            uart.ledFrame().setHorseLEDColor(LedFrame::HorseLampStatus(status));
        // Waiting 2 s for each of the four frames would take 8 s, so the 1 s limit tells dropping
        // from waiting.
        QTRY_COMPARE_WITH_TIMEOUT(log.count("port not open, frame dropped:"), 4, 1000);
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(log.contains("port not open, frame dropped:7b 03 00 08 cd 03 ff 04 "));
        QVERIFY(!log.contains("S:"));
        QCOMPARE(uart.ledFrame().getLEDVersion(), QString());
        uart.requestStop();
        thread.quit();
        // Both objects are locals, and a QThread must not be destroyed while it runs, so the test
        // waits for its end.
        QVERIFY(thread.wait(3000));
    }

    void emptyPortName()
    {
        LogTail log("led");
        // setPortName is left out, so the name is empty; a queued state is then dropped just as
        // with a port that fails to open.
        LedUart uart;
        QThread thread;
        uart.moveToThread(&thread);
        connect(&thread, &QThread::started, &uart, &LedUart::startThread);
        thread.start();
        QTRY_VERIFY(log.contains("seriaPortInit portName Empty"));
        uart.ledFrame().setHorseLEDColor(LedFrame::LampReady);
        QTRY_COMPARE(log.count("port not open, frame dropped:"), 1);
        uart.requestStop();
        thread.quit();
        QVERIFY(thread.wait(3000));
    }

    void fileCrc()
    {
        QByteArray abc("abc");
        // Appends the 4 CRC bytes to the array it is given: 3 bytes become 7.
        LedFrame::calcFileCrc(abc);
        QCOMPARE(spacedHex(abc), QString("61 62 63 E1 20 86 97"));
    }

    void updateFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("packs");
        QTest::addColumn<QString>("logLine");
        // The limit applies to the size with the CRC: 5116 + 4 = 5120 is refused, 5117 + 4 = 5121
        // is taken. Packs hold 1024 bytes, so 5121 needs 6, the last with a single byte, and 8188
        // + 4 = 8192 fills exactly 8.
        QTest::newRow("5116 bytes: 5120 with the CRC") << "lamp.bin" << 5116 << 0 << "fileSize <= 5*1024";
        QTest::newRow("5117 bytes") << "lamp.bin" << 5117 << 6 << "ledUpdateData crc size:5121";
        QTest::newRow("whole chunks") << "lamp.bin" << 8188 << 8 << "ledUpdateData size:8188";
        QTest::newRow("upper-case suffix") << "lamp.BIN" << 8000 << 0 << "Update filename error";
        QTest::newRow("empty name") << "" << 0 << 0 << "Update filename is Empty";
        QTest::newRow("missing file") << "missing.bin" << -1 << 0 << "Can not open ";
    }
    void updateFile()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(int, packs);
        QFETCH(QString, logLine);
        LogTail log("led");
        QString path;
        if (!name.isEmpty()) {
            path = Platform::path("/root/MV410/") + name;
            // An earlier run could have left the file; the row with size -1 needs it gone.
            QFile::remove(path);
            if (size >= 0) {
                QByteArray content(size, '\0');
                for (int i = 0; i < size; ++i)
                    content[i] = char(i * 13 + 7);
                QVERIFY(!writeFile(name, content).isEmpty());
            }
        }
        LedFrame led;
        QCOMPARE(led.setLedUpdateFile(path), packs);
        QCOMPARE(led.totalPack(), packs);
        QVERIFY2(log.contains(logLine), qPrintable(log.lines().join('\n')));
        // The stored data includes the 4 CRC bytes. A refused file has no packs, and its data is
        // not looked at.
        if (packs > 0)
            QCOMPARE(led.updateData().size(), size + 4);
    }
};

MV410_TEST_GUILESS_MAIN(TestLedFrame)
#include "tst_ledframe.moc"
