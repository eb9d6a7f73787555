// The cutter that turns the controller board's byte stream into frames, fed in chosen splits.
#include "ElecBox/FrameCutter.h"
#include "ElecTestUtil.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QtTest>

using namespace electest;

using Chunks = QList<QByteArray>;

Q_DECLARE_METATYPE(Chunks)

namespace {

// Stands for a short ordinary frame. The frames are rebuilt on each call, so a test that cuts or
// damages one cannot affect another.
QByteArray A()
{
    return boardFrame(0xCD0A, 0xFF, hex("01"));
}
// A long frame, so offsets 30 and 40 used below fall inside it. Its command is the one the tests
// hand to FrameCutter as third argument, which keeps it out of the dump.
QByteArray B()
{
    return boardFrame(0xCD16, 0xFF, sampleRecord(10000));
}
QByteArray C()
{
    return boardFrame(0xCD0E, 0xFF, hex("02 0E A6"));
}

// Splits `bytes` at the given offsets.
Chunks split(const QByteArray &bytes, const QList<int> &cuts)
{
    // The cuts are offsets from the start, not chunk sizes, and must ascend: {1, 3} yields one
    // byte, two bytes, then the rest.
    Chunks out;
    int from = 0;
    for (int cut : cuts) {
        out << bytes.mid(from, cut - from);
        from = cut;
    }
    out << bytes.mid(from);
    return out;
}

QByteArray withoutByte(QByteArray f, int at)
{
    return f.remove(at, 1);
}

} // namespace

// Each case feeds one cutter and checks what feed() appends to the list and, where it matters,
// what stays pending or is logged. A frame starts with 7B and the head byte given to the
// constructor, then a two-byte length, high byte first, that counts the bytes after those four.
class TestFrameCutter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { spdlog_init(); }
    void cleanupTestCase() { spdlog_deinit(); }

    void cutting_data()
    {
        QTest::addColumn<Chunks>("chunks");
        QTest::addColumn<Chunks>("frames");
        QTest::addColumn<int>("pending");

        QTest::newRow("one frame") << Chunks{A()} << Chunks{A()} << 0;
        // Neither 7B 7B nor 7B 03 is a head here, so a lone 7B must not start a frame.
        QTest::newRow("garbage before a frame") << Chunks{hex("00 11 7B 7B 03") + A()} << Chunks{A()} << 0;
        QTest::newRow("two frames in one write") << Chunks{A() + B()} << Chunks{A(), B()} << 0;
        QTest::newRow("split 1 | 2 | rest") << split(B(), {1, 3}) << Chunks{B()} << 0;
        QTest::newRow("byte by byte") << split(A(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) << Chunks{A()} << 0;
        QTest::newRow("last byte alone completes the frame") << split(A(), {A().size() - 1}) << Chunks{A()} << 0;
        QTest::newRow("last two bytes alone") << split(B(), {B().size() - 2}) << Chunks{B()} << 0;
        QTest::newRow("frame and the start of the next")
            << Chunks{A() + C().left(5), C().mid(5)} << Chunks{A(), C()} << 0;
        // The final 7B may be half of a head, so it has to survive until the next write brings 02.
        QTest::newRow("trailing 7B kept") << Chunks{hex("AA BB CC 7B"), A().mid(1)} << Chunks{A()} << 0;
        QTest::newRow("garbage without a head dropped") << Chunks{hex("AA BB CC DD"), A()} << Chunks{A()} << 0;
        // The length still claims the missing byte, so the declared end of B reaches into A. A
        // must come out all the same.
        QTest::newRow("lost byte mid-frame, then good frames")
            << Chunks{withoutByte(B(), 30), A(), C()} << Chunks{A(), C()} << 0;
        QTest::newRow("lost byte mid-frame, all in one write")
            << Chunks{withoutByte(B(), 30) + A() + C()} << Chunks{A(), C()} << 0;
        QTest::newRow("lost CRC byte") << Chunks{withoutByte(A(), A().size() - 1) + C()} << Chunks{C()} << 0;
        QTest::newRow("lost head byte of a frame") << Chunks{withoutByte(A(), 0) + C()} << Chunks{C()} << 0;
        // Lengths 5 here and 0x0801 = 2049 in the next row lie just outside the accepted range of
        // 6 to 2048.
        QTest::newRow("length below 6, then a frame") << Chunks{hex("7B 02 00 05 CD 0A FF") + C()} << Chunks{C()} << 0;
        QTest::newRow("length above 2048, then a frame")
            << Chunks{hex("7B 02 08 01 CD 0A FF") + C()} << Chunks{C()} << 0;
        // Length 0x0100 claims 260 bytes, which covers A, C and part of the filler. The 300 filler
        // bytes let that claim complete, after which both swallowed frames must still be found, in
        // order.
        QTest::newRow("long bogus length swallows, frames recovered")
            << Chunks{hex("7B 02 01 00 CD 00") + A() + C() + QByteArray(300, '\x11') + A()} << Chunks{A(), C(), A()}
            << 0;
        // Here the next head stands right after the declared end, and the damaged frame is passed
        // on, not dropped.
        QTest::newRow("damaged whole frame handed on") << Chunks{boardFrame(0xCD0A, 0xFF, hex("01"), true) + C()}
                                                       << Chunks{boardFrame(0xCD0A, 0xFF, hex("01"), true), C()} << 0;
        QTest::newRow("length 6: a 10-byte frame")
            << Chunks{hex("7B 02 00 06 CD 0C 00 01 02 03")} << Chunks{hex("7B 02 00 06 CD 0C 00 01 02 03")} << 0;
        const QByteArray longest = boardFrame(0xCD16, 0xFF, QByteArray(2041, '\x22'));
        QTest::newRow("length 2048 waits for 2052 bytes") << split(longest, {2051}) << Chunks{longest} << 0;
        QTest::newRow("incomplete frame waits") << Chunks{B().left(40)} << Chunks{} << 40;
        QTest::newRow("one or two bytes wait") << Chunks{hex("7B"), hex("02")} << Chunks{} << 2;
    }
    void cutting()
    {
        QFETCH(Chunks, chunks);
        QFETCH(Chunks, frames);
        QFETCH(int, pending);
        FrameCutter cutter(0x02, "elec", 0xCD16);
        Chunks out;
        // The output list is shared by all feeds, so it also shows the order of frames across
        // writes.
        for (const QByteArray &chunk : chunks)
            cutter.feed(chunk, out);
        QStringList got, want;
        for (const QByteArray &f : out)
            got << spacedHex(f);
        for (const QByteArray &f : frames)
            want << spacedHex(f);
        QCOMPARE(got, want);
        QCOMPARE(cutter.pending(), pending);
    }

    void sampleRecordsAreNotDumped()
    {
        FrameCutter cutter(0x02, "elec", 0xCD16);
        Chunks out;
        LogTail log("elec");
        cutter.feed(B() + A(), out);
        QCOMPARE(out.size(), 2);
        // Both frames come out, yet only A leaves a line, in lower case with a trailing space.
        const QStringList lines = log.lines().filter("R:");
        QCOMPARE(lines, QStringList{"R:" + spacedHex(A()).toLower() + " "});
    }

    // A babbling line: one read of 64 KiB holding nothing but heads with impossible lengths.
    // Each false head once re-logged the whole rest of the read and moved it to the front, so
    // such a read stalled the link for seconds and wrote gigabytes of log.
    void falseHeadsCostInProportion()
    {
        QByteArray junk;
        // Four bytes per head gives 16384 heads, each claiming 0xFFFF = 65535 bytes, and the junk
        // ends on a whole head just before A.
        while (junk.size() < 65536)
            junk += hex("7B 02 FF FF");
        FrameCutter cutter(0x02, "elec");
        Chunks out;
        LogTail log("elec");
        QElapsedTimer timer;
        timer.start();
        cutter.feed(junk + A(), out);
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString("%1 ms").arg(timer.elapsed())));
        QCOMPARE(out, Chunks{A()});
        QCOMPARE(cutter.pending(), 0);
        qint64 logged = 0;
        const QStringList lines = log.lines();
        for (const QString &line : lines)
            logged += line.size();
        // Every byte appears as two hexadecimal digits in at most two lines, plus the line texts.
        QVERIFY2(logged < 8 * qint64(junk.size()) + 64 * lines.size(), qPrintable(QString::number(logged)));
        // One line per false head is required, so the size limit above cannot be met by logging
        // nothing.
        QVERIFY(log.count("Frame len error:65535 rec dataArray:7b02ffff") >= 16384);
    }

    void statusLampHead()
    {
        // With 03 as head byte, A is skipped as garbage. The lamp frame's length 7 plus four gives
        // its 11 bytes.
        FrameCutter cutter(0x03, "led");
        Chunks out;
        const QByteArray lamp = hex("7B 03 00 07 CD 02 FF A5 C2 95 44");
        cutter.feed(A() + lamp, out);
        QCOMPARE(out, Chunks{lamp});
    }
};

MV410_TEST_GUILESS_MAIN(TestFrameCutter)
#include "tst_framecutter.moc"
