// Controller firmware upgrade without a board: loading the image with its CRC and cutting it
// into chunks, the digest check, the pending-image check with its cloud reports, and the
// images the upgrade rejects before it sends anything.
#include "ElecTestUtil.h"
#include "McuUpgradeUtil.h"
#include "TestSandbox.h"
#include "Util/file/UpgradeStaging.h"
#include "log/log.h"

#include <QSignalSpy>
#include <QtTest>

#include "TestFiles.h"

using namespace electest;
using namespace mcuupgrade;

namespace {

// The using-declaration makes elecUprade callable from the tests, so rejectedBeforeTransfer and
// nothingStaged can run the upgrade step directly on an object, with no link behind it.
class TestUart : public ElecUart
{
public:
    using ElecUart::elecUprade;
};

// toHex gives lower-case digits, the form the digest check accepts; pendingImage writes these
// values into the staged MD5 file.
QByteArray md5Of(const QString &path)
{
    return QCryptographicHash::hash(TestFiles::read(path), QCryptographicHash::Md5).toHex();
}

// Most significant byte first, whatever the host's byte order: 0x12345678 becomes 12 34 56 78.
// imageChunks expects the CRC in this order behind the image.
QByteArray be32(quint32 v)
{
    QByteArray out;
    out.append(char(v >> 24)).append(char((v >> 16) & 0xFF)).append(char((v >> 8) & 0xFF)).append(char(v & 0xFF));
    return out;
}

} // namespace

// QFETCH and addColumn need Digest known to the meta-type system. The macro specialises a Qt
// template, so it stands at global scope, outside the anonymous namespace, and ahead of the first
// use as a column type.
Q_DECLARE_METATYPE(mcuupgrade::Digest)

class TestMcuUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { spdlog_init(); }
    void cleanupTestCase() { spdlog_deinit(); }

    // The image and its CRC go out whole, in order, in chunks of 1024 bytes; the padding
    // of the CRC is not sent; the call after the last chunk signals the end.
    void imageChunks_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("packs");
        QTest::addColumn<int>("lastChunk");
        // 51200 is exactly 50 * 1024, so the four CRC bytes need a chunk of their own: 51204 bytes
        // make 51 chunks, the last of 4.
        QTest::newRow("51200: 50 chunks and the CRC") << 51200 << 51 << 4;
        // 52220 + 4 = 52224 = 51 * 1024: the last chunk is full and no empty one may follow it.
        QTest::newRow("size + 4 a multiple of 1024") << 52220 << 51 << 1024;
        // 51203 + 4 = 51207, which leaves 7 bytes after 50 full chunks: 3 of the image and the 4
        // of the CRC, with no filler between them.
        QTest::newRow("size not a multiple of 4") << 51203 << 51 << 7;
        // 200005 bytes are 195 full chunks (199680) and 325 more. With 196 chunks the low bytes of
        // count and index also pass 0x7F.
        QTest::newRow("larger") << 200001 << 196 << 325;
    }
    void imageChunks()
    {
        QFETCH(int, size);
        QFETCH(int, packs);
        QFETCH(int, lastChunk);
        const QByteArray image = stage(size, Digest::Match);
        ElecFrame frame;
        LogTail log("elec");
        QCOMPARE(frame.setElecUpdateFile(Platform::path(ElecUart::mcuImagePath())), packs);
        QCOMPARE(frame.totalPack(), packs);
        QVERIFY(log.contains(QString("elecUpdateData size = %1").arg(size)));
        QVERIFY(log.contains(QString("elecUpdateData crc32 file size = %1").arg(size + 4)));
        // Computed by the test helper from the image bytes alone, then used twice: against the
        // logged value here and against the last four bytes sent below.
        const quint32 crc = boardCrc(image);
        QVERIFY(log.contains(QString("mcu upgrade file crc32:%1").arg(crc, 0, 16)));

        // The spies are attached after the load, so they count what the chunk calls emit.
        QSignalSpy sent(&frame, &ElecFrame::sendDataSig);
        QSignalSpy progress(&frame, &ElecFrame::sigElecUpdating);
        QByteArray joined;
        // The loop runs one past the last index on purpose: that extra call finds no data, sends
        // no frame, but still emits progress. Hence packs frames against packs + 1 progress
        // signals below.
        for (int index = 0; index <= packs; ++index)
            frame.elecUpdateTranCmd(index);
        QCOMPARE(sent.size(), packs);
        for (int index = 0; index < packs; ++index) {
            const QByteArray f = sent.at(index).at(0).toByteArray();
            QVERIFY(sent.at(index).at(1).toBool()); // each chunk waits for its answer
            // Bytes 2 and 3 carry the size of the frame as it is signalled: a full chunk has 11
            // header bytes + 1024 = 1035, so 04 0B.
            QCOMPARE(spacedHex(f.left(7)), spacedHex(hex("7B 02") + QByteArray(1, char((f.size()) >> 8)) +
                                                     QByteArray(1, char(f.size() & 0xFF)) + hex("CD 32 FF")));
            // Count and index are big-endian. The quint8 casts matter where char is signed: a low
            // byte of 0xC4 (196 chunks) would otherwise be sign-extended and spoil the OR.
            QCOMPARE(quint16((quint8(f.at(7)) << 8) | quint8(f.at(8))), quint16(packs));
            QCOMPARE(quint16((quint8(f.at(9)) << 8) | quint8(f.at(10))), quint16(index));
            QCOMPARE(f.size() - 11, index == packs - 1 ? lastChunk : 1024);
            joined.append(f.mid(11));
        }
        QCOMPARE(joined.size(), size + 4);
        QVERIFY(joined == image + be32(crc));
        QCOMPARE(progress.size(), packs + 1);
        QCOMPARE(progress.last().at(0).toInt(), packs);
        QVERIFY(log.contains("elecUpdateData is Empty"));
    }

    void imageRejected_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("logLine");
        // One byte below the 51200 that imageChunks loads, which pins the limit as inclusive.
        QTest::newRow("one byte short") << "/root/MV410/Upgrade/MV410_MCU.bin" << 51199 << "Bin file size too small";
        QTest::newRow("empty file") << "/root/MV410/Upgrade/MV410_MCU.bin" << 0 << "Bin file size too small";
        // The extension is compared with its case, so .BIN is refused although its content would
        // load.
        QTest::newRow("not .bin") << "/root/MV410/Upgrade/MV410_MCU.BIN" << 51200 << "Update filename error";
        QTest::newRow("no name") << "" << 51200 << "Update filename is Empty";
        QTest::newRow("missing") << "/root/MV410/Upgrade/none.bin" << 51200 << "Can not open ";
    }
    void imageRejected()
    {
        QFETCH(QString, path);
        QFETCH(int, size);
        QFETCH(QString, logLine);
        stage(size, Digest::Match);
        // The image is staged under its .bin name; the copy makes the .BIN path exist too, so the
        // name is the sole reason left for the refusal.
        if (path.endsWith(".BIN"))
            QFile::copy(Platform::path(ElecUart::mcuImagePath()), Platform::path(path));
        ElecFrame frame;
        // Loads two chunks first. Without them totalPack() would be 0 from the start and the check
        // below would prove nothing about clearing.
        frame.setUpdateImage(QByteArray(2048, 'x'), 2); // a previous image is not kept
        LogTail log("elec");
        // The empty name is passed as it is, not through Platform::path, so that the frame really
        // gets an empty string.
        QCOMPARE(frame.setElecUpdateFile(path.isEmpty() ? path : Platform::path(path)), 0);
        QCOMPARE(frame.totalPack(), 0);
        QVERIFY2(log.contains(logLine), qPrintable(log.lines().join('\n')));
        QSignalSpy sent(&frame, &ElecFrame::sendDataSig);
        // Asking for chunk 0 after the refusal must send nothing; a leftover of the 2048 bytes
        // would show up here.
        frame.elecUpdateTranCmd(0);
        QCOMPARE(sent.size(), 0);
    }

    void digestCheck_data()
    {
        QTest::addColumn<Digest>("digest");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("lower-case match") << Digest::Match << true << "chkMcuMd5:";
        // The digest is right but for its case: the comparison is case-sensitive.
        QTest::newRow("upper case") << Digest::UpperCase << false << "chkMcuMd5:";
        QTest::newRow("other digest") << Digest::Wrong << false << "chkMcuMd5:";
        QTest::newRow("no firmware key") << Digest::NoKey << false << "chkMcuMd5:";
        QTest::newRow("no MD5 file") << Digest::NoFile << false << "md5File.open failed";
        // A missing application key fails the check just as a missing firmware key does, although
        // this test concerns the firmware image.
        QTest::newRow("no application key") << Digest::NoAppKey << false << "chkMcuMd5:";
    }
    void digestCheck()
    {
        QFETCH(Digest, digest);
        QFETCH(bool, ok);
        QFETCH(QString, logLine);
        const QByteArray image = stage(51200, digest);
        ElecUart uart;
        LogTail log("elec");
        QCOMPARE(uart.chkMcuMd5(), ok);
        QVERIFY(log.contains(logLine));
        // The digest of the image is logged for matches and mismatches alike; the row whose MD5
        // file cannot be opened is left out of this check.
        if (digest != Digest::NoFile)
            QVERIFY(log.contains("calcMcuMd5:" + QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex()));
    }

    // An image of no size with no firmware key: empty digests are no match.
    void emptyDigestsDoNotMatch()
    {
        // With both sides empty a plain comparison would call them equal, so this keeps the empty
        // case a failure.
        stage(-1, Digest::NoKey);
        ElecUart uart;
        QVERIFY(!uart.chkMcuMd5());
    }

    void pendingImage_data()
    {
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("fromCloud");
        QTest::addColumn<QString>("zipName");
        QTest::addColumn<bool>("pending");
        // A report reads "zip name, status, error text" separated by blanks; an empty string means
        // that nothing may be reported.
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("filesKept");
        QTest::addColumn<QString>("application"); // what the start script made of it, see below
        QTest::newRow("usb, no image") << false << false << "" << false << "" << true << "marked";
        // A missing image is reported with status 6 and leaves the staged files alone, while the
        // bad zip name below gets status 4 and wipes them.
        QTest::newRow("cloud, no image") << false << true << "MV410_2.1.zip" << false
                                         << "MV410_2.1.zip 6 Mcu upgrade file is not exist" << true << "marked";
        QTest::newRow("cloud, name without .zip")
            << true << true << "MV410_2.1.ZIP" << false << "MV410_2.1.ZIP 4 Zip name error" << false << "marked";
        QTest::newRow("cloud") << true << true << "MV410_2.1.zip" << true << "" << true << "marked";
        QTest::newRow("usb") << true << false << "" << true << "" << true << "marked";
        // The firmware only for the application it came with, installed whole.
        QTest::newRow("usb, application kept") << true << false << "" << false << "" << true << "kept";
        // A withheld firmware is neither reported nor wiped, even for a cloud package: the staging
        // and the cloud flag stay.
        QTest::newRow("cloud, application kept") << true << true << "MV410_2.1.zip" << false << "" << true << "kept";
        QTest::newRow("mark of another package") << true << false << "" << false << "" << true << "other mark";
        QTest::newRow("no mark, the installed program") << true << false << "" << true << "" << true << "installed";
        QTest::newRow("no mark, another program") << true << false << "" << false << "" << true << "unmarked";
    }
    void pendingImage()
    {
        QFETCH(bool, image);
        QFETCH(bool, fromCloud);
        QFETCH(QString, zipName);
        QFETCH(bool, pending);
        QFETCH(QString, report);
        QFETCH(bool, filesKept);
        QFETCH(QString, application);
        // marked: the start script's mark; kept: the staged application is still there;
        // installed / unmarked: no mark (an earlier start script) and the installed program has
        // the package's digest / another one.
        stage(image ? 51200 : -1, Digest::Match, zipName, fromCloud, application == "marked");
        if (application == "kept")
            TestFiles::write(stagedDir() + "MV410", "staged program");
        // The mark exists but holds a digest of 32 times 'f', which does not match the package.
        if (application == "other mark")
            TestFiles::write(stagedDir() + "Installed", "MV410_MD5=" + QByteArray(32, 'f') + "\n");
        // Written for each row, so that "unmarked" fails because the installed program has another
        // digest and not because there is no program.
        TestFiles::write(Platform::path("/root/MV410/MV410"), "installed program");
        // Rewrites the MD5 file with the digest of the installed program. The firmware digest has
        // to be written again too, since the write replaces the file, and it is taken from the
        // staged image, hence the image condition.
        if (application == "installed" && image)
            TestFiles::write(stagedDir() + "MD5",
                             "MV410_MD5=" + md5Of(Platform::path("/root/MV410/MV410")) +
                                 "\nMV410_MCU_MD5=" + md5Of(Platform::path(ElecUart::mcuImagePath())) + "\n");
        // Taken after the row's files are in place and before the check runs, so a difference
        // later is the work of isUpgradeMcu.
        const QStringList before = stagedFiles();
        ElecUart uart;
        LogTail log("elec");
        LogTail cloud("cloud");
        QCOMPARE(uart.isUpgradeMcu(), pending);
        // Three conditions single out the withheld rows: with no image there is nothing to
        // withhold, and the bad zip name is refused for a reason that is reported.
        QCOMPARE(log.contains("application of the staged upgrade not installed, firmware not sent"),
                 image && !pending && report.isEmpty());
        QCOMPARE(UpgradeStaging::upgradeKept(), application == "kept");
        QVERIFY(log.contains(QString("isUpgradeOk:%1").arg(fromCloud ? 1 : 0)));
        QVERIFY(log.contains("mcuName:/root/MV410/Upgrade/MV410_MCU.bin"));
        if (!image)
            QVERIFY(log.contains("/root/MV410/Upgrade/MV410_MCU.bin not exists"));
        else
            QVERIFY(log.contains(fromCloud ? "Cloud upgrade" : "Udisk upgrade"));
        QCOMPARE(reports(), report.isEmpty() ? QStringList() : QStringList{report});
        QCOMPARE(stagedFiles(), filesKept ? before : QStringList());
        if (!report.isEmpty()) {
            // Reported once: the keys are reset, and the link's later call reports nothing.
            QVERIFY(cloud.contains(QString("setUpgradeStatus zipName:%1 status:%2 errInfo:%3")
                                       .arg(zipName, report.section(' ', 1, 1), report.section(' ', 2))));
            QVERIFY(log.contains("errInfo:" + report.section(' ', 2)));
            QVERIFY(!cloudFlag());
            QCOMPARE(zipNameKey(), QString());
            QVERIFY(!uart.isUpgradeMcu());
            QCOMPARE(reports().size(), 1);
        } else {
            // Without a report the flag must stay as staged, so that a later step can still report
            // the cloud package.
            QCOMPARE(cloudFlag(), fromCloud);
        }
    }

    // Images the upgrade refuses: nothing goes to the board, the staged files are wiped and
    // a cloud package is reported failed (never installed).
    void rejectedBeforeTransfer_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<Digest>("digest");
        QTest::addColumn<bool>("fromCloud");
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<QString>("report");
        QTest::newRow("upper-case digest, cloud") << 51200 << Digest::UpperCase << true << "Mcu md5 error"
                                                  << "fw.zip 4 Mcu md5 error";
        QTest::newRow("no MD5 file, cloud") << 51200 << Digest::NoFile << true << "Mcu md5 error"
                                            << "fw.zip 4 Mcu md5 error";
        QTest::newRow("no firmware digest, cloud") << 51200 << Digest::NoKey << true << "Mcu md5 error"
                                                   << "fw.zip 4 Mcu md5 error";
        QTest::newRow("upper-case digest, usb") << 51200 << Digest::UpperCase << false << "Mcu md5 error"
                                                << "";
        // The digest matches here, so the refusal comes from the size limit when the image is
        // loaded. The log names the exact cause, the cloud report the general one.
        QTest::newRow("too short, cloud") << 51199 << Digest::Match << true << "Bin file size too small"
                                          << "fw.zip 4 Mcu upgrade file error";
        // A USB package has no cloud side to tell: the same failure is logged and wiped but not
        // reported.
        QTest::newRow("too short, usb") << 1000 << Digest::Match << false << "Mcu upgrade file error"
                                        << "";
    }
    void rejectedBeforeTransfer()
    {
        QFETCH(int, size);
        QFETCH(Digest, digest);
        QFETCH(bool, fromCloud);
        QFETCH(QString, logLine);
        QFETCH(QString, report);
        stage(size, digest, fromCloud ? "fw.zip" : "", fromCloud);
        TestUart uart;
        // Watches the frame object inside the uart, and from before the step, so even a start
        // frame would be counted.
        QSignalSpy sent(&uart.elecFrame(), &ElecFrame::sendDataSig);
        LogTail log("elec");
        uart.elecUprade();
        QVERIFY2(log.contains(logLine), qPrintable(log.lines().join('\n')));
        QVERIFY(!log.contains("Upgrade mcu start"));
        QCOMPARE(sent.size(), 0);
        // The refusal comes before any text is put up for the user.
        QCOMPARE(uart.showText(), QString());
        QCOMPARE(stagedFiles(), QStringList());
        QCOMPARE(reports(), report.isEmpty() ? QStringList() : QStringList{report});
        QVERIFY(!cloudFlag());
    }

    void nothingStaged()
    {
        // Neither image nor MD5 file: the step ends at the pending check, without a frame or a
        // report.
        stage(-1, Digest::NoFile);
        TestUart uart;
        QSignalSpy sent(&uart.elecFrame(), &ElecFrame::sendDataSig);
        LogTail log("elec");
        uart.elecUprade();
        QVERIFY(log.contains("isUpgradeMcu false"));
        QCOMPARE(sent.size(), 0);
        QCOMPARE(reports(), QStringList());
    }
};

// The .moc include after this line is needed because a Q_OBJECT class is defined in a source file;
// its meta-object code would otherwise be missing.
MV410_TEST_GUILESS_MAIN(TestMcuUpgrade)
#include "tst_mcuupgrade.moc"
