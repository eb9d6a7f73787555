// The storage refusing or full on the main road (the database file or folder refused for good,
// the database folder on a full tmpfs, a CSV folder refused or full), met by each store of it:
// a patient or QC result that cannot be stored keeps nothing, the device's files and database
// byte for byte as before (md5sum, the sqlite3 dump); a stored result whose raw-data file cannot
// be kept says so; a self-check record is held with its verdict and written once the storage
// takes it again; a link's sent mark is held and the report counted as taken. A stored report
// always finds its raw-data file, also one that a crash left under its temporary name.

#include "../QRCode/LogLines.h"
#include "Config/Config.h"
#include "Database/DbRecords.h"
#include "Database/SentMarks.h"
#include "Database/SqlInit.h"
#include "DeviceStorage.h"
#include "Global/TestVarSingleton.h"
#include "Platform/Platform.h"
#include "ProgramRun.h"
#include "TestSandbox.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/file/CsvFile.h"
#include "Util/result/ErrorCodeInterface.h"
#include "Util/result/ResultInterface.h"

#include <QDirIterator>
#include <QSqlQuery>
#include <QtTest>

#include <unistd.h>

using namespace devicestorage;

namespace {

using Outcome = ResultInterface::StoreOutcome;
using Kind = DeviceSelfCheckReport::SelfCheckType;
constexpr Kind kCard = DeviceSelfCheckReport::InsertCardSelfCheck;

QString dayFolder()
{
    return Platform::path(CsvFile::getInstance()->testCsvPath());
}
QStringList sqlite(const QString &statement)
{
    return ProgramRun::sqlite(statement);
}
QString one(const QString &statement)
{
    return sqlite(statement).value(0);
}

void patientTest()
{
    SampleTestVar &t = TestVarSingleton::getInstance()->sampleVar;
    t = SampleTestVar();
    t.pid = "S-0090";
    t.sampleType = "抗凝全血";
    t.animalType = eDog;
    t.testStartDT = QDateTime::currentDateTime().addSecs(-400);
    t.itemName = "aPTT/PT/FIB/TT";
    t.itemShortName = "凝血四项";
    t.cardLot = "1071ZZ0101";
    t.cardCode = "CODE";
    t.qrCodeInfo.startDate = "20260105";
    t.qrCodeInfo.endDate = "20270105";
}

void qcTest()
{
    QCTestVar &q = TestVarSingleton::getInstance()->qcVar;
    q = QCTestVar();
    q.itemName = "aPTT/PT";
    q.itemShortName = "凝血二项";
    q.qcLot = "QC-90";
    q.cardLot = "1071ZZ0101";
    q.cardCode = "CODE";
    q.qcRange = "0~999;0~999;";
}

ResutlParam outcome()
{
    ResutlParam p;
    p.chResults = {30.0, 12.0, 2.5, 20.0};
    p.chErrCodes = {0, 0, 0, 0};
    return p;
}

// The patient or QC result of the test just prepared; its id, 0 when none was stored.
int save(bool qc, Outcome &result)
{
    result = Outcome::Stored;
    ResultInterface *ri = ResultInterface::getInstance();
    if (qc) {
        const QSharedPointer<QCReport> report = ri->saveQCResultToDb(outcome(), &result);
        return report ? report->id : 0;
    }
    const QSharedPointer<TestReport> report = ri->saveTestResultToDb(outcome(), &result);
    return report ? report->id : 0;
}

bool exec(const QString &statement)
{
    QSqlQuery q(qx::QxSqlDatabase::getDatabase());
    return q.exec(statement);
}

int devState()
{
    return TestVarSingleton::getInstance()->devState.load();
}

} // namespace

class TestStorageRefusal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        spdlog_init();
        sqlInit("MV410.db");
        QVERIFY(MultiLanguage::getInstance()->installLanguage(":/Resource/Translations/CHN.qm"));
        CsvFile::getInstance()->initCsvPath();
        Config::writeIniPara("DeviceOption", {"SNcode"}, {"SN90"}, INIT_INI_PATH);
    }
    void cleanupTestCase()
    {
        TestFiles::liftImmutable(TestSandbox::current()->root());
        spdlog_deinit();
    }
    void init()
    {
        QVERIFY(exec("DELETE FROM TestReport"));
        QVERIFY(exec("DELETE FROM QCReport"));
        QVERIFY(exec("DELETE FROM FaultInfoTable"));
        QVERIFY(exec("DELETE FROM DeviceSelfCheckReport"));
        TestVarSingleton::getInstance()->devState = 2;
        for (const QString &folder : {csvRoot(), qcFolder()}) {
            QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                QFile::remove(it.next());
        }
    }
    void cleanup() { QCOMPARE(ErrorCodeInterface::heldReports(), 0); }

    // ---- a result the storage refuses ----

    void resultNotStored_data()
    {
        QTest::addColumn<bool>("qc");
        QTest::addColumn<int>("refusal");
        QTest::newRow("patient, database file refused") << false << int(DbFile);
        QTest::newRow("patient, database folder refused") << false << int(DbFolder);
        QTest::newRow("patient, database folder full") << false << int(DbFolderFull);
        QTest::newRow("QC, database file refused") << true << int(DbFile);
        QTest::newRow("QC, database folder refused") << true << int(DbFolder);
        QTest::newRow("QC, database folder full") << true << int(DbFolderFull);
    }
    // Told as the storage's refusal; nothing kept: no report, no raw-data file (nor its
    // temporary one), the database and the files as they were, the previous sample number kept.
    void resultNotStored()
    {
        QFETCH(bool, qc);
        QFETCH(int, refusal);
        Config::writeIniPara("Personalise", {"PreviousPid"}, {"S-0089"}, INIT_INI_PATH);
        qc ? qcTest() : patientTest();
        const QString dbBefore = md5(dbPath());
        const QStringList dumpBefore = dump();
        const QStringList filesBefore = rawDataFiles();
        {
            TestFiles::StorageRefusal storage;
            QVERIFY2(refuse(storage, Refusal(refusal)), "the refusal could not be put in place");
            Outcome result;
            QCOMPARE(save(qc, result), 0);
            QCOMPARE(int(result), int(Outcome::NotStored));
            QCOMPARE(md5(dbPath()), dbBefore);
            QCOMPARE(rawDataFiles(), filesBefore);
            storage.lift();
        }
        QCOMPARE(dump(), dumpBefore);
        QCOMPARE(md5(dbPath()), dbBefore);
        QCOMPARE(rawDataFiles(), filesBefore);
        QCOMPARE(Config::readIniPara("Personalise", "PreviousPid", "", INIT_INI_PATH), QString("S-0089"));
        QCOMPARE(ResultInterface::storeMessage(Outcome::NotStored),
                 QString::fromUtf8("检测已完成，但检测结果未能保存：存储空间已满或拒绝写入"));

        // The storage back: the next result is stored with its file.
        qc ? qcTest() : patientTest();
        Outcome result;
        QVERIFY(save(qc, result) > 0);
        QCOMPARE(int(result), int(Outcome::Stored));
        QCOMPARE(rawDataFiles().size(), filesBefore.size() + 1);
        QVERIFY(rawDataFiles().filter(".staged").isEmpty());
    }

    void rawDataNotKept_data()
    {
        QTest::addColumn<bool>("qc");
        QTest::addColumn<int>("refusal");
        QTest::newRow("patient, day folder refused") << false << int(DayFolder);
        QTest::newRow("patient, csv folder full") << false << int(CsvFolderFull);
        QTest::newRow("QC, its folder refused") << true << int(QcFolder);
        QTest::newRow("QC, its folder full") << true << int(QcFolderFull);
    }
    // The report is stored and the operator told that its raw-data file could not be kept;
    // no file and no temporary one is left.
    void rawDataNotKept()
    {
        QFETCH(bool, qc);
        QFETCH(int, refusal);
        qc ? qcTest() : patientTest();
        const QStringList filesBefore = rawDataFiles();
        const char *table = qc ? "QCReport" : "TestReport";
        int id = 0;
        {
            TestFiles::StorageRefusal storage;
            QVERIFY2(refuse(storage, Refusal(refusal)), "the refusal could not be put in place");
            const QStringList refusedBefore = rawDataFiles(); // a full folder's: those on the tmpfs
            Outcome result;
            id = save(qc, result);
            QVERIFY(id > 0);
            QCOMPARE(int(result), int(Outcome::StoredWithoutRawData));
            QCOMPARE(rawDataFiles(), refusedBefore);
            storage.lift();
        }
        QCOMPARE(rawDataFiles(), filesBefore);
        QCOMPARE(sqlite(QString("SELECT id FROM %1").arg(table)), QStringList{QString::number(id)});
        QCOMPARE(ResultInterface::storeMessage(Outcome::StoredWithoutRawData),
                 QString::fromUtf8("检测结果已保存，但原始数据文件未能保存：存储空间已满或拒绝写入"));
    }

    // A crash between the report and its file leaves the file under its temporary name: the
    // next start gives it its name when its report is stored, removes it when not, and leaves
    // it while the reports cannot be read.
    void stagedFilesSettled()
    {
        // The file of report `id` under its temporary name, and also under its own when `named`.
        auto stage = [](const QString &path, const QString &table, const QString &column, int id, bool named = false) {
            const QDateTime time = QDateTime::fromString(
                one(QString("SELECT %1 FROM %2 WHERE id = %3").arg(column, table).arg(id)), Qt::ISODateWithMs);
            const QFileInfo info(path);
            const QString staged =
                info.path() + "/." + info.fileName() + "." + time.toString("yyyyMMddHHmmsszzz") + ".staged";
            const bool done =
                named ? ::link(QFile::encodeName(path).constData(), QFile::encodeName(staged).constData()) == 0
                      : QFile::rename(path, staged);
            return done ? staged : QString();
        };
        Outcome result;
        patientTest();
        const int patientId = save(false, result);
        qcTest();
        const int qcId = save(true, result);
        QVERIFY(patientId > 0 && qcId > 0);
        const QStringList named = rawDataFiles();
        QCOMPARE(named.size(), 2);
        const QString patientFile = csvRoot() + named.filter("SN90_").first().section(' ', 0, 0);
        const QString qcFile = qcFolder() + named.filter("QC_SN90").first().section(' ', 0, 0);
        const QString stagedPatient = stage(patientFile, "TestReport", "testEndDT", patientId);
        const QString stagedQc = stage(qcFile, "QCReport", "qualityControlDetectTime", qcId);
        const QString unstored = dayFolder() + "/.SN90_20200101000000.csv.20200101000000000.staged";
        TestFiles::write(unstored, "status,index");
        QVERIFY(!stagedPatient.isEmpty() && !stagedQc.isEmpty());

        QVERIFY(exec("ALTER TABLE TestReport RENAME TO TestReportAway"));
        CsvFile::settleStagedFiles();
        QVERIFY(exec("ALTER TABLE TestReportAway RENAME TO TestReport"));
        QVERIFY(QFile::exists(stagedPatient));
        QVERIFY(QFile::exists(unstored));
        QVERIFY(!QFile::exists(stagedQc));
        QVERIFY(QFile::exists(qcFile));

        CsvFile::settleStagedFiles();
        QCOMPARE(rawDataFiles(), named);
        QVERIFY(!QFile::exists(unstored));

        // A crash as the file took its name leaves it under both: it keeps the one it has.
        patientTest();
        const int linkedId = save(false, result);
        QVERIFY(linkedId > 0);
        QStringList added = rawDataFiles();
        for (const QString &file : named)
            added.removeOne(file);
        QCOMPARE(added.size(), 1);
        const QStringList withLinked = rawDataFiles();
        const QString linkedFile = csvRoot() + added.first().section(' ', 0, 0);
        const QString stagedLinked = stage(linkedFile, "TestReport", "testEndDT", linkedId, true);
        QVERIFY(!stagedLinked.isEmpty());
        CsvFile::settleStagedFiles();
        QCOMPARE(rawDataFiles(), withLinked);
    }

    // ---- a self-check record the storage refuses ----

    void selfCheckHeld_data()
    {
        QTest::addColumn<int>("refusal");
        QTest::newRow("database file refused") << int(DbFile);
        QTest::newRow("database folder refused") << int(DbFolder);
        QTest::newRow("database folder full") << int(DbFolderFull);
    }
    // The verdict does not wait for the storage: a failed run turns the device to fault, lists
    // its fault from memory and asks nothing of the database; a later run is held behind it and
    // judged with it. Once the storage takes them they are stored in their order with their own
    // times, and the faults are those the runs leave.
    void selfCheckHeld()
    {
        QFETCH(int, refusal);
        const QMap<QString, QString> texts{{"E002.2", "E002.2:optics"}};
        const QString dbBefore = md5(dbPath());
        const QStringList dumpBefore = dump();
        QList<QDateTime> times;
        {
            TestFiles::StorageRefusal storage;
            QVERIFY2(refuse(storage, Refusal(refusal)), "the refusal could not be put in place");
            times << QDateTime::currentDateTime();
            QVERIFY(!ErrorCodeInterface::saveSelfCheckToDb(kCard, {"E002.2"}, texts));
            QCOMPARE(ErrorCodeInterface::heldReports(), 1);
            QCOMPARE(devState(), 3);
            QVERIFY(!ErrorCodeInterface::checkFaultCode(kCard));
            QVERIFY(!ErrorCodeInterface::isDevStateOk());
            QList<std::shared_ptr<FaultInfoTable>> faults;
            ErrorCodeInterface::openFaultList(faults);
            QCOMPARE(faults.size(), 1);
            QCOMPARE(faults.first()->faultCode, QString("E002.2"));
            QCOMPARE(faults.first()->faultDesc, QString("optics"));
            QCOMPARE(faults.first()->fault_id, 0);

            // A passing run, still refused: it solves the fault it follows.
            QVERIFY(!ErrorCodeInterface::saveSelfCheckToDb(kCard, {}, texts));
            QCOMPARE(devState(), 1);
            QVERIFY(ErrorCodeInterface::checkFaultCode(kCard));
            ErrorCodeInterface::openFaultList(faults);
            QVERIFY(faults.isEmpty());
            // And a failing one again.
            QVERIFY(!ErrorCodeInterface::saveSelfCheckToDb(kCard, {"E002.2"}, texts));
            QCOMPARE(ErrorCodeInterface::heldReports(), 3);
            QCOMPARE(devState(), 3);
            // Offered again while still refused: nothing changes.
            ErrorCodeInterface::updateDevState();
            QCOMPARE(ErrorCodeInterface::heldReports(), 3);
            QCOMPARE(devState(), 3);
            QCOMPARE(md5(dbPath()), dbBefore);
            storage.lift();
        }
        QCOMPARE(dump(), dumpBefore);

        ErrorCodeInterface::updateDevState();
        QCOMPARE(ErrorCodeInterface::heldReports(), 0);
        QCOMPARE(devState(), 3);
        QCOMPARE(sqlite("SELECT checkType || '|' || selfCheckResult || '|' || selfCheckDetail FROM "
                        "DeviceSelfCheckReport ORDER BY check_id"),
                 (QStringList{"0|0|E002.2:E002.2:optics;", "0|1|", "0|0|E002.2:E002.2:optics;"}));
        const QStringList stored = sqlite("SELECT selfCheckTime FROM DeviceSelfCheckReport ORDER BY check_id");
        QVERIFY(QDateTime::fromString(stored.first(), Qt::ISODateWithMs) >= times.first());
        QVERIFY(QDateTime::fromString(stored.last(), Qt::ISODateWithMs) < QDateTime::currentDateTime().addSecs(1));
        // The first fault solved by the passing run, at its time; the last run's open, of that
        // run; each opened at its own run's time.
        QCOMPARE(sqlite("SELECT faultCode || '|' || isSolve FROM FaultInfoTable ORDER BY fault_id"),
                 (QStringList{"E002.2|1", "E002.2|0"}));
        QCOMPARE(one("SELECT count(*) FROM FaultInfoTable f WHERE occurTime != (SELECT selfCheckTime FROM "
                     "DeviceSelfCheckReport WHERE check_id = f.check_id)"),
                 QString("0"));
        QCOMPARE(one("SELECT resolutionTime = (SELECT selfCheckTime FROM DeviceSelfCheckReport ORDER BY check_id "
                     "LIMIT 1 OFFSET 1) FROM FaultInfoTable WHERE isSolve = 1"),
                 QString("1"));
        QCOMPARE(one("SELECT check_id = (SELECT max(check_id) FROM DeviceSelfCheckReport) FROM FaultInfoTable "
                     "WHERE isSolve = 0"),
                 QString("1"));
        QVERIFY(ErrorCodeInterface::saveSelfCheckToDb(kCard, {}, texts));
        QCOMPARE(devState(), 1);
    }

    // ---- a sent mark the storage refuses ----

    void sentMarkHeld_data()
    {
        QTest::addColumn<int>("link");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("refusal");
        QTest::newRow("LIS, database file refused") << int(SentMarks::Lis) << "isSendLis" << int(DbFile);
        QTest::newRow("hub, database folder refused") << int(SentMarks::Orbis) << "isSendOrbis" << int(DbFolder);
        QTest::newRow("cloud, database folder full") << int(SentMarks::Cloud) << "isSendCloud" << int(DbFolderFull);
    }
    // The link counts the report as taken (only that link) until the mark is written; a report
    // gone holds nothing.
    void sentMarkHeld()
    {
        QFETCH(int, link);
        QFETCH(QString, column);
        QFETCH(int, refusal);
        const auto theLink = SentMarks::Link(link);
        const auto other = SentMarks::Link((link + 1) % 3);
        Outcome result;
        patientTest();
        const int id = save(false, result);
        patientTest();
        const int second = save(false, result);
        QVERIFY(id > 0 && second > 0);
        const QString dbBefore = md5(dbPath());
        {
            TestFiles::StorageRefusal storage;
            QVERIFY2(refuse(storage, Refusal(refusal)), "the refusal could not be put in place");
            QVERIFY(!SentMarks::write(theLink, id));
            QCOMPARE(SentMarks::held(theLink), 1);
            SentMarks::writeHeld(theLink);
            QCOMPARE(SentMarks::held(theLink), 1);
            QCOMPARE(md5(dbPath()), dbBefore);
            storage.lift();
        }
        auto report = [](int reportId) {
            auto r = QSharedPointer<TestReport>::create();
            r->id = reportId;
            return r;
        };
        QList<QSharedPointer<TestReport>> reports{report(id), report(second)};
        SentMarks::dropTaken(other, reports);
        QCOMPARE(reports.size(), 2);
        SentMarks::dropTaken(theLink, reports);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first()->id, second);

        SentMarks::writeHeld(theLink);
        QCOMPARE(SentMarks::held(theLink), 0);
        QCOMPARE(sqlite(QString("SELECT id || '|' || %1 || '|' || (isSendLis + isSendOrbis + isSendCloud) FROM "
                                "TestReport ORDER BY id")
                            .arg(column)),
                 (QStringList{QString("%1|1|1").arg(id), QString("%1|0|0").arg(second)}));
        QVERIFY(SentMarks::write(theLink, 999999));
        QCOMPARE(SentMarks::held(theLink), 0);
    }
};

MV410_TEST_GUILESS_MAIN(TestStorageRefusal)
#include "tst_storagerefusal.moc"
