// Forming patient and QC results from run outcomes and storing them, checked against the file with
// the sqlite3 tool.

#include "../QRCode/LogLines.h"
#include "Config/Config.h"
#include "Database/DbRecords.h"
#include "Database/DbTable.h"
#include "Database/SqlInit.h"
#include "Global/TestVarSingleton.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/file/CsvFile.h"
#include "Util/result/ResultInterface.h"

#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <QThreadPool>
#include <QtTest>

namespace {

// Returns bare file names, not paths. The tests count them before and after a save, or search them
// for the QC verdict and time.
QStringList csvFiles(const QString &folder)
{
    return QDir(folder).entryList({"*.csv"}, QDir::Files, QDir::Name);
}

// Shorthand for the shared instance. What the save calls read and update is in TestVarSingleton,
// so a test fills sampleVar or qcVar before it calls through here.
ResultInterface *ri()
{
    return ResultInterface::getInstance();
}

QString dbPath()
{
    return Platform::appDir() + "/Database/MV410.db";
}

// The sqlite3 tool (a test tool, not a device program) on the database file.
QStringList sqlite(const QString &statement)
{
    // A separate process reads the file, so a test sees only what the application has committed,
    // not what its own connection still holds in a transaction.
    QProcess p;
    p.start("sqlite3", {dbPath(), statement});
    // A failure comes back as one marked row instead of an empty list, so the comparison in the
    // test fails and shows the tool's error text.
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return {"<sqlite3 failed: " + QString::fromUtf8(p.readAllStandardError()) + ">"};
    // The tool separates columns with "|" and prints NULL or an empty single value as a blank
    // line. Blank lines are skipped here, so such a row vanishes from the list.
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}
// First row of the answer, or a null QString when there is none. A query whose only value is NULL
// gives the same null QString, which the check of the deleted rows in retention() relies on.
QString one(const QString &statement)
{
    const QStringList rows = sqlite(statement);
    return rows.isEmpty() ? QString() : rows.first();
}

// Writes go through the application's own connection, while checks read with the tool. The result
// must be tested by the caller, as a failed statement only returns false.
bool exec(const QString &statement)
{
    QSqlQuery q(qx::QxSqlDatabase::getDatabase());
    return q.exec(statement);
}

// The patient test of a four-test card for `animal`.
void fourTestPatient(EAnimalType animal)
{
    SampleTestVar &t = TestVarSingleton::getInstance()->sampleVar;
    // Starts from a default record, because the singleton outlives each test and would carry over
    // results and the end time from the previous one.
    t = SampleTestVar();
    t.pid = "S-0042";
    t.sampleType = "抗凝全血";
    t.animalName = "Rex";
    t.animalSexual = "雄性";
    t.animalAge = "3岁";
    t.ownerName = "Li";
    t.animalType = animal;
    t.testStartDT = QDateTime(QDate(2026, 3, 1), QTime(9, 30, 0));
    t.itemName = "aPTT/PT/FIB/TT";
    t.itemShortName = "凝血四项";
    t.cardLot = "1071ZZ0101";
    t.cardCode = "CODE";
    t.qrCodeInfo.cardLot = t.cardLot;
    // Deliberately differs from t.itemName: patientReport() expects this text in detectCardType
    // and the other one in itemName, so mixing the two up would show.
    t.qrCodeInfo.itemName = "APTT-PT-Fib-TT1-TT2";
    t.qrCodeInfo.platformCodeStr = "凝血平台";
    t.qrCodeInfo.sampleTypeStr = "抗凝全血";
    t.qrCodeInfo.startDate = "20260105";
    t.qrCodeInfo.endDate = "20270105";
    // Set by hand and at odds with the dates: a test on 2026-03-01 lies before the end date
    // 2027-01-05. A stored 1 with 3 days therefore has to come from these fields.
    t.isExpired = true;
    t.daysOfExpired = 3;
}

// `ranges` holds one "low~high;" entry for each sub-item, in the order of the names in `item`, as
// in "20~40;10~20;" for aPTT/PT.
void qcTest(const QString &item, const QString &ranges)
{
    QCTestVar &q = TestVarSingleton::getInstance()->qcVar;
    q = QCTestVar();
    q.itemName = item;
    q.itemShortName = "凝血二项";
    q.qcLot = "QC-7";
    q.cardLot = "1071ZZ0101";
    q.cardCode = "CODE";
    q.qcRange = ranges;
}

// `results` may be shorter than four to provoke a failure. The error codes stay four zeros, so the
// results are what differs between the cases.
ResutlParam outcome(const QList<double> &results)
{
    ResutlParam p;
    p.chResults = results;
    p.chErrCodes = {0, 0, 0, 0};
    return p;
}

// Unit and coefficient belong together and are written in one call: "g/L" goes with 1, "mg/dL"
// with 100.
void setFibUnit(const QString &unit, int coef)
{
    Config::writeIniPara("Personalise", {"FibUnit", "FibUnitCoef"}, {unit, coef}, INIT_INI_PATH);
}

// `count` reports straight into the table, ending before 2026, `visible` as given.
void fillReports(int count, bool visible)
{
    // One transaction around all the inserts avoids a separate commit for each of up to 1998 rows,
    // and the sqlite3 tool sees them after the COMMIT.
    QVERIFY(exec("BEGIN"));
    // Rows end one minute apart, so the number in the pid gives the age order: old0 is the oldest.
    // Two calls reuse the same pids, which is why retention() also filters by `visible`.
    for (int i = 0; i < count; ++i) {
        const QString end =
            QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(60 * i).toString("yyyy-MM-ddTHH:mm:ss.zzz");
        QVERIFY(exec(QString("INSERT INTO TestReport (pid, testEndDT, visible) VALUES ('old%1', '%2', %3)")
                         .arg(i)
                         .arg(end)
                         .arg(visible ? 1 : 0)));
    }
    QVERIFY(exec("COMMIT"));
}

} // namespace

Q_DECLARE_METATYPE(QList<double>)

class TestResultStorage : public QObject
{
    Q_OBJECT

private slots:
    // Logging comes up first so that the later steps can log. The Chinese translation is needed
    // because the QC rows expect 异常 for a run without a clot.
    void initTestCase()
    {
        spdlog_init();
        sqlInit("MV410.db");
        QVERIFY(MultiLanguage::getInstance()->installLanguage(":/Resource/Translations/CHN.qm"));
        CsvFile::getInstance()->initCsvPath();
        QVERIFY(!CsvFile::getInstance()->testCsvPath().isEmpty());
    }
    void cleanupTestCase()
    {
        // Tasks still running in the pool must end before the log is shut down, since they may
        // still write to it.
        QThreadPool::globalInstance()->waitForDone();
        spdlog_deinit();
    }
    // Qt Test runs this before every test function and every data row. Empty tables let the tests
    // compare plain row counts, and resetting the unit keeps the mg/dL of qcFibUnit() out of later
    // tests.
    void init()
    {
        setFibUnit("g/L", 1);
        QVERIFY(exec("DELETE FROM TestReport"));
        QVERIFY(exec("DELETE FROM QCReport"));
    }

    // ---- forming ----

    void forming_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("animal");
        QTest::addColumn<QString>("lot");
        QTest::addColumn<QList<double>>("channels");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<float>>("values");
        // On this two-item card the outer channels measure aPTT and the inner ones PT: (30.0 +
        // 31.0) / 2 = 30.5 and (12.0 + 12.5) / 2 = 12.25.
        const QList<double> twoItem{30.0, 12.0, 12.5, 31.0};
        // A dog's PT gets 4 s added after averaging: 12.25 + 4 = 16.25. The text rounds this to
        // 16.3 while the value list keeps 16.25.
        QTest::newRow("dog two-item") << "aPTT/PT" << 1 << "1071ZZ0101" << twoItem << QStringList{"30.5s", "16.3s"}
                                      << QList<float>{30.5f, 16.25f};
        // Same channels without the dog's 4 s, so PT stays 12.25 and reads 12.3.
        QTest::newRow("cat two-item") << "aPTT/PT" << 0 << "1071ZZ0101" << twoItem << QStringList{"30.5s", "12.3s"}
                                      << QList<float>{30.5f, 12.25f};
        // This lot uses the first two channels alone. Averaging in the 50.0 and 60.0 would give
        // 45.0 for aPTT instead of 30.0.
        QTest::newRow("single-channel lot") << "aPTT/PT" << 1 << "1041CA1912" << QList<double>{30.0, 12.0, 50.0, 60.0}
                                            << QStringList{"30.0s", "16.0s"} << QList<float>{30.0f, 16.0f};
        // A cat's FIB is the mean of channels three and four, (2.0 + 3.0) / 2 = 2.5. The 9.0 in
        // the other pair would show up if the wrong channels were taken.
        QTest::newRow("cat fib pair") << "FIB" << 0 << "" << QList<double>{9.0, 9.0, 2.0, 3.0} << QStringList{"2.50g/L"}
                                      << QList<float>{2.5f};
        // For a dog the pair is channels one and two, the mirror image of the cat's row.
        QTest::newRow("dog fib pair") << "FIB" << 1 << "" << QList<double>{2.0, 3.0, 9.0, 9.0} << QStringList{"2.50g/L"}
                                      << QList<float>{2.5f};
        // With four items each channel serves one item and nothing is averaged. A channel value of
        // -1 means no clot: the text is NoCoag and the value stays -1.
        QTest::newRow("dog four-item") << "aPTT/PT/FIB/TT" << 1 << "" << QList<double>{30.0, 12.0, 2.5, -1.0}
                                       << QStringList{"30.0s", "16.0s", "2.50g/L", "NoCoag"}
                                       << QList<float>{30.0f, 16.0f, 2.5f, -1.0f};
        // The third position of a cat's four-test card is FIB, in g/L with FIB's limits.
        QTest::newRow("cat four-item") << "aPTT/PT/FIB/TT" << 0 << "" << QList<double>{30.0, 12.0, 2.5, 20.0}
                                       << QStringList{"30.0s", "12.0s", "2.50g/L", "20.0s"}
                                       << QList<float>{30.0f, 12.0f, 2.5f, 20.0f};
        // Without a clot the dog's PT stays without one.
        QTest::newRow("dog PT no clot") << "aPTT/PT/FIB/TT" << 1 << "" << QList<double>{30.0, -1.0, 2.5, 20.0}
                                        << QStringList{"30.0s", "NoCoag", "2.50g/L", "20.0s"}
                                        << QList<float>{30.0f, -1.0f, 2.5f, 20.0f};
        // Both PT channels are -1, so no mean is formed and no 4 s are added; -1 + 4 = 3 would
        // otherwise read as a time below the limit.
        QTest::newRow("dog two-item no clot") << "aPTT/PT" << 1 << "1071ZZ0101" << QList<double>{30.0, -1.0, -1.0, 31.0}
                                              << QStringList{"30.5s", "NoCoag"} << QList<float>{30.5f, -1.0f};
        // The match with -1 has a small tolerance: -1.0005 still counts as no clot, but -1.002 is
        // taken as a measured number and ends at the lower limit, "<7.0s". FIB 0.5 and TT 50.0 sit
        // exactly on their limits and get no sign.
        QTest::newRow("almost -1") << "aPTT/PT/FIB/TT" << 3 << "" << QList<double>{-1.0005, -1.002, 0.5, 50.0}
                                   << QStringList{"NoCoag", "<7.0s", "0.50g/L", "50.0s"}
                                   << QList<float>{-1.0f, 7.0f, 0.5f, 50.0f};
        // Values outside the limits are replaced by the limit itself, and only the text tells the
        // difference: PT 95.0 becomes 90.0 with ">90.0s". The 7.0 of aPTT is on its limit and
        // stays plain.
        QTest::newRow("beyond limits") << "aPTT/PT/FIB/TT" << 3 << "" << QList<double>{7.0, 95.0, 0.2, 120.0}
                                       << QStringList{"7.0s", ">90.0s", "<0.50g/L", ">50.0s"}
                                       << QList<float>{7.0f, 90.0f, 0.5f, 50.0f};
        // No item is not an error: the call succeeds with two empty lists and ignores the four
        // channels.
        QTest::newRow("empty item") << "" << 1 << "" << QList<double>{1, 2, 3, 4} << QStringList{} << QList<float>{};
    }
    void forming()
    {
        QFETCH(QString, item);
        QFETCH(int, animal);
        QFETCH(QString, lot);
        QFETCH(QList<double>, channels);
        // A local record is enough here, because item, animal and lot reach getResultInfoList
        // through its argument and not through the singleton.
        SampleTestVar record;
        record.itemName = item;
        record.animalType = animal;
        record.cardLot = lot;
        QList<float> values;
        QStringList texts;
        QVERIFY(ri()->getResultInfoList(record, channels, values, texts));
        QTEST(texts, "texts");
        QTEST(values, "values");
    }

    void formingFailures()
    {
        SampleTestVar record;
        record.itemName = "aPTT/PT/FIB/TT";
        record.animalType = eDog;
        QList<float> values;
        QStringList texts;
        LogLines log;
        // Four channel results are required, and a shorter list is refused before anything is
        // formed.
        QVERIFY(!ri()->getResultInfoList(record, {30.0, 12.0, 2.5}, values, texts));
        QVERIFY(log.contains("resultValueList size:3 < 4"));
        QVERIFY(!ri()->getResultInfoList(record, {}, values, texts));
        QVERIFY(log.contains("resultValueList size:0 < 4"));
        // Without an animal no measuring limits are found, so the call fails even though all four
        // results are there.
        record.animalType = eNoneAnimal;
        QVERIFY(!ri()->getResultInfoList(record, {1, 2, 3, 4}, values, texts));
        QVERIFY(log.contains("getRangeInfoList false"));
        record.animalType = eDog;
        // Five sub-items are one more than the largest card in these tests has, and splitting the
        // name fails.
        record.itemName = "aPTT/PT/FIB/TT/TT";
        QVERIFY(!ri()->getResultInfoList(record, {1, 2, 3, 4}, values, texts));
        QVERIFY(log.contains("getSubItemList false"));
        // Checked after four failed calls that shared these lists: a failure leaves no partial
        // results behind.
        QVERIFY(values.isEmpty());
        QVERIFY(texts.isEmpty());
    }

    // Rows are named after the two channels in order, against the limits 7.0 to 120.0; "none" is
    // -1, no clot. A channel within the limits wins over one that is not, and two within are
    // averaged.
    void dualChannel_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("within, none") << 30.0 << -1.0 << 30.0 << "30.0s";
        // The order of the channels counts here: no clot followed by 130.0 gives the upper limit,
        // while the row "above, none" with the same two numbers swapped gives NoCoag.
        QTest::newRow("none, above") << -1.0 << 130.0 << 120.0 << ">120.0s";
        QTest::newRow("none, below") << -1.0 << 5.0 << 7.0 << "<7.0s";
        QTest::newRow("none, within") << -1.0 << 40.0 << 40.0 << "40.0s";
        QTest::newRow("none, none") << -1.0 << -1.0 << -1.0 << "NoCoag";
        QTest::newRow("above, none") << 130.0 << -1.0 << -1.0 << "NoCoag";
        // One channel too low and the other too high contradict each other, so the outcome is
        // NoCoag in either order and not a mean such as 67.5.
        QTest::newRow("below, above") << 5.0 << 130.0 << -1.0 << "NoCoag";
        QTest::newRow("above, below") << 130.0 << 5.0 << -1.0 << "NoCoag";
        QTest::newRow("below, below") << 5.0 << 6.0 << 7.0 << "<7.0s";
        QTest::newRow("above, above") << 130.0 << 125.0 << 120.0 << ">120.0s";
        QTest::newRow("below, within") << 5.0 << 40.0 << 40.0 << "40.0s";
        QTest::newRow("within, above") << 30.0 << 125.0 << 30.0 << "30.0s";
        QTest::newRow("mean") << 30.0 << 40.0 << 35.0 << "35.0s";
        // Both limits belong to the range, so 7.0 and 120.0 are averaged like ordinary values: 127
        // / 2 = 63.5.
        QTest::newRow("at limits") << 7.0 << 120.0 << 63.5 << "63.5s";
    }
    void dualChannel()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        // No row expects 0, so an output that was left unset would fail the comparison.
        double value = 0;
        QString text;
        ri()->fixDualChnResult(a, b, 7.0, 120.0, 1, "s", value, text);
        QTEST(value, "value");
        QTEST(text, "text");
    }

    // ---- patient reports ----

    void patientReport()
    {
        fourTestPatient(eDog);
        // Taken before the save, which stamps testEndDT itself; the stamp must not be earlier than
        // this.
        const QDateTime before = QDateTime::currentDateTime();
        const QString folder = Platform::path(CsvFile::getInstance()->testCsvPath());
        const int filesBefore = csvFiles(folder).size();
        const QSharedPointer<TestReport> report = ri()->saveTestResultToDb(outcome({30.0, -1.0, 2.5, 20.0}));
        QVERIFY(report);
        // The run's CSV file is written before the report is handed out.
        QCOMPARE(csvFiles(folder).size(), filesBefore + 1);
        QVERIFY(report->id > 0);
        // Saving also writes the formed texts and the end time back into the singleton, and the
        // report must carry that same end time.
        const SampleTestVar &t = TestVarSingleton::getInstance()->sampleVar;
        QCOMPARE(t.results, (QStringList{"30.0s", "NoCoag", "2.50g/L", "20.0s"}));
        QVERIFY(t.testEndDT >= before);
        QCOMPARE(report->testEndDT, t.testEndDT);

        const QString where = QString(" FROM TestReport WHERE id = %1").arg(report->id);
        QCOMPARE(sqlite("SELECT pid, animalType, sampleType, testStartDT, Lot, cardCode, itemName, itemShortName, "
                        "userName, visible, animalName, animalSexual, animalAge, ownerName" +
                        where),
                 QStringList{"S-0042|Dog|抗凝全血|2026-03-01T09:30:00.000|1071ZZ0101|CODE|aPTT/PT/FIB/TT|凝血四项|"
                             "Admin|1|Rex|雄性|3岁|Li"});
        // The QR dates, given as yyyyMMdd, are stored as midnight of that day. Platform and sample
        // type share one column, joined by "#".
        QCOMPARE(sqlite("SELECT productionDate, effectiveDate, QRCodeInformation, detectCardType" + where),
                 QStringList{"2026-01-05T00:00:00.000|2027-01-05T00:00:00.000|凝血平台#抗凝全血|APTT-PT-Fib-TT1-TT2"});
        // Each column holds one entry per sub-item, joined by ";". The slider figures fit a scale
        // whose middle third is the reference range: aPTT 30.0 lies 9/38 of the way through
        // 21.0~59.0, and 33.3 + 0.237 * 33.3 is about 41.2. NoCoag gives -1.00.
        QCOMPARE(sqlite("SELECT subItemName, testResult, referenceRange, sliderValue" + where),
                 QStringList{"aPTT;PT;FIB;TT|30.0s;NoCoag;2.50g/L;20.0s|21.0~59.0;15.0~34.0;1.00~3.20;12.0~33.0|"
                             "41.22;-1.00;56.06;46.03"});
        // The fourth figure, isValid, is 0 because PT did not clot. That does not count as an
        // error, so isError stays 0 as well.
        QCOMPARE(sqlite("SELECT isSendOrbis, isSendCloud, isSendLis, isValid, isError, isExpired, daysOfExpired, "
                        "isImport" +
                        where),
                 QStringList{"0|0|0|0|0|1|3|0"});
        QCOMPARE(one("SELECT testEndDT" + where), report->testEndDT.toString("yyyy-MM-ddTHH:mm:ss.zzz"));
        // The stored report's sample ID is the last one used from this moment: a crash before the
        // result page closes must not hand the same ID to the next test.
        QCOMPARE(Config::readIniPara("Personalise", "PreviousPid", "", INIT_INI_PATH), QString("S-0042"));
    }

    // Counterpart of patientReport(): with a clot in all four channels isValid becomes 1. The
    // cat's PT keeps its 12.0 s.
    void validReport()
    {
        fourTestPatient(eCat);
        const QSharedPointer<TestReport> report = ri()->saveTestResultToDb(outcome({30.0, 12.0, 2.5, 20.0}));
        QVERIFY(report);
        QCOMPARE(one(QString("SELECT animalType || '|' || testResult || '|' || isValid FROM TestReport WHERE id = %1")
                         .arg(report->id)),
                 QString("Cat|30.0s;12.0s;2.50g/L;20.0s|1"));
    }

    void emptyItemReport()
    {
        fourTestPatient(eDog);
        TestVarSingleton::getInstance()->sampleVar.itemName.clear();
        const QSharedPointer<TestReport> report = ri()->saveTestResultToDb(outcome({1, 2, 3, 4}));
        QVERIFY(report);
        // In SQL, joining with NULL gives NULL, so "||||1" also proves that the four list columns
        // hold empty text and not NULL. With no sub-items the report counts as valid.
        QCOMPARE(one(QString("SELECT subItemName || '|' || testResult || '|' || referenceRange || '|' || sliderValue "
                             "|| '|' || isValid FROM TestReport WHERE id = %1")
                         .arg(report->id)),
                 QString("||||1"));
    }

    void patientFailures_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("animal");
        QTest::addColumn<QList<double>>("channels");
        QTest::addColumn<QString>("log");
        QTest::newRow("three results") << "aPTT/PT/FIB/TT" << 1 << QList<double>{1, 2, 3}
                                       << "resultValueList size:3 < 4";
        QTest::newRow("no results") << "aPTT/PT/FIB/TT" << 1 << QList<double>{} << "resultValueList size:0 < 4";
        // The missing animal shows up here at the lookup of the reference ranges; calling
        // getResultInfoList alone logs getRangeInfoList instead.
        QTest::newRow("no animal") << "aPTT/PT/FIB/TT" << -1 << QList<double>{1, 2, 3, 4} << "getRangeStrList false";
        QTest::newRow("five items") << "a/b/c/d/e" << 1 << QList<double>{1, 2, 3, 4} << "getSubItemList false";
    }
    void patientFailures()
    {
        QFETCH(QString, item);
        QFETCH(int, animal);
        QFETCH(QList<double>, channels);
        QFETCH(QString, log);
        fourTestPatient(EAnimalType(animal));
        TestVarSingleton::getInstance()->sampleVar.itemName = item;
        LogLines lines;
        // Each of these cases ends in a null report, and the count below shows that no row was
        // written on the way.
        QVERIFY(!ri()->saveTestResultToDb(outcome(channels)));
        QVERIFY(lines.contains(log));
        QCOMPARE(one("SELECT count(*) FROM TestReport"), QString("0"));
    }

    // A report that did not reach the table is not handed out.
    void failedInsert()
    {
        fourTestPatient(eDog);
        // A known earlier ID, different from the S-0042 of the test, so that an overwrite by the
        // failed save would be noticed.
        Config::writeIniPara("Personalise", {"PreviousPid"}, {"S-0041"}, INIT_INI_PATH);
        // With the table renamed the insert is refused while the connection itself keeps working.
        QVERIFY(exec("ALTER TABLE TestReport RENAME TO TestReportAway"));
        LogLines log;
        const QSharedPointer<TestReport> report = ri()->saveTestResultToDb(outcome({30.0, 12.0, 2.5, 20.0}));
        // The name is put back before the first check, because a failing QVERIFY leaves the
        // function at once and later tests would then find no table.
        QVERIFY(exec("ALTER TABLE TestReportAway RENAME TO TestReport"));
        QVERIFY(!report);
        // Neither the clean-up of old reports nor the CSV file may follow an insert that failed.
        QVERIFY(!log.contains("deleteOlderResult"));
        QVERIFY(!log.contains("saveTestCsv"));
        QCOMPARE(Config::readIniPara("Personalise", "PreviousPid", "", INIT_INI_PATH), QString("S-0041"));
        // An unreadable log file gives an empty string, so the check below fails instead of
        // passing unnoticed.
        const QString sqlLog = [] {
            QFile f(mv410log::currentLogFolder() + "/sql.txt");
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        }();
        QVERIFY(sqlLog.contains("insert TestReport daoError:"));
    }

    void retention()
    {
        // Two short of 2000 visible reports. Together with the 30 hidden ones the table already
        // holds 2028, so a limit that counted hidden rows would act on the first save.
        fillReports(1998, true);
        fillReports(30, false);
        fourTestPatient(eDog);
        QVERIFY(ri()->saveTestResultToDb(outcome({30.0, 12.0, 2.5, 20.0})));
        QCOMPARE(one("SELECT count(*) FROM TestReport WHERE visible = 1"), QString("1999"));

        // This save makes 2000 visible reports and triggers the clean-up: 200 go and 1800 stay,
        // 1798 old and 2 new. The hidden ones are left alone despite their age.
        QVERIFY(ri()->saveTestResultToDb(outcome({30.0, 12.0, 2.5, 20.0})));
        QCOMPARE(one("SELECT count(*) FROM TestReport WHERE visible = 1"), QString("1800"));
        QCOMPARE(one("SELECT count(*) FROM TestReport WHERE visible = 0"), QString("30"));
        // The 200 oldest went; the two new ones stay.
        QCOMPARE(one("SELECT min(pid) FROM TestReport WHERE visible = 1 AND pid LIKE 'old%' AND "
                     "CAST(substr(pid, 4) AS INTEGER) < 200"),
                 QString());
        QCOMPARE(one("SELECT count(*) FROM TestReport WHERE pid = 'S-0042'"), QString("2"));
    }

    // ---- QC reports ----

    void qcReport_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<QList<double>>("channels");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("passed");
        // The QC run is a dog's: PT reads 4 s longer.
        QTest::newRow("four pass") << "aPTT/PT/FIB/TT"
                                   << "20~40;10~20;1~3;10~30;" << QList<double>{30, 12, 2.1, 20}
                                   << "aPTT;PT;FIB;TT|30.0s;16.0s;2.10g/L;20.0s|20~40;10~20;1~3;10~30|1;1;1;1|1"
                                   << true;
        // A channel without a clot reads 异常 in a QC report, not NoCoag as for a patient. Its flag
        // is 0, and a single 0 makes the overall result 0.
        QTest::newRow("FIB no clot") << "aPTT/PT/FIB/TT"
                                     << "20~40;10~20;1~3;10~30;" << QList<double>{30, 12, -1, 20}
                                     << "aPTT;PT;FIB;TT|30.0s;16.0s;异常;20.0s|20~40;10~20;1~3;10~30|1;1;0;1|0"
                                     << false;
        QTest::newRow("PT no clot") << "aPTT/PT/FIB/TT"
                                    << "20~40;10~20;1~3;10~30;" << QList<double>{30, -1, 2, 20}
                                    << "aPTT;PT;FIB;TT|30.0s;异常;2.00g/L;20.0s|20~40;10~20;1~3;10~30|1;0;1;1|0"
                                    << false;
        // Below the limit: the limit's number without "<", judged against the operator's range.
        QTest::newRow("below limit") << "aPTT/PT/FIB/TT"
                                     << "5~40;10~20;1~3;10~30;" << QList<double>{3, 12, 2, 20}
                                     << "aPTT;PT;FIB;TT|7.0s;16.0s;2.00g/L;20.0s|5~40;10~20;1~3;10~30|1;1;1;1|1"
                                     << true;
        // "20-40" lacks the "~" and cannot be used as a range, so aPTT fails although 30.0 would
        // lie inside it. The report is still stored, with the operator's text unchanged.
        QTest::newRow("bad range") << "aPTT/PT"
                                   << "20-40;10~20;" << QList<double>{30, 12, 12, 30}
                                   << "aPTT;PT|30.0s;16.0s|20-40;10~20|0;1|0" << false;
        // With no sub-item there is nothing to fail, so the run passes and is stored with empty
        // lists.
        QTest::newRow("empty item") << ""
                                    << "" << QList<double>{1, 2, 3, 4} << "||||1" << true;
    }
    void qcReport()
    {
        QFETCH(QString, item);
        QFETCH(QString, ranges);
        QFETCH(QList<double>, channels);
        QFETCH(bool, passed);
        qcTest(item, ranges);
        QCTestVar &qc = TestVarSingleton::getInstance()->qcVar;
        // Starts as the opposite of the expected verdict, so the save has to set it.
        qc.qcPassed = !passed;
        const QSharedPointer<QCReport> report = ri()->saveQCResultToDb(outcome(channels));
        QVERIFY(report);
        QCOMPARE(qc.qcPassed, passed);
        // The QC file carries the verdict in its name; it is written before the report is handed out.
        const QString name =
            QString("_%1_%2.csv").arg(passed ? "Pass" : "Failed", qc.detectTime.toString("yyyyMMddHHmmss"));
        QVERIFY(csvFiles(Platform::path("/root/MV410/qcCsvFile")).join(' ').contains(name));
        QVERIFY(qc.detectTime.isValid());
        QTEST(one(QString("SELECT subItemName || '|' || detectResult || '|' || referenceRange || '|' || QCResult || "
                          "'|' || qualityControlDetectExperimentResult FROM QCReport WHERE id = %1")
                      .arg(report->id)),
              "row");
        // The project column joins item and short name with a space, which remains in front when
        // the item is empty. The control lot goes into two columns, as lot number and as code.
        QCOMPARE(sqlite(QString("SELECT qualityControlDetectProject, qualityControlDetectProjectShortName, "
                                "qualityControlLotNumber, qualityControlCode, qualityControlCardLotNumber, "
                                "qualityControlCardCode, visible, qualityControlDetectTime FROM QCReport WHERE id = %1")
                            .arg(report->id)),
                 QStringList{item + " 凝血二项|凝血二项|QC-7|QC-7|1071ZZ0101|CODE|1|" +
                             qc.detectTime.toString("yyyy-MM-ddTHH:mm:ss.zzz")});
    }

    // The word for a failed channel is translated when the report is formed and kept as text: it
    // stays "Abnormal" after the switch back to Chinese.
    void qcAbnormalTranslated()
    {
        QVERIFY(MultiLanguage::getInstance()->installLanguage(":/Resource/Translations/EN.qm"));
        qcTest("aPTT/PT", "20~40;10~20;");
        const QSharedPointer<QCReport> report = ri()->saveQCResultToDb(outcome({-1, 12, 12, -1}));
        // Restored before the report is checked, so that a failure here does not leave English to
        // the tests that follow.
        QVERIFY(MultiLanguage::getInstance()->installLanguage(":/Resource/Translations/CHN.qm"));
        QVERIFY(report);
        QCOMPARE(report->detectResult, QString("Abnormal;16.0s"));
    }

    // The operator's range is in the configured unit and is divided by the coefficient: 150~300
    // mg/dL becomes 1.50~3.00 g/L. The result 2.1 is judged and stored in g/L; held against
    // 150~300 it would fail.
    void qcFibUnit()
    {
        setFibUnit("mg/dL", 100);
        qcTest("FIB", "150~300;");
        const QSharedPointer<QCReport> report = ri()->saveQCResultToDb(outcome({2.1, 2.1, -1, -1}));
        QVERIFY(report);
        QCOMPARE(
            one(QString("SELECT detectResult || '|' || referenceRange || '|' || QCResult FROM QCReport WHERE id = %1")
                    .arg(report->id)),
            QString("2.10g/L|1.50~3.00|1"));
    }

    void qcFailures()
    {
        LogLines log;
        // One range for two sub-items: the counts must agree, and all three sizes are logged when
        // they do not.
        qcTest("aPTT/PT", "20~40;");
        QCTestVar &qc = TestVarSingleton::getInstance()->qcVar;
        QVERIFY(!ri()->saveQCResultToDb(outcome({30, 12, 12, 30})));
        QVERIFY(log.contains("subResultList size:2"));
        QVERIFY(log.contains("qcRangeList size:1"));
        QVERIFY(log.contains("rangeList size:2"));
        // The run gets its time after the checks on results and ranges, so a refused run has none.
        QVERIFY(!qc.detectTime.isValid());

        // Four channel results are needed for a two-item card too.
        QVERIFY(!ri()->saveQCResultToDb(outcome({30, 12, 12})));
        QVERIFY(log.contains("resultValueList size:3 < 4"));
        qcTest("a/b/c/d/e", "1~2;1~2;1~2;1~2;1~2;");
        QVERIFY(!ri()->saveQCResultToDb(outcome({1, 2, 3, 4})));
        QCOMPARE(one("SELECT count(*) FROM QCReport"), QString("0"));

        // A report the table did not take is not handed out and leaves the pass flag alone.
        qcTest("aPTT/PT", "20~40;10~20;");
        // These results would pass, 30.0 in 20~40 and 12 + 4 = 16.0 in 10~20, so a flag set before
        // the insert would turn true here.
        qc.qcPassed = false;
        QVERIFY(exec("ALTER TABLE QCReport RENAME TO QCReportAway"));
        const QSharedPointer<QCReport> report = ri()->saveQCResultToDb(outcome({30, 12, 12, 30}));
        QVERIFY(exec("ALTER TABLE QCReportAway RENAME TO QCReport"));
        QVERIFY(!report);
        QVERIFY(!qc.qcPassed);
        QVERIFY(!log.contains("saveQCCsv"));
    }

    void qcRetention()
    {
        QVERIFY(exec("BEGIN"));
        // One second apart, old0 being the oldest. The report saved below is the hundredth and
        // triggers the clean-up, which removes 10 and leaves 90.
        for (int i = 0; i < 99; ++i)
            QVERIFY(exec(
                QString("INSERT INTO QCReport (qualityControlLotNumber, qualityControlDetectTime, visible) "
                        "VALUES ('old%1', '%2', 1)")
                    .arg(i)
                    .arg(QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(i).toString("yyyy-MM-ddTHH:mm:ss.zzz"))));
        QVERIFY(exec("COMMIT"));
        qcTest("aPTT/PT", "20~40;10~20;");
        QVERIFY(ri()->saveQCResultToDb(outcome({30, 12, 12, 30})));
        QCOMPARE(one("SELECT count(*) FROM QCReport"), QString("90"));
        QCOMPARE(one("SELECT count(*) FROM QCReport WHERE qualityControlLotNumber IN ('old0', 'old9')"), QString("0"));
        // old10 is the first one past the cut and must survive, as must the new report with lot
        // QC-7.
        QCOMPARE(one("SELECT count(*) FROM QCReport WHERE qualityControlLotNumber IN ('old10', 'QC-7')"), QString("2"));
    }
};

MV410_TEST_GUILESS_MAIN(TestResultStorage)
#include "tst_resultstorage.moc"
