// The hub link's frame codec: CRC, frame building, header and CRC checks, scrambling and the
// announcement's address.

#include "Orbis/Thread/OrbisObj.h"
#include "OrbisLog.h"
#include "TestSandbox.h"

#include <QDateTime>
#include <QtTest>

// The tests pin the frame layout byte by byte: a tag in bytes 0 to 1, the time in 2 to 9, two
// counters in 10 to 13, the payload length in 14 to 15, then the scrambled payload and two CRC
// bytes. Numbers are stored high byte first. Most slots are driven by the rows of the _data slot
// of the same name.
class TestOrbisCodec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { spdlog_init(); }
    void cleanupTestCase() { spdlog_deinit(); }

    void crc_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("crc");
        // The usual check input for CRC-16/MODBUS. The empty row gives the start value, 0xFFFF.
        QTest::newRow("check value") << QByteArray("123456789") << 0x4B37;
        QTest::newRow("empty") << QByteArray() << 0xFFFF;
        // These are the payload bytes of the "status ready" frame below, with the same CRC, which
        // shows that the CRC is taken after scrambling.
        QTest::newRow("scrambled status") << QByteArray::fromHex("3f3d3c") << 0x4D51;
    }
    void crc()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, crc);
        QCOMPARE(int(OrbisObj::CRC16(data.constData(), static_cast<unsigned short>(data.size()))), crc);
    }

    // The frame after its time field, for payloads the analyser sends.
    void frame_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("tail");
        // Reads as counters 0001 and 0001, length 0003, scrambled payload 3f3d3c and CRC 4d51.
        QTest::newRow("status ready") << QByteArray::fromHex("020001") << QByteArray::fromHex("0001000100033f3d3c4d51");
        QTest::newRow("status busy") << QByteArray::fromHex("020002") << QByteArray::fromHex("0001000100033f3d3f4c11");
        QTest::newRow("status fault") << QByteArray::fromHex("020003") << QByteArray::fromHex("0001000100033f3d3e8cd0");
        QTest::newRow("record request reply")
            << QByteArray::fromHex("82000200") << QByteArray::fromHex("000100010004bf3d3f3d1d64");
        QTest::newRow("empty") << QByteArray() << QByteArray::fromHex("000100010000ffff");
    }
    void frame()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, tail);
        // packetCmd scrambles the buffer it is given. Calling data() on this copy detaches it, so
        // payload keeps the plain bytes for the comparisons.
        QByteArray buffer = payload;
        const QByteArray zero = OrbisObj::packetCmd(buffer.data(), buffer.size(), 1, 1, 0);
        // The 18 extra bytes are 16 of header and 2 of CRC, so a payload of 3 bytes makes a frame
        // of 21.
        QCOMPARE(zero.size(), payload.size() + 18);
        QCOMPARE(zero.left(10).toHex(), QByteArray("7e7a0000000000000000"));
        QCOMPARE(zero.mid(10).toHex(), tail.toHex());
        // The caller's buffer is left scrambled; scrambling again restores it.
        QCOMPARE(buffer, zero.mid(16, payload.size()));
        // Also needed for the second packetCmd call, which would otherwise scramble the bytes back
        // to plain text.
        OrbisObj::encryption(buffer.data(), buffer.size());
        QCOMPARE(buffer, payload);

        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        // Without a time argument the frame carries the current time in milliseconds, which must
        // lie between the clock readings on either side.
        const QByteArray now = OrbisObj::packetCmd(buffer.data(), buffer.size(), 1, 1);
        const qint64 stamped = qint64(qFromBigEndian<quint64>(now.constData() + 2));
        QVERIFY(stamped >= before && stamped <= QDateTime::currentMSecsSinceEpoch());
        QCOMPARE(now.mid(10), zero.mid(10));
    }

    void sendTimeAndCounters()
    {
        QByteArray payload("x");
        // The counters differ, so swapping them would show. The last 0001 checked below is the
        // payload length, not a counter.
        const QByteArray frame = OrbisObj::packetCmd(payload.data(), 1, 3, 2, 1700000000000ULL);
        QCOMPARE(frame.mid(2, 8).toHex(), QByteArray("0000018bcfe56800"));
        QCOMPARE(frame.mid(10, 6).toHex(), QByteArray("000300020001"));
    }

    void header_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("logged");
        // The last column lists the expected log lines, split at the bar; an empty one means that
        // nothing may be logged. A length of 1024 is the largest accepted here. In the "head" row
        // the tag 007a is logged as 7a, without leading zeros.
        QTest::newRow("1024") << QByteArray::fromHex("7e7a") << 1024 << true << "";
        QTest::newRow("1025") << QByteArray::fromHex("7e7a") << 1025 << false << "Tag:7e7a|PackLength:1025";
        QTest::newRow("head") << QByteArray::fromHex("007a") << 3 << false << "Tag:7a|PackLength:3";
    }
    void header()
    {
        QFETCH(QByteArray, head);
        QFETCH(int, length);
        QFETCH(bool, valid);
        QFETCH(QString, logged);
        // Two tag bytes and 12 zeros put the length at offset 14. For 1025 the two bytes appended
        // are 04 and 01.
        QByteArray frame = head + QByteArray(12, '\0');
        frame.append(char(length >> 8));
        frame.append(char(length & 0xFF));
        const QString before = orbisLog();
        int len = -1;
        QCOMPARE(OrbisObj::isCmdValid(frame.constData(), len), valid);
        // The length is handed back even when the header is refused; starting from -1 shows that
        // it was written.
        QCOMPARE(len, length);
        const QString added = orbisLog().mid(before.size());
        for (const QString &line : logged.split('|', Qt::SkipEmptyParts))
            QVERIFY2(added.contains("] " + line + "\n"), qPrintable(added));
        if (logged.isEmpty())
            QCOMPARE(added, QString());
    }

    void crcCheck_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("swap");
        QTest::addColumn<bool>("valid");
        QTest::newRow("as sent") << QByteArray::fromHex("020001") << false << true;
        QTest::newRow("bytes swapped") << QByteArray::fromHex("020001") << true << false;
        QTest::newRow("empty") << QByteArray() << false << true;
        // The CRC of an empty payload is ffff, so swapping its two bytes changes nothing and the
        // check still passes.
        QTest::newRow("empty swapped, equal bytes") << QByteArray() << true << true;
    }
    void crcCheck()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, swap);
        QFETCH(bool, valid);
        QByteArray frame = OrbisObj::packetCmd(payload.data(), payload.size(), 1, 1, 0);
        if (swap)
            std::swap(frame.data()[frame.size() - 2], frame.data()[frame.size() - 1]);
        // The check starts behind the header, and its length includes the two CRC bytes: 5 for a
        // payload of 3.
        QCOMPARE(OrbisObj::checkCRC16(frame.constData() + 16, payload.size() + 2), valid);
        if (!valid) {
            // The swapped bytes 51 4d are read as 0x514d, while the CRC worked out from the
            // payload stays 0x4d51.
            QVERIFY(orbisLog().contains("] recCRC:0x514d\n"));
            QVERIFY(orbisLog().contains("] calcCRC:0x4d51\n"));
        }
    }

    void address_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("ip");
        QTest::newRow("broadcast") << QByteArray::fromHex("0a0000ff") << "10.0.0.255";
        QTest::newRow("loopback") << QByteArray::fromHex("7f000001") << "127.0.0.1";
        // Bytes above 7f show that they are read as unsigned: c0 must give 192, not -64.
        QTest::newRow("high bytes") << QByteArray::fromHex("c0a8fefe") << "192.168.254.254";
    }
    void address()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, ip);
        QCOMPARE(OrbisObj::arrayToIp(reinterpret_cast<const unsigned char *>(bytes.constData())), ip);
    }
};

MV410_TEST_GUILESS_MAIN(TestOrbisCodec)
#include "tst_orbiscodec.moc"
