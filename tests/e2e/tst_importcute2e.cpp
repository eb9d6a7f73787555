// A power loss in the final step of a USB import: the program on the import road (the USB
// operator) is killed hard before one step of the final renames (the sandbox's
// etc/sim/import-cut names it), then started again. After that start every file of the device is
// wholly the old one or wholly the new one, the database whole, nothing of the import left over.
#include "BoardSim.h"
#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Database/TestReport.h"
#include "Platform/Platform.h"
#include "ProgramRun.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "TestFiles.h"

class TestImportCutE2e : public QObject
{
    Q_OBJECT

    static QString app(const QString &relative) { return Platform::path("/root/MV410/" + relative); }
    static QString root() { return TestSandbox::current()->root(); }
    static QString templateDb() { return root() + "/var/empty.db"; }
    static QString exportFolder() { return root() + "/var/stick/Hemvia_Data_SN9_20260105093000"; }

    // Raw-data files of this month (the start deletes older month folders), with what the device
    // holds before ("<missing>": nothing) and what the stick brings.
    struct RawFile
    {
        QString path;
        QByteArray before;
        QByteArray imported;
    };
    static QString month(int day)
    {
        const QDate today = QDate::currentDate();
        return "csvFile/" + today.toString("yyyyMM") + "/" +
               QDate(today.year(), today.month(), day).toString("yyyyMMdd");
    }
    static QList<RawFile> rawFiles()
    {
        return {{month(1) + "/000.csv", "old 0", "new 0"},
                {month(1) + "/001.csv", "old 1", "new 1"},
                {month(2) + "/new.csv", "<missing>", "new only"}};
    }
    static QString ownFile() { return month(1) + "/002.csv"; }

    static QStringList sqlite(const QString &db, const QString &statement)
    {
        QProcess p;
        p.start("sqlite3", {db, statement});
        p.waitForFinished(20000);
        return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    // A database of the program's layout holding `count` test reports named prefix-0001 and on.
    static void makeReports(const QString &path, const QString &prefix, int count)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile::remove(path);
        QVERIFY(QFile::copy(templateDb(), path));
        QCOMPARE(sqlite(path, QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                      "INSERT INTO TestReport (pid, testEndDT, testResult, visible, isImport) "
                                      "SELECT printf('%2-%04d', i), '2026-01-02T10:00:00', '30.1s', 1, 0 FROM n; "
                                      "SELECT count(*) FROM TestReport;")
                                  .arg(count)
                                  .arg(prefix)),
                 QStringList{QString::number(count)});
    }

    // How many raw-data files are the new ones, each being wholly the old or the new one; -1
    // (and the file named) when one is neither.
    static int newFilesIfWhole()
    {
        int count = 0;
        for (const RawFile &file : rawFiles()) {
            const QByteArray now = TestFiles::read(app(file.path));
            if (now != file.before && now != file.imported) {
                qWarning("%s: %s", qPrintable(file.path), now.constData());
                return -1;
            }
            count += now == file.imported;
        }
        return count;
    }

    // Runs a road of the USB operator to its end; false when it had to be stopped.
    static bool runRoad(const QString &road, QProcess::ExitStatus &status, QString &output)
    {
        QProcess program;
        ProgramRun::start(program, "sim/usb-operator/mv410-usb-operator", {{"MV410_USB_ROAD", road}},
                          QProcess::MergedChannels);
        const bool ended = program.waitForFinished(170000);
        if (!ended)
            ProgramRun::stop(program);
        status = program.exitStatus();
        output = QString::fromUtf8(program.readAll());
        return ended;
    }

private slots:
    void initTestCase()
    {
        // The program's own empty database, as its start makes it.
        ProgramRun::freshDevice();
        sqlInit("MV410.db");
        qx::QxSqlDatabase::closeAllDatabases();
        QDir().mkpath(QFileInfo(templateDb()).path());
        QVERIFY(QFile::copy(app("Database/MV410.db"), templateDb()));
    }

    static QStringList leftovers() { return QDir(app("")).entryList({".import*"}, QDir::AllEntries | QDir::Hidden); }

    void cleanup() { TestFiles::liftImmutable(root()); }

    void cutThenStart_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<QString>("refused");   // refused by the storage for good ("" none)
        QTest::addColumn<bool>("refusedFirst"); // refused from the start, else only after the cut
        QTest::addColumn<QString>("leftAtCut"); // the import's folder at the cut ("?" not looked at)
        QTest::addColumn<bool>("flagAtCut");
        QTest::addColumn<int>("waitingAtCut"); // databases waiting as "<name>.import"
        QTest::addColumn<int>("newAtCut");     // raw-data files already the new ones
        QTest::addColumn<int>("startCut");     // the start after the cut is cut too, before its step (0 not)
        QTest::addColumn<QString>("kept");     // what the start keeps while the refusal lasts ("" nothing)
        QTest::addColumn<bool>("imported");    // what the start after the cut (and the refusal) leaves
        // The final step of this stick: 1 the deciding rename, 2 and 3 the databases, 4 to 8 the
        // raw-data files (a second name for each one replaced, then the new one in its place),
        // 9 the flag, 10 the rename that ends it. 11 is never reached; the start then puts the
        // databases in (its step 2) and records it (its step 3).
        QTest::newRow("1") << 1 << "" << false << ".import" << false << 0 << 0 << 0 << "" << false;
        QTest::newRow("2") << 2 << "" << false << ".import-ready" << false << 0 << 0 << 0 << "" << true;
        QTest::newRow("3") << 3 << "" << false << ".import-ready" << false << 1 << 0 << 0 << "" << true;
        QTest::newRow("4") << 4 << "" << false << ".import-ready" << false << 2 << 0 << 0 << "" << true;
        QTest::newRow("5") << 5 << "" << false << ".import-ready" << false << 2 << 0 << 0 << "" << true;
        QTest::newRow("6") << 6 << "" << false << ".import-ready" << false << 2 << 1 << 0 << "" << true;
        QTest::newRow("7") << 7 << "" << false << ".import-ready" << false << 2 << 1 << 0 << "" << true;
        QTest::newRow("8") << 8 << "" << false << ".import-ready" << false << 2 << 2 << 0 << "" << true;
        QTest::newRow("9") << 9 << "" << false << ".import-ready" << false << 2 << 3 << 0 << "" << true;
        QTest::newRow("10") << 10 << "" << false << ".import-ready" << true << 2 << 3 << 0 << "" << true;
        QTest::newRow("11") << 11 << "" << false << ".import-done" << true << 2 << 3 << 0 << "" << true;
        // The start cut off before it puts the databases in, and right after they went in.
        QTest::newRow("12") << 11 << "" << false << ".import-done" << true << 2 << 3 << 2 << "" << true;
        QTest::newRow("start3") << 11 << "" << false << ".import-done" << true << 2 << 3 << 3 << "" << true;
        // The folder of init.ini refused: the flag is not taken at 9 and the import is undone:
        // 10 the rename that decides the undo, 11 to 13 the raw-data files back, 14 and 15 the
        // waiting databases, 16 the new folders, 17 the removal of the folder. 18 is never
        // reached: the operator reads the failure.
        for (int cut = 10; cut <= 18; ++cut)
            QTest::addRow("undo%d", cut) << cut << "initFile" << true << "?" << false << -1 << -1 << 0 << "" << false;
        // Refused by the time of the start after a cut (a replaced raw-data file, the folder of
        // init.ini, the staged second database): the start undoes the import.
        QTest::newRow("start-raw") << 4 << month(1) + "/001.csv" << false << ".import-ready" << false << 2 << 0 << 0
                                   << "" << false;
        QTest::newRow("start-ini") << 9 << "initFile" << false << ".import-ready" << false << 2 << 3 << 0 << ""
                                   << false;
        QTest::newRow("start-db") << 3 << ".import-ready/Database/MV410_ES.db" << false << ".import-ready" << false << 1
                                  << 0 << 0 << "" << false;
        // A cut after each step, then the folder of the replaced raw-data files refused: a start
        // that cannot finish the import undoes it, and what it cannot move back stays kept, with
        // the folder, until the refusal is lifted; a new import is refused meanwhile.
        const int replaced[] = {0, 0, 0, 0, 0, 1, 1, 2, 3, 3}; // new raw-data files at cut 1 to 10
        for (int cut = 2; cut <= 10; ++cut) {
            const bool keeps = cut == 6 || cut == 7;
            QTest::addRow("day%d", cut) << cut << month(1) << false << "?" << (cut == 10) << qMin(cut - 2, 2)
                                        << replaced[cut - 1] << 0 << (keeps ? ".import-undo" : "") << (cut >= 8);
        }
        // The start's undo in place (the import's folder refused: it can neither end the import
        // nor be renamed for the undo, which its manifest records) cut off after the first file
        // went back: the next start goes on with the undo.
        QTest::newRow("inplace") << 5 << ".import-ready" << false << ".import-ready" << false << 2 << 0 << 10 << ""
                                 << false;
    }
    void cutThenStart()
    {
        QFETCH(int, cut);
        QFETCH(QString, refused);
        QFETCH(bool, refusedFirst);
        QFETCH(QString, leftAtCut);
        QFETCH(bool, flagAtCut);
        QFETCH(int, waitingAtCut);
        QFETCH(int, newAtCut);
        QFETCH(int, startCut);
        QFETCH(QString, kept);
        QFETCH(bool, imported);
        ProgramRun::freshDevice();
        TestSandbox::current()->clearCalls();
        makeReports(app("Database/MV410.db"), "LIVE", 1000);
        for (const RawFile &file : rawFiles()) {
            if (file.before != "<missing>")
                TestFiles::write(app(file.path), file.before);
            TestFiles::write(exportFolder() + '/' + file.path, file.imported);
        }
        TestFiles::write(app(ownFile()), "own");
        makeReports(exportFolder() + "/Database/MV410.db", "NEW", 1200);
        makeReports(exportFolder() + "/Database/MV410_ES.db", "ES", 5);
        QVERIFY(!QTest::currentTestFailed());
        const QStringList ownReports =
            sqlite(app("Database/MV410.db"), "SELECT id || ':' || pid || ':' || isImport FROM TestReport");
        QCOMPARE(QProcess::execute(qEnvironmentVariable("MV410_SOURCE_DIR") + "/sim/usb-stick",
                                   {root(), "insert", "--from", QFileInfo(exportFolder()).path()}),
                 0);
        TestFiles::write(root() + "/etc/sim/import-cut", QByteArray::number(cut));
        if (refusedFirst)
            QVERIFY(TestFiles::setImmutable(app(refused), true));

        BoardSim sim;
        QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
        QProcess::ExitStatus status = QProcess::NormalExit;
        QString output;
        QVERIFY2(runRoad("import", status, output), qPrintable(output.right(3000)));
        const bool killed = status == QProcess::CrashExit;
        const bool undone = refusedFirst;
        const int lastStep = undone ? 17 : 10;
        QVERIFY2(killed == (cut <= lastStep), qPrintable(output.right(3000)));
        QCOMPARE(output.contains("usb: message 导入成功,仪器即将重启"), !killed && !undone);
        QCOMPARE(output.contains("usb: message 仪器存储拒绝了导入,导入失败"), !killed && undone);
        // As the cut left it: each raw-data file whole, the old one or the new one.
        const int newNow = newFilesIfWhole();
        QVERIFY(newNow >= 0);
        if (newAtCut >= 0)
            QCOMPARE(newNow, newAtCut);
        if (leftAtCut != "?")
            QCOMPARE(leftovers().join(' '), leftAtCut);
        QCOMPARE(Config::readIniFileText("CloudService", "IsImportDb", INIT_INI_PATH) == "true", flagAtCut);
        if (waitingAtCut >= 0)
            QCOMPARE(QDir(app("Database")).entryList({"*.import"}, QDir::Files).size(), waitingAtCut);
        QCOMPARE(sqlite(app("Database/MV410.db"), "SELECT count(*) FROM TestReport WHERE pid LIKE 'LIVE-%'"),
                 QStringList{"1000"});
        QFile::remove(root() + "/etc/sim/import-cut");
        if (!refused.isEmpty() && !refusedFirst)
            QVERIFY(TestFiles::setImmutable(app(refused), true));

        // The next start, the refusal still there; it may be cut off itself, and then the
        // refusal is lifted for the start after it.
        if (startCut) {
            TestFiles::write(root() + "/etc/sim/import-cut", QByteArray::number(startCut));
            QVERIFY2(runRoad("list", status, output), qPrintable(output.right(3000)));
            QCOMPARE(status, QProcess::CrashExit);
            QFile::remove(root() + "/etc/sim/import-cut");
            QVERIFY(newFilesIfWhole() >= 0);
            if (!refused.isEmpty())
                QVERIFY(TestFiles::setImmutable(app(refused), false));
        }
        QVERIFY2(runRoad("list", status, output), qPrintable(output.right(3000)));
        QCOMPARE(status, QProcess::NormalExit);
        QVERIFY2(output.contains("usb: IsImportDb=0"), qPrintable(output.right(3000)));
        const QString db = app("Database/MV410.db");
        QCOMPARE(sqlite(db, "PRAGMA integrity_check"), QStringList{"ok"});
        const QStringList reports = sqlite(db, "SELECT id || ':' || pid || ':' || isImport FROM TestReport");
        if (imported) {
            QCOMPARE(reports.size(), 1200);
            QCOMPARE(reports.first(), QString("1:NEW-0001:1"));
            QCOMPARE(reports.last(), QString("1200:NEW-1200:1"));
        } else {
            QCOMPARE(reports, ownReports);
        }
        QCOMPARE(TestFiles::read(app(ownFile())), QByteArray("own"));
        if (!kept.isEmpty()) {
            // Every file whole, the kept ones with the folder; a new import refused at once.
            QVERIFY(newFilesIfWhole() >= 0);
            QCOMPARE(leftovers(), QStringList{kept});
            QVERIFY(QFileInfo::exists(app(kept + "/manifest")));
            QVERIFY2(runRoad("import", status, output), qPrintable(output.right(3000)));
            QVERIFY2(output.contains("usb: message 上次导入的文件无法清除,无法导入"), qPrintable(output.right(3000)));
            QVERIFY(TestFiles::setImmutable(app(refused), false));
            QVERIFY2(runRoad("list", status, output), qPrintable(output.right(3000)));
            QCOMPARE(status, QProcess::NormalExit);
            QCOMPARE(sqlite(db, "SELECT id || ':' || pid || ':' || isImport FROM TestReport"), reports);
        }
        for (const RawFile &file : rawFiles())
            QCOMPARE(TestFiles::read(app(file.path)), imported ? file.imported : file.before);
        QCOMPARE(QFileInfo::exists(app(rawFiles().last().path)), imported);
        // A folder the import made goes with it.
        QCOMPARE(QFileInfo::exists(app(month(2))), imported);
        // Nothing of the import left but a file the storage keeps from being removed: no
        // staging, no waiting database, no journal, no partial file.
        const bool refusedStaged = refused.startsWith(".import") && kept.isEmpty() && !startCut;
        QCOMPARE(leftovers(), refusedStaged ? QStringList{".import-undo"} : QStringList());
        QCOMPARE(QDir(app("Database")).entryList(QDir::Files | QDir::Hidden), QStringList{"MV410.db"});
        QDirIterator hidden(app("csvFile"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (hidden.hasNext())
            QVERIFY2(!QFileInfo(hidden.next()).fileName().startsWith('.'), qPrintable(hidden.filePath()));
        QCOMPARE(TestSandbox::current()->calls().filter(QRegularExpression("^reboot")).size(),
                 killed || undone ? 0 : 1);

        // The refusal gone: the start after it leaves nothing behind and marks nothing more.
        if (!refused.isEmpty() && kept.isEmpty() && !startCut) {
            QVERIFY(TestFiles::setImmutable(app(refusedStaged ? ".import-undo/Database/MV410_ES.db" : refused), false));
            QVERIFY2(runRoad("list", status, output), qPrintable(output.right(3000)));
            QCOMPARE(leftovers(), QStringList());
            QCOMPARE(sqlite(db, "SELECT id || ':' || pid || ':' || isImport FROM TestReport"), reports);
        }
    }
};

MV410_TEST_GUILESS_MAIN(TestImportCutE2e)
#include "tst_importcute2e.moc"
