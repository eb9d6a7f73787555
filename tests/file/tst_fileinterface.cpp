/*
 * Exercises MVFileInterface on real files, folders and links in the sandbox, with USB sticks
 * imitated by folders, empty device files and a table of sizes. Each slot builds its own tree,
 * calls the operation and then inspects what is left on disk, what was returned and often what was
 * logged. init() recreates the work folder before each test and data row, but things placed
 * elsewhere under the root outlive it, so the stick tests clear up after themselves or before they
 * start. Logging must be running before the checks that read the main log.
 */
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "Util/file/MVFileInterface.h"
#include "log/log.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QStorageInfo>
#include <QThread>
#include <QtTest>

#include "TestFiles.h"

using TestFiles::write;
using TestFiles::read;
using TestFiles::mainLog;

// The stick, space, search, copy, delete and trimming operations against the device sandbox.
class TestFileInterface : public QObject
{
    Q_OBJECT

private:
    static QString root() { return TestSandbox::current()->root(); }
    static QString work() { return root() + "/work"; }

    // Links inside the folder are removed without being followed, so targets elsewhere under the
    // root survive from one test to the next.
    static void freshWork()
    {
        QDir(work()).removeRecursively();
        QDir().mkpath(work());
    }
    // For results whose order isn't part of what is being checked.
    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }
    // Sticks: folders under the mapped /mnt/usb, device files in the mapped /dev, sizes in etc/sim/statfs.
    static void clearSticks()
    {
        QDir usb(Platform::path("/mnt/usb"));
        for (const QString &name : usb.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(usb.filePath(name)).removeRecursively();
        // Only regular files are listed, which is enough because the tests imitate devices with
        // plain empty files.
        QDir dev(Platform::path("/dev"));
        for (const QString &name : dev.entryList({"sd*"}, QDir::Files))
            QFile::remove(dev.filePath(name));
        // Sizes left behind would otherwise apply to later rows that expect none.
        QFile::remove(root() + "/etc/sim/statfs");
    }

private slots:
    void initTestCase() { spdlog_init(); }
    void cleanupTestCase()
    {
        clearSticks();
        spdlog_deinit();
    }
    void init() { freshWork(); }

    // A stick counts only when a folder and a device file of the same partition name both exist.
    // Among several, the one with the larger total size is chosen.
    void udiskPath_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<QString>("statfs");
        QTest::addColumn<QString>("expected");
        // Each line holds a mount path, the total bytes and the free bytes.
        const QString sizes = "/mnt/usb/sda1 8000000000 100\n/mnt/usb/sdb1 32000000000 200\n";
        // sdc1 has a folder but no device file and is passed over; of the other two sdb1 wins with
        // 32000000000 against 8000000000 bytes.
        QTest::newRow("larger stick second, stale third")
            << QStringList{"sda1", "sdb1", "sdc1"} << QStringList{"sda", "sda1", "sdb", "sdb1"} << sizes << "sdb1";
        // Free space is the same on both sticks, so the total size must decide, and the winner is
        // now the first name.
        QTest::newRow("larger stick first") << QStringList{"sda1", "sdb1"} << QStringList{"sda1", "sdb1"}
                                            << "/mnt/usb/sda1 64000000000 1\n/mnt/usb/sdb1 4000000000 1\n"
                                            << "sda1";
        QTest::newRow("one stick") << QStringList{"sdb2"} << QStringList{"sdb", "sdb2"} << QString() << "sdb2";
        QTest::newRow("stale folder only") << QStringList{"sda1"} << QStringList() << sizes << QString();
        // A whole-disk name without a partition number isn't accepted, even with both folder and
        // device present.
        QTest::newRow("no partition table") << QStringList{"sda"} << QStringList{"sda"} << QString() << QString();
        QTest::newRow("device without folder") << QStringList{"sda1"} << QStringList{"sdb1"} << QString() << QString();
    }
    void udiskPath()
    {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, devices);
        QFETCH(QString, statfs);
        QFETCH(QString, expected);
        clearSticks();
        for (const QString &name : folders)
            QVERIFY(QDir().mkpath(Platform::path("/mnt/usb/" + name)));
        // Empty content will do, as the device file only has to exist.
        for (const QString &name : devices)
            write(Platform::path("/dev/" + name), "");
        if (!statfs.isEmpty())
            write(root() + "/etc/sim/statfs", statfs.toUtf8());

        QElapsedTimer clock;
        clock.start();
        const QString path = MVFileInterface::getUdiskPath(1000);
        const qint64 elapsed = clock.elapsed();
        if (expected.isEmpty()) {
            QCOMPARE(path, QString());
            // With no stick the call must keep trying for about the whole 1000 ms before it gives
            // up. The lower bound allows a little timer slack, the upper one a slow machine.
            QVERIFY2(elapsed >= 950 && elapsed < 3000, qPrintable(QString::number(elapsed)));
        } else {
            // The result is the mapped path in the sandbox and ends in a slash, so callers can
            // append a file name directly.
            QCOMPARE(path, root() + "/mnt/usb/" + expected + "/");
            // A stick that is already there must be returned without waiting out the limit.
            QVERIFY2(elapsed < 900, qPrintable(QString::number(elapsed)));
        }
    }

    // The stick is present all along, yet a limit of 150 ms allows no attempt and returns empty
    // almost at once, while 200 ms is enough for one.
    void udiskPathBelowOneAttempt()
    {
        clearSticks();
        QDir().mkpath(Platform::path("/mnt/usb/sda1"));
        write(Platform::path("/dev/sda1"), "");
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(MVFileInterface::getUdiskPath(150), QString());
        QVERIFY(clock.elapsed() < 100);
        QCOMPARE(MVFileInterface::getUdiskPath(200), root() + "/mnt/usb/sda1/");
    }

    void space()
    {
        write(root() + "/etc/sim/statfs", "/mnt/usb/sda1 1000 123\n/mnt 5000 456\n");
        QDir().mkpath(Platform::path("/mnt/usb/sda1/data"));
        // The path lies under both /mnt/usb/sda1 and /mnt; the longer, more specific mount
        // supplies the figure.
        QCOMPARE(MVFileInterface::uDiskFreeStorage("/mnt/usb/sda1/data"), qint64(123));
        QCOMPARE(MVFileInterface::uDiskFreeStorage(Platform::path("/mnt/usb/sda1")), qint64(123));
        // sda10 merely starts with the same characters as sda1. Mounts must match by whole path
        // components, so this falls back to /mnt and its 456 bytes.
        QCOMPARE(MVFileInterface::uDiskFreeStorage("/mnt/usb/sda10"), qint64(456));
        QVERIFY(mainLog().contains("uDisk freeSize:123"));
        QFile::remove(root() + "/etc/sim/statfs");
        // Without simulated figures: those of the machine's file system holding the sandbox.
        const qint64 expected = QStorageInfo(work()).bytesFree();
        const qint64 got = MVFileInterface::uDiskFreeStorage(work());
        // Other programs can write to the same file system between the two readings, hence the
        // tolerance of 64 MiB.
        QVERIFY2(qAbs(got - expected) < 64 * 1024 * 1024, qPrintable(QString("%1 %2").arg(got).arg(expected)));
        // This folder lies outside the work folder, so init() wouldn't remove it.
        QDir(Platform::path("/mnt/usb/sda1")).removeRecursively();
    }

    // Only visible regular files count: 10 + 20 + 30 = 60 bytes. The hidden file, the file in the
    // hidden folder and the linked 5000 bytes would each change the sum.
    void dirFileSize()
    {
        write(work() + "/a", QByteArray(10, 'a'));
        write(work() + "/sub/b", QByteArray(20, 'b'));
        write(work() + "/sub/deeper/c", QByteArray(30, 'c'));
        write(work() + "/.hidden", QByteArray(1000, 'h'));
        write(work() + "/.hid/d", QByteArray(1000, 'h'));
        write(root() + "/big", QByteArray(5000, 'x'));
        QVERIFY(QFile::link(root() + "/big", work() + "/link"));
        // This link leads back to the folder being measured; following it would count files again
        // and again.
        QVERIFY(QFile::link(work(), work() + "/sub/loop"));
        QCOMPARE(MVFileInterface::getDirFileSize(work()), qint64(60));
        QCOMPARE(MVFileInterface::getDirFileSize(work() + "/"), qint64(60));
        QCOMPARE(MVFileInterface::getDirFileSize(work() + "/missing"), qint64(0));
    }

    // getAllFolder() gives full paths and getRelaFolders() bare names. Both append to the caller's
    // list and don't clear it.
    void folderListings()
    {
        for (const char *name : {"b_dir", "A_dir", "c_dir", ".hidden_dir"})
            QDir().mkpath(work() + "/" + QString(name));
        write(work() + "/file");
        QStringList list;
        MVFileInterface::getAllFolder(work(), list);
        const QStringList once{work() + "/A_dir", work() + "/b_dir", work() + "/c_dir"};
        QCOMPARE(list, once);
        // The trailing slash must not produce a double slash in the paths, and the second call
        // adds the same three entries after the first ones.
        MVFileInterface::getAllFolder(work() + "/", list);
        QCOMPARE(list, once + once);

        for (const char *name : {"MV410_Export_1", "MV410_Export_2", "mv410_Export_3", "Other"})
            QDir().mkpath(work() + "/rela/" + QString(name));
        QStringList names{"kept"};
        // The prefix is case-sensitive, which leaves out mv410_Export_3; with an empty prefix all
        // four folders are taken.
        MVFileInterface::getRelaFolders(work() + "/rela", "MV410_Export", names);
        QCOMPARE(names, (QStringList{"kept", "MV410_Export_1", "MV410_Export_2"}));
        QStringList all;
        MVFileInterface::getRelaFolders(work() + "/rela", "", all);
        QCOMPARE(all.size(), 4);
    }

    // The filter ignores case, so "*.bin" also takes the .BIN file, whereas the prefix must match
    // exactly.
    void findFile_data()
    {
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<QStringList>("expected");
        const QStringList flat{"MV410_MCU_V2.BIN", "MV410_MCU_V2.bin"};
        QTest::newRow("flat") << false << flat;
        QTest::newRow("recursive") << true << (flat + QStringList{"sub/MV410_MCU_V3.bin"});
    }
    void findFile()
    {
        QFETCH(bool, recursive);
        QFETCH(QStringList, expected);
        const QString d = work() + "/D";
        // Each name tests one rule: case of the suffix, case of the prefix, hidden file, wrong
        // suffix, subfolder, hidden folder. Four of the seven are visible and lie directly in the
        // folder, which is the count expected for the empty prefix and filter at the end.
        for (const char *name : {"MV410_MCU_V2.bin", "MV410_MCU_V2.BIN", "mv410_MCU_V2.bin", ".MV410_MCU_h.bin",
                                 "MV410_MCU_V2.txt", "sub/MV410_MCU_V3.bin", ".hid/MV410_MCU_V4.bin"})
            write(d + "/" + QString(name));
        // A folder must not be returned even though its name fits both prefix and filter.
        QDir().mkpath(d + "/MV410_MCU_dir.bin");
        write(work() + "/elsewhere/MV410_MCU_V5.bin");
        // Links are left out too, whether they point to a matching file or to a folder that holds
        // one.
        QVERIFY(QFile::link(d + "/MV410_MCU_V2.bin", d + "/MV410_MCU_link.bin"));
        QVERIFY(QFile::link(work() + "/elsewhere", d + "/linked"));

        QStringList want;
        for (const QString &name : expected)
            want.append(d + "/" + name);
        QCOMPARE(sorted(MVFileInterface::findFile(d, "MV410_MCU", "*.bin", recursive)), sorted(want));
        QCOMPARE(sorted(MVFileInterface::findFile(d + "/", "MV410_MCU", "*.bin", recursive)).size(), want.size());
        QVERIFY(mainLog().contains("findFile:" + d + " MV410_MCU *.bin"));
        // This file passes the filter but not the prefix, so it appears in the log although it
        // isn't in the result.
        QVERIFY(mainLog().contains("fileName:mv410_MCU_V2.bin"));
        // An empty prefix and filter take every regular file that is not hidden.
        QCOMPARE(MVFileInterface::findFile(d, "", "", false).size(), 4);
    }

    // A missing folder gives an empty list and a log line, the same list as a folder without
    // matches.
    void findFileMissingFolder()
    {
        QCOMPARE(MVFileInterface::findFile(work() + "/missing", "MV410", "*.bin", true), QStringList());
        QVERIFY(mainLog().contains("findFile strFilePath not exists"));
    }

    void copyFile()
    {
        write(work() + "/src", "new content");
        write(work() + "/dst", "old");
        QVERIFY(MVFileInterface::copyFile(work() + "/src", work() + "/dst"));
        QCOMPARE(read(work() + "/dst"), QByteArray("new content"));

        // A failed copy keeps the old destination and leaves nothing half-written behind.
        QVERIFY(!MVFileInterface::copyFile(work() + "/missing", work() + "/dst"));
        QCOMPARE(read(work() + "/dst"), QByteArray("new content"));
        // Hidden files are listed as well, so a leftover temporary file would be noticed even
        // under a dotted name.
        QCOMPARE(QDir(work()).entryList(QDir::Files | QDir::Hidden), (QStringList{"dst", "src"}));
        // The destination's folder is not created.
        QVERIFY(!MVFileInterface::copyFile(work() + "/src", work() + "/nofolder/dst"));
        QVERIFY(!QFileInfo::exists(work() + "/nofolder"));
        // Device paths are mapped.
        QVERIFY(MVFileInterface::copyFile(work() + "/src", "/work/copy"));
        QCOMPARE(read(work() + "/copy"), QByteArray("new content"));
    }

    void copyDirFile()
    {
        const QString src = work() + "/src";
        write(src + "/MV410", "program");
        // Excluded by the "md5" entry in the list passed below, which therefore has to match
        // without regard to case.
        write(src + "/MD5", "digest");
        write(src + "/.hidden", "hidden");
        write(src + "/rootfs/etc/x", "overlay");
        write(src + "/rootfs/etc/deeper/y", "deep");
        // Folders without files must be recreated in the copy as well.
        QDir().mkpath(src + "/empty");
        write(root() + "/outside/secret", "must not be copied");
        // Neither kind of link may be followed or recreated, or content from outside the source
        // would end up in the destination.
        QVERIFY(QFile::link(root() + "/outside", src + "/linkdir"));
        QVERIFY(QFile::link(root() + "/outside/secret", src + "/linkfile"));
        const QString dst = work() + "/dst";
        // The destination already exists with an older file, which the copy has to replace.
        write(dst + "/MV410", "old program");

        QVERIFY(MVFileInterface::copyDirFile(src, dst, {"md5"}));
        QCOMPARE(read(dst + "/MV410"), QByteArray("program"));
        QCOMPARE(read(dst + "/rootfs/etc/x"), QByteArray("overlay"));
        QCOMPARE(read(dst + "/rootfs/etc/deeper/y"), QByteArray("deep"));
        QVERIFY(QFileInfo(dst + "/empty").isDir());
        QVERIFY(!QFileInfo::exists(dst + "/MD5"));
        QVERIFY(!QFileInfo::exists(dst + "/.hidden"));
        QVERIFY(!QFileInfo::exists(dst + "/linkdir"));
        QVERIFY(!QFileInfo::exists(dst + "/linkfile"));

        // Only the last folder of the destination path is created; if its parent is missing the
        // copy fails.
        QVERIFY(!MVFileInterface::copyDirFile(src, work() + "/no/parent", {}));
        QVERIFY(MVFileInterface::copyDirFile(work() + "/src/empty", work() + "/empty-copy", {}));
        QVERIFY(QFileInfo(work() + "/empty-copy").isDir());
    }

    void deletes()
    {
        QVERIFY(!MVFileInterface::deleteFileOrFolder(""));
        QVERIFY(!MVFileInterface::deleteFileOrFolder(work() + "/missing"));
        write(work() + "/file");
        QVERIFY(MVFileInterface::deleteFileOrFolder(work() + "/file"));
        QVERIFY(!QFileInfo::exists(work() + "/file"));
        write(work() + "/tree/a/b");
        QVERIFY(MVFileInterface::deleteFileOrFolder(work() + "/tree"));
        QVERIFY(!QFileInfo::exists(work() + "/tree"));

        // A link to a folder goes, the folder it points to stays whole.
        write(root() + "/keep/precious", "keep");
        QVERIFY(QFile::link(root() + "/keep", work() + "/link"));
        QVERIFY(MVFileInterface::deleteFileOrFolder(work() + "/link"));
        QCOMPARE(read(root() + "/keep/precious"), QByteArray("keep"));

        // A missing folder counts as already emptied and gives true, unlike deleteFileOrFolder(),
        // which gives false for a missing path.
        QVERIFY(MVFileInterface::deleteDirFiles(work() + "/missing"));
        const QString up = work() + "/Upgrade";
        write(up + "/MV410");
        write(up + "/.hidden");
        write(up + "/rootfs/etc/x");
        QVERIFY(QFile::link(root() + "/keep", up + "/keeplink"));
        QVERIFY(MVFileInterface::deleteDirFiles(up));
        // The folder itself has to stay; only its contents go, hidden entries and links included.
        QVERIFY(QFileInfo(up).isDir());
        // QDir::System is there so that broken links would be listed too.
        QCOMPARE(QDir(up).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(read(root() + "/keep/precious"), QByteArray("keep"));
        QVERIFY(MVFileInterface::deleteDirFiles(up));
    }

    // An entry the storage keeps stays, everything else goes, and the result says so.
    void emptyingGoesPastARefusal_data()
    {
        // The refusal is placed at the start, inside a subfolder and at the end, so stopping early
        // at any of these points would leave extra files behind.
        QTest::addColumn<QString>("refused");
        QTest::newRow("the first file") << "a-first";
        QTest::newRow("a file in the first folder") << "a-folder/held";
        QTest::newRow("the last file") << "z-last";
    }
    void emptyingGoesPastARefusal()
    {
        QFETCH(QString, refused);
        const QString up = work() + "/Staged";
        for (const char *name : {"a-first", "a-folder/held", "a-folder/other", "m-middle", "z-last", ".hidden"})
            write(up + "/" + name);
        QVERIFY(TestFiles::setImmutable(up + "/" + refused, true));
        // The result is kept and checked only after the flag is cleared. A failing QVERIFY leaves
        // the function at once, and the file would then stay undeletable for the following rows.
        const bool emptied = MVFileInterface::deleteDirFiles(up);
        TestFiles::setImmutable(up + "/" + refused, false);
        QVERIFY(!emptied);
        QStringList left;
        QDirIterator it(up, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        // Cuts off the folder path and its slash, leaving a relative name such as "a-folder/held"
        // to compare with the row.
        while (it.hasNext())
            left << it.next().mid(up.size() + 1);
        // Only files are collected, so the folder that still holds the refused file doesn't appear
        // here.
        QCOMPARE(left, QStringList{refused});
        QVERIFY(MVFileInterface::deleteDirFiles(up));
        QCOMPARE(QDir(up).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // Trimming starts when the count reaches the limit and goes down to about nine tenths of it:
    // 100 leaves 90, and 15 leaves 14. At 99 of 100 nothing happens, and a limit of zero or below
    // turns trimming off.
    void trim_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("remaining");
        QTest::newRow("99 of 100") << 99 << 100 << 99;
        QTest::newRow("100 of 100") << 100 << 100 << 90;
        QTest::newRow("150 of 100") << 150 << 100 << 90;
        QTest::newRow("15 of 15") << 15 << 15 << 14;
        QTest::newRow("limit 0") << 20 << 0 << 20;
        QTest::newRow("limit -1") << 20 << -1 << 20;
    }
    void trim()
    {
        QFETCH(int, count);
        QFETCH(int, limit);
        QFETCH(int, remaining);
        const QString d = work() + "/csv";
        // The files to go are made first; the pause gives the rest later status-change times.
        const int old = count - remaining;
        QStringList young;
        for (int i = 0; i < count; ++i) {
            if (i == old)
                QThread::msleep(40);
            // Numbers run downwards, so with 100 files the oldest is f100 and the youngest f001.
            // Deleting in ascending name order would remove the wrong files and be caught.
            const QString name = QString("f%1.csv").arg(count - i, 3, 10, QChar('0'));
            write(d + "/" + QString(name));
            if (i >= old)
                young.append(name);
        }
        // Neither this file nor the one in the subfolder may be counted or deleted: one doesn't
        // match the filter, the other lies deeper than a non-recursive call looks.
        write(d + "/notes.txt");
        write(d + "/sub/deep.csv");
        // The upper-case filter has to find the .csv files, so matching ignores case.
        MVFileInterface::delFolderOlderFile(limit, d, "*.CSV", false);
        QCOMPARE(sorted(QDir(d).entryList({"*.csv"}, QDir::Files)), sorted(young));
        QVERIFY(QFileInfo::exists(d + "/notes.txt"));
        QVERIFY(QFileInfo::exists(d + "/sub/deep.csv"));
        if (old > 0)
            QVERIFY(mainLog().contains(QString("%1 *.CSV size %2 limit:%3").arg(d).arg(count).arg(limit)));
    }

    // Files of all levels are counted together: 2 old and 9 new make 11, the limit of 10 leaves 9,
    // and the two that go are the oldest although they lie in different folders.
    void trimRecursiveAndMissing()
    {
        const QString d = work() + "/img";
        write(d + "/old1.png");
        write(d + "/sub/old2.png");
        QThread::msleep(40);
        for (int i = 0; i < 9; ++i)
            write(d + QString("/sub/new%1.png").arg(i));
        MVFileInterface::delFolderOlderFile(10, d, "*.png", true);
        QVERIFY(!QFileInfo::exists(d + "/old1.png"));
        QVERIFY(!QFileInfo::exists(d + "/sub/old2.png"));
        QCOMPARE(QDir(d + "/sub").entryList(QDir::Files).size(), 9);

        // A missing folder is only logged.
        MVFileInterface::delFolderOlderFile(10, work() + "/none", "*.png", true);
        QVERIFY(mainLog().contains(work() + "/none is not exists "));
    }
};

MV410_TEST_GUILESS_MAIN(TestFileInterface)
#include "tst_fileinterface.moc"
