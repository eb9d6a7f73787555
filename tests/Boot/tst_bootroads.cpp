// The whole program started in the test's sandbox: the kernel check with the device tools as
// recording stand-ins (nothing is written or rebooted), and a healthy boot with both simulated
// boards to the insert-card page.

#include "BoardSim.h"
#include "Config/Config.h"
#include "Global/DevVersion.h"
#include "Platform/Platform.h"
#include "ProgramRun.h"
#include "TestSandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// The program runs as a child process, so it can be judged only from outside: by the main log on
// disk, the tool calls the sandbox recorded, the database and the simulator. Each test starts from
// a fresh device and stops the child, or waits for its end, before it judges the log.
class TestBootRoads : public QObject
{
    Q_OBJECT

private:
    QString root() const { return TestSandbox::current()->root(); }

    // The calls are cleared last, so whatever the reset itself recorded is dropped too.
    // kernelCheck counts exact numbers of uname and dd calls, and one left over from an earlier
    // row would break them.
    void freshDevice()
    {
        ProgramRun::freshDevice();
        TestSandbox::current()->clearCalls();
    }

    // The main log's messages, without their prefix.
    QStringList mainLog() const
    {
        QString text;
        QDirIterator it(Platform::path("/root/MV410/logs"), {"main.txt"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            // The log is polled while the program still writes it. A file that can't be opened is
            // passed over, and a half-written last line is read again in full on the next poll.
            if (f.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(f.readAll());
        }
        // Four bracketed groups are cut off, the third being the thread number: "[a] [b] [thread
        // 7] [c] initUI" gives "initUI". Whole messages can then be looked up with contains and
        // indexOf.
        static const QRegularExpression head("^\\[[^\\]]*\\] \\[[^\\]]*\\] \\[thread \\d+\\] \\[[^\\]]*\\] ");
        QStringList out;
        for (const QString &line : text.split('\n', Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch m = head.match(line);
            // A line without the prefix, such as the second line of a message with a line break,
            // is kept as it is.
            out.append(m.hasMatch() ? line.mid(m.capturedLength()) : line);
        }
        return out;
    }

    // The pause scale travels with the start, since a setter called in this process would not
    // reach the child.
    static void start(QProcess &program)
    {
        program.setWorkingDirectory(Platform::path("/root/MV410"));
        ProgramRun::start(program, "src/MV410", {{"MV410_ELEC_PAUSE_SCALE", "0.05"}});
    }

    // Returns the whole output as one string, so comparing it with a single row also proves that
    // there is no second one. If the tool fails, its output doesn't match and the comparison
    // fails.
    static QString sqlite(const QString &statement)
    {
        QProcess p;
        p.start("sqlite3", {Platform::appDir() + "/Database/MV410.db", statement});
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

private slots:
    void initTestCase() { DevVersion::initResources(); }

    void kernelCheck_data()
    {
        QTest::addColumn<QString>("uname");
        QTest::addColumn<qint64>("imageSize"); // -1: no image
        QTest::addColumn<int>("ddExit");
        // Tells whether dd was called, not whether it succeeded: the row "write fails" has it true
        // with exit code 1, and only the reboot is left out.
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("rebooted");
        QTest::addColumn<QString>("logged");

        // The number after '#' decides: 16 is older and gets the image, 17 is current and is left
        // alone. Text without a number counts as 0, so it is treated as older.
        const QString v16 = "#16 SMP PREEMPT Thu Mar 2 10:11:12 CST 2023\n";
        const QString v17 = "#17 SMP PREEMPT Fri Jun 9 08:00:00 CST 2023\n";
        QTest::newRow("older kernel, image") << v16 << qint64(12582912) << 0 << true << true << "getKernelVersion:16";
        QTest::newRow("current kernel, image") << v17 << qint64(12582912) << 0 << false << false << "kVersion >= 17";
        QTest::newRow("no number, image") << "SMP PREEMPT\n"
                                          << qint64(12582912) << 0 << true << true << "getKernelVersion:0";
        // One byte below the limit of 12 * 1024 * 1024 = 12582912, which the rows above just
        // reach.
        QTest::newRow("image too small") << v16 << qint64(12582911) << 0 << false << false
                                         << "kernel file size < 12M size:12582911";
        QTest::newRow("no image") << v16 << qint64(-1) << 0 << false << false << "kernel file not exists";
        QTest::newRow("write fails") << v16 << qint64(12582912) << 1 << true << false
                                     << "upgradeKernel dd failed, exit code:1, no reboot";
    }
    void kernelCheck()
    {
        QFETCH(QString, uname);
        QFETCH(qint64, imageSize);
        QFETCH(int, ddExit);
        QFETCH(bool, written);
        QFETCH(bool, rebooted);
        QFETCH(QString, logged);

        freshDevice();
        const QString image = Platform::path("/root/MV410/kernel/boot.fex");
        // With -1 neither the folder nor the file is made.
        if (imageSize >= 0) {
            QVERIFY(QDir().mkpath(Platform::path("/root/MV410/kernel")));
            QFile f(image);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(imageSize));
        }
        // Both tools have to be staged before the start, because the kernel check runs early in
        // it.
        TestSandbox::current()->stageTool("uname", uname);
        TestSandbox::current()->stageTool("dd", QString(), ddExit);

        QProcess program;
        start(program);
        if (rebooted) {
            // The reboot ends the program; the rest of the start never runs.
            QVERIFY(program.waitForFinished(30000));
        } else {
            // This message comes after the kernel check, so once it is there the check's log lines
            // and tool calls are complete and the program can be stopped.
            QTRY_VERIFY_WITH_TIMEOUT(mainLog().contains("m_barRange:225"), 30000);
            ProgramRun::stop(program);
        }

        const QStringList log = mainLog();
        QVERIFY2(log.contains(logged), qPrintable(log.join('\n').right(3000)));
        QVERIFY(log.contains("kernel info:" + uname.trimmed()));
        QCOMPARE(log.contains("m_barRange:225"), !rebooted);

        const QStringList calls = TestSandbox::current()->calls();
        QCOMPARE(calls.filter(QRegularExpression("^uname\t-v$")).size(), 1);
        // The list is searched for whole entries, so program, arguments and their order must all
        // match. The target is the sandbox's path, not the real partition.
        const QString dd = "dd\tif=" + image + "\tof=" + Platform::path("/dev/mmcblk0p6") + "\tbs=512";
        QCOMPARE(calls.contains(dd), written);
        // Counts dd calls with other arguments as well, so together with the exact match above it
        // proves that there was just this one.
        QCOMPARE(calls.filter(QRegularExpression("^dd")).size(), written ? 1 : 0);
        QCOMPARE(calls.contains("reboot"), rebooted);
        if (rebooted) {
            // Written, flushed, then rebooted.
            QVERIFY(calls.indexOf(dd) < calls.indexOf("reboot"));
            const int write = log.indexOf("upgradeKernel");
            // Searched from the write onwards, so a flush logged earlier in the start doesn't
            // count.
            const int flushed = log.indexOf("sync end", write);
            QVERIFY(write >= 0 && flushed > write);
            QVERIFY(log.indexOf("reboot", flushed) > flushed);
        }
        // The partition was never touched for real.
        QVERIFY(!QFile::exists(Platform::path("/dev/mmcblk0p6")));
    }

    // As scripts/run brings the program up: both boards simulated and healthy.
    void healthyBootToInsertCardPage()
    {
        freshDevice();
        BoardSim sim;
        // The boards have to answer before the program opens its links, or the self-check would
        // end with link faults.
        QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
        QVERIFY(sim.ok("bootdelay 50"));
        QProcess program;
        start(program);
        QTRY_VERIFY_WITH_TIMEOUT(!mainLog().filter(QRegularExpression("^main window shown after \\d+ ms$")).isEmpty(),
                                 60000);
        // The program must also survive the moments after its window shows; a crash right then
        // would be seen in the state below.
        QTest::qWait(300);
        QCOMPARE(program.state(), QProcess::Running);
        ProgramRun::stop(program);

        const QStringList log = mainLog();
        QVERIFY(!log.filter(QRegularExpression("^boot first frame after \\d+ ms$")).isEmpty());
        QVERIFY(log.indexOf("MV410 show") > log.indexOf("BootWidget::slotSelfCheckEnd"));
        QVERIFY(!log.contains("mcu E001.5"));
        QVERIFY(!log.contains("led E001.6"));
        QCOMPARE(sqlite("select checkType,selfCheckResult,selfCheckDetail from DeviceSelfCheckReport"),
                 QString("1|1|"));
        // The simulator keeps the lamp's last code and history after the program has ended, so it
        // may be stopped only after this question.
        QCOMPARE(sim.say("lamp"), QString("ok code=3 history=1,3"));
        sim.stop();
    }
};

MV410_TEST_GUILESS_MAIN(TestBootRoads)
#include "tst_bootroads.moc"
