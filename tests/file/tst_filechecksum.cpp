/*
 * Runs the MD5 routines of MVFileInterface on files built in the sandbox's work folder and
 * compares return values, output arguments and log lines with what is expected. A slot ending in
 * _data supplies rows to the slot of the same name, and init() empties the work folder before each
 * row, so no files carry over. Reference digests come from the md5sum program or
 * QCryptographicHash, not from the routines under test. initTestCase() has to start logging first,
 * because several checks read the log files back.
 */
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "Util/file/MVFileInterface.h"
#include "log/log.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include "TestFiles.h"

using TestFiles::read;
using TestFiles::write;

// MD5 checks of upgrade folders and card-lot code files; digests checked against md5sum.
class TestFileChecksum : public QObject
{
    Q_OBJECT

private:
    static QString root() { return TestSandbox::current()->root(); }
    static QString work() { return root() + "/work"; }

    // Gives an empty string when the log can't be opened, so a contains() check on it fails as an
    // ordinary test failure.
    static QString log(const char *name)
    {
        QFile file(mv410log::currentLogFolder() + "/" + name + ".txt");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // md5sum's digest of a file, or of bytes given on its standard input.
    static QByteArray md5sum(const QString &file, const QByteArray &input = QByteArray())
    {
        QProcess process;
        // With no file argument md5sum reads its standard input, which is how an empty file name
        // selects the input bytes.
        if (!Platform::prepare(process, "md5sum", file.isEmpty() ? QStringList() : QStringList{file}))
            return QByteArray();
        process.start();
        process.write(input);
        // md5sum reads standard input up to its end. Without this close it would keep waiting and
        // the call below would run into its 10 second limit.
        process.closeWriteChannel();
        process.waitForFinished(10000);
        // md5sum prints the digest, blanks, then the name, so the part before the first blank is
        // the digest. With no output split() still yields one empty element, and the result is
        // empty.
        return process.readAllStandardOutput().split(' ').first();
    }

private slots:
    void initTestCase() { spdlog_init(); }
    void cleanupTestCase() { spdlog_deinit(); }
    void init()
    {
        QDir(work()).removeRecursively();
        QDir().mkpath(work());
    }

    void fileMd5()
    {
        // The three NUL bytes at the end make the digest differ from that of the text alone, so a
        // read that stops at a NUL would be noticed.
        write(work() + "/f", QByteArray("The quick brown fox") + QByteArray(3, '\0'));
        const QByteArray digest = MVFileInterface::getFileMd5(work() + "/f");
        QCOMPARE(digest.size(), 32);
        QCOMPARE(digest, md5sum(work() + "/f"));
        // A device path is mapped into the sandbox and reaches the same file as the full path
        // above.
        QCOMPARE(MVFileInterface::getFileMd5("/work/f"), digest);
        // A file that can't be opened gives an empty array, not the digest of empty content, and
        // the full path is logged.
        QCOMPARE(MVFileInterface::getFileMd5(work() + "/missing"), QByteArray());
        QVERIFY(log("main").contains("Can not open " + work() + "/missing"));
    }

    // An expected value of "keep" means that the argument must be left as the caller passed it.
    void allMd5_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("app");
        QTest::addColumn<QByteArray>("mcu");
        QTest::newRow("crlf lines") << QByteArray("MV410_MD5=aa11\r\nMV410_MCU_MD5=bb22\r\n") << QByteArray("aa11")
                                    << QByteArray("bb22");
        // Blanks at the ends of the value are trimmed, while the one inside "b b" stays.
        QTest::newRow("blanks around the value")
            << QByteArray("MV410_MD5=  aa11  \nMV410_MCU_MD5=b b\n") << QByteArray("aa11") << QByteArray("b b");
        // The key must be followed directly by the equals sign; with a blank between them the line
        // is ignored.
        QTest::newRow("blank before =") << QByteArray("MV410_MD5 =aa11\nMV410_MCU_MD5 = bb22\n") << QByteArray("keep")
                                        << QByteArray("keep");
        // The second line replaces "one", and its value "two=three" is cut at the next equals
        // sign, leaving "two".
        QTest::newRow("last wins, text after second = dropped")
            << QByteArray("MV410_MD5=one\nMV410_MD5=two=three\n") << QByteArray("two") << QByteArray("keep");
        QTest::newRow("key not at line start")
            << QByteArray(" MV410_MD5=aa\nxMV410_MCU_MD5=bb") << QByteArray("keep") << QByteArray("keep");
        // The explicit length is needed because the constructor would otherwise stop at the
        // embedded NUL and drop the second key from the data. The text has 13 + 1 + 17 = 31 bytes,
        // and the 32nd is the literal's own terminator.
        QTest::newRow("stops at NUL") << QByteArray("MV410_MD5=aa\n\0MV410_MCU_MD5=bb\n", 32) << QByteArray("aa")
                                      << QByteArray("keep");
    }
    void allMd5()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, app);
        QFETCH(QByteArray, mcu);
        // Preset so that an argument left alone can be told from one set to an empty value.
        QByteArray gotApp("keep");
        QByteArray gotMcu("keep");
        MVFileInterface::getAllMd5(content, gotApp, gotMcu);
        QCOMPARE(gotApp, app);
        QCOMPARE(gotMcu, mcu);
    }

    // In the template %1 becomes the application digest, %2 the firmware digest and %2U the latter
    // in upper case. An empty template means that no MD5 file is written, and an empty logLine
    // marks the row that must succeed.
    void upgradeMd5_data()
    {
        QTest::addColumn<QString>("md5Template");
        QTest::addColumn<bool>("withMcu");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<QString>("logLine");
        const QString good = "MV410_MD5=%1\r\nMV410_MCU_MD5=%2\r\n";
        QTest::newRow("matching") << good << true << true << QString();
        // Only the firmware digest is in upper case here, so the row fails on that half alone: the
        // comparison is case-sensitive and both halves must match.
        QTest::newRow("upper-case digest")
            << "MV410_MD5=%1\nMV410_MCU_MD5=%2U\n"
            << true << false << "calcMVMd5 == chkMvMd5 && calcMcuMd5 == chkMcuMd5 failed";
        QTest::newRow("blank before =") << "MV410_MD5 =%1\nMV410_MCU_MD5=%2\n"
                                        << true << false << "calcMVMd5 == chkMvMd5 && calcMcuMd5 == chkMcuMd5 failed";
        // The firmware digest is present but has no key in front of it, so it isn't picked up.
        QTest::newRow("firmware key missing")
            << "MV410_MD5=%1\n%2\n"
            << true << false << "calcMVMd5 == chkMvMd5 && calcMcuMd5 == chkMcuMd5 failed";
        QTest::newRow("no MD5 file") << QString() << true << false
                                     << "mvFileList.isEmpty() || mcuFileList.isEmpty() || md5FileList.isEmpty()";
        QTest::newRow("no firmware file")
            << good << false << false << "mvFileList.isEmpty() || mcuFileList.isEmpty() || md5FileList.isEmpty()";
    }
    void upgradeMd5()
    {
        QFETCH(QString, md5Template);
        QFETCH(bool, withMcu);
        QFETCH(bool, expected);
        QFETCH(QString, logLine);
        const QString d = work() + "/Hemvia_All_Upgrade_V3.0.07.00";
        write(d + "/MV410_APP", QByteArray("application image ") + QByteArray(1000, '\x7f'));
        if (withMcu)
            write(d + "/MV410_MCU_V2.BIN", QByteArray("firmware image ") + QByteArray(500, '\x01'));
        const QByteArray app = md5sum(d + "/MV410_APP");
        const QByteArray mcu = withMcu ? md5sum(d + "/MV410_MCU_V2.BIN") : QByteArray(32, '0');
        // Makes sure md5sum really ran; otherwise an empty digest would go into the MD5 file and
        // the rows would fail for a misleading reason.
        QCOMPARE(app.size(), 32);
        if (!md5Template.isEmpty()) {
            QString text = md5Template;
            // Must come before the plain %2 replacement, which would also match the start of "%2U"
            // and leave a lower-case digest followed by a stray U.
            text.replace("%2U", QString::fromLatin1(mcu.toUpper()));
            text.replace("%1", QString::fromLatin1(app)).replace("%2", QString::fromLatin1(mcu));
            write(d + "/MD5", text.toLatin1());
        }
        QCOMPARE(MVFileInterface::chkUpgradeMd5(d), expected);
        if (!logLine.isEmpty())
            QVERIFY(log("main").contains(logLine));
        else
            QVERIFY(log("main").contains("chkMvMd5:" + QString::fromLatin1(app)));
    }

    // An accepted file holds the code as hex text, a CR and the MD5 of that hex text, optionally
    // followed by CR LF. The rows with a wrong digest still expect "ABC" in the output, so a
    // caller has to go by the return value and not by whether the code is filled in.
    void qrCodeFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("logLine");
        const QByteArray hex = "414243";
        const QByteArray ofHex = QCryptographicHash::hash(hex, QCryptographicHash::Md5).toHex();
        const QByteArray ofBytes = QCryptographicHash::hash("ABC", QCryptographicHash::Md5).toHex();
        QTest::newRow("CR digest CR LF") << hex + '\r' + ofHex + "\r\n" << true << "ABC" << QString();
        QTest::newRow("CR digest") << hex + '\r' + ofHex << true << "ABC" << QString();
        QTest::newRow("digest of the decoded bytes") << hex + '\r' + ofBytes + "\r\n"
                                                     << false << "ABC"
                                                     << "md5Array != chkMd5";
        // CR ends the digest field, LF doesn't: with a lone LF after it the digest no longer
        // compares equal.
        QTest::newRow("LF without CR after digest") << hex + '\r' + ofHex + "\n"
                                                    << false << "ABC"
                                                    << "md5Array != chkMd5";
        QTest::newRow("upper-case digest") << hex + '\r' + ofHex.toUpper() + "\r\n"
                                           << false << "ABC"
                                           << "md5Array != chkMd5";
        // Without a CR there is no second field, so the check ends before any code is handed out.
        QTest::newRow("no CR at all") << hex + '\n' + ofHex + "\n" << false << QString() << "arrayList.size() < 2";
        // After the encoded text come a NUL and the byte ff. The code must end at the NUL; ff is
        // never valid in UTF-8 and would show up in the result if it were decoded too.
        const QByteArray utf8Hex = QByteArray("批号-7").toHex() + "00ff";
        QTest::newRow("UTF-8 up to NUL") << utf8Hex + '\r' +
                                                QCryptographicHash::hash(utf8Hex, QCryptographicHash::Md5).toHex() +
                                                "\r\n"
                                         << true << QString::fromUtf8("批号-7") << QString();
    }
    void qrCodeFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, expected);
        QFETCH(QString, code);
        QFETCH(QString, logLine);
        write(work() + "/code.dat", content);
        // md5sum agrees with the digest the accepted files carry.
        if (expected)
            QCOMPARE(content.split('\r').at(1), md5sum(QString(), content.split('\r').at(0)));
        QString got;
        QCOMPARE(MVFileInterface::chkQRCodeFile(work() + "/code.dat", got), expected);
        QCOMPARE(got, code);
        if (!logLine.isEmpty())
            QVERIFY(log("cloud").contains(logLine));
    }

    // Unlike a digest mismatch, a failed open leaves the caller's string as it was.
    void qrCodeFileMissing()
    {
        QString code = "untouched";
        QVERIFY(!MVFileInterface::chkQRCodeFile(work() + "/none.dat", code));
        QCOMPARE(code, QString("untouched"));
        QVERIFY(log("cloud").contains("chkFile.open failed " + work() + "/none.dat"));
    }

    // Files read whole from outside are bounded: a valid code line padded past 64 KiB is refused
    // unread, as is an MD5 file of that size; a file at the bound is still read.
    void outsideFilesAreBounded_data()
    {
        QTest::addColumn<int>("padding");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("small") << 0 << true;
        // The padding column is the total size the file is filled up to, so this row is exactly
        // 65536 bytes long.
        QTest::newRow("at the bound") << 64 * 1024 << true;
        QTest::newRow("80 KiB") << 80 * 1024 << false;
    }
    void outsideFilesAreBounded()
    {
        QFETCH(int, padding);
        QFETCH(bool, accepted);
        const QByteArray hex = QByteArray("CODE-1").toHex();
        // The CR after the digest puts the padding into a third field. Code and digest stay valid
        // at any length, so only the size can cause a refusal.
        QByteArray content = hex + '\r' + md5sum(QString(), hex) + '\r';
        // The unpadded content is 12 + 1 + 32 + 1 = 46 bytes. A target of 65536 adds 65490 bytes,
        // while a target of 0 would give -46, which qMax turns into no padding.
        content += QByteArray(qMax(0, padding - content.size()), 'x');
        write(work() + "/code.dat", content);
        QString code = "untouched";
        QCOMPARE(MVFileInterface::chkQRCodeFile(work() + "/code.dat", code), accepted);
        QCOMPARE(code, accepted ? QString("CODE-1") : QString("untouched"));
        QByteArray data;
        // The same file goes straight to the bounded reader, which must agree with the code check
        // and hand back no bytes at all on refusal.
        QCOMPARE(MVFileInterface::readSmallFile(work() + "/code.dat", MVFileInterface::kSmallFileLimit, data),
                 accepted);
        QCOMPARE(data.size(), accepted ? content.size() : 0);
    }
};

MV410_TEST_GUILESS_MAIN(TestFileChecksum)
#include "tst_filechecksum.moc"
