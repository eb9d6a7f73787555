// A crash at chosen moments of a patient test: the program (with the demo operator) is killed
// hard, also between its stored report and the raw-data file's name, started again for one more
// test, and the stored records must be sound: the database whole, every raw-data file complete,
// every stored report with its file, and with numbering that continues over a restart no sample
// number given twice.

#include "BoardSim.h"
#include "Config/Config.h"
#include "DemoRun.h"
#include "Platform/Platform.h"
#include "TestFiles.h"
#include "TestSandbox.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

class TestKillRestartE2e : public QObject
{
    Q_OBJECT

    BoardSim sim;

    static QStringList sqlite(const QString &statement) { return ProgramRun::sqlite(statement); }
    static QString dayFolder()
    {
        const QDate today = QDate::currentDate();
        return Platform::path("/root/MV410/csvFile/") + today.toString("yyyyMM") + "/" + today.toString("yyyyMMdd");
    }
    static QStringList csvFiles() { return QDir(dayFolder()).entryList({"*.csv"}, QDir::Files, QDir::Name); }

    // Runs the demo until `moment` and kills it there; false when the moment never came. At
    // "store" the program kills itself, as a power cut would stop it, between the stored report
    // and its raw-data file's name (the sandbox's etc/sim/crash-at names that point).
    static bool runUntil(const QString &moment, QString &output)
    {
        const QString crashAt = TestSandbox::current()->root() + "/etc/sim/crash-at";
        if (moment == "store")
            TestFiles::write(crashAt, "report-stored");
        QProcess program;
        ProgramRun::start(program, "sim/demo/mv410-demo",
                          {{"MV410_DEMO_SHOTS", TestSandbox::current()->root() + "/var/demo"},
                           {"MV410_DEMO_CLOT", "35.0 18.0 10.0 20.0"},
                           {"MV410_DEMO_TIMEOUT", "170"}},
                          QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        bool reached = false;
        while (!reached && program.state() != QProcess::NotRunning && clock.elapsed() < 170000) {
            program.waitForReadyRead(20);
            output += QString::fromUtf8(program.readAll());
            if (moment == "csv")
                reached = !csvFiles().isEmpty();
            else if (moment == "result")
                reached = output.contains("page 9 TestResultWidget");
            else if (moment == "finish")
                reached = output.contains("press pushButton_Finish on TestResultWidget");
            else if (moment == "testing")
                reached = output.contains("page 8 TestingWidget");
        }
        if (reached && moment == "finish")
            QTest::qWait(300);
        else if (reached && moment == "testing")
            QTest::qWait(2000);
        const bool endedItself = program.state() == QProcess::NotRunning;
        program.kill();
        program.waitForFinished(10000);
        output += QString::fromUtf8(program.readAll());
        if (moment == "store") {
            // Ended by itself once the raw-data file was staged, before it got its name.
            QFile::remove(crashAt);
            const int staged = output.lastIndexOf("csv file staged:");
            reached = endedItself && staged >= 0 && !output.mid(staged).contains("csv file name:");
        }
        return reached;
    }

private slots:
    void killThenOneMoreTest_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<int>("reportsBefore"); // stored when the kill came
        // Tagged by the moment: CTest runs each row as a test of its own.
        QTest::newRow("csv") << "csv" << 1;         // as the raw-data file appears
        QTest::newRow("result") << "result" << 1;   // right after the result page shows
        QTest::newRow("finish") << "finish" << 1;   // 0.3 s after Finish
        QTest::newRow("testing") << "testing" << 0; // during testing
        QTest::newRow("store") << "store" << 1;     // the report stored, its file not yet named
    }
    void killThenOneMoreTest()
    {
        QFETCH(QString, moment);
        QFETCH(int, reportsBefore);
        DemoRun::prepareDevice();
        QVERIFY(!QTest::currentTestFailed());
        // Numbering continues from the last ID over a restart.
        Config::writeIniPara("Personalise", {"PidNumberType", "PidStartUpType"}, {0, 1}, INIT_INI_PATH);

        QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
        QString output;
        QVERIFY2(runUntil(moment, output), qPrintable(output.right(3000)));
        sim.stop();
        QCOMPARE(sqlite("select count(*) from TestReport"), QStringList{QString::number(reportsBefore)});

        // A fresh board (no card left in it) and one more whole test.
        QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
        QStringList lines;
        DemoRun::run({{"MV410_DEMO_SHOTS", TestSandbox::current()->root() + "/var/demo"},
                      {"MV410_DEMO_CLOT", "35.0 18.0 10.0 20.0"},
                      {"MV410_DEMO_TIMEOUT", "170"}},
                     175000, lines);
        sim.stop();
        QVERIFY(!QTest::currentTestFailed());

        QCOMPARE(sqlite("PRAGMA integrity_check"), QStringList{"ok"});
        const QStringList reports = sqlite("select pid || '|' || testEndDT from TestReport order by id");
        QCOMPARE(reports.size(), reportsBefore + 1);
        QCOMPARE(sqlite("select pid from TestReport group by pid having count(*) > 1"), QStringList{});

        // Every file is whole: the header and at least one record, each line of the header's
        // field count after the parameter line; and every report has its file.
        const QStringList files = csvFiles();
        QVERIFY2(files.size() == reports.size(), qPrintable(files.join(' ')));
        for (const QString &name : files) {
            QFile file(dayFolder() + '/' + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QList<QByteArray> fileLines = file.readAll().split('\n');
            QVERIFY2(fileLines.size() >= 3, qPrintable(name));
            const int fields = fileLines.at(1).count(',');
            QCOMPARE(fields, 36);
            for (int i = 2; i < fileLines.size(); ++i)
                QVERIFY2(fileLines.at(i).count(',') == fields, qPrintable(name + " line " + QString::number(i)));
        }
        for (const QString &report : reports) {
            const QDateTime end = QDateTime::fromString(report.section('|', 1), Qt::ISODateWithMs);
            QVERIFY2(end.isValid(), qPrintable(report));
            const QString stamp = end.toString("yyyyMMddHHmmss");
            QVERIFY2(!files.filter(stamp).isEmpty(), qPrintable(report + " " + files.join(' ')));
        }
        // No temporary file stays beside them but one from the moment of the kill, and none of a
        // file written before its report: the start named it or removed it.
        QVERIFY(QDir(dayFolder()).entryList(QDir::Files | QDir::Hidden).size() <= files.size() + 1);
        QCOMPARE(QDir(dayFolder()).entryList({".*.staged"}, QDir::Files | QDir::Hidden), QStringList());
    }
};

MV410_TEST_GUILESS_MAIN(TestKillRestartE2e)
#include "tst_killrestarte2e.moc"
