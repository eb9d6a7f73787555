/*
 * Checks the import of card-lot codes from a USB stick by building zip archives in a sandbox,
 * running the installer thread to its end and looking at what it leaves behind. The helpers turn a
 * code into a .dat text with its digest, pack it onto the stick and collect the installer's
 * signals; the results are then compared with the database rows, the log and the file trees. The
 * stick is new for each test, but the database is shared, so order matters: the first successful
 * import stores the rows that the later tests replace or expect to find unchanged.
 */
#include "Database/DbTable.h"
#include "Database/QRCodeTable.h"
#include "LogLines.h"
#include "Platform/Platform.h"
#include "SingletonThreads/Copy/InstallCodeThread.h"
#include "TestSandbox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {

// Lot 1071BG0612: made 2023-07-06, 12 months; eleven groups; code date as given.
QString cardCode(const QString &codeDate)
{
    // The last eight digits are the code date. Varying just these gives an older or newer code for
    // the same lot.
    return "1071BG0612025012112501110000100000025012112501110000100000112501025012112501" + codeDate;
}
const char *const kSecondLot = "1011BG061202501211250120230901"; // PT lot 1011BG0612

QString root()
{
    return TestSandbox::current()->root();
}
QString stick()
{
    return root() + "/mnt/usb/sda1";
}
QString scratch()
{
    return root() + "/var/scratch";
}

// The .dat content: the code in hexadecimal, CR, the MD5 of that hexadecimal text, CR.
QByteArray datFile(const QString &code, bool crlf = false, bool badDigest = false)
{
    // The digest is taken over the lower-case hexadecimal text, not over the code itself: for a
    // code "10" it is the MD5 of "3130".
    const QByteArray hex = code.toUtf8().toHex();
    QByteArray md5 = QCryptographicHash::hash(hex, QCryptographicHash::Md5).toHex();
    // Changes one digit to another valid hexadecimal digit, so the digest keeps its length and
    // form and is merely wrong.
    if (badDigest)
        md5[0] = md5[0] == 'a' ? 'b' : 'a';
    const QByteArray end = crlf ? "\r\n" : "\r";
    return hex + end + md5 + end;
}

// Packs one file named `entry` with `content` into stick/<archive> with the zip tool.
bool makeArchive(const QString &archive, const QString &entry, const QByteArray &content)
{
    QDir(scratch()).removeRecursively();
    QDir().mkpath(scratch());
    QFile file(scratch() + '/' + entry);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    QProcess zip;
    zip.setWorkingDirectory(scratch());
    // The working directory makes zip store the bare entry name without a folder. The arguments go
    // as a list with no shell between, so names with blanks or a tab arrive unchanged.
    zip.start("zip", {"-q", "-X", stick() + '/' + archive, entry});
    return zip.waitForFinished(20000) && zip.exitCode() == 0;
}

// Only puts the archive on the stick; runImport() does the installing.
bool installArchive(const QString &base, const QString &code)
{
    return makeArchive(base + ".zip", base + ".dat", datFile(code));
}

QStringList rows()
{
    QProcess p;
    // Each row comes back as one line joined by |. For lot 1071BG0612 with code date 20230901 the
    // two dates read 2023-09-01, the code date, and 2024-07-06, which is 12 months after the day
    // it was made.
    p.start("sqlite3",
            {Platform::path("/root/MV410/Database/MV410.db"),
             "SELECT cardLot, qrCode, uVersion, produdctionDate, effectivenDate FROM QRCodeTable ORDER BY id"});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return {"<sqlite3 failed>"};
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QStringList treeOf(const QString &folder)
{
    QStringList out;
    // Hidden and system entries count as well, so a stray file of that kind is noticed. The paths
    // are relative to the folder, and sorted because the iterator promises no order.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(it.next().mid(folder.size()));
    out.sort();
    return out;
}

// What one import signalled. A message has type 0 for success and 1 for a refusal. The range
// counts the archives and the importing steps count the lots: three archives of one lot give
// ranges {3} and importing {1}.
struct Run
{
    QList<QPair<int, QString>> messages;
    QList<int> ranges;
    QList<int> importing;
};

Run runImport()
{
    Run run;
    // Signals from the worker thread are queued to this object's thread, so the lambdas fill the
    // lists without a lock. It is declared after run and destroyed before it, which ends the
    // connections while the lists still exist.
    QObject context;
    InstallCodeThread *installer = InstallCodeThread::getInstance();
    QObject::connect(installer, &InstallCodeThread::sigImportMsg, &context, [&](int type, const QString &msg) {
        run.messages.append({type, msg});
    });
    QObject::connect(installer, &InstallCodeThread::sigBarRange, &context, [&](int n) { run.ranges.append(n); });
    QObject::connect(installer, &InstallCodeThread::sigImporting, &context, [&](int n) { run.importing.append(n); });
    installer->startThread();
    installer->wait(60000);
    // wait() blocks this thread's event loop, so the queued signals are still pending here;
    // without this step the lists could come back empty.
    QCoreApplication::processEvents();
    QTest::qWait(50);
    return run;
}

} // namespace

class TestInstallCode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qx::QxSqlDatabase::getSingleton()->setDriverName("QSQLITE");
        qx::QxSqlDatabase::getSingleton()->setDatabaseName(Platform::path("/root/MV410/Database/MV410.db"));
        createTable<QRCodeTable>("QRCodeTable");
        // A failed query returns a marker row, so this also shows that the table exists and can be
        // read.
        QVERIFY(rows().isEmpty());
    }

    void init()
    {
        QDir(stick()).removeRecursively();
        QVERIFY(QDir().mkpath(stick()));
        // Opening the file for writing creates it. This empty file and the mount folder together
        // make the stick present; noStick() removes both.
        QFile dev(root() + "/dev/sda1");
        QVERIFY(dev.open(QIODevice::WriteOnly));
    }

    void noStick()
    {
        QDir(stick()).removeRecursively();
        QFile::remove(root() + "/dev/sda1");
        const Run run = runImport();
        QCOMPARE(run.messages, (QList<QPair<int, QString>>{{1, QString::fromUtf8("找不到U盘,请检查U盘!")}}));
        QVERIFY(run.ranges.isEmpty());
    }

    void installsOneRowPerLot()
    {
        LogLines log;
        QVERIFY(installArchive("Code1071BG0612-V1.2", cardCode("20230901")));
        QVERIFY(installArchive("Code1011BG0612-V3", kSecondLot));
        const QStringList stickBefore = treeOf(stick());
        const Run run = runImport();
        QCOMPARE(run.messages, (QList<QPair<int, QString>>{{0, QString::fromUtf8("导入成功,仪器即将重启")}}));
        QCOMPARE(run.ranges, QList<int>{2});
        QCOMPARE(run.importing, (QList<int>{1, 2}));
        // Ascending lot key: 1011BG0612 before 1071BG0612.
        QCOMPARE(rows(), (QStringList{"1011BG0612|" + QString(kSecondLot) + "|V3|2023-09-01|2024-07-06",
                                      "1071BG0612|" + cardCode("20230901") + "|V1.2|2023-09-01|2024-07-06"}));
        QCOMPARE(treeOf(stick()), stickBefore);
        const QString digest = QString::fromLatin1(
            QCryptographicHash::hash(cardCode("20230901").toUtf8().toHex(), QCryptographicHash::Md5).toHex());
        QVERIFY(log.contains("card-lot code installed: lot 1071BG0612 version V1.2 md5 " + digest));
        QVERIFY(log.contains("InstallCodeThread end"));
        // No work folder is left behind.
        QVERIFY(QDir(root() + "/tmp").entryList({"MV410Code-*"}, QDir::AllEntries).isEmpty());
    }

    void sameCodeDateIsRefused()
    {
        const QStringList before = rows();
        // V9 is above the stored V1.2 but the code date is the same, so it is the date and not the
        // version that decides. The row comes from installsOneRowPerLot().
        QVERIFY(installArchive("Code1071BG0612-V9", cardCode("20230901")));
        const Run run = runImport();
        QCOMPARE(run.messages, (QList<QPair<int, QString>>{{1, QString::fromUtf8("定标文件版本低，无法导入")}}));
        QVERIFY(run.importing.isEmpty());
        QCOMPARE(rows(), before);
    }

    void laterCodeDateReplacesTheRow()
    {
        // Three archives of one lot lead to a single import. The row expected afterwards is that
        // of V1.10, whose date 2023-11-01 is later than the stored 2023-09-01; in plain text order
        // V1.10 stands before V1.2 and V2.0. The lot's old row is replaced, so two rows remain.
        QVERIFY(installArchive("Code1071BG0612-V1.2", cardCode("20231001")));
        QVERIFY(installArchive("Code1071BG0612-V1.10", cardCode("20231101")));
        QVERIFY(installArchive("Code1071BG0612-V2.0", cardCode("20231201")));
        const Run run = runImport();
        QCOMPARE(run.messages.value(0).first, 0);
        QCOMPARE(run.ranges, QList<int>{3});
        QCOMPARE(run.importing, QList<int>{1});
        const QStringList all = rows();
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.last(), "1071BG0612|" + cardCode("20231101") + "|V1.10|2023-11-01|2024-07-06");
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("logged");
        // The rows built on cardCode("20240101") are newer than the stored 2023-11-01, so an old
        // date cannot be the cause of their refusal. An empty archive name leaves the stick empty;
        // an empty entry writes the content as the archive itself.
        const QString base = "Code1071BG0612-V5";
        QTest::newRow("no archive") << ""
                                    << "" << QByteArray() << QString::fromUtf8("未找到定标文件")
                                    << "codeList.isEmpty()";
        QTest::newRow("lower-case name not found")
            << "code1071BG0612-V5.zip" << base + ".dat" << datFile(cardCode("20240101"))
            << QString::fromUtf8("未找到定标文件") << "codeList.isEmpty()";
        QTest::newRow("name without -") << "Code1071BG0612V5.zip"
                                        << "Code1071BG0612V5.dat" << datFile(cardCode("20240101"))
                                        << QString::fromUtf8("定标文件名错误") << "infoList.size() < 2";
        QTest::newRow("name with blanks and an option")
            << "Code1071BG0612-V1 -d x.zip"
            << "Code1071BG0612-V1 -d x.dat" << datFile(cardCode("20240101")) << QString::fromUtf8("定标文件名错误")
            << "archive name refused:";
        QTest::newRow("name with a control character")
            << "Code1071BG0612-V1\t.zip"
            << "Code1071BG0612-V1\t.dat" << datFile(cardCode("20240101")) << QString::fromUtf8("定标文件名错误")
            << "archive name refused:";
        QTest::newRow("not a zip") << base + ".zip"
                                   << "" << QByteArray("PK garbage") << QString::fromUtf8("解压定标文件失败")
                                   << "unzip ";
        QTest::newRow("no matching .dat") << base + ".zip"
                                          << "Other.dat" << datFile(cardCode("20240101"))
                                          << QString::fromUtf8("定标压缩文件错误") << "Not find dat file";
        QTest::newRow("CR LF breaks the digest")
            << base + ".zip" << base + ".dat" << datFile(cardCode("20240101"), true)
            << QString::fromUtf8("定标文件错误") << "md5 failed";
        QTest::newRow("wrong digest") << base + ".zip" << base + ".dat" << datFile(cardCode("20240101"), false, true)
                                      << QString::fromUtf8("定标文件错误") << "md5 failed";
        // A code file is a few hundred bytes: one of 80 KiB is refused before it is unpacked.
        QTest::newRow("80 KiB code file")
            << base + ".zip" << base + ".dat" << datFile(cardCode("20240101")) + QByteArray(80 * 1024, '\r')
            << QString::fromUtf8("定标文件错误") << "zip member refused: ";
        // The digest is right here and in the rows below, so the refusal comes from reading the
        // code itself.
        QTest::newRow("garbage code") << base + ".zip" << base + ".dat" << datFile("HELLO-NOT-A-CARD-CODE-AT-ALL")
                                      << QString::fromUtf8("定标文件错误") << "code refused:";
        // Built like kSecondLot, but with 89 where that has 01.
        QTest::newRow("unknown project") << base + ".zip" << base + ".dat" << datFile("1891BG061202501211250120240101")
                                         << QString::fromUtf8("定标文件错误") << "code refused:";
        // Month 13 and day 99: eight digits that form no date.
        QTest::newRow("code date not a date") << base + ".zip" << base + ".dat" << datFile(cardCode("20241399"))
                                              << QString::fromUtf8("定标文件错误") << "code refused:";
        QTest::newRow("too short for a lot") << base + ".zip" << base + ".dat" << datFile("20240101")
                                             << QString::fromUtf8("定标文件错误") << "code refused:";
    }
    void refusals()
    {
        QFETCH(QString, archive);
        QFETCH(QString, entry);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(QString, logged);
        if (!archive.isEmpty()) {
            if (entry.isEmpty()) {
                QFile raw(stick() + '/' + archive);
                QVERIFY(raw.open(QIODevice::WriteOnly));
                raw.write(content);
            } else {
                QVERIFY(makeArchive(archive, entry, content));
            }
        }
        const QStringList before = rows();
        const QStringList stickBefore = treeOf(stick());
        // Taken after the archive is in place, so a later difference can only come from the
        // import.
        const QStringList rootBefore = QDir(root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        LogLines log;
        const Run run = runImport();
        QCOMPARE(run.messages, (QList<QPair<int, QString>>{{1, message}}));
        QVERIFY(run.importing.isEmpty());
        QVERIFY2(log.contains(logged), qPrintable(log.messages().join(" | ")));
        QCOMPARE(rows(), before);
        QCOMPARE(treeOf(stick()), stickBefore);
        QCOMPARE(QDir(root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), rootBefore);
        // With unzip, -d names the target folder. An archive name split at its blanks would make a
        // folder x here.
        QVERIFY(!QFile::exists(QDir::currentPath() + "/x"));
        QVERIFY(QDir(root() + "/tmp").entryList({"MV410Code-*"}, QDir::AllEntries).isEmpty());
    }

    // An archive whose directory names a 300 MB member is refused from the directory alone,
    // without unpacking or reading the member.
    void hugeMemberIsNotUnpacked()
    {
        const QString base = "Code1071BG0612-V5";
        QVERIFY(makeArchive(base + ".zip", base + ".dat", datFile(cardCode("20240101"))));
        QFile zip(stick() + '/' + base + ".zip");
        QVERIFY(zip.open(QIODevice::ReadWrite));
        QByteArray bytes = zip.readAll();
        // Finds the entry's header in the zip's central directory, where the unpacked size is a
        // little-endian 32-bit field at offset 24. 300 MiB is 314572800, hex 12C00000, so the loop
        // writes 00 00 C0 12. The member itself stays small and unchanged.
        const int central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
        QVERIFY(central > 0);
        const quint32 huge = 300u * 1024 * 1024;
        for (int i = 0; i < 4; ++i)
            bytes[central + 24 + i] = char((huge >> (8 * i)) & 0xFF);
        // readAll() left the position at the end; without the seek the bytes would be appended and
        // the old directory would remain.
        QVERIFY(zip.seek(0));
        QCOMPARE(zip.write(bytes), qint64(bytes.size()));
        zip.close();
        const QStringList before = rows();
        LogLines log;
        const Run run = runImport();
        QCOMPARE(run.messages, (QList<QPair<int, QString>>{{1, QString::fromUtf8("定标文件错误")}}));
        QVERIFY(log.contains(QString("zip member refused: %1 bytes").arg(huge)));
        // This message belongs to the unpacking step, so its absence shows that the import ended
        // before it.
        QVERIFY(!log.contains("unzipDir"));
        QCOMPARE(rows(), before);
    }

    void unsafeNameRefusedBeforeAnythingIsInstalled()
    {
        // This archive is valid, has a later date than the stored row, and its lot sorts before
        // the refused one. Unchanged rows therefore show that the names of both archives are
        // checked before the first is installed.
        QVERIFY(installArchive("Code1011BG0612-V7", "1011BG061202501211250120291231"));
        QVERIFY(makeArchive("Code1071BG0612-V1 -d x.zip", "Code1071BG0612-V1 -d x.dat", datFile(cardCode("20291231"))));
        const QStringList before = rows();
        const Run run = runImport();
        QCOMPARE(run.messages, (QList<QPair<int, QString>>{{1, QString::fromUtf8("定标文件名错误")}}));
        QCOMPARE(rows(), before);
    }
};

MV410_TEST_MAIN(TestInstallCode)
#include "tst_installcode.moc"
