// Controller firmware upgrade against the board simulator: the staged image goes to the
// board chunk by chunk as its answers drive it, the board checks the image CRC, the staged
// files are wiped, the board is power-cycled and logged in again, a cloud package is
// reported installed.
#include "BoardSim.h"
#include "ElecTestUtil.h"
#include "LinkRunner.h"
#include "McuUpgradeUtil.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QJsonObject>
#include <QtTest>

#include <memory>

using namespace electest;
using namespace mcuupgrade;

namespace {

// Searches from the given entry onwards, that entry included, and returns -1 when nothing matches.
// A start of -1 from an earlier failed search is raised to 0, so searches can be chained and the
// order checked once at the end.
int findNote(const QList<QJsonObject> &log, const QString &text, int from = 0)
{
    for (int i = qMax(from, 0); i < log.size(); ++i) {
        if (log.at(i).value("note").toString().contains(text))
            return i;
    }
    return -1;
}

// Directions are seen from the board: rx on ttyS5 is what the link sent. Start index and result
// work as in findNote.
int findRx(const QList<QJsonObject> &log, const QString &cmd, int from = 0)
{
    for (int i = qMax(from, 0); i < log.size(); ++i) {
        if (log.at(i).value("port").toString() == "ttyS5" && log.at(i).value("dir").toString() == "rx" &&
            log.at(i).value("cmd").toString() == cmd)
            return i;
    }
    return -1;
}

// For a shortened log entry dataSize still tells the full chunk size, while visible holds fewer
// bytes.
struct Chunk
{
    int total = 0;
    int index = 0;
    int dataSize = 0;   // chunk bytes in the frame
    QByteArray visible; // the chunk bytes the frame log shows
};

// A logged frame 7B 02 LL LL CD 32 FF NN NN II II data... CRC, cut after 256 bytes
// ("... (N bytes)").
Chunk parseChunk(const QString &logged)
{
    Chunk c;
    QString text = logged;
    // Stays -1 when the entry is not shortened; the size is then that of the decoded bytes.
    int frameSize = -1;
    const int cut = text.indexOf(" ... (");
    if (cut >= 0) {
        // The marker " ... (" is 6 characters long, so the text after it starts with the number:
        // "1039 bytes)" gives 1039.
        frameSize = text.mid(cut + 6).section(' ', 0, 0).toInt();
        text = text.left(cut);
    }
    const QByteArray bytes = QByteArray::fromHex(text.toLatin1().replace(' ', ""));
    if (frameSize < 0)
        frameSize = bytes.size();
    c.total = (quint8(bytes.at(7)) << 8) | quint8(bytes.at(8));
    c.index = (quint8(bytes.at(9)) << 8) | quint8(bytes.at(10));
    // 11 header bytes and 4 CRC bytes surround the data: 1039 - 15 = 1024 for a full chunk.
    c.dataSize = frameSize - 15;
    // A shortened entry ends inside the data, so all after the header belongs to the chunk: 256 -
    // 11 = 245 bytes. A whole entry still has the frame CRC at its end, which is cut off.
    c.visible = cut >= 0 ? bytes.mid(11) : bytes.mid(11, bytes.size() - 15);
    return c;
}

QByteArray be32(quint32 v)
{
    QByteArray out;
    out.append(char(v >> 24)).append(char((v >> 16) & 0xFF)).append(char((v >> 8) & 0xFF)).append(char(v & 0xFF));
    return out;
}

} // namespace

class TestMcuUpgradeLink : public QObject
{
    Q_OBJECT

    BoardSim sim;
    // Declared after sim and therefore destroyed before it; the explicit resets keep the same
    // order, link first.
    std::unique_ptr<LinkRunner> link;

private slots:
    void initTestCase()
    {
        spdlog_init();
        ElecUart::setPauseScale(0.05);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
    }
    void cleanupTestCase()
    {
        link.reset();
        sim.stop();
        spdlog_deinit();
    }
    void init()
    {
        // The old link goes before the simulator is reset, so that it cannot talk to the fresh
        // board state.
        link.reset();
        QVERIFY(sim.ok("reset"));
        QVERIFY(sim.ok("bootdelay 50"));
    }
    void cleanup() { link.reset(); }

    void installs_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("fromCloud");
        QTest::addColumn<int>("packs");
        QTest::newRow("51200 bytes, cloud package") << 51200 << true << 51;
        QTest::newRow("51203 bytes, USB package") << 51203 << false << 51;
    }
    void installs()
    {
        QFETCH(int, size);
        QFETCH(bool, fromCloud);
        QFETCH(int, packs);
        const QByteArray image = stage(size, Digest::Match, fromCloud ? "MV410_fw.zip" : "", fromCloud);
        const QByteArray sent = image + be32(boardCrc(image));
        // The version the board is to report after the install; mcuVersion() is compared with it
        // below.
        QVERIFY(sim.ok("text fwnext V9.0.0-new"));
        LogTail log("elec");
        // Marks the log position before the link exists, so the entries read later belong to this
        // start alone.
        const int from = sim.logSize();

        link.reset(new LinkRunner("/dev/ttyS5"));
        QTRY_VERIFY_WITH_TIMEOUT(link->uart.isInitOver(), 90000);

        const QList<QJsonObject> entries = sim.frameLog(from);
        const int start = findRx(entries, "CD30");
        // Also fails when CD30 is missing: -1 is not greater than any search result. The loop
        // below can thus start at a valid index.
        QVERIFY2(start > findRx(entries, "CD01"), "the upgrade follows the first login");
        QList<Chunk> chunks;
        int lastChunk = -1;
        for (int i = start; i < entries.size(); ++i) {
            // Collects each chunk frame received, so a chunk sent twice would break both the count
            // and the index order.
            if (entries.at(i).value("dir").toString() == "rx" && entries.at(i).value("cmd").toString() == "CD32") {
                chunks.append(parseChunk(entries.at(i).value("hex").toString()));
                lastChunk = i;
            }
        }
        QCOMPARE(chunks.size(), packs);
        for (int i = 0; i < chunks.size(); ++i) {
            const Chunk &c = chunks.at(i);
            QCOMPARE(c.total, packs);
            QCOMPARE(c.index, i);
            // The last chunk takes what is left: 51204 - 50 * 1024 = 4 bytes, or 7 for the
            // 51203-byte image.
            QCOMPARE(c.dataSize, qMin(1024, sent.size() - i * 1024));
            // Compares just the bytes the log shows; the rest of a long chunk is covered by the
            // board's CRC below.
            QVERIFY2(sent.mid(i * 1024, c.visible.size()) == c.visible, qPrintable(QString::number(i)));
        }
        // The board's own check of the whole image and its CRC.
        const QString firmware = sim.say("firmware");
        // Eight upper-case digits with leading zeros, as the simulator prints it; a CRC with a
        // small first digit would not match otherwise.
        const QString crcText = QString("%1").arg(boardCrc(image), 8, 16, QChar('0')).toUpper();
        QVERIFY2(firmware.startsWith(QString("ok ok %1 bytes crc %2").arg(size).arg(crcText)), qPrintable(firmware));
        QCOMPARE(sim.say("errors").section(' ', 1, 1), QString("0"));

        // Wiped, power-cycled, logged in again; then the start-up goes on with the version.
        QCOMPARE(stagedFiles(), QStringList());
        // Each search starts at the result of the one before, which ties the power cycle, login
        // and version query to the time after the last chunk.
        const int off = findNote(entries, "power off", lastChunk);
        const int on = findNote(entries, "power on", off);
        const int login = findRx(entries, "CD01", on);
        const int version = findRx(entries, "CD02", login);
        QVERIFY2(off > lastChunk && on > off && login > on && version > login,
                 qPrintable(sim.receivedCommands(from).join(' ')));
        QCOMPARE(link->frame().mcuVersion(), QString("V9.0.0-new"));
        QVERIFY(log.contains("Upgrade mcu start"));
        QVERIFY(!log.contains("mcuLogin failed"));
        // The notice is still set once the start-up is over.
        QCOMPARE(link->uart.showText(), QString::fromUtf8("设备正在升级，请勿断电..."));

        // Status 3 stands for installed and has no error text; a USB package leaves no report.
        QCOMPARE(reports(), fromCloud ? QStringList{"MV410_fw.zip 3"} : QStringList());
        QVERIFY(!cloudFlag());
        QCOMPARE(zipNameKey(), QString());
    }

    // A rejected image: nothing goes to the board.
    void rejectedImageSendsNothing()
    {
        stage(51200, Digest::UpperCase, "MV410_fw.zip", true);
        LogTail log("elec");
        const int from = sim.logSize();
        link.reset(new LinkRunner("/dev/ttyS5"));
        QTRY_VERIFY_WITH_TIMEOUT(link->uart.isInitOver(), 60000);
        QVERIFY(log.contains("Mcu md5 error"));
        const QStringList received = sim.receivedCommands(from);
        QVERIFY2(!received.contains("CD30") && !received.contains("CD32"), qPrintable(received.join(' ')));
        // The version query shows that the start-up goes on after the refusal.
        QVERIFY(received.contains("CD02"));
        QCOMPARE(stagedFiles(), QStringList());
        QCOMPARE(reports(), QStringList{"MV410_fw.zip 4 Mcu md5 error"});
    }
};

MV410_TEST_GUILESS_MAIN(TestMcuUpgradeLink)
#include "tst_mcuupgradelink.moc"
