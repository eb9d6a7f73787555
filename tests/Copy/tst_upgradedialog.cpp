#include "BoardSim.h"
#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "ElecBox/ElecUart.h"
#include "LedBox/LedThreadCtrl.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/file/UpgradeStaging.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/Dialog/UpgradingDialog.h"
#include "log/log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

#include "MessageWatcher.h"
#include "TestFiles.h"
#include "UsbFixture.h"

using TestFiles::write;
using namespace UsbFixture;

namespace {

const int kApp = 30932993; // 60 frames of 512 KiB
const int kMcu = 60417;    // 60 frames of 1 KiB

QByteArray content(int size, char seed)
{
    QByteArray data(size, Qt::Uninitialized);
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        data[i] = char(x >> 24);
    }
    return data;
}

QByteArray md5(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

} // namespace

// Staging an upgrade package through the upgrade dialog, with the status lamp on the board
// simulator.
class TestUpgradeDialog : public QObject
{
    Q_OBJECT

private:
    QWidget *m_window = nullptr;
    BoardSim m_sim;

    static QString package() { return Platform::path("/root/MV410/DiskUpgrade/Hemvia_All_Upgrade_V3"); }
    static QString staging() { return Platform::path("/root/MV410/Upgrade"); }

    struct Outcome
    {
        bool ok = false;
        QStringList messages;
        QString lampAtMessage;
        qint64 elapsedMs = 0;
        QStringList log;
    };
    Outcome runDialog()
    {
        Outcome outcome;
        m_sim.say("lamp reset");
        MessageWatcher messages;
        messages.onShow = [&](const QString &) {
            // The lamp has left the busy state once a message shows.
            QElapsedTimer wait;
            wait.start();
            while (wait.elapsed() < 3000 && !lampRestored(m_sim.say("lamp")))
                QTest::qWait(20);
            outcome.lampAtMessage = m_sim.say("lamp");
        };
        const int logStart = TestFiles::mainLog().size();
        UpgradingDialog dialog;
        dialog.m_upgradePath = "/root/MV410/DiskUpgrade/Hemvia_All_Upgrade_V3";
        QElapsedTimer clock;
        clock.start();
        dialog.exec();
        outcome.elapsedMs = clock.elapsed();
        outcome.ok = dialog.m_isUpgradeOk;
        QTest::qWait(50);
        outcome.messages = messages.texts;
        outcome.log = TestFiles::mainLog().mid(logStart).split('\n');
        return outcome;
    }
    static bool lampRestored(const QString &reply)
    {
        return QRegularExpression("history=(.*,)?2,[34]$").match(reply.trimmed()).hasMatch();
    }
    static QStringList barValues(const QStringList &log)
    {
        QStringList values;
        const QRegularExpression line("Copy barValue:([0-9.]+)$");
        for (const QString &text : log) {
            const auto match = line.match(text.trimmed());
            if (match.hasMatch())
                values << match.captured(1);
        }
        return values;
    }

private slots:
    void initTestCase()
    {
        MultiLanguage::getInstance()->m_curLan = CHN;
        AppFont::getInstance()->init();
        spdlog_init();
        sqlInit("MV410.db");
        QVERIFY2(m_sim.start(), qPrintable(m_sim.error()));
        LedThreadCtrl::getInstance()->startThread("/dev/ttyS3");
        m_window = new QWidget;
        m_window->resize(800, 1280);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        DialogSingleton::getInstance()->init(m_window);
    }
    void cleanupTestCase()
    {
        LedThreadCtrl::getInstance()->stopThread();
        m_sim.stop();
        delete m_window;
        spdlog_deinit();
    }
    void init()
    {
        TestFiles::setImmutable(staging() + "/MV410_MCU.bin", false);
        QDir(package()).removeRecursively();
        QFile::remove(staging());
        QDir().mkpath(staging());
        write(staging() + "/old-marker", "old");
    }

    void stagesAPackage_data()
    {
        QTest::addColumn<bool>("rootfs");
        QTest::addColumn<bool>("extraLine");
        QTest::addColumn<bool>("ownList"); // the package lists its tree's digests itself
        QTest::newRow("application and firmware") << false << false << false;
        QTest::newRow("with a root tree and a shell line in the MD5 file") << true << true << false;
        QTest::newRow("with a root tree and its own digest list") << true << false << true;
    }
    void stagesAPackage()
    {
        QFETCH(bool, rootfs);
        QFETCH(bool, extraLine);
        QFETCH(bool, ownList);
        const QByteArray app = content(kApp, 'a');
        const QByteArray mcu = content(kMcu, 'm');
        write(package() + "/MV410_APP_V3", app);
        write(package() + "/MV410_MCU_V2.bin", mcu);
        QByteArray md5Text = "MV410_MD5=" + md5(app) + "\r\nMV410_MCU_MD5=" + md5(mcu) + "\n";
        if (extraLine)
            md5Text += "reboot; rm -rf /\n";
        if (rootfs) {
            write(package() + "/rootfs/root/MV410/AutoStart.sh", "#!/bin/sh\n");
            write(package() + "/rootfs/etc/x", "x");
        }
        if (ownList) {
            // As md5sum writes it in the tree, the start script and a hidden file among the files
            // (hidden files are not staged, as ever).
            write(package() + "/rootfs/etc/.hidden", "h");
            const QByteArray list = md5("#!/bin/sh\n") + "  ./root/MV410/AutoStart.sh\n" + md5("x") + "  ./etc/x\n" +
                                    md5("h") + "  ./etc/.hidden\n";
            write(package() + "/rootfs.md5", list);
            md5Text += "ROOTFS_MD5=" + md5(list) + "\n";
        }
        write(package() + "/MD5", md5Text);

        const Outcome outcome = runDialog();
        QVERIFY(outcome.ok);
        QCOMPARE(outcome.messages, QStringList());
        QStringList expected{"MD5", "MV410", "MV410_MCU.bin"};
        if (rootfs)
            expected << "rootfs"
                     << "rootfs.md5";
        QCOMPARE(QDir(staging()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), expected);
        QCOMPARE(output("/usr/bin/cmp", {package() + "/MV410_APP_V3", staging() + "/MV410"}), QByteArray());
        QCOMPARE(output("/usr/bin/cmp", {package() + "/MV410_MCU_V2.bin", staging() + "/MV410_MCU.bin"}), QByteArray());
        QCOMPARE(output("/usr/bin/md5sum", {staging() + "/MV410"}).left(32), md5(app));
        QByteArray staged = "MV410_MD5=" + md5(app) + "\nMV410_MCU_MD5=" + md5(mcu) + "\n";
        if (rootfs) {
            // The tree's list as md5sum checks it in the staged tree, named by the digest file.
            QCOMPARE(digests(staging() + "/rootfs").keys(), QStringList{"etc/x"});
            QCOMPARE(TestFiles::read(staging() + "/rootfs.md5"), md5("x") + "  etc/x\n");
            const QByteArray checked =
                output("/usr/bin/md5sum", {"-c", "--strict", staging() + "/rootfs.md5"}, staging() + "/rootfs");
            QCOMPARE(checked, QByteArray("etc/x: OK\n"));
            staged += "ROOTFS_MD5=" + output("/usr/bin/md5sum", {staging() + "/rootfs.md5"}).left(32) + "\n";
        }
        QCOMPARE(TestFiles::read(staging() + "/MD5"), staged);
        // 118 pauses of 50 ms and the fixed waits.
        QVERIFY2(outcome.elapsedMs >= 6650, qPrintable(QString::number(outcome.elapsedMs)));
        const QStringList bars = barValues(outcome.log);
        QCOMPARE(bars.size(), 120);
        QCOMPARE(bars.first(), QString("0.833333"));
        QCOMPARE(bars.last(), QString("100"));
        QTRY_VERIFY(lampRestored(m_sim.say("lamp")));
    }

    void refusals_data()
    {
        QTest::addColumn<int>("appSize");
        QTest::addColumn<int>("mcuSize");
        QTest::addColumn<QString>("appName");
        QTest::addColumn<QString>("md5Form");
        QTest::addColumn<bool>("stagingUnusable");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("leftover"); // the staging folder holds a file the storage keeps
        QTest::addColumn<QString>("tree");  // what the package's root tree holds, see below
        const int tooLarge = int(ElecUart::maxSendableImageBytes()) + 1;
        QTest::newRow("application one frame short") << kApp - 1 << kMcu << "MV410_APP_V3"
                                                     << "ok" << false << "升级包错误" << false << QString();
        QTest::newRow("firmware one frame short") << kApp << kMcu - 1 << "MV410_APP_V3"
                                                  << "ok" << false << "升级包错误" << false << QString();
        QTest::newRow("upper-case digest") << kApp << kMcu << "MV410_APP_V3"
                                           << "upper" << false << "升级包错误" << false << QString();
        QTest::newRow("blank before =") << kApp << kMcu << "MV410_APP_V3"
                                        << "blank" << false << "升级包错误" << false << QString();
        QTest::newRow("no application") << kApp << kMcu << "mv410_app_V3"
                                        << "ok" << false << "未发现升级文件" << false << QString();
        QTest::newRow("unusable destination") << kApp << kMcu << "MV410_APP_V3"
                                              << "ok" << true << "升级失败,请重试" << false << QString();
        QTest::newRow("link in the root tree") << kApp << kMcu << "MV410_APP_V3"
                                               << "ok" << false << "升级包错误" << false << "link";
        // Checked whole before anything is staged.
        QTest::newRow("file where the device has a folder")
            << kApp << kMcu << "MV410_APP_V3"
            << "ok" << false << "升级包错误" << false << "file over folder";
        QTest::newRow("folder where the device has a file")
            << kApp << kMcu << "MV410_APP_V3"
            << "ok" << false << "升级包错误" << false << "folder over file";
        QTest::newRow("tree file not as listed") << kApp << kMcu << "MV410_APP_V3"
                                                 << "ok" << false << "升级包错误" << false << "listed otherwise";
        QTest::newRow("tree file not listed") << kApp << kMcu << "MV410_APP_V3"
                                              << "ok" << false << "升级包错误" << false << "unlisted";
        QTest::newRow("list not as its digest") << kApp << kMcu << "MV410_APP_V3"
                                                << "ok" << false << "升级包错误" << false << "list digest";
        QTest::newRow("firmware too large to send") << kApp << tooLarge << "MV410_APP_V3"
                                                    << "ok" << false << "升级包错误" << false << QString();
        QTest::newRow("leftover of an earlier upgrade")
            << kApp << kMcu << "MV410_APP_V3"
            << "ok" << false << "上次升级的文件无法清除,无法升级" << true << QString();
    }
    // Each refusal: one message, after the lamp left the busy state, and nothing staged (only a
    // leftover the storage keeps stays as it was).
    void refusals()
    {
        QFETCH(int, appSize);
        QFETCH(int, mcuSize);
        QFETCH(QString, appName);
        QFETCH(QString, md5Form);
        QFETCH(bool, stagingUnusable);
        QFETCH(QString, message);
        QFETCH(bool, leftover);
        QFETCH(QString, tree);
        const QByteArray app = content(appSize, 'b');
        const QByteArray mcu = content(mcuSize, 'n');
        write(package() + "/" + appName, app);
        write(package() + "/MV410_MCU_V2.bin", mcu);
        QByteArray appDigest = md5(app);
        if (md5Form == "upper")
            appDigest = appDigest.toUpper();
        const QByteArray key = md5Form == "blank" ? "MV410_MD5 =" : "MV410_MD5=";
        QByteArray md5Text = key + appDigest + "\nMV410_MCU_MD5=" + md5(mcu) + "\n";
        if (tree == "link") {
            write(package() + "/rootfs/etc/demo", "demo");
            QVERIFY(QFile::link("/etc/shadow", package() + "/rootfs/etc/x"));
        } else if (tree == "file over folder") {
            write(package() + "/rootfs/etc/demo", "demo");
            QVERIFY(QDir().mkpath(Platform::path("/etc/demo/inner")));
        } else if (tree == "folder over file") {
            write(package() + "/rootfs/etc/demo/inner", "demo");
            write(Platform::path("/etc/demo"), "a device file");
        } else if (!tree.isEmpty()) {
            // A package that lists its tree: one file listed otherwise, one not listed at all, or
            // a list that is not the one its digest names.
            write(package() + "/rootfs/etc/demo", "demo");
            write(package() + "/rootfs/etc/more", "more");
            QByteArray list = md5(tree == "listed otherwise" ? "Demo" : "demo") + "  etc/demo\n";
            if (tree != "unlisted")
                list += md5("more") + "  etc/more\n";
            write(package() + "/rootfs.md5", list);
            md5Text += "ROOTFS_MD5=" + md5(tree == "list digest" ? list + "\n" : list) + "\n";
        }
        write(package() + "/MD5", md5Text);
        if (stagingUnusable) {
            // The staging folder is a file: nothing can be written below it.
            QDir(staging()).removeRecursively();
            write(staging(), "not a folder");
        }
        const QString kept = staging() + "/MV410_MCU.bin";
        if (leftover) {
            write(kept, "an earlier image");
            QVERIFY(TestFiles::setImmutable(kept, true));
        }

        const Outcome outcome = runDialog();
        if (leftover)
            QVERIFY(TestFiles::setImmutable(kept, false));
        QDir(Platform::path("/etc/demo")).removeRecursively();
        QFile::remove(Platform::path("/etc/demo"));
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.messages, QStringList{message});
        QVERIFY2(lampRestored(outcome.lampAtMessage), qPrintable(outcome.lampAtMessage));
        if (stagingUnusable)
            QCOMPARE(TestFiles::read(staging()), QByteArray("not a folder"));
        else if (leftover)
            QCOMPARE(files(staging()), QStringList{"MV410_MCU.bin"});
        else
            QCOMPARE(QDir(staging()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        if (leftover)
            QCOMPARE(TestFiles::read(kept), QByteArray("an earlier image"));
    }

    // The firmware step sends an image within its wait or it is not staged: the largest image
    // that could be sent is staged, one byte more is refused (the staging's own steps, without
    // the dialog's pauses).
    void firmwareBound_data()
    {
        QTest::addColumn<int>("extra");
        QTest::addColumn<bool>("staged");
        QTest::newRow("largest sendable") << 0 << true;
        QTest::newRow("one byte more") << 1 << false;
    }
    void firmwareBound()
    {
        QFETCH(int, extra);
        QFETCH(bool, staged);
        // 855 chunks of 1024 bytes (the image and its CRC) at 140.19 ms each at least: within 120 s.
        QCOMPARE(ElecUart::maxSendableImageBytes(), qint64(855 * 1024 - 4));
        const QByteArray app = content(1000, 'c');
        const QByteArray mcu = content(int(ElecUart::maxSendableImageBytes()) + extra, 'o');
        write(package() + "/MV410_APP_V3", app);
        write(package() + "/MV410_MCU_V2.bin", mcu);
        write(package() + "/MD5", "MV410_MD5=" + md5(app) + "\nMV410_MCU_MD5=" + md5(mcu) + "\n");
        QVERIFY(UpgradeStaging::clearStaging());
        QCOMPARE(UpgradeStaging::stagePackage("/root/MV410/DiskUpgrade/Hemvia_All_Upgrade_V3"),
                 staged ? UpgradeStaging::StageResult::Staged : UpgradeStaging::StageResult::PackageError);
        QCOMPARE(QFileInfo::exists(staging() + "/MV410_MCU.bin"), staged);
    }
};

MV410_TEST_MAIN(TestUpgradeDialog)
#include "tst_upgradedialog.moc"
