/*
 * Drives the program's cloud callbacks inside a sandbox and judges them by what they leave behind:
 * return value, error text, staged files, rows of the code table, ini settings and tar listings.
 * The helpers build packages below the sandbox root and call the callbacks with device paths,
 * which lack that root. Most tests enter through the simulated library's thread; later ones send
 * commands to the platform's control CLI and read its JSON answers. The ini file is rebuilt before
 * each test, but files, table rows and replaced tools last from one test to the next, so tests
 * clear what they judge and put tools back.
 */
#include "../DetectStart/CardCodes.h"
#include "Cloud/CloudSingleton.h"
#include "CloudPackages.h"
#include "CloudRecord.h"
#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Global/DevVersion.h"
#include "Platform/Platform.h"
#include "TestFiles.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <CloudLinkKitSim.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>
#include <unistd.h>

namespace {

// The program folder as the test process reaches it. The same folder appears as /root/MV410 in
// paths handed to the callbacks, so app() + "/logs/x.txt" is what a request calls
// /root/MV410/logs/x.txt.
QString app()
{
    return Platform::appDir();
}
// Where the tests put packages. The callbacks get the same place as /opt/http_upgrade, without the
// sandbox root.
QString downloads()
{
    return root() + "/opt/http_upgrade";
}

// Asks the database file through a separate sqlite3 process, so a check sees what was really
// stored, not what the program's own connection holds. Columns come back joined by '|'. A
// statement without output gives an empty string, which is why DELETE and INSERT are compared with
// QString().
QString sqlite(const QString &statement)
{
    return tool("sqlite3", {app() + "/Database/MV410.db", statement});
}

// The default value keeps a missing key apart from a key stored empty: a failed staging must leave
// ZipName present and blank, and "<absent>" would not pass for that.
QString ini(const QString &key)
{
    return Config::readIniPara("CloudService", key, QString("<absent>"), INIT_INI_PATH);
}

// Lists files and folders below the staging folder by relative path, hidden ones included, so an
// unexpected leftover shows up too. An empty or missing folder gives an empty list.
QStringList stagedFiles()
{
    QStringList files;
    const QString staging = app() + "/Upgrade/";
    QDirIterator it(staging, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(staging.size());
    // The iterator promises no order, and the result is compared with fixed lists.
    files.sort();
    return files;
}

// The .dat content: the code in hexadecimal, the line end, the MD5 of that hexadecimal text,
// the line end.
QByteArray datFile(const QString &code, const QByteArray &end = "\r")
{
    // The digest is taken over the hexadecimal text, not over the code's bytes: for a code "01"
    // the text is "3031" and the MD5 is that of these four characters. The line end is outside the
    // digest.
    const QByteArray hex = code.toUtf8().toHex();
    return hex + end + QCryptographicHash::hash(hex, QCryptographicHash::Md5).toHex() + end;
}

// Zips `entry` with `content` into the download folder as `archive`.
bool makeCodePackage(const QString &archive, const QString &entry, const QByteArray &content)
{
    const QString scratch = root() + "/codepkg";
    // Files of an earlier package would otherwise remain beside the new entry.
    QDir(scratch).removeRecursively();
    TestFiles::write(scratch + '/' + entry, content);
    QDir().mkpath(downloads());
    // zip adds to an archive that already exists, so an old one of this name would keep its former
    // entries.
    QFile::remove(downloads() + '/' + archive);
    int code = -1;
    // Passes just the first part of the entry's path, relative to the scratch folder: "sub/a.dat"
    // gives "sub", which -r packs with its content, and "a.dat" gives itself. The exit code starts
    // at -1, so a run that reports none counts as a failure.
    tool("zip", {"-q", "-r", "-X", downloads() + '/' + archive, entry.section('/', 0, 0)}, scratch, &code);
    return code == 0;
}

// Runs the job with the registered callbacks on the library's thread. Jobs capture the caller's
// locals by reference and callers read them right afterwards, so the job has to be finished when
// this returns.
template <class Job> void onLibraryThread(Job job)
{
    CloudLinkKitSim::runOnLibraryThread([&](CloudLinkKit *callbacks) {
        // Leaves just this lambda when it fails: the job is skipped and the calling test goes on
        // with the values it set beforehand.
        QVERIFY(callbacks);
        job(callbacks);
    });
}

bool notify(const QString &devicePath, int type, QString &error)
{
    bool result = false;
    // Starts with a marker, so an empty error afterwards proves that the callback cleared the text
    // itself rather than leaving it alone.
    std::string text = "untouched";
    onLibraryThread([&](CloudLinkKit *c) {
        result = c->notifyUpgradeTaskOver(devicePath.toStdString(), EM_UpgradeTaskOverType(type), text);
    });
    error = QString::fromStdString(text);
    return result;
}

bool install(const QString &archive, const QString &release, QString &error)
{
    bool result = false;
    std::string text;
    onLibraryThread([&](CloudLinkKit *c) {
        // The archive is given by its bare name; the device's download path is put in front here,
        // matching where makeCodePackage() writes.
        result =
            c->updateItemFileToDatebase(("/opt/http_upgrade/" + archive).toStdString(), release.toStdString(), text);
    });
    error = QString::fromStdString(text);
    return result;
}

// Hands the paths over in the order given, because tests check the order of the archive's members.
// The outcome is in both the return value and info.isOk, and the tests compare the two.
bool getLogFile(const QString &id, const QStringList &paths, LogFileUploadInfo &info)
{
    std::vector<std::string> list;
    for (const QString &p : paths)
        list.push_back(p.toStdString());
    bool result = false;
    onLibraryThread([&](CloudLinkKit *c) { result = c->getLogFile(id.toStdString(), list, info); });
    return result;
}

// Swaps the sandbox's stand-in `name` for a script (empty: the stand-in again).
void replaceTool(const QString &name, const QByteArray &script)
{
    const QString path = root() + "/bin/" + name;
    // The entry is normally a link to a target named .standin in the same folder. Removing the
    // link first keeps the script from being written through it into that target.
    QFile::remove(path);
    if (script.isEmpty()) {
        // The link's target is relative, so it resolves inside the sandbox's bin folder wherever
        // the sandbox lies.
        QVERIFY(::symlink(".standin", QFile::encodeName(path).constData()) == 0);
        return;
    }
    // Scripts carry @ROOT@ where they need the sandbox folder, since its path is known only at run
    // time.
    TestFiles::write(path, QByteArray(script).replace("@ROOT@", root().toUtf8()));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

// Members come back in archive order, and folders end in '/'. Names holding a line end do not
// break the split, as tar prints them escaped.
QStringList tarList(const QString &archive)
{
    return tool("tar", {"-tzf", archive}).split('\n', Qt::SkipEmptyParts);
}

// Files anywhere in the sandbox and in the working folder whose names begin with `prefix`.
QStringList filesNamed(const QString &prefix)
{
    QStringList found;
    // The working folder is searched as well, because a command smuggled in through a name, such
    // as "touch pwned", would create its file relative to where the process runs.
    for (const QString &folder : {root(), QDir::currentPath()}) {
        QDirIterator it(folder, {prefix + "*"}, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
    }
    return found;
}

// The platform's answer to one command of its control CLI.
QJsonObject platformAnswer(const QString &command)
{
    // Output that is not a JSON object becomes an empty object, in which a boolean reads false and
    // a text reads empty.
    return QJsonDocument::fromJson(CloudRecord::ctl({command}).trimmed()).object();
}

// The program's main log (the command layer writes tar's own messages there).
QString mainLog()
{
    return QString::fromUtf8(TestFiles::read(mv410log::currentLogFolder() + "/main.txt"));
}

} // namespace

// The cloud library's file callbacks as the stand-in library calls them from its own thread:
// software packages staged for the start script, card-lot code packages installed into the
// code table, log archives packed for upload, and the platform commands that drive them.
class TestCloudFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        spdlog_init();
        DevVersion::initResources();
        sqlInit("MV410.db");
        QString text;
        QVERIFY(CloudSingleton::getInstance()->initNet(text));
        // This empty file just has to exist: logArchive() shows that packing is refused without
        // it. The tar that actually runs is the one in the sandbox's bin folder, which
        // replaceTool() swaps.
        TestFiles::write(root() + "/usr/bin/tar", "");
    }

    // QtTest calls this before each test function and again before each data row, so switches such
    // as OtaEnable or LogFileRoots set by one row do not reach the next.
    void init()
    {
        QFile::remove(Platform::path(INIT_INI_PATH));
        // The serial number becomes the first part of an archive's name: SN1 with request id 42
        // gives SN1-42.tar.gz. It is written after the file is removed, or it would be lost.
        Config::writeIniPara("DeviceOption", {"SNcode"}, {"SN1"}, INIT_INI_PATH);
        QDir(root() + "/var/cloud/logs").removeRecursively(); // archives the platform received
    }

    void offer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("otaEnable");
        QTest::addColumn<bool>("wanted");
        QTest::addColumn<QString>("error");
        const QString pkg = kPkg;
        QTest::newRow("lower-case marker")
            << "hemvia_all_upgrade_V3.0.06.03.zip" << true << false << "Upgrade package name error";
        // Two reasons to refuse at once: the name error is expected, so the name has to be judged
        // before the update switch.
        QTest::newRow("no marker, updates off")
            << "MV410_V3.0.06.03.zip" << false << false << "Upgrade package name error";
        QTest::newRow("blank in name") << pkg + "_V3.0.06.03 x.zip" << true << false << "Upgrade package name error";
        QTest::newRow("updates off") << pkg + "_V3.0.06.03.zip" << false << false << "Upgrade Disable";
        QTest::newRow("outdated") << pkg + "_V2.9.9.9.zip" << true << false << "Outdated Version";
        // An accepted offer must leave the error text as it was, hence the marker as the expected
        // text.
        QTest::newRow("wanted") << pkg + "_V3.0.06.03.zip" << true << true << "untouched";
    }
    void offer()
    {
        QFETCH(QString, name);
        QFETCH(bool, otaEnable);
        QFETCH(bool, wanted);
        QFETCH(QString, error);
        Config::writeIniPara("AreaConfig", {"OtaEnable"}, {otaEnable}, INIT_INI_PATH);
        std::string text = "untouched";
        // Preset to the opposite of the expected value, so a callback that did not run cannot pass
        // by chance.
        bool result = !wanted;
        onLibraryThread([&](CloudLinkKit *c) { result = c->setUpdateFileDownloadState(name.toStdString(), text); });
        QCOMPARE(result, wanted);
        QCOMPARE(QString::fromStdString(text), error);
    }

    void staging()
    {
        const QString name = QString(kPkg) + "_V3.0.06.03.zip";
        const QString source = makePackage(name, downloads());
        QVERIFY(!source.isEmpty());
        QString error;
        QVERIFY(notify("/opt/http_upgrade/" + name, UPGRADE_TASK_DOWNLOADED, error));
        QCOMPARE(error, QString());
        const QString staging = app() + "/Upgrade/";
        QCOMPARE(stagedFiles(), (QStringList{"MD5", "MV410", "MV410_MCU.bin", "rootfs", "rootfs.md5", "rootfs/etc",
                                             "rootfs/etc/demo"}));
        QCOMPARE(md5sum(staging + "MV410"), md5sum(source + "/MV410_APP_V3.0.06.03"));
        QCOMPARE(md5sum(staging + "MV410_MCU.bin"), md5sum(source + "/MV410_MCU_V1.2.bin"));
        QCOMPARE(md5sum(staging + "rootfs/etc/demo"), md5sum(source + "/rootfs/etc/demo"));
        // The tree's list, and the digest file naming it beside the package's two digests.
        QCOMPARE(TestFiles::read(staging + "rootfs.md5"),
                 (md5sum(source + "/rootfs/etc/demo") + "  etc/demo\n").toUtf8());
        // The digests form a chain: MD5 holds the digest of rootfs.md5, which in turn holds one
        // digest for each file of the tree. A change to either list format has to be made on both
        // the writing and the reading side.
        QCOMPARE(TestFiles::read(staging + "MD5"),
                 TestFiles::read(source + "/MD5") + "ROOTFS_MD5=" + md5sum(staging + "rootfs.md5").toUtf8() + "\n");
        // These two settings together record what is staged. The repeated notification below is
        // recognised by them.
        QCOMPARE(ini("isUpgradeOk"), QString("true"));
        QCOMPARE(ini("ZipName"), name);

        // The same package again: nothing is touched.
        const QDateTime appTime = QFileInfo(staging + "MV410").lastModified();
        const QDateTime demoTime = QFileInfo(staging + "rootfs/etc/demo").lastModified();
        // A repeat counts as success although it carries a message, so the text alone does not
        // tell a failure.
        QVERIFY(notify("/opt/http_upgrade/" + name, UPGRADE_TASK_DOWNLOADED, error));
        QCOMPARE(error, QString("The upgrade has been completed"));
        // Unchanged modification times show that the files were not copied again; equal content
        // could not show it.
        QCOMPARE(QFileInfo(staging + "MV410").lastModified(), appTime);
        QCOMPARE(QFileInfo(staging + "rootfs/etc/demo").lastModified(), demoTime);

        QVERIFY(!notify("/opt/http_upgrade/" + name, UPGRADE_TASK_CANCELLED, error));
        QCOMPARE(error, QString("UpgradeTaskOverType is not Successed"));
        // The path is empty and the task was cancelled; the message about the path is expected, so
        // the path is checked first.
        QVERIFY(!notify("", UPGRADE_TASK_CANCELLED, error));
        QCOMPARE(error, QString("upgradeFilePath is empty"));
        // Refused notifications must not disturb the record of the package already staged.
        QCOMPARE(ini("ZipName"), name);
        const QString log = QString::fromUtf8(TestFiles::read(mv410log::currentLogFolder() + "/cloud.txt"));
        QVERIFY(log.contains("] Cloud copy upgrade file ok\n"));
    }

    // A staged package whose name another package only contains is no reason to skip that one.
    void stagedNameComparedWhole()
    {
        const QString name = QString(kPkg) + "_V3.0.06.04.zip";
        QVERIFY(!makePackage(name, downloads()).isEmpty());
        // An empty string is contained in every name, so a substring test would take this package
        // for one already staged and answer with "The upgrade has been completed".
        Config::writeIniPara("CloudService", {"isUpgradeOk", "ZipName"}, {true, ""}, INIT_INI_PATH);
        QString error;
        QVERIFY(notify("/opt/http_upgrade/" + name, UPGRADE_TASK_DOWNLOADED, error));
        QCOMPARE(error, QString());
        // "04.zip" is the tail of this package's name. The empty error expected below means that
        // staging ran again, and ZipName must then hold the full name.
        Config::writeIniPara("CloudService", {"isUpgradeOk", "ZipName"}, {true, "04.zip"}, INIT_INI_PATH);
        QVERIFY(notify("/opt/http_upgrade/" + name, UPGRADE_TASK_DOWNLOADED, error));
        QCOMPARE(error, QString());
        QCOMPARE(ini("ZipName"), name);
    }

    // One row for each way a downloaded package can fail: its digest, its folder layout, a link
    // among its members, a damaged member. The last two share the message "Unzip failed", so the
    // text does not tell them apart.
    void stagingFailures_data()
    {
        QTest::addColumn<QString>("inner");
        QTest::addColumn<bool>("wrongDigest");
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("wrong digest") << "" << true << false << "Md5 error" << false;
        QTest::newRow("inner folder named otherwise")
            << "MV410_other" << false << false << "Upgrade file does not exist" << false;
        QTest::newRow("link to /etc/shadow") << "" << false << true << "Unzip failed" << false;
        QTest::newRow("member whose CRC does not match") << "" << false << false << "Unzip failed" << true;
    }
    void stagingFailures()
    {
        QFETCH(QString, inner);
        QFETCH(bool, wrongDigest);
        QFETCH(bool, link);
        QFETCH(QString, error);
        QFETCH(bool, damaged);
        // A good package is staged first: a failed one leaves nothing staged.
        const QString good = QString(kPkg) + "_V3.0.06.05.zip";
        QVERIFY(!makePackage(good, downloads()).isEmpty());
        QString text;
        QVERIFY(notify("/opt/http_upgrade/" + good, UPGRADE_TASK_DOWNLOADED, text));
        // Without this, the later check for an empty staging folder could pass because nothing had
        // been staged in the first place.
        QVERIFY(!stagedFiles().isEmpty());

        const QString name = QString(kPkg) + "_V3.0.06.06.zip";
        Package layout;
        layout.inner = inner;
        layout.wrongDigest = wrongDigest;
        layout.link = link;
        layout.damaged = damaged;
        QVERIFY(!makePackage(name, downloads(), layout).isEmpty());
        QVERIFY(!notify("/opt/http_upgrade/" + name, UPGRADE_TASK_DOWNLOADED, text));
        QCOMPARE(text, error);
        // The earlier good package goes too, so what remains cannot be a mixture of two packages
        // or an older one passing for the new.
        QCOMPARE(stagedFiles(), QStringList());
        // What a failed unpacking left is gone.
        if (damaged)
            QVERIFY(!QFileInfo::exists(app() + "/CloudUpgrade/" + QString(name).remove(".zip")));
        // Both settings are reset with the files. If they stayed, a new notification for the good
        // package would be answered as completed although its files are gone.
        QCOMPARE(ini("isUpgradeOk"), QString("false"));
        QCOMPARE(ini("ZipName"), QString());
        // Looks through the unpacking folder as well: a refused link must not stay behind there,
        // where a later copy could follow it.
        QDirIterator it(app() + "/CloudUpgrade", QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            QVERIFY2(!QFileInfo(it.next()).isSymLink(), qPrintable(it.filePath()));
    }

    // A file of the staging folder that the storage keeps: the package is refused, the rest of
    // the folder emptied, nothing staged beside the file.
    void stagingLeftover()
    {
        const QString name = QString(kPkg) + "_V3.0.06.09.zip";
        QVERIFY(!makePackage(name, downloads()).isEmpty());
        const QString leftover = app() + "/Upgrade/MD5";
        // The kept file has a name that the package itself stages, so going on regardless would
        // mix old and new content.
        TestFiles::write(leftover, "MV410_MD5=0\n");
        TestFiles::write(app() + "/Upgrade/MV410", "old");
        QVERIFY(TestFiles::setImmutable(leftover, true));
        QString error;
        // The result is stored and judged only after the flag is lifted. A failing check leaves
        // the test at once and would otherwise leave a file that later tests cannot delete.
        const bool staged = notify("/opt/http_upgrade/" + name, UPGRADE_TASK_DOWNLOADED, error);
        QVERIFY(TestFiles::setImmutable(leftover, false));
        QVERIFY(!staged);
        QCOMPARE(error, QString("Upgrade folder cannot be emptied"));
        QCOMPARE(stagedFiles(), QStringList{"MD5"});
        QCOMPARE(TestFiles::read(leftover), QByteArray("MV410_MD5=0\n"));
        QCOMPARE(ini("isUpgradeOk"), QString("false"));
        // With the file deletable again the same package goes through, so the refusal left neither
        // a lasting mark nor a guard still held.
        QVERIFY(notify("/opt/http_upgrade/" + name, UPGRADE_TASK_DOWNLOADED, error));
    }

    // Two notifications at once: one staging run; the other is told that one is in progress.
    void oneStagingAtATime()
    {
        const QString first = QString(kPkg) + "_V3.0.06.07.zip";
        const QString second = QString(kPkg) + "_V3.0.06.08.zip";
        QVERIFY(!makePackage(first, downloads()).isEmpty());
        QVERIFY(!makePackage(second, downloads()).isEmpty());
        // Both marker files must be gone beforehand: an old gate would let the unpacking run
        // straight on, and an old waiting file would end the wait below before the first run had
        // begun.
        QFile::remove(root() + "/tmp/unzip-waiting");
        QFile::remove(root() + "/tmp/unzip-gate");
        // The unpacking waits for the test's gate.
        replaceTool("unzip", "#!/bin/sh\n"
                             ": > '@ROOT@/tmp/unzip-waiting'\n"
                             "while [ ! -e '@ROOT@/tmp/unzip-gate' ]; do sleep 0.05; done\n"
                             "read -r real < '@ROOT@/bin/.real-unzip'\n"
                             "exec \"$real\" \"$@\"\n");
        // Read here while the other thread may be writing it, so it is atomic. The first call's
        // result and error are plain, since they are read only after join().
        std::atomic<bool> done{false};
        bool firstResult = false;
        QString firstError;
        std::thread library([&] {
            firstResult = notify("/opt/http_upgrade/" + first, UPGRADE_TASK_DOWNLOADED, firstError);
            done = true;
        });
        // Once this file exists, the first notification is inside the unpacking and stays there
        // until the gate appears, so the overlap does not depend on timing.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(root() + "/tmp/unzip-waiting"), 20000);
        std::string secondError;
        // Called directly on the test's thread while the first call is held. It has to return
        // without waiting for that call, because the gate is opened only after it.
        const bool secondResult = CloudLinkKitSim::registeredCallbacks()->notifyUpgradeTaskOver(
            ("/opt/http_upgrade/" + second).toStdString(), UPGRADE_TASK_DOWNLOADED, secondError);
        TestFiles::write(root() + "/tmp/unzip-gate");
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 30000);
        library.join();
        // The normal unzip is back before the results are checked, so a failed check cannot leave
        // a later test waiting at the gate.
        replaceTool("unzip", QByteArray());
        QVERIFY(!secondResult);
        QCOMPARE(QString::fromStdString(secondError), QString("The upgrade is in progress"));
        QVERIFY(firstResult);
        QCOMPARE(firstError, QString());
        QCOMPARE(ini("ZipName"), first);
        // The guard is free again afterwards.
        QString error;
        // The package refused a moment ago is now accepted, which also shows that its refusal was
        // not recorded as a staging.
        QVERIFY(notify("/opt/http_upgrade/" + second, UPGRADE_TASK_DOWNLOADED, error));
        QCOMPARE(ini("ZipName"), second);
    }

    void codeOffer_data()
    {
        QTest::addColumn<bool>("updateTiming");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("storedDate"); // empty: the lot has no row
        QTest::addColumn<bool>("wanted");
        QTest::addColumn<QString>("error");
        QTest::newRow("updates off") << false << "Code-V2-x.zip"
                                     << "" << false << "Update Disable";
        QTest::newRow("lower-case code") << true << "code-1.zip"
                                         << "" << false << "QRCode file error";
        QTest::newRow("no hyphen") << true << "Code1.zip"
                                   << "" << false << "QRCode file error";
        QTest::newRow("leading option") << true << "-Code-V2.zip"
                                        << "" << false << "QRCode file error";
        QTest::newRow("new lot") << true << "Code-V2-x.zip"
                                 << "" << true << "untouched";
        // The offer below is dated 2024-01-31. An equal stored date refuses it and 2024-01-30 lets
        // it in, so the release has to be strictly newer than the row.
        QTest::newRow("same release date") << true << "Code-V2-x.zip"
                                           << "2024-01-31" << false << "QR code of the old version";
        QTest::newRow("one day older") << true << "Code-V2-x.zip"
                                       << "2024-01-30" << true << "untouched";
    }
    void codeOffer()
    {
        QFETCH(bool, updateTiming);
        QFETCH(QString, fileName);
        QFETCH(QString, storedDate);
        QFETCH(bool, wanted);
        QFETCH(QString, error);
        Config::writeIniPara("AreaConfig", {"UpdateTiming"}, {updateTiming}, INIT_INI_PATH);
        // Rows installed by other tests stay in the database, and the lot may or may not have one
        // here, as storedDate says.
        QCOMPARE(sqlite("DELETE FROM QRCodeTable"), QString());
        if (!storedDate.isEmpty())
            QCOMPARE(sqlite("INSERT INTO QRCodeTable (cardLot, produdctionDate, qrCode, uVersion) VALUES"
                            " ('LOT0000001', '" +
                            storedDate + "', 'x', 'V1')"),
                     QString());
        ItemFileInfo info;
        info.fileName = fileName.toStdString();
        // The offer's batch number carries "Code" in front of the lot, while the table holds the
        // lot alone. If the prefix were not dropped before the lookup, the row would not be found
        // and the same-date offer would be accepted.
        info.m_kitBatchNumber = "CodeLOT0000001";
        info.m_releaseDate = "2024-01-31";
        std::string text = "untouched";
        bool result = !wanted;
        onLibraryThread([&](CloudLinkKit *c) { result = c->getIsDownloadItemFileState(info, text); });
        QCOMPARE(result, wanted);
        QCOMPARE(QString::fromStdString(text), error);
    }

    void codeInstall()
    {
        QCOMPARE(sqlite("DELETE FROM QRCodeTable"), QString());
        const QString code = cardcodes::code("01", QDate(2023, 7, 6), 1);
        // The lot is the first ten characters of the code; install must store exactly these as
        // cardLot.
        const QString lot = code.left(10);
        // The .dat file lies in a subfolder here and at the top in the second package, so install
        // has to find it in both places.
        QVERIFY(makeCodePackage("Code-V2-x.zip", "sub/a.dat", datFile(code)));
        QString error;
        QVERIFY(install("Code-V2-x.zip", "2024-01-31", error));
        QCOMPARE(error, QString());
        // The version is the part between the hyphens of the archive's name. The second date is
        // one calendar month after the release, cut to the month's length: 2024-01-31 gives
        // 2024-02-29, whereas adding 30 days would give 2024-03-01.
        QCOMPARE(sqlite("SELECT cardLot, uVersion, qrCode, produdctionDate, effectivenDate FROM QRCodeTable"),
                 lot + "|V2|" + code + "|2024-01-31|2024-02-29");
        const QString id = sqlite("SELECT id FROM QRCodeTable");

        // A reinstall of the lot keeps its row.
        QVERIFY(makeCodePackage("Code-V3-x.zip", "a.dat", datFile(code)));
        QVERIFY(install("Code-V3-x.zip", "2024-03-01", error));
        // An equal id shows that the row was updated in place rather than deleted and inserted
        // again.
        QCOMPARE(sqlite("SELECT id, uVersion, produdctionDate, effectivenDate FROM QRCodeTable"),
                 id + "|V3|2024-03-01|2024-04-01");
    }

    void codeInstallRefused_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QByteArray>("dat");
        QTest::addColumn<QString>("error");
        const QString code = cardcodes::code("01", QDate(2023, 7, 6), 1);
        // The digest itself is right for its text; the additional line feed alone makes the
        // difference, and it is reported as a digest failure.
        QTest::newRow("CR LF code line") << "Code-V2-x.zip" << datFile(code, "\r\n") << "md5 failed";
        // Eight characters, two fewer than a lot needs. The digest matches in this row and the
        // next, so the refusal comes from parsing the code.
        QTest::newRow("too short for a lot") << "Code-V2-x.zip" << datFile("20240101") << "QRCode parse failed";
        QTest::newRow("unknown project") << "Code-V2-x.zip" << datFile("1891BG061202501211250120240101")
                                         << "QRCode parse failed";
        QTest::newRow("no version part") << "Code.zip" << datFile(code) << "Code filename error";
    }
    void codeInstallRefused()
    {
        QFETCH(QString, archive);
        QFETCH(QByteArray, dat);
        QFETCH(QString, error);
        QCOMPARE(sqlite("DELETE FROM QRCodeTable"), QString());
        QVERIFY(makeCodePackage(archive, "a.dat", dat));
        QString text;
        QVERIFY(!install(archive, "2024-01-31", text));
        QCOMPARE(text, error);
        // A refused package must leave the table untouched, whichever step refused it.
        QCOMPARE(sqlite("SELECT count(*) FROM QRCodeTable"), QString("0"));
    }

    void logArchive()
    {
        const QString cloudLog = app() + "/CloudLog/";
        QDir(cloudLog).removeRecursively();
        TestFiles::write(app() + "/logs/x.txt", "log line\n");
        TestFiles::write(app() + "/csvFile/202405/02/S42_raw.csv", "1,2,3\n");
        LogFileUploadInfo info;
        // The three paths differ in kind: a file that exists, one that does not, and a CSV file
        // asked for under day folder 01 that really lies in 02. The missing one does not make the
        // request fail.
        QVERIFY(getLogFile(
            "42", {"/root/MV410/logs/x.txt", "/nonexistent", "/root/MV410/csvFile/202405/01/S42_raw.csv"}, info));
        QCOMPARE(QString::fromStdString(info.fileName), QString("SN1-42.tar.gz"));
        // The folder is reported as a device path without the sandbox root, the same form in which
        // deleteLogFile() receives it further down.
        QCOMPARE(QString::fromStdString(info.filePath), QString("/root/MV410/CloudLog/"));
        QVERIFY(info.isOk);
        const QString archive = cloudLog + "SN1-42.tar.gz";
        const QStringList listed = tarList(archive);
        QCOMPARE(listed.size(), 3);
        QVERIFY(listed[0].endsWith("/root/MV410/logs/x.txt"));
        // The folder LogTemp stands in the place of the path that could not be packed. The CSV
        // file follows under the folder where it was found, not the one asked for.
        QVERIFY(listed[1].endsWith("/root/MV410/LogTemp/"));
        QVERIFY(listed[2].endsWith("/root/MV410/csvFile/202405/02/S42_raw.csv"));
        // The listing covers hidden files too, so a temporary file or partial archive left beside
        // the result would fail here.
        QCOMPARE(QDir(cloudLog).entryList(QDir::Files | QDir::Hidden), QStringList{"SN1-42.tar.gz"});

        // A repeated id is served from the archive made before.
        const QDateTime made = QFileInfo(archive).lastModified();
        // The failing tar leaves a partial archive behind, as a full disk does.
        replaceTool("tar", "#!/bin/sh\n: > '@ROOT@/tmp/tar-ran'\nprintf partial > \"$2\"\nexit 2\n");
        LogFileUploadInfo again;
        // The paths differ from the first request, yet the old archive is served: the id alone
        // decides. The tar script in place would fail if it were started.
        QVERIFY(getLogFile("42", {"/root/MV410/logs"}, again));
        QCOMPARE(QString::fromStdString(again.fileName), QString("SN1-42.tar.gz"));
        QVERIFY(again.isOk);
        QCOMPARE(QFileInfo(archive).lastModified(), made);
        QVERIFY(!QFile::exists(root() + "/tmp/tar-ran"));

        // A tar that fails leaves no archive and reports nothing ready.
        LogFileUploadInfo failed;
        QVERIFY(!getLogFile("43", {"/root/MV410/logs/x.txt"}, failed));
        // The marker is the script's first action, so it proves that tar was started this time and
        // that the failure comes from its exit code.
        QVERIFY(QFile::exists(root() + "/tmp/tar-ran"));
        QVERIFY(!failed.isOk);
        QCOMPARE(QDir(cloudLog).entryList(QDir::Files | QDir::Hidden), QStringList{"SN1-42.tar.gz"});
        replaceTool("tar", QByteArray());

        // Without the archiver nothing is packed.
        QFile::remove(root() + "/usr/bin/tar");
        QVERIFY(!getLogFile("44", {"/root/MV410/logs/x.txt"}, failed));
        // Later tests need this file, and initTestCase() creates it only once.
        TestFiles::write(root() + "/usr/bin/tar", "");

        // Archives are deleted only inside the cloud folder.
        bool deleted = false;
        onLibraryThread([&](CloudLinkKit *c) { deleted = c->deleteLogFile("/root/MV410/CloudLog/", "SN1-42.tar.gz"); });
        QVERIFY(deleted);
        QVERIFY(!QFile::exists(archive));
        // Deleting an archive that does not exist also reports success, so the platform may repeat
        // the call.
        onLibraryThread([&](CloudLinkKit *c) { deleted = c->deleteLogFile("/root/MV410/CloudLog/", "gone.tar.gz"); });
        QVERIFY(deleted);
    }

    // Only files of the allowed folders leave the device: a link out of them is not followed.
    void logArchiveOnlyAllowedFiles()
    {
        TestFiles::write(root() + "/etc/secret", "secret\n");
        TestFiles::write(app() + "/logs/y.txt", "y\n");
        // symlink() fails if the name is taken, for instance by a link left from an earlier run.
        QFile::remove(app() + "/logs/secret-link");
        QVERIFY(::symlink(QFile::encodeName(root() + "/etc/secret").constData(),
                          QFile::encodeName(app() + "/logs/secret-link").constData()) == 0);
        LogFileUploadInfo info;
        // One allowed folder, one file outside the program, and one inside the program folder but
        // not in a folder whose files may leave.
        QVERIFY(getLogFile("50", {"/root/MV410/logs", "/etc/secret", "/root/MV410/initFile/init.ini"}, info));
        const QStringList listed = tarList(app() + "/CloudLog/SN1-50.tar.gz");
        // The filter matches the link's own name as well as its target's, so even the bare link
        // must not be packed.
        QVERIFY2(!listed.filter("secret").size(), qPrintable(listed.join(' ')));
        QVERIFY(!listed.filter("init.ini").size());
        QVERIFY(listed.filter("/root/MV410/logs/y.txt").size() == 1);
        // Two paths were refused, but LogTemp appears once.
        QVERIFY(listed.filter("/root/MV410/LogTemp/").size() == 1);
        QFile::remove(app() + "/logs/secret-link");

        // The setting names the folders: with only the CSV folder, the program's logs stay.
        TestFiles::write(app() + "/csvFile/202405/03/S51_raw.csv", "1,2\n");
        // The setting replaces the default folders rather than adding to them: the log file
        // accepted above is refused in the next request.
        Config::writeIniPara("CloudService", {"LogFileRoots"}, {"/root/MV410/csvFile"}, INIT_INI_PATH);
        // The CSV path has no month or day folder, and the file is found by its name in 202405/03.
        QVERIFY(getLogFile("51", {"/root/MV410/logs/y.txt", "/root/MV410/csvFile/S51_raw.csv"}, info));
        const QStringList narrowed = tarList(app() + "/CloudLog/SN1-51.tar.gz");
        QCOMPARE(narrowed.size(), 2);
        QVERIFY(narrowed[0].endsWith("/root/MV410/LogTemp/"));
        QVERIFY(narrowed[1].endsWith("/root/MV410/csvFile/202405/03/S51_raw.csv"));
    }

    // How tar ended decides: "a file changed while it was read" (1) with an archive written is
    // ready; 1 without an archive, and a fatal end (2) even with one, are failures.
    void tarEnding_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<bool>("ready");
        QTest::newRow("1, archive written") << 1 << true << true;
        QTest::newRow("1, no archive") << 1 << false << false;
        QTest::newRow("2, archive written") << 2 << true << false;
    }
    void tarEnding()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, writes);
        QFETCH(bool, ready);
        const QString cloudLog = app() + "/CloudLog/";
        QDir(cloudLog).removeRecursively();
        TestFiles::write(app() + "/logs/x.txt", "log line\n");
        // In the writing case the real tar makes a complete archive before the script ends with
        // the chosen code, so the exit code is the one thing that differs from a normal run.
        replaceTool("tar", (writes ? QByteArray("#!/bin/sh\nread -r real < '@ROOT@/bin/.real-tar'\n"
                                                "\"$real\" \"$@\" > /dev/null\n")
                                   : QByteArray("#!/bin/sh\n")) +
                               "exit " + QByteArray::number(exitCode) + "\n");
        LogFileUploadInfo info;
        const bool result = getLogFile("45", {"/root/MV410/logs/x.txt"}, info);
        replaceTool("tar", QByteArray());
        QCOMPARE(result, ready);
        QCOMPARE(info.isOk, ready);
        // After exit code 2 a complete archive was written, and it has to be deleted again.
        QCOMPARE(QDir(cloudLog).entryList(QDir::Files | QDir::Hidden),
                 ready ? QStringList{"SN1-45.tar.gz"} : QStringList());
        if (ready)
            QVERIFY(tarList(cloudLog + "SN1-45.tar.gz").first().endsWith("/root/MV410/logs/x.txt"));
    }

    // Through the platform: a 40 MB log written to every millisecond while it is packed
    // (tar says it changed as it was read) comes back as an archive.
    void growingLogPacked()
    {
        const QString log = app() + "/logs/20240501/big.txt";
        QByteArray line = QByteArray("[2024-05-01 10:00:00.000] [info] [thread 1] ") + QByteArray(60, 'x') + '\n';
        QByteArray block;
        // A line has 105 bytes, so the loop stops at 9,987 lines or 1,048,635 bytes, the first
        // whole line past 1 MiB. Forty such blocks give the 40 MB, enough for the packing to
        // overlap with the writer.
        while (block.size() < (1 << 20))
            block += line;
        QFile file(log);
        QDir().mkpath(QFileInfo(log).absolutePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 40; ++i)
            file.write(block);
        file.close();
        // Marks the end of the main log before the request, so a message that an earlier test
        // caused is not taken for this one's.
        const int mainFrom = mainLog().size();
        std::atomic<bool> stop{false};
        std::thread writer([&] {
            QFile appended(log);
            if (!appended.open(QIODevice::Append))
                return;
            while (!stop) {
                appended.write(line);
                // Without the flush the line would wait in QFile's buffer and tar would see no
                // change in the file.
                appended.flush();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        const QJsonObject answer = platformAnswer("ask logs 60 /root/MV410/logs/20240501/big.txt");
        // The writer is stopped and joined before the first check. A failing check returns from
        // the test, and destroying a thread that is still joinable ends the whole process.
        stop = true;
        writer.join();
        QCOMPARE(answer.value("result").toBool(), true);
        QCOMPARE(answer.value("info").toObject().value("isOk").toBool(), true);
        QCOMPARE(answer.value("received").toBool(), true);
        const QStringList listed = tarList(root() + "/var/cloud/logs/SN1-60.tar.gz");
        QCOMPARE(listed.size(), 1);
        QVERIFY(listed.first().endsWith("/root/MV410/logs/20240501/big.txt"));
        // Makes sure the case was really met: had tar finished without noticing a change, the
        // checks above would have passed without testing anything.
        QVERIFY2(mainLog().mid(mainFrom).contains("file changed as we read it"), "tar saw no change");
        QFile::remove(log);
    }

    // Through the platform: a folder of 40,000 files (more than one argument each could take)
    // comes back whole; file names that read as tar options are packed as names and run nothing.
    void manyFilesPacked()
    {
        const QString folder = app() + "/logs/many";
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // 39,998 plain files, 00000.txt to 39997.txt, and the two below make up the 40,000 counted
        // later.
        for (int i = 0; i < 39998; ++i) {
            QFile f(folder + QString("/%1.txt").arg(i, 5, 10, QChar('0')));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("line\n");
        }
        TestFiles::write(folder + "/--checkpoint=1", "x\n");
        // In a shell ${IFS} expands to a blank, so this name would also do its work if it reached
        // a command line unquoted. The file pwned3 would then appear.
        TestFiles::write(folder + "/--checkpoint-action=exec=touch${IFS}pwned3", "x\n");
        const QJsonObject answer = platformAnswer("ask logs 61 /root/MV410/logs/many");
        QCOMPARE(answer.value("result").toBool(), true);
        QCOMPARE(answer.value("received").toBool(), true);
        const QStringList listed = tarList(root() + "/var/cloud/logs/SN1-61.tar.gz");
        // The count is exact, so the folder itself must not be listed as a member of its own.
        QCOMPARE(listed.size(), 40000);
        QCOMPARE(listed.filter("/root/MV410/logs/many/").size(), 40000);
        QCOMPARE(listed.filter("/--checkpoint").size(), 2);
        QCOMPARE(filesNamed("pwned"), QStringList());
        QDir(folder).removeRecursively();
    }

    // Through the platform: file names that tar would read otherwise when it unquotes its list
    // or takes a name for an option (backslash escapes, a leading dash, blanks, a line end) are
    // each packed as the file they name. The escaped name, unquoted, is the sandbox's
    // /etc/secret; it never leaves the device.
    void oddNamesPackedAsThemselves()
    {
        const QString day = app() + "/csvFile/202405/03/";
        // The request packs this folder and the listing is compared whole, so CSV files of earlier
        // tests must go.
        QDir(app() + "/csvFile").removeRecursively();
        TestFiles::write(root() + "/etc/secret", "secret\n");
        // The first name holds a real backslash followed by 057, the octal code of '/'. Unquoted
        // it climbs five folders, 202405, csvFile, MV410, root and the sandbox's own, and then
        // enters etc/secret.
        const QStringList names = {"..\\057..\\057..\\057..\\057..\\057etc\\057secret",
                                   "-C",
                                   "--checkpoint-action=exec=touch pwned5.csv",
                                   "with blank.csv",
                                   " leading and trailing blank ",
                                   "tab\there.csv",
                                   "line\nend.csv",
                                   "back\\slash\\n.csv"};
        for (int i = 0; i < names.size(); ++i)
            TestFiles::write(day + names[i], "file " + QByteArray::number(i) + "\n");
        const QJsonObject answer = platformAnswer("ask logs 63 /root/MV410/csvFile/202405/03");
        QCOMPARE(answer.value("result").toBool(), true);
        QCOMPARE(answer.value("received").toBool(), true);
        const QString archive = root() + "/var/cloud/logs/SN1-63.tar.gz";

        // tar's listing quotes a backslash, a tab and a line end in a name.
        QStringList expected;
        // The backslash has to be replaced first. Done last, it would double the backslashes that
        // the line end and tab replacements had just put in.
        for (const QString &name : names)
            expected << QString(day + name).replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t");
        QStringList listed = tarList(archive);
        listed.sort();
        expected.sort();
        QCOMPARE(listed, expected);

        // Unpacked, each file holds its own content; the secret is nowhere.
        const QString unpacked = root() + "/tmp/unpacked";
        QDir(unpacked).removeRecursively();
        QDir().mkpath(unpacked);
        int code = -1;
        tool("tar", {"-xzf", archive, "-C", unpacked}, QString(), &code);
        QCOMPARE(code, 0);
        // tar drops the leading '/' of a member when it unpacks, so each file lies below the
        // target folder under its full former path. The number in its content shows that no two
        // names were swapped.
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(TestFiles::read(unpacked + day + names[i]), "file " + QByteArray::number(i) + "\n");
        QDirIterator it(unpacked, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            ++files;
            QVERIFY2(TestFiles::read(it.next()) != "secret\n", qPrintable(it.filePath()));
        }
        // An exact count also catches a file unpacked in addition to the eight.
        QCOMPARE(files, names.size());
        QCOMPARE(filesNamed("pwned"), QStringList());

        // One CSV file asked for by a name that begins with dashes.
        const QJsonObject one = platformAnswer("ask logs 64 /root/MV410/csvFile/--checkpoint-action=exec=touch.csv");
        QCOMPARE(one.value("result").toBool(), true);
        // The name asked for lacks the " pwned5" part of the file found, so a CSV request is not
        // matched by the whole name. The name found begins with dashes and must still reach tar as
        // a file.
        QCOMPARE(tarList(root() + "/var/cloud/logs/SN1-64.tar.gz"), QStringList{day + names[2]});
        QVERIFY(TestSandbox::current()->escapes().isEmpty());
        QDir(app() + "/csvFile").removeRecursively();
        QDir(unpacked).removeRecursively();
    }

    // A request whose every path is refused is a failure, not an empty archive; one refused
    // path among allowed ones is left out as before.
    void onlyRefusedPaths_data()
    {
        QTest::addColumn<QString>("paths");
        QTest::addColumn<bool>("ready");
        QTest::newRow("a file outside the folders") << "/etc/secret" << false;
        QTest::newRow("two refused") << "/etc/secret /root/MV410/initFile/init.ini" << false;
        QTest::newRow("refused CSV file") << "/root/MV410/csvFile/S70_raw.csv" << false;
        QTest::newRow("nothing asked for") << "" << false;
        QTest::newRow("one allowed among them") << "/etc/secret /root/MV410/logs/x.txt" << true;
    }
    void onlyRefusedPaths()
    {
        QFETCH(QString, paths);
        QFETCH(bool, ready);
        TestFiles::write(root() + "/etc/secret", "secret\n");
        TestFiles::write(app() + "/logs/x.txt", "log line\n");
        TestFiles::write(app() + "/csvFile/202405/04/S70_raw.csv", "1,2\n");
        // Only the program's logs may leave: the CSV file is refused too.
        Config::writeIniPara("CloudService", {"LogFileRoots"}, {"/root/MV410/logs"}, INIT_INI_PATH);
        // Without paths the command would end in a blank after the id; trimming leaves just the
        // id.
        const QJsonObject answer = platformAnswer(("ask logs 62 " + paths).trimmed());
        QCOMPARE(answer.value("result").toBool(), ready);
        QCOMPARE(answer.value("info").toObject().value("isOk").toBool(), ready);
        QCOMPARE(QFile::exists(root() + "/var/cloud/logs/SN1-62.tar.gz"), ready);
        // On success the archive is deleted once received, and on failure none may remain. The
        // folder must also be free of archives from earlier tests: tarEnding() clears it, and the
        // platform requests after it leave nothing.
        QCOMPARE(QDir(app() + "/CloudLog").entryList(QDir::Files | QDir::Hidden), QStringList());
        if (ready) {
            const QStringList listed = tarList(root() + "/var/cloud/logs/SN1-62.tar.gz");
            QCOMPARE(listed.size(), 2);
            QVERIFY(listed[0].endsWith("/root/MV410/LogTemp/"));
            QVERIFY(listed[1].endsWith("/root/MV410/logs/x.txt"));
        }
    }

    void logInjection()
    {
        const QString cloudLog = app() + "/CloudLog/";
        QDir(cloudLog).removeRecursively();
        TestFiles::write(app() + "/logs/x.txt", "log line\n");
        LogFileUploadInfo info;
        // The return values of these two calls are not checked: refusing the odd path or id and
        // packing it harmlessly are both acceptable, as long as no pwned file appears.
        getLogFile("1", {"/root/MV410/csvFile/x --checkpoint=1 --checkpoint-action=exec=touch${IFS}pwned"}, info);
        getLogFile("1 --checkpoint=1 --checkpoint-action=exec=touch${IFS}pwned2", {"/root/MV410/logs/x.txt"}, info);
        // The id becomes part of the archive's file name, so one with "../" would place the
        // archive in another folder. The serial number is the other part of that name and is tried
        // in the same way next.
        QVERIFY(!getLogFile("../../x", {"/root/MV410/logs/x.txt"}, info));
        Config::writeIniPara("DeviceOption", {"SNcode"}, {"../../SN"}, INIT_INI_PATH);
        QVERIFY(!getLogFile("2", {"/root/MV410/logs/x.txt"}, info));
        QCOMPARE(filesNamed("pwned"), QStringList());
        QDirIterator archives(root(), {"*.tar.gz"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (archives.hasNext())
            QVERIFY2(archives.next().startsWith(cloudLog), qPrintable(archives.filePath()));

        // A folder outside the program's own: its file stays.
        const QString outside = root() + "/outside/";
        TestFiles::write(outside + "victim");
        TestFiles::write(cloudLog + "keep.tar.gz");
        bool deleted = false;
        // Three ways to leave the cloud folder: another folder outright, a file name that climbs
        // out, and a folder path that climbs out. Each call has to report success for the next to
        // run, and the files are checked below because the result does not show whether anything
        // was deleted.
        onLibraryThread([&](CloudLinkKit *c) {
            deleted = c->deleteLogFile((outside).toStdString(), "victim") &&
                      c->deleteLogFile("/root/MV410/CloudLog/", "../../../outside/victim") &&
                      c->deleteLogFile("/root/MV410/CloudLog/../logs/", "x.txt");
        });
        QVERIFY(deleted);
        QVERIFY(QFile::exists(outside + "victim"));
        QVERIFY(QFile::exists(app() + "/logs/x.txt"));
        QVERIFY(!CloudRecord::calls().join('\n').contains("escape"));
    }

    // The platform's commands: offers of packages with whole and broken downloads, a log request.
    void platformCommands()
    {
        const QString offers = root() + "/var/cloud/offers";
        const QString name = QString(kPkg) + "_V3.0.06.09.zip";
        QVERIFY(!makePackage(name, offers).isEmpty());
        const QString code = cardcodes::code("01", QDate(2023, 7, 6), 1);
        // Built in the download folder, where the helper writes, and then moved to the offers.
        // QFile::rename() does not replace an existing file, so an old one is removed first.
        QVERIFY(makeCodePackage("Code-V7-x.zip", "a.dat", datFile(code)));
        QDir().mkpath(offers);
        QFile::remove(offers + "/Code-V7-x.zip");
        QVERIFY(QFile::rename(downloads() + "/Code-V7-x.zip", offers + "/Code-V7-x.zip"));
        QCOMPARE(sqlite("DELETE FROM QRCodeTable"), QString());
        TestFiles::write(app() + "/logs/x.txt", "log line\n");
        QDir(app() + "/CloudLog").removeRecursively();

        // The eight commands run in order in one call. The spoiled downloads come before the whole
        // one, so "staged" cannot be true because of an earlier success, and the repeated code
        // offer relies on the one before it.
        const QList<QByteArray> replies =
            CloudRecord::ctl({"offer upgrade " + name + " stop", "offer upgrade " + name + " short",
                              "offer upgrade " + name + " broken", "offer upgrade " + name,
                              "offer code Code-V7-x.zip " + code.left(10) + " 2024-01-31",
                              "offer code Code-V7-x.zip " + code.left(10) + " 2024-01-31",
                              "ask logs 77 /root/MV410/logs/x.txt", "offer upgrade ../x"})
                .trimmed()
                .split('\n');
        // The answers are read by index below, so their number is settled first.
        QCOMPARE(replies.size(), 8);
        QList<QJsonObject> r;
        for (const QByteArray &line : replies)
            r << QJsonDocument::fromJson(line).object();
        QCOMPARE(r[0].value("errorInfo").toString(), QString("UpgradeTaskOverType is not Successed"));
        QCOMPARE(r[1].value("errorInfo").toString(), QString("Unzip failed"));
        QCOMPARE(r[1].value("staged").toBool(), false);
        QVERIFY(r[2].value("staged").toBool() == false);
        QCOMPARE(r[3].value("wanted").toBool(), true);
        QCOMPARE(r[3].value("staged").toBool(), true);
        QCOMPARE(r[3].value("errorInfo").toString(), QString());
        QCOMPARE(ini("ZipName"), name);
        QCOMPARE(r[4].value("installed").toBool(), true);
        // The first offer stored the release date 2024-01-31; the same date is no longer newer, so
        // the second is declined before any download.
        QCOMPARE(r[5].value("wanted").toBool(), false);
        QCOMPARE(r[5].value("errorInfo").toString(), QString("QR code of the old version"));
        QCOMPARE(sqlite("SELECT uVersion FROM QRCodeTable"), QString("V7"));
        QCOMPARE(r[6].value("received").toBool(), true);
        QVERIFY(tarList(root() + "/var/cloud/logs/SN1-77.tar.gz").filter("logs/x.txt").size() == 1);
        QVERIFY(!QFile::exists(app() + "/CloudLog/SN1-77.tar.gz")); // deleted once received
        QCOMPARE(r[7].value("ok").toBool(), false);
        // One line for each of the four offers of the real package. The offer of ../x must not be
        // recorded, and the code offers do not count here.
        QCOMPARE(TestFiles::read(root() + "/var/cloud/upgrade-offers.jsonl").count('\n'), 4);
    }
};

// The class has Q_OBJECT in a .cpp file, so the generated .moc file has to be included here, after
// the class definition, or the test's meta-object code would not be built in.
MV410_TEST_GUILESS_MAIN(TestCloudFiles)
#include "tst_cloudfiles.moc"
