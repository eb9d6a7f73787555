#include "Global/DevVersion.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "Util/file/UpgradeStaging.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "TestFiles.h"

using TestFiles::read;
using TestFiles::write;

// The built-in start script, run with sh against the sandbox: PATH holds only the sandbox's
// stand-ins, MV410_SYSROOT moves every path, and the program it starts is a harmless fake.
class TestAutoStart : public QObject
{
    Q_OBJECT

private:
    static QString root() { return TestSandbox::current()->root(); }
    static QString app() { return root() + "/root/MV410"; }
    static QString upgrade() { return app() + "/Upgrade"; }
    static QString started() { return root() + "/tmp/started"; }

    // A stand-in program that only says which copy it is and what it was given.
    static QByteArray fakeProgram(const QByteArray &name)
    {
        return "#!/bin/sh\nprintf '%s\\n' '" + name + "' \"$LD_LIBRARY_PATH\" > \"$MV410_SYSROOT/tmp/started\"\n";
    }
    static QByteArray md5(const QByteArray &data)
    {
        return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
    }
    static QStringList entries(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    // The script's output; `cut` tells whether it was killed on the way (see setCut).
    static QString runScript(bool *cut = nullptr)
    {
        QProcess sh;
        // A shell of the sandbox's own writes its pid before it becomes the script, for the cut
        // to check its target (a file: the command layer takes no expansion in a line).
        const QString wrapper = root() + "/var/run/start-script";
        write(wrapper, "echo $$ > \"$MV410_SYSROOT/var/run/script.pid\"\nexec sh \"$1\"\n");
        if (!Platform::prepare(sh, "sh", {wrapper, app() + "/AutoStart.sh"}))
            return "<refused>";
        sh.setProcessChannelMode(QProcess::MergedChannels);
        sh.start();
        if (!sh.waitForFinished(30000))
            return "<hung>";
        if (cut)
            *cut = sh.exitStatus() == QProcess::CrashExit;
        return QString::fromUtf8(sh.readAll());
    }

    // The package of the upgrade rows: the program and a tree laid over the device, one file
    // replacing a device file, one in a new folder, one replacing a file whose mode is kept.
    struct Package
    {
        QByteArray program = fakeProgram("upgraded");
        QMap<QString, QByteArray> overlay{{"etc/x", "new x"}, {"etc/new/y", "new y"}, {"usr/lib/z", "new z"}};
    };
    // Stages `p` as the staging does: the program, a firmware, the tree with its digest list and
    // the digest file naming the program and the list.
    static void stage(const Package &p, const QByteArray &md5Template = "MV410_MCU_MD5=0123\r\nMV410_MD5=%1\r\n"
                                                                        "ROOTFS_MD5=%L\r\n")
    {
        write(upgrade() + "/MV410", p.program);
        write(upgrade() + "/MV410_MCU_V2.bin", "firmware");
        QByteArray list;
        for (auto it = p.overlay.cbegin(); it != p.overlay.cend(); ++it) {
            write(upgrade() + "/rootfs/" + it.key(), it.value());
            list += md5(it.value()) + "  " + it.key().toUtf8() + "\n";
        }
        write(upgrade() + "/rootfs.md5", list);
        QByteArray text = md5Template;
        text.replace("%1", md5(p.program))
            .replace("%U", md5(p.program).toUpper())
            .replace("%L", md5(list))
            .replace("%R", root().toUtf8());
        write(upgrade() + "/MD5", text);
    }
    // The device before the upgrade: the old program, the files the tree replaces.
    static void oldDevice()
    {
        write(app() + "/MV410", fakeProgram("installed"));
        QFile::setPermissions(app() + "/MV410", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                    QFile::ExeOther);
        write(root() + "/etc/x", "old x");
        write(root() + "/usr/lib/z", "old z");
        QFile::setPermissions(root() + "/usr/lib/z", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Every file, folder and link of the device as its digest, "<dir>" or "-> target": all but
    // the sandbox's own parts and the staging folder.
    static QMap<QString, QByteArray> device()
    {
        static const QRegularExpression skipped(
            "^(bin|var|tmp|proc|dev|sys|usr/share|etc/sim|root/MV410/Upgrade)(/|$)");
        QMap<QString, QByteArray> state;
        QDirIterator it(root(), QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(root().size() + 1);
            if (skipped.match(relative).hasMatch())
                continue;
            const QFileInfo info = it.fileInfo();
            if (info.isSymLink())
                state.insert(relative, "-> " + info.symLinkTarget().toUtf8());
            else if (info.isDir())
                state.insert(relative, "<dir>");
            else
                // The mode bits; not the user's, which say what the storage allows the test now.
                state.insert(relative,
                             md5(read(path)) + " " + QByteArray::number(int(info.permissions()) & 0x7077, 16));
        }
        return state;
    }
    static QMap<QString, QByteArray> staging()
    {
        QMap<QString, QByteArray> state;
        QDirIterator it(upgrade(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            state.insert(path.mid(upgrade().size() + 1), md5(read(path)));
        }
        return state;
    }
    // The device as a whole install of `p` leaves `before`: the program, the tree's files (a
    // replaced file keeps its mode), its new folder.
    static QMap<QString, QByteArray> installed(QMap<QString, QByteArray> state, const Package &p)
    {
        state["root/MV410/MV410"] = md5(p.program) + " @";
        for (auto it = p.overlay.cbegin(); it != p.overlay.cend(); ++it) {
            const QByteArray mode = state.value(it.key()).mid(state.value(it.key()).indexOf(' ') + 1);
            state[it.key()] = md5(it.value()) + " " + (mode.isEmpty() ? QByteArray("@") : mode);
            for (QString folder = QFileInfo(it.key()).path(); folder != "."; folder = QFileInfo(folder).path())
                state.insert(folder, "<dir>");
        }
        return state;
    }
    // A new file's mode is the copy's: compared by content only ("@").
    static QMap<QString, QByteArray> looseModes(QMap<QString, QByteArray> state, const QMap<QString, QByteArray> &like)
    {
        for (auto it = like.cbegin(); it != like.cend(); ++it) {
            if (it.value().endsWith(" @") && state.contains(it.key()))
                state[it.key()] = state[it.key()].left(32) + " @";
        }
        return state;
    }
    // The start script's files beside a target, anywhere on the device.
    static QStringList leftovers()
    {
        QStringList found;
        QDirIterator walk(root(), QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        static const QRegularExpression side("\\.(mv410-new|mv410-old|mv410-none|new)$");
        while (walk.hasNext()) {
            const QString path = walk.next();
            if (side.match(path).hasMatch() && !path.startsWith(root() + "/bin/"))
                found << path.mid(root().size() + 1);
        }
        return found;
    }

    // A power loss in the script: before its `step`-th file operation (cp, mv, rm, ln, mkdir,
    // rmdir, chmod, touch, sync) the script is killed hard; 0 takes the cut away. With
    // `inFolderRemovals` only the removals of a folder count, and the power goes while the
    // folder is half removed: one of its files is gone. The tools stay the sandbox's; only the
    // script started by runScript is ever the target.
    static void setCut(int step, bool inFolderRemovals = false)
    {
        static const QStringList tools{"cp", "mv", "rm", "ln", "mkdir", "rmdir", "chmod", "touch", "sync"};
        const QString bin = root() + "/bin";
        QDir().mkpath(bin + "/.cut");
        for (const QString &tool : tools) {
            const QString kept = bin + "/.cut/" + tool;
            if (!QFileInfo(kept).isSymLink()) {
                const QString target = QFileInfo(bin + "/" + tool).symLinkTarget();
                QVERIFY(!target.isEmpty());
                QVERIFY(QFile::link(target.endsWith("/.standin") ? "../.standin" : target, kept));
            }
            QFile::remove(bin + "/" + tool);
            const bool half = inFolderRemovals && tool == "rm";
            if (step == 0 || (inFolderRemovals && !half)) {
                QVERIFY(QFile::link(QFileInfo(kept).symLinkTarget().endsWith("/.standin")
                                        ? ".standin"
                                        : QFileInfo(kept).symLinkTarget(),
                                    bin + "/" + tool));
                continue;
            }
            // Only a removal naming a folder counts; at the cut the deepest first file of that
            // folder goes before the power does.
            const QByteArray halfRemoval =
                "folder=\"\"\n"
                "for a in \"$@\"; do [ -d \"$a\" ] && [ ! -L \"$a\" ] && folder=$a && break; done\n"
                "[ -n \"$folder\" ] || exec \"$R/bin/.cut/${0##*/}\" \"$@\"\n";
            const QByteArray halfRemoved = "  f=$folder\n"
                                           "  while [ -d \"$f\" ] && [ ! -L \"$f\" ]; do\n"
                                           "    set -- \"$f\"/*\n"
                                           "    [ -e \"$1\" ] || break\n"
                                           "    f=$1\n"
                                           "  done\n"
                                           "  [ -d \"$f\" ] || \"$R/bin/.cut/rm\" -f \"$f\"\n";
            write(bin + "/" + tool, "#!/bin/sh\n"
                                    "R=\"$MV410_SYSROOT\"\n" +
                                        (half ? halfRemoval : QByteArray()) +
                                        "n=0; [ -f \"$R/var/run/cut.count\" ] && read -r n < \"$R/var/run/cut.count\"\n"
                                        "n=$((n + 1)); echo \"$n\" > \"$R/var/run/cut.count\"\n"
                                        "if [ \"$n\" -eq " +
                                        QByteArray::number(step) +
                                        " ]; then\n"
                                        "  read -r pid < \"$R/var/run/script.pid\"\n"
                                        "  echo \"$n ${0##*/} $*\" > \"$R/var/run/cut.at\"\n" +
                                        (half ? halfRemoved : QByteArray()) +
                                        "  [ \"$pid\" = \"$PPID\" ] && kill -9 \"$PPID\"\n"
                                        "  exit 1\n"
                                        "fi\n"
                                        "exec \"$R/bin/.cut/${0##*/}\" \"$@\"\n");
            QFile::setPermissions(bin + "/" + tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QFile::remove(root() + "/var/run/cut.count");
        QFile::remove(root() + "/var/run/cut.at");
    }

    // The refusal of a row: the storage's (immutable) or a device entry of the other kind.
    static void refuse(const QString &refusal, bool on)
    {
        if (refusal == "program file")
            QVERIFY(TestFiles::setImmutable(app() + "/MV410", on));
        else if (refusal == "program folder")
            QVERIFY(TestFiles::setImmutable(app(), on));
        else if (refusal == "overlay target")
            QVERIFY(TestFiles::setImmutable(root() + "/etc/x", on));
        else if (refusal == "overlay target folder")
            QVERIFY(TestFiles::setImmutable(root() + "/usr/lib", on));
        else if (refusal == "folder where the tree has a file" && on)
            QVERIFY(QFile::remove(root() + "/etc/x") && QDir().mkpath(root() + "/etc/x/inner"));
        else if (refusal == "folder where the tree has a file")
            QVERIFY(QDir(root() + "/etc/x").removeRecursively());
        else if (refusal == "file where the tree has a folder" && on)
            write(root() + "/etc/new", "a file");
        else if (refusal == "file where the tree has a folder")
            QVERIFY(QFile::remove(root() + "/etc/new"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(root().startsWith(QDir::tempPath() + "/"));
        // The waits of the script are recorded instead of slept.
        QFile::remove(root() + "/bin/sleep");
        QVERIFY(QFile::link(".standin", root() + "/bin/sleep"));
        QFile::remove(app() + "/AutoStart.sh");
        QVERIFY(DevVersion::getInstance().upgradeShellFile("AutoStart.sh", "/root/MV410/AutoStart.sh"));
    }

    void init()
    {
        setCut(0);
        QDir(upgrade()).removeRecursively();
        QDir().mkpath(upgrade());
        QDir(root() + "/mnt/usb").removeRecursively();
        QDir().mkpath(root() + "/mnt/usb");
        QDir(root() + "/etc/new").removeRecursively();
        QDir(root() + "/etc/x").removeRecursively();
        QFile::remove(root() + "/etc/x");
        QFile::remove(root() + "/etc/new");
        QFile::remove(started());
        oldDevice();
        write(root() + "/etc/pointercal", "1 0 0 0 1 0 1");
        TestSandbox::current()->clearCalls();
    }
    // A failed row leaves no lasting refusal behind.
    void cleanup()
    {
        for (const QString &path : {app() + "/MV410", app(), root() + "/etc/x", root() + "/usr/lib"})
            TestFiles::setImmutable(path, false);
    }

    void run_data()
    {
        QTest::addColumn<QByteArray>("md5File"); // "-" for none; %1 the staged program's digest, %L the list's
        QTest::addColumn<QString>("overlay");    // how the staged tree stands
        QTest::addColumn<bool>("installs");
        QTest::addColumn<QString>("said");
        const QByteArray good = "MV410_MCU_MD5=0123\r\nMV410_MD5=%1\r\nROOTFS_MD5=%L\r\n";
        QTest::newRow("matching digest") << good << "listed" << true << "Upgrade MV410";
        QTest::newRow("quoted value with file name")
            << QByteArray("MV410_MD5=\"%1  MV410\"\nROOTFS_MD5=%L\n") << "listed" << true << "Upgrade MV410";
        QTest::newRow("digest mismatch") << QByteArray("MV410_MD5=00000000000000000000000000000000\nROOTFS_MD5=%L\n")
                                         << "listed" << false << "MV410 file error";
        QTest::newRow("upper-case digest")
            << QByteArray("MV410_MD5=%U\nROOTFS_MD5=%L\n") << "listed" << false << "MV410 file error";
        QTest::newRow("no MD5 file") << QByteArray("-") << "listed" << false << "MV410 file error";
        QTest::newRow("MD5 file without the key")
            << QByteArray("MV410_MCU_MD5=%1\nROOTFS_MD5=%L\n") << "listed" << false << "MV410 file error";
        QTest::newRow("extra shell line") << QByteArray("MV410_MD5=%1; touch %R/tmp/pwned\nROOTFS_MD5=%L\n") << "listed"
                                          << false << "MV410 file error";
        QTest::newRow("command substitution") << QByteArray("MV410_MD5=$(touch %R/tmp/pwned)\ntouch %R/tmp/pwned\n")
                                              << "listed" << false << "MV410 file error";
        // The tree is checked as the program is: by the digests of its list.
        QTest::newRow("tree file damaged") << good << "damaged" << false << "MV410 file error";
        QTest::newRow("list of another tree") << good << "other list" << false << "MV410 file error";
        QTest::newRow("tree without its list digest")
            << QByteArray("MV410_MD5=%1\n") << "listed" << false << "MV410 file error";
        QTest::newRow("tree without a list") << good << "no list" << false << "MV410 file error";
        QTest::newRow("list naming a path out of the tree") << good << "climbing" << false << "MV410 file error";
    }
    void run()
    {
        QFETCH(QByteArray, md5File);
        QFETCH(QString, overlay);
        QFETCH(bool, installs);
        QFETCH(QString, said);
        const Package p;
        stage(p, md5File == "-" ? QByteArray() : md5File);
        if (md5File == "-")
            QFile::remove(upgrade() + "/MD5");
        if (overlay == "damaged") {
            write(upgrade() + "/rootfs/etc/x", "Newlib");
        } else if (overlay == "no list") {
            QFile::remove(upgrade() + "/rootfs.md5");
        } else if (overlay == "other list") {
            write(upgrade() + "/rootfs.md5", md5("new x") + "  etc/x\n");
        } else if (overlay == "climbing") {
            // A list the digest file vouches for, naming a path that leaves the tree.
            const QByteArray list = md5("new x") + "  etc/x\n" + md5("new y") + "  etc/../../../escaped\n";
            write(upgrade() + "/rootfs.md5", list);
            write(upgrade() + "/MD5", "MV410_MD5=" + md5(p.program) + "\nROOTFS_MD5=" + md5(list) + "\n");
        }
        const QMap<QString, QByteArray> before = device();

        const QString out = runScript();
        QVERIFY2(out.contains(said), qPrintable(out));
        QVERIFY(out.contains("calcMd5:" + md5(p.program) + "\n"));
        QVERIFY(out.contains("Start MV410"));
        QVERIFY(!QFileInfo::exists(root() + "/tmp/pwned"));
        QVERIFY(!QFileInfo::exists(root() + "/escaped"));
        if (installs) {
            QCOMPARE(read(app() + "/MV410"), p.program);
            QCOMPARE(read(root() + "/etc/x"), QByteArray("new x"));
            QCOMPARE(read(root() + "/etc/new/y"), QByteArray("new y"));
            const QMap<QString, QByteArray> expected = installed(before, p);
            QCOMPARE(looseModes(device(), expected), expected);
            QCOMPARE(entries(upgrade()), (QStringList{"Installed", "MD5", "MV410_MCU_V2.bin"}));
            QCOMPARE(read(upgrade() + "/Installed"), "MV410_MD5=" + md5(p.program) + "\n");
            QVERIFY(out.contains("Upgrade rootfs\nUpgrade MV410\n"));
            QVERIFY(out.contains("delete MV410\ndelete rootfs\n"));
        } else {
            QCOMPARE(device(), before);
            QCOMPARE(entries(upgrade()), QStringList());
        }
        QCOMPARE(leftovers(), QStringList());
        QVERIFY(QFileInfo(app() + "/MV410").permissions() & QFile::ExeOwner);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started()), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(read(started()).split('\n').value(1), (app() + "/lib").toUtf8(), 5000);
        QCOMPARE(read(started()).split('\n').first(), installs ? QByteArray("upgraded") : QByteArray("installed"));
        const QStringList calls = TestSandbox::current()->calls();
        QVERIFY(calls.contains("pidof\tMV410"));
        QVERIFY(calls.contains("sleep\t5"));
        QVERIFY(calls.filter("kill").isEmpty());
        QCOMPARE(read(root() + "/proc/sys/kernel/core_pattern").trimmed(), (app() + "/Dump/dump-%e-%t").toUtf8());
    }

    // A package without a tree: the program alone, with its mark.
    void programAlone()
    {
        Package p;
        p.overlay.clear();
        stage(p, "MV410_MD5=%1\n");
        QDir(upgrade() + "/rootfs").removeRecursively();
        QFile::remove(upgrade() + "/rootfs.md5");
        const QMap<QString, QByteArray> before = device();
        const QString out = runScript();
        QVERIFY2(out.contains("Upgrade MV410\n"), qPrintable(out));
        QVERIFY(!out.contains("Upgrade rootfs"));
        const QMap<QString, QByteArray> expected = installed(before, p);
        QCOMPARE(looseModes(device(), expected), expected);
        QCOMPARE(entries(upgrade()), (QStringList{"Installed", "MD5", "MV410_MCU_V2.bin"}));
    }

    // The storage refuses a step of the install for good, or the device has an entry of the
    // other kind where the tree puts one: nothing changes, the staged upgrade is kept and the
    // old program starts; once the refusal is lifted the next start installs whole.
    void refusedInstall_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("program file immutable") << "program file";
        QTest::newRow("program folder immutable") << "program folder";
        QTest::newRow("overlay target immutable") << "overlay target";
        QTest::newRow("overlay target folder immutable") << "overlay target folder";
        QTest::newRow("folder where the tree has a file") << "folder where the tree has a file";
        QTest::newRow("file where the tree has a folder") << "file where the tree has a folder";
    }
    void refusedInstall()
    {
        QFETCH(QString, refusal);
        const Package p;
        stage(p);
        refuse(refusal, true);
        const QMap<QString, QByteArray> before = device();
        const QMap<QString, QByteArray> staged = staging();

        const QString out = runScript();
        QVERIFY2(out.contains("MV410 install failed, upgrade kept\n"), qPrintable(out));
        QVERIFY(!out.contains("delete MV410"));
        QCOMPARE(device(), before);
        QCOMPARE(staging(), staged);
        QCOMPARE(leftovers(), QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(read(started()).split('\n').first(), QByteArray("installed"), 5000);

        // The next start meets the same refusal the same way.
        QFile::remove(started());
        runScript();
        QCOMPARE(device(), before);
        QCOMPARE(staging(), staged);

        refuse(refusal, false);
        const QMap<QString, QByteArray> lifted = device();
        QFile::remove(started());
        const QString again = runScript();
        QVERIFY2(again.contains("delete MV410\n"), qPrintable(again));
        const QMap<QString, QByteArray> expected = installed(lifted, p);
        QCOMPARE(looseModes(device(), expected), expected);
        QCOMPARE(entries(upgrade()), (QStringList{"Installed", "MD5", "MV410_MCU_V2.bin"}));
        QCOMPARE(leftovers(), QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(read(started()).split('\n').first(), QByteArray("upgraded"), 5000);
    }

    // A power loss before each file operation of the script: every device file is wholly the
    // old or the new one, and the next start ends as an uncut start would (the whole package,
    // or with a refusal the old device and the kept upgrade). After a whole install the
    // firmware step still has what it needs: the mark, the digest file and the image.
    void cutAtEachStep_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("inFolderRemovals"); // see setCut
        QTest::addColumn<int>("least");             // cuts the run must have made
        QTest::newRow("sound package") << "" << false << 20;
        QTest::newRow("program file refuses") << "program file" << false << 10;
        QTest::newRow("overlay target refuses") << "overlay target" << false << 10;
        QTest::newRow("sound package, a folder half removed") << "" << true << 1;
    }
    void cutAtEachStep()
    {
        QFETCH(QString, refusal);
        QFETCH(bool, inFolderRemovals);
        QFETCH(int, least);
        const Package p;
        int steps = 0;
        for (int step = 1;; ++step) {
            init();
            stage(p);
            if (!refusal.isEmpty())
                refuse(refusal, true);
            const QMap<QString, QByteArray> before = device();
            const QMap<QString, QByteArray> whole = installed(before, p);
            const QMap<QString, QByteArray> staged = staging();

            setCut(step, inFolderRemovals);
            bool cut = false;
            const QString out = runScript(&cut);
            const QByteArray at = read(root() + "/var/run/cut.at");
            setCut(0);
            if (!cut) {
                QVERIFY2(out.contains("Start MV410"), qPrintable(out));
                refuse(refusal, false);
                break;
            }
            ++steps;
            // Each file old or new.
            const QMap<QString, QByteArray> now = looseModes(device(), whole);
            QSet<QString> paths;
            for (const QString &key : before.keys() + whole.keys() + now.keys())
                paths.insert(key);
            for (const QString &path : paths) {
                if (path.contains(QRegularExpression("\\.(mv410-new|mv410-old|mv410-none|new)$")))
                    continue;
                const QByteArray value = now.value(path);
                QVERIFY2(value == before.value(path) || value == whole.value(path) ||
                             value == looseModes(before, whole).value(path),
                         qPrintable(QString("cut %1 (%2): %3 is %4").arg(step).arg(QString(at), path, QString(value))));
            }

            // The next start.
            QFile::remove(started());
            const QString next = runScript();
            QVERIFY2(next.contains("Start MV410"), qPrintable(next));
            QCOMPARE(leftovers(), QStringList());
            if (refusal.isEmpty()) {
                QCOMPARE(looseModes(device(), whole), whole);
                // What is left of the tree goes when the program empties the staging.
                QStringList kept = entries(upgrade());
                kept.removeAll("rootfs");
                kept.removeAll("rootfs.md5");
                QVERIFY2(
                    kept == (QStringList{"Installed", "MD5", "MV410_MCU_V2.bin"}),
                    qPrintable(QString("cut %1 (%2): %3").arg(step).arg(QString(at), entries(upgrade()).join(' '))));
                QVERIFY(UpgradeStaging::applicationInstalled());
            } else {
                QVERIFY2(device() == before, qPrintable(QString("cut %1 (%2)").arg(step).arg(QString(at))));
                QCOMPARE(staging(), staged);
                refuse(refusal, false);
                const QString lifted = runScript();
                const QMap<QString, QByteArray> after = looseModes(device(), whole);
                QVERIFY2(after == whole, qPrintable(QString("cut %1 (%2): %3").arg(step).arg(QString(at), lifted)));
            }
        }
        qInfo("%d file operations cut", steps);
        // Every file operation of the install was cut once.
        QVERIFY2(steps >= least, qPrintable(QString::number(steps)));
    }

    void usbCopyWins()
    {
        const QByteArray usb = fakeProgram("usb");
        write(root() + "/mnt/usb/sdb1/MV410Admin/MV410", usb);
        write(upgrade() + "/MV410", fakeProgram("upgraded"));
        write(upgrade() + "/MD5", "MV410_MD5=" + md5(fakeProgram("upgraded")) + "\n");
        const QString out = runScript();
        QVERIFY2(out.contains("usbPath2\n"), qPrintable(out));
        QVERIFY(!out.contains("check md5"));
        QCOMPARE(read(app() + "/MV410"), usb);
        QCOMPARE(entries(upgrade()), (QStringList{"MD5", "MV410"}));
        QTRY_COMPARE_WITH_TIMEOUT(read(started()).split('\n').first(), QByteArray("usb"), 5000);
        QVERIFY(TestSandbox::current()->calls().contains("sleep\t1"));
    }

    void runningInstanceKilled()
    {
        // Numbers no process can have: should the shell's own kill ever answer, it hits nothing.
        TestSandbox::current()->stageTool("pidof", "2147480001 2147480002\n");
        runScript();
        QVERIFY(TestSandbox::current()->calls().contains("kill\t-9\t2147480001\t2147480002"));
        TestSandbox::current()->stageTool("pidof", "", 1);
    }

    void overlayWithoutProgramStays()
    {
        write(upgrade() + "/rootfs/etc/x", "overlay");
        const QString out = runScript();
        QVERIFY(!out.contains("check md5"));
        QCOMPARE(entries(upgrade()), QStringList{"rootfs"});
        QCOMPARE(read(root() + "/etc/x"), QByteArray("old x"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started()), 5000);
    }

    void calibrationFirst()
    {
        QFile::remove(root() + "/etc/pointercal");
        const QString out = runScript();
        QVERIFY(!out.contains("Start MV410"));
        const QStringList calls = TestSandbox::current()->calls();
        QCOMPARE(calls.filter(QRegularExpression("^(ts_calibrate|reboot)")), (QStringList{"ts_calibrate", "reboot"}));
        QTest::qWait(300);
        QVERIFY(!QFileInfo::exists(started()));
    }
};

MV410_TEST_GUILESS_MAIN(TestAutoStart)
#include "tst_autostart.moc"
