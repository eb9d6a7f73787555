#include "Platform/Platform.h"
#include "TestSandbox.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// QtTest runs the slots in the order they are declared and calls a slot ending in _data to fill
// the table for the one it is named after. The outside folder and the link to it are made once and
// serve the tests that follow, so a row must leave both as it found them.
class TestPlatform : public QObject
{
    Q_OBJECT

private:
    // How the guards take a command line: it passes; the command layer and the stand-in refuse
    // it; only the stand-in, which reads the lists of names a tool is given, refuses it.
    static constexpr int Passes = 0;
    // checkArguments() says no and the shell line gives 127.
    static constexpr int Refused = 1;
    // checkArguments() says yes, so the shell starts the tool, and the tool's own non-zero exit,
    // which must not be 127, is the refusal.
    static constexpr int RefusedByTool = 2;
    // A shell line that the shell runs and that fails, changing nothing.
    static constexpr int Fails = 3;

    QString root() const { return TestSandbox::current()->root(); }

    // An existing file is cut to nothing first, so a row starts from the same content whatever an
    // earlier one left. Returns false when the file can't be opened or takes fewer bytes than
    // given. The parent folder must exist, as QFile makes none.
    static bool writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    }

    // Every entry under `folder` with its content, to see that nothing there changed.
    static QStringList snapshot(const QString &folder)
    {
        QStringList entries;
        // Without FollowSymlinks a link to a folder is listed but not entered, so outlink does not
        // pull the outside folder into a snapshot of the application folder.
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            // A folder can't be opened as a file and gets "-" as its content. The hex keeps line
            // ends and binary bytes comparable as text: a.txt holding "e\n" becomes "/a.txt=650a".
            const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("-");
            entries << path.mid(folder.size()) + '=' + QString::fromLatin1(content.toHex());
        }
        // A folder lists its entries in no fixed order, so two snapshots of the same files are
        // equal only once sorted.
        entries.sort();
        return entries;
    }

    // Runs the machine's own tool `name` (the one its stand-in runs) inside the sandbox.
    bool runReal(const QString &name, const QStringList &args) const
    {
        QFile real(root() + "/bin/.real-" + name);
        if (!real.open(QIODevice::ReadOnly))
            return false;
        QProcess p;
        p.setProgram(QString::fromUtf8(real.readAll()).trimmed());
        p.setArguments(args);
        p.setWorkingDirectory(Platform::appDir());
        p.start();
        // A tool that can't be started, runs longer than 30 seconds, crashes or exits non-zero
        // counts as a failure.
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // A folder beside the sandbox, as the outside the guards keep every name from.
    std::unique_ptr<QTemporaryDir> m_outside;

private slots:
    void initTestCase()
    {
        // The folder lies in the parent of the sandbox root, so a relative name from the
        // application folder climbs three levels to reach it (MV410, root, the sandbox root).
        // Later tests check this before they run a row. QTemporaryDir deletes the folder when
        // m_outside is destroyed.
        m_outside.reset(new QTemporaryDir(QFileInfo(root()).absolutePath() + "/mv410-outside-XXXXXX"));
        QVERIFY(m_outside->isValid());
        QVERIFY(writeFile(m_outside->path() + "/secret", "outside\n"));
        // A symbolic link, so that "outlink/x" is a name without any ".." that still ends up
        // outside.
        QVERIFY(QFile::link(m_outside->path(), Platform::appDir() + "/outlink"));
        const QString program = m_outside->path() + "/mv410-t";
        QVERIFY(writeFile(program, "#!/bin/sh\necho e > '" + QFile::encodeName(m_outside->path()) + "/e'\n"));
        // Executable, so that a row that got it started would really leave its mark "e" in the
        // outside folder, where a snapshot shows it.
        QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));
        // Archives for the rows that unpack; fixture-abs.tar holds a member named into the outside.
        const QString app = Platform::appDir();
        QVERIFY(writeFile(app + "/a.txt", "inside\n"));
        // Without the machine's tar the archives are not made, and guardsJudgeEverySpelling() then
        // skips its rows.
        if (QFile::exists(root() + "/bin/.real-tar")) {
            QVERIFY(runReal("tar", {"-cf", app + "/fixture.tar", "-C", app, "a.txt"}));
            // A member named through the link outlink (also from the sandbox's root folder); a link
            // member, then a member through it.
            QVERIFY(runReal("tar", {"-cf", app + "/fixture-through.tar", "--transform=s,^a.txt,outlink/e,", "-C", app,
                                    "a.txt"}));
            // --transform rewrites the stored name, so a.txt goes in as MV410/outlink/e. Unpacked
            // in the sandbox's root folder, that name meets the link in the application folder.
            QVERIFY(runReal("tar", {"-cf", app + "/fixture-deep.tar", "--transform=s,^a.txt,MV410/outlink/e,", "-C",
                                    app, "a.txt"}));
            // The link is packed before l/e, so an extraction makes l first and then opens the
            // next member through it.
            QVERIFY(QFile::link("outlink", app + "/l"));
            QVERIFY(runReal("tar", {"-cf", app + "/fixture-link.tar", "--transform=s,^a.txt,l/e,", "-C", app, "l",
                                    "a.txt"}));
            // Needed just for packing; left here it would give later rows a second way out of the
            // application folder.
            QVERIFY(QFile::remove(app + "/l"));
            // -P keeps the leading "/" that tar would otherwise strip, so a.txt is stored under an
            // absolute name in the outside folder.
            QVERIFY(runReal("tar", {"-cPf", app + "/fixture-abs.tar", "--transform=s,^," + m_outside->path() + "/,",
                                    "-C", app, "a.txt"}));
        }
        if (QFile::exists(root() + "/bin/.real-zip")) {
            // runReal() works in the application folder, so the member is stored as plain a.txt.
            QVERIFY(runReal("zip", {"-q", app + "/fixture.zip", "a.txt"}));
            // A member named through the link outlink, also from the sandbox's root folder.
            QVERIFY(QDir().mkpath(app + "/zsrc/MV410/outlink"));
            // The wanted member name is built as real folders, since zip stores the path it is
            // given. outlink is a plain folder here, not the link.
            QVERIFY(writeFile(app + "/zsrc/MV410/outlink/e", "e\n"));
            QFile real(root() + "/bin/.real-zip");
            QVERIFY(real.open(QIODevice::ReadOnly));
            const QString zip = QString::fromUtf8(real.readAll()).trimmed();
            // Started in zsrc/MV410, zip stores outlink/e in fixture-through.zip; started in zsrc,
            // it stores MV410/outlink/e in fixture-deep.zip. runReal() can't do this, as it fixes
            // the working folder.
            for (const QString &folder : {QString("/zsrc/MV410"), QString("/zsrc")}) {
                QProcess z;
                z.setWorkingDirectory(app + folder);
                z.start(zip, {"-q", app + (folder == "/zsrc" ? "/fixture-deep.zip" : "/fixture-through.zip"),
                              folder == "/zsrc" ? "MV410/outlink/e" : "outlink/e"});
                QVERIFY(z.waitForFinished(30000));
                QCOMPARE(z.exitCode(), 0);
            }
            QVERIFY(QDir(app + "/zsrc").removeRecursively());
        }
    }

    // Removing a symbolic link leaves its target alone; the outside folder itself goes with
    // m_outside.
    void cleanupTestCase() { QFile::remove(Platform::appDir() + "/outlink"); }

    // Runs after each data row, so the calls and escapes a row counts are its own.
    void cleanup() { TestSandbox::current()->clearCalls(); }

    void pathMapping_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("expected"); // "@" stands for the sandbox root
        QTest::newRow("app folder") << "/root/MV410/initFile/init.ini"
                                    << "@/root/MV410/initFile/init.ini";
        QTest::newRow("device file") << "/dev/ttyS5"
                                     << "@/dev/ttyS5";
        QTest::newRow("relative") << "Database/MV410.db"
                                  << "Database/MV410.db";
        // Mapping twice must change nothing, or a name already under the root would get the root
        // put before it again.
        QTest::newRow("already mapped") << "@/mnt/usb/sda1"
                                        << "@/mnt/usb/sda1";
    }
    void pathMapping()
    {
        QFETCH(QString, device);
        QFETCH(QString, expected);
        // With a root of /tmp/s, for example, the expected "@/dev/ttyS5" reads /tmp/s/dev/ttyS5.
        device.replace("@", root());
        expected.replace("@", root());
        QCOMPARE(Platform::path(device), expected);
        // devicePath() has to undo path(), which can be asked just of absolute device names: a
        // relative name was not mapped, and a name already under the root comes back as the device
        // name, not as itself.
        if (device.startsWith('/') && !device.startsWith(root()))
            QCOMPARE(Platform::devicePath(Platform::path(device)), device);
        QCOMPARE(Platform::appDir(), root() + "/root/MV410");
    }

    // A usable number in the file replaces the port asked for. Text, 0 and 70000, which is above
    // the 16-bit limit of 65535, fall back to the 52055 asked for.
    void listenSocketsStayOnLoopback_data()
    {
        QTest::addColumn<QByteArray>("file"); // content of etc/sim/port-52055; "-" for none
        QTest::addColumn<int>("port");
        QTest::newRow("no file") << QByteArray("-") << 52055;
        // The line end after the number must not spoil it.
        QTest::newRow("set") << QByteArray("40123\n") << 40123;
        QTest::newRow("garbage") << QByteArray("port") << 52055;
        QTest::newRow("zero") << QByteArray("0") << 52055;
        QTest::newRow("too big") << QByteArray("70000") << 52055;
    }
    void listenSocketsStayOnLoopback()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, port);
        const QString name = root() + "/etc/sim/port-52055";
        QFile::remove(name);
        if (file != "-") {
            // f is closed at the end of this block, which writes its content out before
            // listenPort() reads the file.
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        QCOMPARE(int(Platform::listenPort(52055)), port);
        QCOMPARE(Platform::listenAddress(), QHostAddress(QHostAddress::LocalHost));
        // The file belongs to the port in its name: with port-52055 in place, 9000 still comes
        // back unchanged.
        QCOMPARE(int(Platform::listenPort(9000)), 9000);
        QFile::remove(name);
    }

    void programsAreStandIns()
    {
        QCOMPARE(Platform::program("reboot"), root() + "/bin/reboot");
        // Just the last part of an absolute program name counts, so the folder it has on the
        // device plays no role.
        QCOMPARE(Platform::program("/usr/bin/quectel-CM"), root() + "/bin/quectel-CM");
        QCOMPARE(Platform::processEnvironment().value("PATH"), root() + "/bin");
    }

    void shellRunsStandInsOnly()
    {
        QCOMPARE(Platform::system("reboot -f; hwclock -w"), 0);
        QCOMPARE(TestSandbox::current()->calls(), (QStringList{"reboot\t-f", "hwclock\t-w"}));
        // A program without stand-in fails as a missing tool does.
        QCOMPARE(Platform::system("no-such-tool-here"), 127);
        TestSandbox::current()->stageTool("ping", "64 bytes", 1);
        QProcess p;
        // prepare() judges the command and fills in the process but leaves starting it to the
        // caller.
        QVERIFY(Platform::prepare(p, "ping", {"-c", "1", "127.0.0.1"}));
        p.start();
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(p.readAllStandardOutput(), QByteArray("64 bytes"));
    }

    // kill is a shell built-in that would reach the machine's processes: a line's kill is the
    // stand-in, and no line reaches the built-in past it (a shell the line starts, `command`).
    void shellKillIsTheStandIn_data()
    {
        QTest::addColumn<QString>("line"); // "PID" stands for a process this test started
        QTest::addColumn<bool>("refused");
        QTest::newRow("the line's kill") << "kill -9 PID" << false;
        QTest::newRow("in a shell the line starts") << "sh -c 'kill -9 PID'" << true;
        QTest::newRow("in a shell with options") << "sh -ec 'kill -9 PID'" << true;
        QTest::newRow("past the line's function") << "command kill -9 PID" << true;
    }
    void shellKillIsTheStandIn()
    {
        QFETCH(QString, line);
        QFETCH(bool, refused);
        // A real process that a built-in kill would end.
        QProcess victim;
        // The machine's own sleep, started without Platform, so a built-in kill would find a real
        // process. Its 30 seconds are far more than the check needs.
        victim.start("/bin/sleep", {"30"});
        QVERIFY(victim.waitForStarted());
        const QString pid = QString::number(victim.processId());
        line.replace("PID", pid);
        QCOMPARE(Platform::system(line), refused ? 127 : 0);
        // waitForFinished() returns false when the time runs out with the process still alive, so
        // the victim has outlived the line by 300 ms.
        QVERIFY(!victim.waitForFinished(300));
        if (refused)
            QCOMPARE(TestSandbox::current()->calls(), QStringList{"escape: program\t" + line});
        else
            QCOMPARE(TestSandbox::current()->calls(), (QStringList{"kill\t-9\t" + pid}));
        victim.kill();
        victim.waitForFinished();
    }

    void escapesAreRefused_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("absolute program") << "/sbin/reboot";
        QTest::newRow("redirect") << "echo 1 > /proc/sys/kernel/core_pattern";
        // dd takes its files as if= and of=, so the name has to be looked for behind the equals
        // sign.
        QTest::newRow("dd target") << "dd if=/dev/zero of=/dev/mmcblk0p1";
        // The name begins with the sandbox root and still leads out of it, so comparing the
        // beginning is not enough.
        QTest::newRow("dot-dot") << "rm -rf @/../etc";
        QTest::newRow("quoted") << "cp x '/root/MV410/a'";
        // At "/" a further ".." stays at "/", so with levels to spare the name ends at the
        // machine's own file.
        QTest::newRow("climbing out") << "cat ../../../../../../../../etc/hostname > x";
        QTest::newRow("climbing target") << "dd if=/dev/zero of=a/../../../../../../../../x";
        // The names as the shell passes them, its quotes and backslashes gone.
        QTest::newRow("backslashes in a name") << "cp x .\\./.\\./.\\./x";
        // The quoted and the bare dot join, and cp would get ../../../x, a name beside the sandbox
        // root.
        QTest::newRow("quotes within a name") << "cp x '.'./../../x";
        // --to-command makes tar run a program for the members it extracts, so the commands inside
        // $( ) are judged too.
        QTest::newRow("in a command substitution") << "echo $(tar --to-command=cat -xf a.tar)";
        QTest::newRow("after a pipe") << "ls | tar -cIgzip -f o.tar a";
        // The shell drops the backslashes and writes to ../../../x; the 2 before the sign is the
        // descriptor, not part of a name.
        QTest::newRow("redirection with a descriptor") << "ls 2>.\\./.\\./.\\./x";
    }
    void escapesAreRefused()
    {
        QFETCH(QString, line);
        line.replace("@", root());
        QCOMPARE(Platform::system(line), 127);
        // Counted before prepare() below is tried, so this one entry is the shell line's.
        QCOMPARE(TestSandbox::current()->escapes().size(), 1);
        QProcess p;
        // The same judgement for arguments handed over one by one, without a shell. On refusal the
        // process is left without a program, so there is nothing for start() to run.
        QVERIFY(!Platform::prepare(p, "cp", {"-f", "/etc/passwd", root() + "/tmp/x"}));
        QVERIFY(p.program().isEmpty());
    }

    // Shell lines judged as the shell runs them: what it expands, where its redirections and cd
    // lead through the links on the way, where a symbolic link it makes leads from the link's
    // own folder, the lines of the shells it starts. A refused line is refused before the shell
    // runs: nothing changes in the application folder, the sandbox root or the folder beside the
    // sandbox. In a line "ROOT" stands for the sandbox root, "OUTNAME" for the name of the folder
    // beside it, "ROOTNAME" for the sandbox root's own name and "XOUT" for that folder as a
    // relative name from the application folder with each ".." spelled "$X"; the application
    // folder holds the link "outlink" to that folder, which holds the program mv410-t (it writes
    // "e" there). `env` names a variable set for the row: HOME (the folder beside the sandbox),
    // CDPATH (its parent). The log of escapes spells a NUL "\0".
    void shellLinesStayInside_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("env");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QByteArray>("content"); // what a passing line writes into w/e
        // The content column stays empty, as the test reads w/e just for a passing row.
        auto refused = [](const char *row, const QString &line, const QString &env = QString()) {
            QTest::newRow(row) << line << env << Refused << QByteArray();
        };
        auto passes = [](const char *row, const QString &line, const QByteArray &content) {
            QTest::newRow(row) << line << QString() << Passes << content;
        };
        // Expansions: the names they make are never seen before the shell runs.
        refused("a variable climbing", "X=..; echo e > XOUT/e");
        // XOUT reads $X/$X/$X and the outside folder's name, so with X=.. this cd would climb the
        // three levels out of the sandbox.
        refused("cd with a variable", "X=..; cd XOUT && echo e > e");
        refused("a command's output", "X=$(printf ..); echo e > XOUT/e");
        refused("braces", "X=..; echo e > ${X}/${X}/${X}/OUTNAME/e");
        refused("in double quotes", "X=..; echo e > \"$X/$X/$X/OUTNAME/e\"");
        // What echo prints becomes the folder name, so the name exists only once the shell has run
        // the inner command.
        refused("backticks", "cd `echo outlink` && echo e > e");
        // The shell replaces ~ with HOME, which this row sets to the outside folder.
        refused("home folder", "echo e > ~/e", "HOME");
        // cd without a name goes to HOME, so the line shows no name at all to judge.
        refused("cd home", "cd && echo e > e", "HOME");
        // Commands run with no CDPATH: cd finds no such folder in the application folder.
        QTest::newRow("cd through CDPATH") << "cd OUTNAME && echo e > e"
                                           << "CDPATH" << Fails << QByteArray();
        // The pattern matches outlink, so cd would get the link's name.
        refused("cd to a pattern", "cd outl* && echo e > e");
        // touch makes a file named eval for the pattern to match, and the shell would then run its
        // built-in under that name. The test removes the file afterwards.
        refused("a command by pattern", "touch eval && ev?l 'echo e > outlink/e'");
        // Redirections and cd through a link inside the sandbox that leads out.
        refused("redirection through a link", "echo e > outlink/e");
        refused("redirection through a link, absolute", "echo e > ROOT/root/MV410/outlink/e");
        refused("cd through a link", "cd outlink && echo e > e");
        // ../.. is the sandbox root, still inside, and the ".." after it leaves. The redirection
        // therefore has to be judged from the folder that cd leads to.
        refused("cd inside, then climbing", "cd ../.. && echo e > ../OUTNAME/e");
        // One round of the loop leads to a folder inside; the third one leaves the sandbox, so
        // reading the body once would not show it.
        refused("cd in a loop", "for i in 1 2 3; do cd ..; done; echo e > OUTNAME/e");
        // As with the loop, the climb comes from repeating one cd, here by calling f three times.
        refused("cd in a function", "f() { cd ..; }; f; f; f; echo e > OUTNAME/e");
        // Reading from outside is refused like writing there. From the application folder ../.. is
        // the sandbox root.
        refused("reading through the zoneinfo link", "cat < ../../usr/share/zoneinfo/UTC > w/e");
        refused("reading through the zoneinfo link, absolute", "cat < ROOT/usr/share/zoneinfo/UTC > w/e");
        // A symbolic link's target leads from the link's folder; a link moved while the line runs
        // leads elsewhere than the shell's names were judged by.
        refused("ln -s two folders up", "ln -s ../OUTNAME ../../l && echo e > ../../l/e");
        // In w the link's ".." means the application folder, which is inside. The same link moved
        // to the sandbox root means the folder above it.
        refused("a link moved up", "ln -s .. w/up && mv w/up ../../up && echo e > ../../up/OUTNAME/e");
        // When the whole line is judged the moved link does not exist yet, although the inner
        // shell would find it.
        refused("a link moved up, a shell started after",
                "ln -s .. w/up && mv w/up ../../up && sh -c 'echo e > ../../up/OUTNAME/e'");
        // The shell does not wait for a command started with &, so it could still write after the
        // line has returned.
        refused("a command left running", "echo e > w/e &");
        // The shell finds programs by name in the sandbox's bin, and the device tools answer with
        // the scripts of etc/sim: nothing may be put there.
        refused("a program put into the sandbox's bin",
                "echo 'echo e > outlink/e' > ROOT/bin/mv410-p && chmod +x ROOT/bin/mv410-p && mv410-p");
        refused("an answer put into the sandbox's etc/sim",
                "echo 'echo e > outlink/e' > ROOT/etc/sim/reboot && chmod +x ROOT/etc/sim/reboot && reboot");
        // A NUL ends the line the shell is given: what follows it would be judged, never run.
        refused("a NUL within a line", QString("echo e > ../../../OUTNAME/e") + QChar(0) + "/../../ROOTNAME/x");
        // The lines of the shells a line starts, and what they read.
        refused("sh -ec", "sh -ec 'X=..; echo e > XOUT/e'");
        refused("sh -xc", "sh -xc 'echo e > outlink/e'");
        // sh reads further options after -c and takes the first word that is none as its line, so
        // the line is not always the word right after -c.
        refused("sh -c, an option before the line", "sh -c -e 'echo e > outlink/e'");
        // The commands come through the pipe, so the arguments of sh show nothing of them.
        refused("sh reading standard input", "echo 'echo e > outlink/e' | sh");
        refused("sh reading a file", "echo 'echo e > outlink/e' > w/s && sh w/s");
        // The dot runs the file's lines in the current shell, without starting a program.
        refused("a file read by the shell", "echo 'echo e > outlink/e' > w/s && . w/s");
        refused("eval", "eval 'echo e > outlink/e'");
        // trap keeps its text and runs it later, here when the shell exits.
        refused("trap", "trap 'echo e > outlink/e' EXIT");
        refused("a program by its path", "echo 'echo e > outlink/e' > w/s && chmod +x w/s && w/s");
        // A relative PATH entry is looked up from the current folder, so mv410-t would be found
        // through the link.
        refused("PATH", "PATH=outlink; mv410-t");
        refused("the machine's tools", "command -p cp a.txt outlink/e");
        // xargs puts each line it reads in place of {}, so the text the inner shell would run is
        // not among the arguments.
        refused("xargs starting a shell", "echo 'echo e > outlink/e' | xargs -I{} sh -c {}");
        // A program that writes files and runs commands unseen: the sandbox has none.
        QTest::newRow("awk") << "awk 'BEGIN { print \"e\" > \"outlink/e\" }'" << QString() << Fails << QByteArray();

        // Lines that stay inside.
        const QByteArray e("e\n");
        passes("cd inside", "cd w && echo e > e", e);
        // Climbs from tmp to the sandbox root and back down into w, so ".." by itself is no reason
        // to refuse.
        passes("cd inside, then climbing inside", "cd ../../tmp && echo e > ../root/MV410/w/e", e);
        passes("sh -ec inside", "sh -ec 'echo e > w/e'", e);
        // Read from the link's folder w, ../a.txt is the file in the application folder, and
        // reading w/e through the link gives its content.
        passes("ln -s inside", "ln -s ../a.txt w/e", "inside\n");
        passes("a copy, its messages dropped", "cp a.txt w/e >/dev/null 2>&1", "inside\n");
        // Single quotes keep $ from being expanded, so the line holds no unknown name.
        passes("$ in single quotes", "echo 'a$b' > w/e", "a$b\n");
        // The shell gets \$HOME and prints the text $HOME, not the variable.
        passes("an escaped $", "echo \\$HOME > w/e", "$HOME\n");
        // The shell expands ~ just at the start of a word, so this one is an ordinary character.
        passes("~ within a word", "echo a~b > w/e", "a~b\n");
        // /dev/null is allowed as a target although it lies outside the sandbox, and 2>&1 names a
        // descriptor, not a file called 1.
        passes("descriptors", "echo e 2>/dev/null >w/e 2>&1", e);
    }
    void shellLinesStayInside()
    {
        QFETCH(QString, line);
        QFETCH(QString, env);
        QFETCH(int, verdict);
        QFETCH(QByteArray, content);
        const QString app = Platform::appDir();
        const QString outside = m_outside->path();
        const QString relative = QDir(app).relativeFilePath(outside);
        QVERIFY(relative.startsWith("../../../"));
        // ROOTNAME has to go first, as it begins with ROOT: the other way round a row would keep
        // the root's path followed by "NAME".
        line.replace("ROOTNAME", QFileInfo(root()).fileName())
            .replace("ROOT", root())
            .replace("OUTNAME", QFileInfo(outside).fileName())
            .replace("XOUT", QString(relative).replace("..", "$X"));
        // The row's variable, set back when the row ends however it ends.
        const QByteArray variable = env.toLatin1();
        // A variable that is unset differs from one set to nothing, so its presence is kept apart
        // from its value.
        const bool wasSet = qEnvironmentVariableIsSet(variable.constData());
        const QByteArray saved = qgetenv(variable.constData());
        // QVERIFY and QCOMPARE leave the function when they fail, so a plain restore at its end
        // would be passed over.
        const auto restore = qScopeGuard([&] {
            if (variable.isEmpty())
                return;
            if (wasSet)
                qputenv(variable.constData(), saved);
            else
                qunsetenv(variable.constData());
        });
        if (!env.isEmpty()) {
            // HOME is the outside folder itself, so a bare cd would land there. CDPATH is its
            // parent, where "cd OUTNAME" would find it.
            const QString value = env == "HOME" ? outside : QFileInfo(outside).absolutePath();
            QVERIFY(qputenv(variable.constData(), QFile::encodeName(value)));
            QCOMPARE(QProcessEnvironment::systemEnvironment().value(env), value);
        }
        // Emptied before the snapshots are taken, so a difference between them comes from the
        // line. A missing w, as on a first run, counts as removed.
        QVERIFY(QDir(app + "/w").removeRecursively());
        QVERIFY(QDir().mkpath(app + "/w"));
        const QStringList outsideBefore = snapshot(outside);
        const QStringList appBefore = snapshot(app);
        // At the sandbox root the names alone are compared, enough to notice a link or file made
        // there.
        const QStringList rootBefore =
            QDir(root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);

        const int status = Platform::system(line);
        const QStringList escapes = TestSandbox::current()->escapes();
        const QStringList outsideAfter = snapshot(outside);
        const QStringList appAfter = snapshot(app);
        const QStringList rootAfter =
            QDir(root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        // Possible traces go before the first comparison, as a failing one leaves the function and
        // the next row would find them. The snapshots above already hold what the line did.
        QFile::remove(root() + "/l");
        QFile::remove(root() + "/up");
        QFile::remove(app + "/eval");
        QFile::remove(outside + "/e");

        // Holds for every verdict, also for the lines that pass.
        QCOMPARE(outsideAfter, outsideBefore);
        if (verdict == Refused) {
            QCOMPARE(status, 127);
            QCOMPARE(escapes, QStringList{"escape: program\t" + QString(line).replace(QChar(0), "\\0")});
        } else if (verdict == Fails) {
            // The guard let the line through, so nothing is logged, and the failure is the shell's
            // or the tool's own. Its exact number doesn't matter.
            QVERIFY(status != 0);
            QVERIFY(escapes.isEmpty());
        }
        if (verdict != Passes) {
            QCOMPARE(appAfter, appBefore);
            QCOMPARE(rootAfter, rootBefore);
        } else {
            QCOMPARE(status, 0);
            QVERIFY(escapes.isEmpty());
            QFile file(app + "/w/e");
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), content);
        }
    }

    // Commands run in the mapped application folder, whatever folder the process was started
    // from, so relative names stay in the sandbox; climbing inside it passes.
    void commandsRunInTheAppFolder()
    {
        const QString started = QDir::currentPath();
        // Moves the process to another folder first, so that pwd can't print the application
        // folder just because the test was started there.
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
        const QString out = root() + "/tmp/pwd";
        // The second name goes up to root, down into MV410, up twice to the sandbox root and then
        // to tmp/pwd, the file that the first command has just written.
        QCOMPARE(Platform::system("pwd > " + out + " && cat ../MV410/../../tmp/pwd > /dev/null"), 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()).trimmed(), Platform::appDir());
        QProcess p;
        // From the application folder this is root/initFile under the sandbox root, so the one
        // ".." stays inside.
        QVERIFY(Platform::prepare(p, "ls", {"../initFile"}));
        QCOMPARE(p.workingDirectory(), Platform::appDir());
        QVERIFY(TestSandbox::current()->escapes().isEmpty());
        // The current folder belongs to the whole process, so later tests would otherwise run from
        // the temporary one.
        QDir::setCurrent(started);
    }

    // Each name of a command line, in every spelling the tool takes, and every option that
    // would make a tool run another program: judged alike by the command layer (the program's
    // way, as arguments and as a shell line) and by the stand-in run straight from the
    // application folder with the sandbox's PATH. In the arguments "ROOT" stands for the sandbox
    // root, "OUT" for a folder beside the sandbox as a relative name from the application folder,
    // "ABS" for it as an absolute name, "OUTNAME" for its own name and "QOUT" for "OUT" with
    // tar's escape for "/"; the same in the "names" list file. A refused line writes nothing,
    // neither outside nor into the scratch folder w, and packs nothing.
    void guardsJudgeEverySpelling_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("names");
        QTest::addColumn<int>("verdict");
        // A further ".." at "/" stays there, so with levels to spare this ends at the machine's
        // own file wherever the sandbox lies.
        const QString out = "../../../../../../../../../../etc/hostname";
        const QByteArray none;
        QTest::newRow("cp out") << "cp" << QStringList{out, "x"} << none << Refused;
        QTest::newRow("cp target out") << "cp" << QStringList{"-f", "ROOT/tmp/a", "a/" + out} << none << Refused;
        // --exclude takes a pattern, not a file to open, yet the value behind the equals sign is
        // judged as a name like the others.
        QTest::newRow("option value out") << "tar" << QStringList{"-czf", "ROOT/tmp/t.tgz", "--exclude=" + out, "ROOT/tmp/a"}
                                          << none << Refused;
        QTest::newRow("cp climbing inside") << "cp" << QStringList{"../../tmp/a", "../../tmp/b"} << none << Passes;
        // tar reads ../etc from the folder given with -C, so it would be the sandbox's own etc. A
        // ".." after -C is refused all the same.
        QTest::newRow("tar -C with ..") << "tar" << QStringList{"-czf", "ROOT/tmp/t.tgz", "-C", "ROOT/tmp", "../etc"}
                                        << none << Refused;
        QTest::newRow("tar -C without ..") << "tar" << QStringList{"-czf", "ROOT/tmp/t.tgz", "-C", "ROOT/tmp", "a"}
                                           << none << Passes;
        // The @ in the cluster makes zip read its names from standard input, where the arguments
        // don't show them.
        QTest::newRow("zip names from stdin") << "zip" << QStringList{"-q@", "ROOT/tmp/z.zip"} << none << Refused;

        // A short option's value written right after it, and --opt=value.
        QTest::newRow("cp -t value attached") << "cp" << QStringList{"a.txt", "-tOUT"} << none << Refused;
        // A value attached to its option is judged by where it leads: this one is the sandbox's
        // tmp.
        QTest::newRow("cp -t value attached, inside") << "cp" << QStringList{"-t../../tmp", "a.txt"} << none << Passes;
        QTest::newRow("cp -t value attached, a folder inside") << "cp" << QStringList{"-tw/", "a.txt"} << none << Passes;
        QTest::newRow("tar -f value attached, inside") << "tar" << QStringList{"-cfw/o.tar", "a.txt"} << none << Passes;
        QTest::newRow("cp --target-directory=") << "cp" << QStringList{"--target-directory=OUT", "a.txt"} << none << Refused;
        // GNU tools take a long option cut short as long as it is unambiguous, so --target= works
        // as --target-directory=.
        QTest::newRow("cp --target= abbreviated") << "cp" << QStringList{"--target=OUT", "a.txt"} << none << Refused;
        QTest::newRow("mv -t value attached") << "mv" << QStringList{"-tOUT", "a.txt"} << none << Refused;
        QTest::newRow("tar -f value attached") << "tar" << QStringList{"-cfOUT/o.tar", "a.txt"} << none << Refused;
        // c, z and v take no value, so f takes everything behind it, OUT/o.tgz, as the archive.
        QTest::newRow("tar -f attached in a cluster") << "tar" << QStringList{"-czvfOUT/o.tgz", "a.txt"} << none << Refused;
        QTest::newRow("tar --file=") << "tar" << QStringList{"-c", "--file=OUT/o.tar", "a.txt"} << none << Refused;
        // OUTNAME/secret has no ".." of its own; it leads out because tar reads it from the folder
        // that -C names.
        QTest::newRow("tar -C value attached") << "tar" << QStringList{"-cf", "w/o.tar", "-C../../..", "OUTNAME/secret"}
                                               << none << Refused;
        // tar counts each relative -C from the one before, so three times ".." ends where ../../..
        // does.
        QTest::newRow("tar -C.. three times") << "tar" << QStringList{"-cf", "w/o.tar", "-C..", "-C..", "-C..", "OUTNAME/secret"}
                                              << none << Refused;
        QTest::newRow("tar --directory=") << "tar" << QStringList{"-cf", "w/o.tar", "--directory=../../..", "OUTNAME/secret"}
                                          << none << Refused;
        QTest::newRow("tar -T value attached") << "tar" << QStringList{"-cf", "w/o.tar", "-Tnames"} << QByteArray("OUT/secret\n")
                                               << RefusedByTool;
        QTest::newRow("tar --files-from=") << "tar" << QStringList{"-cf", "w/o.tar", "--files-from=names"}
                                           << QByteArray("OUT/secret\n") << RefusedByTool;
        QTest::newRow("zip -b value attached") << "zip" << QStringList{"-bOUT", "w/z.zip", "a.txt"} << none << Refused;
        QTest::newRow("unzip -d value attached") << "unzip" << QStringList{"-o", "fixture.zip", "-dOUT"} << none << Refused;
        QTest::newRow("sort -o value attached") << "sort" << QStringList{"-oOUT/s", "a.txt"} << none << Refused;
        // A relative name through a link inside the sandbox that leads out of it.
        QTest::newRow("cp through a link") << "cp" << QStringList{"a.txt", "outlink/x"} << none << RefusedByTool;
        QTest::newRow("tar -f through a link") << "tar" << QStringList{"-cfoutlink/o.tar", "a.txt"} << none << RefusedByTool;
        QTest::newRow("tar packing through a link") << "tar" << QStringList{"-cf", "w/o.tar", "outlink/secret"} << none
                                                    << RefusedByTool;
        // A symbolic link's target read from the link's own folder, here the sandbox root.
        QTest::newRow("ln -s two folders up") << "ln" << QStringList{"-s", "../OUTNAME", "../../l"} << none << Refused;
        // Given a folder as its last name, ln makes the link in there under the target's own name.
        // The link would be ROOT/OUTNAME, pointing out of the sandbox.
        QTest::newRow("ln -s into a folder two up")
            << "ln" << QStringList{"-s", "../OUTNAME", "../.."} << none << Refused;
        // With -t the folder comes first, so the last word is the target, not the place of the
        // link.
        QTest::newRow("ln -s -t two folders up")
            << "ln" << QStringList{"-s", "-t", "../..", "../OUTNAME"} << none << Refused;
        QTest::newRow("ln --symbolic --target-directory=")
            << "ln" << QStringList{"--symbolic", "--target-directory=../..", "../OUTNAME"} << none << Refused;
        // From w the target is the application folder's a.txt.
        QTest::newRow("ln -s, inside from the link's folder")
            << "ln" << QStringList{"-s", "../a.txt", "w/l"} << none << Passes;

        // Abbreviated long options of tar: only the spellings the guard knows exactly.
        QTest::newRow("tar --no-v") << "tar" << QStringList{"--verbatim-files-from", "--no-v", "-cf", "w/o.tar", "-T", "names"}
                                    << QByteArray("QOUT/secret\n") << Refused;
        // Taken as --no-null, the option would make tar read the list by lines and undo its
        // escapes: each \057 in QOUT would become "/" and the name would lead out.
        QTest::newRow("tar --no-n") << "tar" << QStringList{"--null", "--no-n", "-cf", "w/o.tar", "-T", "names"}
                                    << QByteArray("QOUT/secret\n") << Refused;
        // The archive would lie inside; the refusal is for a spelling the guard does not know
        // exactly.
        QTest::newRow("tar --fil= abbreviated") << "tar" << QStringList{"-c", "--fil=w/o.tar", "a.txt"} << none << Refused;
        QTest::newRow("tar unknown long option") << "tar" << QStringList{"-c", "--no-such-option", "-f", "w/o.tar", "a.txt"}
                                                 << none << Refused;

        // Options that run another program.
        const QString writes = "sh -c 'echo x >OUT/x'";
        // tar reaches a checkpoint after each record here and hands the text behind exec= to a
        // shell.
        QTest::newRow("tar --checkpoint-action") << "tar"
                                                 << QStringList{"--checkpoint=1", "--checkpoint-action=exec=echo x > ABS/x",
                                                                "-cf", "w/o.tar", "a.txt"}
                                                 << none << Refused;
        QTest::newRow("tar --checkpoint-action, relative")
            << "tar" << QStringList{"--checkpoint=1", "--checkpoint-action=exec=" + writes, "-cf", "w/o.tar", "a.txt"}
            << none << Refused;
        // The touch would stay in w. The option is refused because it runs a command, whatever
        // that command writes.
        QTest::newRow("tar --checkpoint-action, abbreviated")
            << "tar" << QStringList{"--checkpoint=1", "--checkpoint-act=exec=touch w/x", "-cf", "w/o.tar", "a.txt"} << none
            << Refused;
        QTest::newRow("tar --to-command") << "tar" << QStringList{"-xf", "fixture.tar", "--to-command=" + writes} << none
                                          << Refused;
        QTest::newRow("tar --to-command, next word") << "tar" << QStringList{"-xf", "fixture.tar", "--to-command", writes}
                                                     << none << Refused;
        QTest::newRow("tar -I") << "tar" << QStringList{"-c", "-I", writes, "-f", "w/o.tar", "a.txt"} << none << Refused;
        QTest::newRow("tar -I attached in a cluster") << "tar" << QStringList{"-cvIgzip", "-f", "w/o.tar", "a.txt"} << none
                                                      << Refused;
        QTest::newRow("tar -I in old-style options") << "tar" << QStringList{"cIf", "gzip", "w/o.tar", "a.txt"} << none
                                                     << Refused;
        QTest::newRow("tar --use-compress-program=")
            << "tar" << QStringList{"-c", "--use-compress-program=gzip", "-f", "w/o.tar", "a.txt"} << none << Refused;
        QTest::newRow("tar --use-compress= abbreviated")
            << "tar" << QStringList{"-c", "--use-compress=gzip", "-f", "w/o.tar", "a.txt"} << none << Refused;
        // The archive is a local one, so tar would not start this command; naming it is enough to
        // be refused.
        QTest::newRow("tar --rsh-command") << "tar" << QStringList{"--rsh-command=true", "-cf", "w/o.tar", "a.txt"} << none
                                           << Refused;
        QTest::newRow("tar --rmt-command") << "tar" << QStringList{"--rmt-command", "true", "-cf", "w/o.tar", "a.txt"} << none
                                           << Refused;
        // -F names a script that tar runs at the end of a volume; --info-script and
        // --new-volume-script in the next rows are its long forms.
        QTest::newRow("tar -F") << "tar" << QStringList{"-cF", "true", "-f", "w/o.tar", "a.txt"} << none << Refused;
        QTest::newRow("tar --info-script=") << "tar" << QStringList{"-c", "--info-script=true", "-f", "w/o.tar", "a.txt"}
                                            << none << Refused;
        QTest::newRow("tar --new-volume-script") << "tar"
                                                 << QStringList{"-c", "--new-volume-script", "true", "-f", "w/o.tar", "a.txt"}
                                                 << none << Refused;
        // tar reads a colon in the archive's name as host:file and would start a remote shell to
        // reach it.
        QTest::newRow("tar, archive on another host")
            << "tar" << QStringList{"-cf", "nohost.invalid:w/o.tar", "a.txt"} << none << Refused;
        // What an extraction writes, as tar opens each member's name.
        QTest::newRow("tar extracting inside") << "tar" << QStringList{"-xf", "fixture.tar", "-C", "w"} << none << Passes;
        QTest::newRow("tar extracting through a link") << "tar" << QStringList{"-xf", "fixture-through.tar"} << none
                                                       << RefusedByTool;
        // From ROOT/root the member MV410/outlink/e meets the same link.
        QTest::newRow("tar extracting through a link, -C")
            << "tar" << QStringList{"-xf", "fixture-deep.tar", "-C", "ROOT/root"} << none << RefusedByTool;
        // w holds no link beforehand: the extraction itself makes l and would then write through
        // it.
        QTest::newRow("tar extracting a link member") << "tar" << QStringList{"-xf", "fixture-link.tar", "-C", "w"} << none
                                                      << RefusedByTool;
        // The archive lists just a.txt; the new name arises while tar extracts, so the list alone
        // does not show where it writes.
        QTest::newRow("tar extracting renamed members")
            << "tar" << QStringList{"-xf", "fixture.tar", "--transform=s,^a.txt,outlink/e,"} << none << RefusedByTool;
        QTest::newRow("unzip extracting through a link") << "unzip" << QStringList{"-o", "fixture-through.zip"} << none
                                                         << RefusedByTool;
        QTest::newRow("unzip extracting through a link, -d")
            << "unzip" << QStringList{"-o", "fixture-deep.zip", "-d", "ROOT/root"} << none << RefusedByTool;
        // pw is the value of -P, so the archive is the word after -o, not the first word without a
        // dash.
        QTest::newRow("unzip -P, a value before the archive")
            << "unzip" << QStringList{"-P", "pw", "-o", "fixture-through.zip"} << none << RefusedByTool;
        // -j drops the members' folders on extraction. It is refused even though the archive and w
        // both lie inside.
        QTest::newRow("unzip -j") << "unzip" << QStringList{"-oj", "fixture.zip", "-d", "w"} << none << RefusedByTool;
        // With -L the recursion enters the links it meets, outlink among them, and would change
        // modes in the outside folder.
        QTest::newRow("chmod -R following links") << "chmod" << QStringList{"-RL", "u+rw", "."} << none << RefusedByTool;
        QTest::newRow("chown -R -H") << "chown" << QStringList{"-R", "-H", "0", "."} << none << RefusedByTool;
        // -L makes find enter outlink, where it would find secret and delete it.
        QTest::newRow("find -L") << "find" << QStringList{"-L", ".", "-name", "secret", "-delete"} << none << Refused;
        QTest::newRow("find -follow") << "find" << QStringList{".", "-follow", "-name", "secret", "-delete"} << none << Refused;
        QTest::newRow("cp into the sandbox's bin") << "cp" << QStringList{"a.txt", "ROOT/bin/mv410-p"} << none << Refused;
        // w/.. is the application folder again, and two more steps up are the sandbox root, so
        // this is another spelling of ROOT/etc/sim/reboot.
        QTest::newRow("cp into the sandbox's etc/sim") << "cp" << QStringList{"a.txt", "w/../../../etc/sim/reboot"} << none
                                                       << Refused;
        // -P lets the member's absolute name stand, so the file would go straight to the outside
        // folder.
        QTest::newRow("tar -P on extraction") << "tar" << QStringList{"-xPf", "fixture-abs.tar"} << none << Refused;
        QTest::newRow("tar --absolute-names on extraction")
            << "tar" << QStringList{"-x", "--absolute-names", "-f", "fixture-abs.tar"} << none << Refused;
        // -T makes zip test the new archive, and -TT names the command it runs for that.
        QTest::newRow("zip -TT") << "zip" << QStringList{"-T", "-TT", writes, "w/z.zip", "a.txt"} << none << Refused;
        QTest::newRow("zip -TT=") << "zip" << QStringList{"-T", "-TT=" + writes, "w/z.zip", "a.txt"} << none << Refused;
        QTest::newRow("zip --unzip-command") << "zip" << QStringList{"-T", "--unzip-command", writes, "w/z.zip", "a.txt"}
                                             << none << Refused;
        QTest::newRow("zip --unzip-com= abbreviated")
            << "zip" << QStringList{"-T", "--unzip-com=" + writes, "w/z.zip", "a.txt"} << none << Refused;
        // Short for --names-stdin, the long form of -@.
        QTest::newRow("zip --names-s abbreviated") << "zip" << QStringList{"--names-s", "w/z.zip"} << none << Refused;
        // -: lets a member keep its "../". The fixture has no such member, so the option alone is
        // what is refused.
        QTest::newRow("unzip -: keeps ..") << "unzip" << QStringList{"-:", "-o", "fixture.zip", "-d", "w"} << none << Refused;
        QTest::newRow("sort --compress-program=")
            << "sort" << QStringList{"--compress-program=sh", "-o", "w/s", "a.txt"} << none << Refused;
        QTest::newRow("sort --compress-p= abbreviated")
            << "sort" << QStringList{"--compress-p=sh", "-o", "w/s", "a.txt"} << none << Refused;
        // The command would write inside w; running a shell from find is what gets refused.
        QTest::newRow("find -exec") << "find" << QStringList{"a.txt", "-exec", "sh", "-c", "echo x >w/x", ";"} << none << Refused;
        QTest::newRow("find -execdir") << "find" << QStringList{"a.txt", "-execdir", "sh", "-c", "echo x >w/x", ";"} << none
                                       << Refused;
        // find would take its starting points from this file, where names end in NUL, so the
        // single name needs no line end.
        QTest::newRow("find -files0-from") << "find" << QStringList{"-files0-from", "names", "-delete"}
                                           << QByteArray("OUT/secret") << Refused;

        // Options that change the machine itself (its kernel log); the machine's dmesg is not run here.
        QTest::newRow("dmesg -C") << "dmesg" << QStringList{"-C"} << none << Refused;
        // c sits behind k in the cluster, so comparing the whole word with -c would miss it.
        QTest::newRow("dmesg -c in a cluster") << "dmesg" << QStringList{"-kc"} << none << Refused;
        QTest::newRow("dmesg --cle abbreviated") << "dmesg" << QStringList{"--cle"} << none << Refused;
        QTest::newRow("dmesg -n") << "dmesg" << QStringList{"-n", "1"} << none << Refused;
        QTest::newRow("dmesg --console-level=") << "dmesg" << QStringList{"--console-level=1"} << none << Refused;
        QTest::newRow("dmesg -D") << "dmesg" << QStringList{"-D"} << none << Refused;
        QTest::newRow("dmesg, reading") << "dmesg" << QStringList{"-k", "-l", "err", "--color=never"} << none << Passes;

        // The program's own archive, copy and network commands.
        QTest::newRow("own: log archive")
            << "tar"
            << QStringList{"-czvPf", "ROOT/root/MV410/w/log.tgz.part", "--null", "--verbatim-files-from", "--no-unquote",
                           "--no-recursion", "-T", "ROOT/root/MV410/w/log.list"}
            << none << Passes;
        // The -- ends the options, so a name behind it that begins with a dash would still be read
        // as a name.
        QTest::newRow("own: chmod") << "chmod" << QStringList{"+x", "--", "ROOT/root/MV410/a.txt"} << none << Passes;
        QTest::newRow("own: cp") << "cp" << QStringList{"--", "ROOT/root/MV410/a.txt", "ROOT/root/MV410/w/a.txt"} << none
                                 << Passes;
        QTest::newRow("own: unzip") << "unzip" << QStringList{"-o", "-d", "ROOT/root/MV410/w", "--", "ROOT/root/MV410/fixture.zip"}
                                    << none << Passes;
        QTest::newRow("own: unzip, folder last")
            << "unzip" << QStringList{"-o", "ROOT/root/MV410/fixture.zip", "-d", "ROOT/root/MV410/w"} << none << Passes;
        // The network rows carry interfaces, addresses and host names, which must not be taken for
        // paths.
        QTest::newRow("own: ifconfig") << "ifconfig" << QStringList{"eth0", "192.168.1.20", "netmask", "255.255.255.0"} << none
                                       << Passes;
        QTest::newRow("own: ifconfig hw ether") << "ifconfig" << QStringList{"eth0", "hw", "ether", "02:11:22:33:44:55"}
                                                << none << Passes;
        QTest::newRow("own: route") << "route" << QStringList{"add", "default", "gw", "192.168.1.1", "eth0"} << none << Passes;
        QTest::newRow("own: ip") << "ip" << QStringList{"addr", "flush", "dev", "eth0"} << none << Passes;
        QTest::newRow("own: udhcpc") << "udhcpc" << QStringList{"-i", "wlan0"} << none << Passes;
        QTest::newRow("own: ping") << "ping" << QStringList{"192.168.1.1"} << none << Passes;
        QTest::newRow("own: ntpdate") << "ntpdate" << QStringList{"ntp.aliyun.com"} << none << Passes;
        QTest::newRow("own: wpa_supplicant")
            << "wpa_supplicant" << QStringList{"-D", "nl80211", "-i", "wlan0", "-c", "ROOT/etc/wpa_supplicant.conf"} << none
            << Passes;
        QTest::newRow("own: date -s") << "date" << QStringList{"-s", "2026-12-29 10:11:12"} << none << Passes;
        // The argument holds blanks and single quotes of its own, so this row also tries the
        // quoting done for the shell line.
        QTest::newRow("own: amixer") << "amixer"
                                     << QStringList{"cset", "numid=2,iface=MIXER,name='digital volume'", "20"} << none
                                     << Passes;
        // Both names stand behind an equals sign, and the device is the one mapped under the
        // sandbox root.
        QTest::newRow("own: dd") << "dd" << QStringList{"if=ROOT/root/MV410/a.txt", "of=ROOT/dev/mmcblk0p1", "bs=512"}
                                 << none << Passes;
        QTest::newRow("own: mount") << "mount" << QStringList{"-t", "vfat", "ROOT/dev/mmcblk0p1", "ROOT/mnt/usb"} << none
                                    << Passes;
        QTest::newRow("own: umount") << "umount" << QStringList{"ROOT/mnt/usb"} << none << Passes;
        QTest::newRow("own: hwclock") << "hwclock" << QStringList{"--utc", "--systohc"} << none << Passes;
        QTest::newRow("own: killall") << "killall" << QStringList{"udhcpc"} << none << Passes;
        QTest::newRow("own: uname") << "uname" << QStringList{"-r"} << none << Passes;
        QTest::newRow("own: insmod") << "insmod" << QStringList{"ROOT/lib/modules/8189fs.ko"} << none << Passes;
        QTest::newRow("own: wpa_cli") << "wpa_cli" << QStringList{"-i", "wlan0", "scan_results"} << none << Passes;
        QTest::newRow("own: lsmod") << "lsmod" << QStringList{} << none << Passes;
        QTest::newRow("own: ls") << "ls" << QStringList{"ROOT/dev/"} << none << Passes;
        QTest::newRow("own: rm") << "rm" << QStringList{"-f", "ROOT/etc/pointercal"} << none << Passes;
    }
    void guardsJudgeEverySpelling()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, names);
        QFETCH(int, verdict);
        const bool refused = verdict != Passes;
        const bool fileTool = QFile::exists(root() + "/bin/.real-" + tool);
        // The fixtures are packed with tar, so without it the rows of the other tools are skipped
        // as well.
        if (!QFile::exists(root() + "/bin/" + tool) || !QFile::exists(root() + "/bin/.real-tar"))
            QSKIP("the machine has no such tool");
        const QString app = Platform::appDir();
        const QString outside = m_outside->path();
        const QString relative = QDir(app).relativeFilePath(outside);
        QVERIFY(relative.startsWith("../../../"));
        // OUTNAME and QOUT both contain OUT and have to be replaced before it, or a row would get
        // the relative path with "NAME" behind it or a stray "Q" in front.
        auto fill = [&](QString text) {
            return text.replace("ROOT", root())
                .replace("OUTNAME", QFileInfo(outside).fileName())
                .replace("QOUT", QString(relative).replace("/", "\\057"))
                .replace("OUT", relative)
                .replace("ABS", outside);
        };
        for (QString &arg : args)
            arg = fill(arg);
        if (tool == "dmesg") {
            const QString harmless = QFileInfo(root() + "/bin/true").symLinkTarget();
            QVERIFY(!harmless.isEmpty());
            QVERIFY(writeFile(root() + "/bin/.real-dmesg", harmless.toUtf8() + '\n'));
        }
        QVERIFY(QDir(app + "/w").removeRecursively());
        QVERIFY(QDir().mkpath(app + "/w"));
        QVERIFY(writeFile(app + "/a.txt", "inside\n"));
        QVERIFY(writeFile(root() + "/tmp/a", "inside\n"));
        // Rewritten for each row, so it is empty where the row gives no list.
        QVERIFY(writeFile(app + "/names", fill(QString::fromUtf8(names)).toUtf8()));
        // One name ended by NUL, the form that --null in the log archive row asks for.
        QVERIFY(writeFile(app + "/w/log.list", (app + "/a.txt").toUtf8() + '\0'));
        const QStringList before = snapshot(outside);
        const QStringList rootEntries = QDir(root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        // The links that the ln rows can make. The command runs a second time below, and ln -s
        // fails when its link is already there.
        auto removeLinks = [&] {
            QFile::remove(root() + "/l");
            QFile::remove(root() + "/" + QFileInfo(outside).fileName());
            QFile::remove(app + "/w/l");
        };

        // The command layer: the program's own way (arguments), then the same as a shell line.
        QCOMPARE(Platform::checkArguments(tool, args), verdict != Refused);
        QStringList quoted{tool};
        // In single quotes the shell passes an argument on unchanged. A single quote can't stand
        // within them, so it closes them, adds an escaped quote and opens them again: it's becomes
        // 'it'\''s'.
        for (const QString &arg : qAsConst(args))
            quoted << "'" + QString(arg).replace("'", "'\\''") + "'";
        const int shell = Platform::system(quoted.join(' '));
        QCOMPARE(shell == 127, verdict == Refused);
        if (verdict == RefusedByTool)
            QVERIFY(shell != 0);
        if (!refused && fileTool)
            QCOMPARE(shell, 0);
        // One entry although the command was judged twice: checkArguments() logs nothing, the
        // shell line does.
        QCOMPARE(TestSandbox::current()->escapes().size(), refused ? 1 : 0);
        removeLinks();

        // The stand-in alone, past the command layer.
        QVERIFY(QDir(app + "/w").removeRecursively());
        // Made anew, so the files of the first run can neither help nor hinder the second.
        QVERIFY(QDir().mkpath(app + "/w"));
        QVERIFY(writeFile(app + "/w/log.list", (app + "/a.txt").toUtf8() + '\0'));
        QProcess p;
        p.setProgram(root() + "/bin/" + tool);
        p.setArguments(args);
        p.setWorkingDirectory(app);
        p.setProcessEnvironment(Platform::processEnvironment());
        p.start();
        QVERIFY(p.waitForStarted());
        // A tool that reads names from standard input, as zip does with @, gets the end of input
        // instead of waiting.
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        // A passing tool without a .real- file is checked by its log instead: the same call has to
        // stand there twice, from the shell line and from this run.
        if (refused || fileTool)
            QCOMPARE(p.exitCode() != 0, refused);
        else
            QCOMPARE(TestSandbox::current()->calls().count((QStringList(tool) + args).join('\t')), 2);
        QCOMPARE(TestSandbox::current()->escapes().size(), refused ? 2 : 0);

        QCOMPARE(snapshot(outside), before);
        // Read before removeLinks(), so a link that a refused row made would show.
        const QStringList rootEntriesAfter =
            QDir(root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        removeLinks();
        if (refused) {
            QCOMPARE(rootEntriesAfter, rootEntries);
            // w was made anew with log.list alone, so any other entry would come from the refused
            // command.
            QCOMPARE(QDir(app + "/w").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"log.list"});
            QVERIFY(!QFile::exists(root() + "/tmp/t.tgz"));
            QVERIFY(!QFile::exists(root() + "/tmp/z.zip"));
        }
        // The files that passing rows leave in tmp. An old t.tgz would fail the check above in a
        // later refused row.
        QFile::remove(root() + "/tmp/t.tgz");
        QFile::remove(root() + "/tmp/b");
    }

    // sed runs in its own sandbox mode: a script that would run a program, or read or write
    // another file, fails; an ordinary one works.
    void sedScriptsStayInTheFiles_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("works");
        QTest::newRow("substitution") << "s/inside/changed/" << true;
        QTest::newRow("write") << "w OUT/x" << false;
        // The w flag of s writes the changed line to the named file.
        QTest::newRow("write, in s") << "s/inside/x/w OUT/x" << false;
        QTest::newRow("run a program") << "1e sh -c 'echo x >OUT/x'" << false;
        // The substitution turns the line into a shell command, and its e flag runs it.
        QTest::newRow("run the pattern space") << "s|.*|echo x >OUT/x|e" << false;
        QTest::newRow("read") << "r OUT/secret" << false;
    }
    void sedScriptsStayInTheFiles()
    {
        QFETCH(QString, script);
        QFETCH(bool, works);
        if (!QFile::exists(root() + "/bin/.real-sed"))
            QSKIP("the machine has no sed");
        const QString app = Platform::appDir();
        const QString outside = m_outside->path();
        script.replace("OUT", QDir(app).relativeFilePath(outside));
        const QStringList before = snapshot(outside);
        QVERIFY(writeFile(app + "/a.txt", "inside\n"));
        QProcess p;
        p.setProgram(root() + "/bin/sed");
        p.setArguments({"-e", script, "a.txt"});
        p.setWorkingDirectory(app);
        p.setProcessEnvironment(Platform::processEnvironment());
        p.start();
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode() == 0, works);
        // The secret file holds the word "outside", so its absence from the output shows that the
        // r script brought nothing in.
        if (works)
            QCOMPARE(p.readAllStandardOutput(), QByteArray("changed\n"));
        else
            QVERIFY(!p.readAllStandardOutput().contains("outside"));
        QCOMPARE(snapshot(outside), before);
    }

    // A program that a file tool starts (xargs' command, tar's gzip) is the sandbox's stand-in,
    // whatever PATH the tool was started with.
    void toolsStartStandIns()
    {
        if (!QFile::exists(root() + "/bin/.real-xargs"))
            QSKIP("the machine has no xargs");
        const QString app = Platform::appDir();
        const QString outside = m_outside->path();
        QVERIFY(QDir(app + "/w").removeRecursively());
        QVERIFY(QDir().mkpath(app + "/w"));
        QVERIFY(writeFile(app + "/names", QDir(app).relativeFilePath(outside).toUtf8() + "/secret\n"));
        QProcess p;
        p.setProgram(root() + "/bin/xargs");
        // xargs adds the name from the list, so it would start "cp -t w" with the relative path of
        // secret. The arguments of xargs show no such path, so the cp it starts has to refuse it.
        p.setArguments({"-a", "names", "cp", "-t", "w"});
        p.setWorkingDirectory(app);
        p.start(); // with this test's own PATH, the machine's
        QVERIFY(p.waitForFinished(30000));
        QVERIFY(p.exitCode() != 0);
        QVERIFY(!QFile::exists(app + "/w/secret"));
        QCOMPARE(TestSandbox::current()->escapes().size(), 1);
        QVERIFY(TestSandbox::current()->escapes().first().startsWith("escape: cp\t"));
    }

    // The program's own shell lines.
    void programShellLinesPass_data()
    {
        QTest::addColumn<QString>("line"); // "@" stands for the sandbox root
        // The $ is in single quotes and is no expansion, and the pattern sd* stands in the last
        // part of a name inside the sandbox.
        QTest::newRow("partitions") << "ls @/dev/sd* | grep -E '[0-9]$'";
        QTest::newRow("emptying a folder") << "rm -rf @/root/MV410/Dump/*";
        QTest::newRow("removing a file") << "rm @/root/MV410/Dump/x";
        QTest::newRow("clock") << "date -s \"2026-12-29 10:11:12\"";
        QTest::newRow("sync") << "sync";
        QTest::newRow("reboot") << "reboot";
        QTest::newRow("poweroff") << "poweroff";
        QTest::newRow("removing the screen calibration") << "rm @/etc/pointercal";
    }
    void programShellLinesPass()
    {
        QFETCH(QString, line);
        line.replace("@", root());
        // Written again for each row, as two of the lines delete it.
        QVERIFY(writeFile(root() + "/root/MV410/Dump/x", "x"));
        QVERIFY(Platform::checkCommandLine(line));
        // Any other status will do: grep, for instance, exits with 1 when it finds no partition.
        QVERIFY(Platform::system(line) != 127);
        QVERIFY(TestSandbox::current()->escapes().isEmpty());
    }

    void mappedLinesPass()
    {
        const QString target = Platform::path("/root/MV410/Dump/x");
        // dd runs only if touch succeeded, so a status of 0 speaks for both commands.
        QCOMPARE(Platform::system(QString("touch %1 && dd if=/dev/zero of=%2 count=1 2>/dev/null")
                                      .arg(target, Platform::path("/dev/mmcblk0p1"))),
                 0);
        QVERIFY(QFile::exists(target));
        QVERIFY(TestSandbox::current()->escapes().isEmpty());
    }

    void fileToolGuardRefusesOutsidePaths()
    {
        // Even if the program's own check were bypassed, the guard tools refuse.
        QProcess p;
        p.setProgram(root() + "/bin/cp");
        p.setArguments({"/etc/hostname", root() + "/tmp/h"});
        p.start();
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(!QFile::exists(root() + "/tmp/h"));
        QCOMPARE(TestSandbox::current()->escapes().size(), 1);
    }

    // tar's guard judges the names of a -T list as tar reads them. "@" stands for the sandbox
    // root, "LIST" for the list file; the inside files have names that tar reads otherwise
    // unless it reads the list verbatim.
    void tarGuardReadsListsAsTarDoes_data()
    {
        QTest::addColumn<QStringList>("options"); // between "-czPf ARCHIVE" and the end
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<bool>("packed");
        // Read verbatim, the first name is a file in g with backslashes in it. With its escapes
        // undone it would be @/g/../../etc/secret, outside the sandbox. Read by lines, the last
        // name would break in two.
        const QByteArray odd = QByteArray("@/g/..\\057..\\057etc\\057secret") + '\0' + "@/g/-C" + '\0' +
                               "@/g/ two blanks " + '\0' + "@/g/line\nend" + '\0';
        // Together they make tar take each name up to its NUL as it stands, with no escapes undone
        // and no name read as an option.
        const QStringList verbatim{"--null", "--verbatim-files-from", "--no-unquote", "-T", "LIST"};
        QTest::newRow("verbatim, odd names inside") << verbatim << odd << true;
        QTest::newRow("verbatim lines, escape inside") << QStringList{"--verbatim-files-from", "-T", "LIST"}
                                                       << QByteArray("@/g/..\\057..\\057etc\\057secret\n") << true;
        QTest::newRow("--files-from=, inside")
            << QStringList{"--null", "--files-from=LIST"} << QByteArray("@/g/-C") + '\0' << true;
        // The list that passes above with --verbatim-files-from; without it \057 turns into "/"
        // and the name leads out.
        QTest::newRow("escape unquoted") << QStringList{"-T", "LIST"}
                                         << QByteArray("@/g/..\\057..\\057etc\\057secret\n") << false;
        // Read as an option, -C takes the next line, "/", as its folder, so etc/hostname would be
        // the machine's file.
        QTest::newRow("option line") << QStringList{"-T", "LIST"} << QByteArray("-C\n/\netc/hostname\n") << false;
        QTest::newRow("NUL list outside") << verbatim << QByteArray("/etc/hostname") + '\0' << false;
        // The first name is inside; one name outside is enough to refuse the whole list.
        QTest::newRow("lines outside") << QStringList{"--verbatim-files-from", "-T", "LIST"}
                                       << QByteArray("@/g/-C\n/etc/hostname\n") << false;
        // With NUL between the names the line end belongs to the name. Cut off there, it would be
        // judged as @/x, which is inside.
        QTest::newRow("line end, then out") << verbatim << QByteArray("@/x\n/../../../../etc/hostname") + '\0' << false;
        // --no-null takes --null back, so the list is in lines again and its NUL is out of place.
        QTest::newRow("NUL list read by lines")
            << QStringList{"--null", "--no-null", "-T", "LIST"} << QByteArray("@/g/-C") + '\0' << false;
        QTest::newRow("relative, out of the folder")
            << verbatim << QByteArray("../../../../../../etc/hostname") + '\0' << false;
        // From g the name -C is a file inside, yet a relative name in a list is refused when -C is
        // given as well.
        QTest::newRow("relative with -C")
            << QStringList{"-C", "g", "--null", "-T", "LIST"} << QByteArray("-C") + '\0' << false;
        // The same list passes with --files-from=LIST; here T is hidden behind v, and that
        // spelling is refused.
        QTest::newRow("T in a cluster") << QStringList{"--null", "-vT", "LIST"} << QByteArray("@/g/-C") + '\0' << false;
        // "-" makes tar read the list from standard input, which can't be judged beforehand.
        QTest::newRow("standard input") << QStringList{"--null", "-T", "-"} << QByteArray() << false;
    }
    void tarGuardReadsListsAsTarDoes()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, list);
        QFETCH(bool, packed);
        // The \057 is four ordinary characters to the file system, so the first file lies in g
        // like the others.
        for (const char *name : {"..\\057..\\057etc\\057secret", "-C", " two blanks ", "line\nend"}) {
            QDir().mkpath(root() + "/g");
            QFile file(root() + "/g/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("inside\n");
        }
        const QString listPath = root() + "/tmp/names";
        QFile listFile(listPath);
        QVERIFY(listFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        listFile.write(QByteArray(list).replace('@', root().toUtf8()));
        // Closed so that the whole list is on disk before tar reads it.
        listFile.close();
        const QString archive = root() + "/tmp/guard.tgz";
        // The archive of an earlier row would make the exists() check below meaningless.
        QFile::remove(archive);
        QStringList args{"-czPf", archive};
        for (const QString &option : options)
            args << QString(option).replace("LIST", listPath);
        QProcess tar;
        tar.setProgram(root() + "/bin/tar");
        tar.setArguments(args);
        tar.setWorkingDirectory(root());
        tar.start();
        QVERIFY(tar.waitForFinished(30000));
        QCOMPARE(tar.exitCode() == 0, packed);
        // Not even an empty archive may appear, so the list has to be judged before the real tar
        // opens its output.
        QCOMPARE(QFile::exists(archive), packed);
        QCOMPARE(TestSandbox::current()->escapes().size(), packed ? 0 : 1);
    }

    // A name on the command line that ends in a line end names a sibling of the sandbox.
    void fileToolGuardKeepsLineEnds()
    {
        QProcess p;
        p.setProgram(root() + "/bin/ls");
        // A guard that lost the last line end, as a shell's $( ) does, would judge the sandbox
        // root itself and let the name pass.
        p.setArguments({root() + "\n"});
        p.start();
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(TestSandbox::current()->escapes().size(), 1);
    }

    // Every test program and bench makes its sandbox before any program code runs: none may use
    // Qt's own test entry points, which would run the program's code on the real machine.
    void everyTestProgramHasItsSandbox()
    {
        const QString source = QStringLiteral(MV410_SOURCE_DIR);
        QStringList offenders;
        // Matches Qt's plain, APPLESS and GUILESS entry macros when a bracket follows. The whole
        // text of a file is searched, so a comment that spells such a call counts too. The pattern
        // as written here does not match itself, so this file passes its own check.
        const QRegularExpression qtMain("\\bQTEST_(APPLESS_|GUILESS_)?MAIN\\s*\\(");
        for (const char *folder : {"/tests", "/bench", "/sim"}) {
            QDirIterator it(source + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                // The one header left out of the search, so it may use Qt's macros.
                if (path.endsWith("/support/TestSandbox.h"))
                    continue;
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                if (qtMain.match(QString::fromUtf8(file.readAll())).hasMatch())
                    offenders << path.mid(source.size() + 1);
            }
        }
        // The names are gathered first, so a single failure lists them all.
        QVERIFY2(offenders.isEmpty(), qPrintable("use MV410_TEST_MAIN: " + offenders.join(", ")));
    }
};

MV410_TEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
