#include "Platform/Platform.h"
#include "TestSandbox.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

class TestPlatform : public QObject
{
    Q_OBJECT

private:
    QString root() const { return TestSandbox::current()->root(); }

private slots:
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
        QTest::newRow("already mapped") << "@/mnt/usb/sda1"
                                        << "@/mnt/usb/sda1";
    }
    void pathMapping()
    {
        QFETCH(QString, device);
        QFETCH(QString, expected);
        device.replace("@", root());
        expected.replace("@", root());
        QCOMPARE(Platform::path(device), expected);
        if (device.startsWith('/') && !device.startsWith(root()))
            QCOMPARE(Platform::devicePath(Platform::path(device)), device);
        QCOMPARE(Platform::appDir(), root() + "/root/MV410");
    }

    void listenSocketsStayOnLoopback_data()
    {
        QTest::addColumn<QByteArray>("file"); // content of etc/sim/port-52055; "-" for none
        QTest::addColumn<int>("port");
        QTest::newRow("no file") << QByteArray("-") << 52055;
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
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        QCOMPARE(int(Platform::listenPort(52055)), port);
        QCOMPARE(Platform::listenAddress(), QHostAddress(QHostAddress::LocalHost));
        QCOMPARE(int(Platform::listenPort(9000)), 9000);
        QFile::remove(name);
    }

    void programsAreStandIns()
    {
        QCOMPARE(Platform::program("reboot"), root() + "/bin/reboot");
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
        QVERIFY(Platform::prepare(p, "ping", {"-c", "1", "127.0.0.1"}));
        p.start();
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(p.readAllStandardOutput(), QByteArray("64 bytes"));
    }

    void shellKillIsTheStandIn()
    {
        // A real process that a built-in kill would end.
        QProcess victim;
        victim.start("/bin/sleep", {"30"});
        QVERIFY(victim.waitForStarted());
        const QString pid = QString::number(victim.processId());
        QCOMPARE(Platform::system("kill -9 " + pid), 0);
        QVERIFY(!victim.waitForFinished(300));
        QCOMPARE(TestSandbox::current()->calls(), (QStringList{"kill\t-9\t" + pid}));
        victim.kill();
        victim.waitForFinished();
    }

    void escapesAreRefused_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("absolute program") << "/sbin/reboot";
        QTest::newRow("redirect") << "echo 1 > /proc/sys/kernel/core_pattern";
        QTest::newRow("dd target") << "dd if=/dev/zero of=/dev/mmcblk0p1";
        QTest::newRow("dot-dot") << "rm -rf @/../etc";
        QTest::newRow("quoted") << "cp x '/root/MV410/a'";
        QTest::newRow("climbing out") << "cat ../../../../../../../../etc/hostname > x";
        QTest::newRow("climbing target") << "dd if=/dev/zero of=a/../../../../../../../../x";
    }
    void escapesAreRefused()
    {
        QFETCH(QString, line);
        line.replace("@", root());
        QCOMPARE(Platform::system(line), 127);
        QCOMPARE(TestSandbox::current()->escapes().size(), 1);
        QProcess p;
        QVERIFY(!Platform::prepare(p, "cp", {"-f", "/etc/passwd", root() + "/tmp/x"}));
        QVERIFY(p.program().isEmpty());
    }

    // Commands run in the mapped application folder, whatever folder the process was started
    // from, so relative names stay in the sandbox; climbing inside it passes.
    void commandsRunInTheAppFolder()
    {
        const QString started = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
        const QString out = root() + "/tmp/pwd";
        QCOMPARE(Platform::system("pwd > " + out + " && cat ../MV410/../../tmp/pwd > /dev/null"), 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()).trimmed(), Platform::appDir());
        QProcess p;
        QVERIFY(Platform::prepare(p, "ls", {"../initFile"}));
        QCOMPARE(p.workingDirectory(), Platform::appDir());
        QVERIFY(TestSandbox::current()->escapes().isEmpty());
        QDir::setCurrent(started);
    }

    // The guard tools judge a relative name that climbs with ".." from the folder they run in;
    // tar's -C folder, and the names zip would read from standard input, they cannot follow.
    void fileToolGuardJudgesClimbingNames_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args"); // "ROOT" stands for the sandbox root
        QTest::addColumn<bool>("refused");
        const QString out = "../../../../../../../../../../etc/hostname";
        QTest::newRow("cp out") << "cp" << QStringList{out, "x"} << true;
        QTest::newRow("cp target out") << "cp" << QStringList{"-f", "ROOT/tmp/a", "a/" + out} << true;
        QTest::newRow("option value out") << "tar" << QStringList{"-czf", "ROOT/tmp/t.tgz", "--exclude=" + out, "ROOT/tmp/a"}
                                          << true;
        QTest::newRow("cp climbing inside") << "cp" << QStringList{"../../tmp/a", "../../tmp/b"} << false;
        QTest::newRow("tar -C with ..") << "tar" << QStringList{"-czf", "ROOT/tmp/t.tgz", "-C", "ROOT/tmp", "../etc"}
                                        << true;
        QTest::newRow("tar -C without ..") << "tar" << QStringList{"-czf", "ROOT/tmp/t.tgz", "-C", "ROOT/tmp", "a"}
                                           << false;
        QTest::newRow("zip names from stdin") << "zip" << QStringList{"-q@", "ROOT/tmp/z.zip"} << true;
    }
    void fileToolGuardJudgesClimbingNames()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        QFETCH(bool, refused);
        if (!QFile::exists(root() + "/bin/" + tool))
            QSKIP("the machine has no such tool");
        QFile a(root() + "/tmp/a");
        QVERIFY(a.open(QIODevice::WriteOnly));
        a.write("inside\n");
        a.close();
        QProcess p;
        p.setProgram(root() + "/bin/" + tool);
        for (QString &arg : args)
            arg.replace("ROOT", root());
        p.setArguments(args);
        p.setWorkingDirectory(Platform::appDir());
        p.start();
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode() != 0, refused);
        QCOMPARE(TestSandbox::current()->escapes().size(), refused ? 1 : 0);
    }

    void mappedLinesPass()
    {
        const QString target = Platform::path("/root/MV410/Dump/x");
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
        const QByteArray odd = QByteArray("@/g/..\\057..\\057etc\\057secret") + '\0' + "@/g/-C" + '\0' +
                               "@/g/ two blanks " + '\0' + "@/g/line\nend" + '\0';
        const QStringList verbatim{"--null", "--verbatim-files-from", "--no-unquote", "-T", "LIST"};
        QTest::newRow("verbatim, odd names inside") << verbatim << odd << true;
        QTest::newRow("verbatim lines, escape inside") << QStringList{"--verbatim-files-from", "-T", "LIST"}
                                                       << QByteArray("@/g/..\\057..\\057etc\\057secret\n") << true;
        QTest::newRow("--files-from=, inside")
            << QStringList{"--null", "--files-from=LIST"} << QByteArray("@/g/-C") + '\0' << true;
        QTest::newRow("escape unquoted") << QStringList{"-T", "LIST"}
                                         << QByteArray("@/g/..\\057..\\057etc\\057secret\n") << false;
        QTest::newRow("option line") << QStringList{"-T", "LIST"} << QByteArray("-C\n/\netc/hostname\n") << false;
        QTest::newRow("NUL list outside") << verbatim << QByteArray("/etc/hostname") + '\0' << false;
        QTest::newRow("lines outside") << QStringList{"--verbatim-files-from", "-T", "LIST"}
                                       << QByteArray("@/g/-C\n/etc/hostname\n") << false;
        QTest::newRow("line end, then out") << verbatim << QByteArray("@/x\n/../../../../etc/hostname") + '\0' << false;
        QTest::newRow("NUL list read by lines")
            << QStringList{"--null", "--no-null", "-T", "LIST"} << QByteArray("@/g/-C") + '\0' << false;
        QTest::newRow("relative, out of the folder")
            << verbatim << QByteArray("../../../../../../etc/hostname") + '\0' << false;
        QTest::newRow("relative with -C")
            << QStringList{"-C", "g", "--null", "-T", "LIST"} << QByteArray("-C") + '\0' << false;
        QTest::newRow("T in a cluster") << QStringList{"--null", "-vT", "LIST"} << QByteArray("@/g/-C") + '\0' << false;
        QTest::newRow("standard input") << QStringList{"--null", "-T", "-"} << QByteArray() << false;
    }
    void tarGuardReadsListsAsTarDoes()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, list);
        QFETCH(bool, packed);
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
        listFile.close();
        const QString archive = root() + "/tmp/guard.tgz";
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
        QCOMPARE(QFile::exists(archive), packed);
        QCOMPARE(TestSandbox::current()->escapes().size(), packed ? 0 : 1);
    }

    // A name on the command line that ends in a line end names a sibling of the sandbox.
    void fileToolGuardKeepsLineEnds()
    {
        QProcess p;
        p.setProgram(root() + "/bin/ls");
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
        const QRegularExpression qtMain("\\bQTEST_(APPLESS_|GUILESS_)?MAIN\\s*\\(");
        for (const char *folder : {"/tests", "/bench", "/sim"}) {
            QDirIterator it(source + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (path.endsWith("/support/TestSandbox.h"))
                    continue;
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                if (qtMain.match(QString::fromUtf8(file.readAll())).hasMatch())
                    offenders << path.mid(source.size() + 1);
            }
        }
        QVERIFY2(offenders.isEmpty(), qPrintable("use MV410_TEST_MAIN: " + offenders.join(", ")));
    }
};

MV410_TEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
