/*
 * Checks the JSON document that CloudLinkKitImpl builds from a stored report, and the calls by
 * which the cloud library lists, fetches and marks reports. The tests write TestReport rows with
 * the sqlite3 program, let the code under test read them through its own database layer, and read
 * the flags back with sqlite3. The earlier tests look mainly at the document; the later ones make
 * the calls on a library thread, then let a simulated platform poll while it turns reports down or
 * while database writes are refused. Database, settings and log are shared by the whole run and
 * init() clears just the report rows, so the order of the tests matters.
 */
#include "Cloud/CloudLinkKitImpl.h"
#include "Cloud/CloudSingleton.h"
#include "Config/Config.h"
#include "Database/SentMarks.h"
#include "Database/SqlInit.h"
#include "Platform/Platform.h"
#include "TestFiles.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <CloudLinkKitSim.h>

#include <rapidjson/document.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <list>

namespace {

// Runs one statement in a separate sqlite3 process, so the tests see what is in the database file
// and not what the program's own connection holds. Columns come back joined by '|' and rows by a
// line break; a statement without output gives an empty string, which is how the callers recognise
// a successful INSERT or DELETE.
QString sqlite(const QString &statement)
{
    QProcess p;
    p.start("sqlite3", {Platform::appDir() + "/Database/MV410.db", statement});
    // A failure is returned as text and not raised: it matches none of the expected results, so
    // the caller's QCOMPARE fails and shows the sqlite3 message.
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return "<sqlite3 failed: " + QString::fromUtf8(p.readAllStandardError()) + ">";
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Makes an SQL text literal by doubling each single quote: it's becomes 'it''s'. Double quotes,
// backslashes and line breaks pass through unchanged.
QString quoted(const QString &text)
{
    return "'" + QString(text).replace("'", "''") + "'";
}

// The golden report, with `changes` (column -> SQL value) over it.
void insertReport(int id, const QMap<QString, QString> &changes = {})
{
    // The values are pieces of SQL, so text must go through quoted() while numbers stand bare. A
    // caller that changes a text column has to quote it too.
    QMap<QString, QString> columns{
        {"id", QString::number(id)},
        {"pid", quoted("A0001")},
        {"animalName", quoted("Bobby")},
        {"animalSexual", quoted("")},
        {"animalAge", quoted("3")},
        {"ownerName", quoted("Mrs Owner")},
        {"animalType", quoted("Dog")},
        {"sampleType", quoted("Plasma")},
        {"testEndDT", quoted("2024-05-01T10:20:30.000")},
        {"Lot", quoted("L123456789")},
        {"itemName", quoted("aPTT/PT 活化部分凝血活酶时间/凝血酶原时间")},
        {"itemShortName", quoted("aPTT/PT 凝血二项")},
        {"isValid", "1"},
        {"daysOfExpired", "0"},
        {"subItemName", quoted("aPTT;PT")},
        {"testResult", quoted("35.2s;15.1s")},
        {"referenceRange", quoted("21~59;15~34")},
        {"sliderValue", quoted("50.0;33.33")},
        {"isSendCloud", "0"},
        {"isSendLis", "0"},
        {"isSendOrbis", "0"},
        {"isImport", "0"},
        {"visible", "1"},
    };
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        columns[it.key()] = it.value();
    // QMap keeps its keys sorted, and keys() and values() use the same order, so each column name
    // meets its own value. Both lists go into one arg() call, so a %1 or %2 inside a value is not
    // replaced.
    const QString sql =
        QString("INSERT INTO TestReport (%1) VALUES (%2)").arg(columns.keys().join(","), columns.values().join(","));
    QCOMPARE(sqlite(sql), QString());
}

// Loads a report by its id through the ORM; the id has to be set before the fetch, which uses it
// to find the row. The result of the fetch is not looked at, so callers insert the row first.
QSharedPointer<TestReport> fetched(int id)
{
    QSharedPointer<TestReport> report(new TestReport());
    report->id = id;
    qx::dao::fetch_by_id(report);
    return report;
}

// Returns the whole log of the current folder, which grows through the run. To look at one call,
// take the size before it and cut the text there afterwards.
QByteArray cloudLog()
{
    return TestFiles::read(mv410log::currentLogFolder() + "/cloud.txt");
}

// The member names of a JSON object in the order of the text (QJsonObject sorts them).
QStringList keysInOrder(const rapidjson::Value &object)
{
    QStringList keys;
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it)
        keys << QString::fromUtf8(it->name.GetString());
    return keys;
}

// The document of an unchanged insertReport() row while ReferenceRangeTable is empty, hence the
// empty limits. The stored owner name is left out, Dog becomes 犬, and the time loses its T and its
// milliseconds. "35.2s" is split into the result 35.2 and the unit s. The slider text 33.33 passes
// through a float, whose nearest value prints as 33.33000183105469.
const char *const kGolden = "{\"SampleInfo\":{\"SampleNum\":\"A0001\",\"PetName\":\"Bobby\",\"PetSex\":0,\"PetAge\":"
                            "\"3\",\"OwnerName\":\"\",\"AnimalType\":\"犬\",\"AnimalVarieties\":\"\"},"
                            "\"TestInfo\":{\"TestResultID\":7,\"SampType\":\"Plasma\",\"TestTime\":\"2024-05-01 "
                            "10:20:30\",\"KitNum\":\"\",\"KitName\":\"aPTT/PT\","
                            "\"KitBatchNum\":\"L123456789\",\"KitFullName\":\"活化部分凝血活酶时间/"
                            "凝血酶原时间\",\"QRCode\":\"\",\"IsValidity\":1,\"ExpiredDay\":0,"
                            "\"invalidReportView\":false},\"ItemInfo\":[{\"ItemAbbr\":\"aPTT\",\"ItemFullName\":"
                            "\"活化部分凝血活酶时间\",\"Unit\":\"s\","
                            "\"ReferenceRange\":\"21~59\",\"UpperLimit\":\"\",\"LowerLimit\":\"\",\"Result\":\"35.2\","
                            "\"ResultTip\":\"\",\"TestType\":1,\"Tagging\":50.0},"
                            "{\"ItemAbbr\":\"PT\",\"ItemFullName\":\"凝血酶原时间\",\"Unit\":\"s\",\"ReferenceRange\":"
                            "\"15~34\",\"UpperLimit\":\"\",\"LowerLimit\":\"\","
                            "\"Result\":\"15.1\",\"ResultTip\":\"\",\"TestType\":1,\"Tagging\":33.33000183105469}]}";

} // namespace

// The cloud's result document of one report and the upload callbacks the stand-in library
// calls from its own threads.
class TestCloudResults : public QObject
{
    Q_OBJECT

    CloudLinkKitImpl impl;

    // Builds the document straight from the fetched report, without going through
    // getReportResultData().
    std::string document(int id) { return impl.resultDataToJson(fetched(id)); }

private slots:
    // Runs once, before all tests. The log must be open before cloudLog() can read it, and the
    // database before fetched() and the callbacks can use it.
    void initTestCase()
    {
        spdlog_init();
        sqlInit("MV410.db");
        QString text;
        QVERIFY(CloudSingleton::getInstance()->initNet(text)); // registers the callbacks
    }

    // Runs before each test and each data row, so rows of one test can use the same id again.
    // ReferenceRangeTable and the settings are not restored here.
    void init() { QCOMPARE(sqlite("DELETE FROM TestReport"), QString()); }

    void recordsKeepTheirKeyOrder()
    {
        insertReport(1, {{"animalName", quoted("Bo\"b\\by\nII")}, {"sliderValue", quoted("nan;33.33")}});
        const std::string json = document(1);
        const QString text = QString::fromStdString(json);
        QVERIFY2(text.contains("\"PetName\":\"Bo\\\"b\\\\by\\nII\""), qPrintable(text));
        rapidjson::Document parsed;
        parsed.Parse(json.c_str());
        QVERIFY(!parsed.HasParseError());
        QCOMPARE(keysInOrder(parsed), QStringList({"SampleInfo", "TestInfo", "ItemInfo"}));
        QCOMPARE(keysInOrder(parsed["SampleInfo"]), QStringList({"SampleNum", "PetName", "PetSex", "PetAge",
                                                                 "OwnerName", "AnimalType", "AnimalVarieties"}));
        QCOMPARE(keysInOrder(parsed["TestInfo"]),
                 QStringList({"TestResultID", "SampType", "TestTime", "KitNum", "KitName", "KitBatchNum", "KitFullName",
                              "QRCode", "IsValidity", "ExpiredDay", "invalidReportView"}));
        QCOMPARE(keysInOrder(parsed["ItemInfo"][0]),
                 QStringList({"ItemAbbr", "ItemFullName", "Unit", "ReferenceRange", "UpperLimit", "LowerLimit",
                              "Result", "ResultTip", "TestType", "Tagging"}));
        // A bar position with no JSON form is written as the hub writes it, never cut short.
        QVERIFY2(text.contains("\"Tagging\":-1.0},{\"ItemAbbr\":\"PT\""), qPrintable(text));
        QVERIFY(text.endsWith("\"Tagging\":33.33000183105469}]}"));

        // A valid report with four empty lists gives an empty array. Splitting an empty string
        // with QString::split would yield one empty part, so this also guards against a single
        // blank entry.
        insertReport(2, {{"subItemName", quoted("")},
                         {"testResult", quoted("")},
                         {"referenceRange", quoted("")},
                         {"sliderValue", quoted("")}});
        QVERIFY(QString::fromStdString(document(2)).endsWith("\"ItemInfo\":[]}"));
    }

    // Needs the range rows that are in the database at the start. goldenDocument() and
    // itemEntries() delete them and nothing in this class puts them back, so this test has to stay
    // ahead of both; Qt Test runs the slots in the order of their declaration.
    void seededRangesGiveTheLimits()
    {
        const QStringList limits =
            sqlite("SELECT upperLimit || '|' || lowwerLimit FROM ReferenceRangeTable WHERE animalType = 'Dog' "
                   "AND subItemName = 'aPTT'")
                .split('|');
        // Two parts mean exactly one matching row: no row leaves a single empty part, and two rows
        // would give three parts, as the line break between them does not split.
        QCOMPARE(limits.size(), 2);
        insertReport(3);
        rapidjson::Document parsed;
        parsed.Parse(document(3).c_str());
        const rapidjson::Value &aptt = parsed["ItemInfo"][0];
        // The document writes limits with three decimals, so a stored 21 is expected as "21.000".
        QCOMPARE(QString(aptt["UpperLimit"].GetString()), QString::number(limits[0].toDouble(), 'f', 3));
        QCOMPARE(QString(aptt["LowerLimit"].GetString()), QString::number(limits[1].toDouble(), 'f', 3));
        QVERIFY(QString(aptt["UpperLimit"].GetString()).contains(QRegularExpression("^\\d+\\.\\d{3}$")));
    }

    void goldenDocument()
    {
        // Counted before the delete and checked at the end, to show that the table had rows and
        // that emptying it made a difference. This holds only while no earlier test has emptied
        // it, so the test has to run before itemEntries().
        const QString ranges = sqlite("SELECT COUNT(*) FROM ReferenceRangeTable");
        QCOMPARE(sqlite("DELETE FROM ReferenceRangeTable"), QString());
        insertReport(7);
        const std::string json = document(7);
        QCOMPARE(QString::fromStdString(json), QString::fromUtf8(kGolden));
        QCOMPARE(sqlite("SELECT COUNT(*) FROM TestReport"), QString("1")); // writes nothing
        QVERIFY(ranges.toInt() > 0);
    }

    void itemEntries_data()
    {
        QTest::addColumn<QString>("valid");
        QTest::addColumn<QString>("testResult");
        QTest::addColumn<QString>("referenceRange");
        QTest::addColumn<QString>("sliderValue");
        QTest::addColumn<QString>("itemInfo");
        // An invalid report holding just an error code gives one entry for the whole panel: the
        // abbreviation is the full aPTT/PT, the code stands as the result, and the bar position is
        // -1.0.
        QTest::newRow("invalid: one entry with the stored code")
            << "0"
            << "E011"
            << ""
            << ""
            << "[{\"ItemAbbr\":\"aPTT/PT\",\"ItemFullName\":\"活化部分凝血活酶时间/"
               "凝血酶原时间\",\"Unit\":\"\",\"ReferenceRange\":\"\","
               "\"UpperLimit\":\"\",\"LowerLimit\":\"\",\"Result\":\"E011\",\"ResultTip\":\"\",\"TestType\":1,"
               "\"Tagging\":-1.0}]";
        // Also invalid, but the lists name both sub-items, so each gets its own entry. NoCoag is
        // kept whole with an empty unit, while 15.1s is still split into number and unit.
        QTest::newRow("invalid with no clot: per sub-item")
            << "0"
            << "NoCoag;15.1s"
            << "21~59;15~34"
            << "-1;33.33"
            << "[{\"ItemAbbr\":\"aPTT\",\"ItemFullName\":\"活化部分凝血活酶时间\",\"Unit\":\"\",\"ReferenceRange\":"
               "\"21~59\","
               "\"UpperLimit\":\"\",\"LowerLimit\":\"\",\"Result\":\"NoCoag\",\"ResultTip\":\"\",\"TestType\":1,"
               "\"Tagging\":-1.0},"
               "{\"ItemAbbr\":\"PT\",\"ItemFullName\":\"凝血酶原时间\",\"Unit\":\"s\",\"ReferenceRange\":\"15~34\","
               "\"UpperLimit\":\"\","
               "\"LowerLimit\":\"\",\"Result\":\"15.1\",\"ResultTip\":\"\",\"TestType\":1,\"Tagging\":33."
               "33000183105469}]";
        // "<7.0s" keeps its sign in the result and is marked ↓ against 21~59; 40.0 lies above 34
        // and is marked ↑. The slider text "x" becomes 0.0, unlike "nan", which
        // recordsKeepTheirKeyOrder() expects as -1.0.
        QTest::newRow("below, above, not a number")
            << "1"
            << "<7.0s;40.0s"
            << "21~59;15~34"
            << "x;100"
            << "[{\"ItemAbbr\":\"aPTT\",\"ItemFullName\":\"活化部分凝血活酶时间\",\"Unit\":\"s\",\"ReferenceRange\":"
               "\"21~59\","
               "\"UpperLimit\":\"\",\"LowerLimit\":\"\",\"Result\":\"<7.0\",\"ResultTip\":\" "
               "↓\",\"TestType\":1,\"Tagging\":0.0},"
               "{\"ItemAbbr\":\"PT\",\"ItemFullName\":\"凝血酶原时间\",\"Unit\":\"s\",\"ReferenceRange\":\"15~34\","
               "\"UpperLimit\":\"\","
               "\"LowerLimit\":\"\",\"Result\":\"40.0\",\"ResultTip\":\" ↑\",\"TestType\":1,\"Tagging\":100.0}]";
    }
    void itemEntries()
    {
        QFETCH(QString, valid);
        QFETCH(QString, testResult);
        QFETCH(QString, referenceRange);
        QFETCH(QString, sliderValue);
        QFETCH(QString, itemInfo);
        // Without range rows both limits are empty in the expected texts, whatever values the
        // database was seeded with.
        QCOMPARE(sqlite("DELETE FROM ReferenceRangeTable"), QString());
        insertReport(8, {{"isValid", valid},
                         {"testResult", quoted(testResult)},
                         {"referenceRange", quoted(referenceRange)},
                         {"sliderValue", quoted(sliderValue)}});
        // ItemInfo is the last member, so comparing the end of the text covers the whole array and
        // its closing brace without repeating the sample and test data.
        const QString text = QString::fromStdString(document(8));
        QVERIFY2(text.endsWith("\"ItemInfo\":" + itemInfo + "}"), qPrintable(text));
    }

    void panelNames_data()
    {
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<QString>("itemShortName");
        QTest::addColumn<QString>("kitName");
        QTest::addColumn<QString>("kitFullName");
        // The part before the first space is the kit name. In the rest, runs of spaces shrink to
        // one and the trailing space goes; the short name "x" leaves no trace.
        QTest::newRow("code and full name") << "aPTT/PT/FIB/TT   凝血  四项 "
                                            << "x"
                                            << "aPTT/PT/FIB/TT"
                                            << "凝血 四项";
        // With no space in the item name the full name comes from the short name: the code aPTT/PT
        // is taken off and the two spaces after it stay, unlike in the row above.
        QTest::newRow("code only: the short name") << "aPTT/PT"
                                                   << "aPTT/PT  凝血二项"
                                                   << "aPTT/PT"
                                                   << "  凝血二项";
        // For this panel the full name keeps the code in front, although the kit name is split off
        // as before.
        QTest::newRow("other panel") << "TT 凝血酶时间"
                                     << ""
                                     << "TT"
                                     << "TT 凝血酶时间";
    }
    void panelNames()
    {
        QFETCH(QString, itemName);
        QFETCH(QString, itemShortName);
        QFETCH(QString, kitName);
        QFETCH(QString, kitFullName);
        insertReport(9, {{"itemName", quoted(itemName)}, {"itemShortName", quoted(itemShortName)}});
        rapidjson::Document parsed;
        parsed.Parse(document(9).c_str());
        QCOMPARE(QString::fromUtf8(parsed["TestInfo"]["KitName"].GetString()), kitName);
        QCOMPARE(QString::fromUtf8(parsed["TestInfo"]["KitFullName"].GetString()), kitFullName);
    }

    void shortListsGiveNoDocument()
    {
        // Three names, results and ranges meet only two slider positions; the lists have to match
        // in length for a document to be built. The spaces around PT must be gone in the logged
        // name list.
        insertReport(10, {{"subItemName", quoted("aPTT; PT ;FIB")},
                          {"testResult", quoted("35.2s;15.1s;2.0g/L")},
                          {"referenceRange", quoted("21~59;15~34;1~4")},
                          {"sliderValue", quoted("50;33")}});
        const qint64 before = cloudLog().size();
        // Both start with the opposite of what is expected, so the checks show that the callback
        // itself empties the text and answers false.
        std::string json = "old";
        bool result = true;
        CloudLinkKitSim::runOnLibraryThread([&](CloudLinkKit *) { result = impl.getReportResultData(10, json); });
        QVERIFY(!result);
        QCOMPARE(json, std::string());
        const QByteArray log = cloudLog().mid(before);
        QVERIFY(log.contains("subItemName:aPTT;PT;FIB"));
        const QList<QByteArray> lines{"subResultList size:3", "subRRList size:3", "TaggingList size:2",
                                      "subItemList size:3"};
        // Each search starts at the previous hit, so the lines have to appear in this order and
        // not merely somewhere in the log.
        int at = 0;
        for (const QByteArray &line : lines) {
            at = log.indexOf(line, at);
            QVERIFY2(at >= 0, line.constData());
        }
        // A report that is not there gives no document either.
        QVERIFY(!impl.getReportResultData(4242, json));
        QCOMPARE(json, std::string());
    }

    void selection_data()
    {
        QTest::addColumn<QString>("dt");
        QTest::addColumn<bool>("upload");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QList<int>>("ids");
        // Report 1 ends exactly at the given second and is listed. Report 2, unsent and one second
        // later, is not, while 3, two seconds later and already sent, is. The imported report 4 is
        // listed as unsent; 5 and 6 are earlier and sent, so they stay out.
        QTest::newRow("up to the second, then all later")
            << "20240501102030" << true << true << QList<int>{100, 1, 3, 4};
        // With an empty time only the sent flag counts: 3, 5 and 6 are sent and drop out, and 2
        // now comes in.
        QTest::newRow("no time: every unsent") << "" << true << true << QList<int>{100, 1, 2, 4};
        QTest::newRow("upload off") << "20240501102030" << false << false << QList<int>{100};
    }
    void selection()
    {
        QFETCH(QString, dt);
        QFETCH(bool, upload);
        QFETCH(bool, result);
        QFETCH(QList<int>, ids);
        // For the upload case the key is removed and not set to true, so the row also proves that
        // a missing setting means upload is on.
        if (upload)
            QSettings(Platform::path(INIT_INI_PATH), QSettings::IniFormat).remove("AreaConfig/UploadResult");
        else
            Config::writeIniPara("AreaConfig", {"UploadResult"}, {"false"}, INIT_INI_PATH);
        insertReport(1, {{"testEndDT", quoted("2024-05-01T10:20:30.000")}});
        insertReport(2, {{"testEndDT", quoted("2024-05-01T10:20:31.000")}});
        insertReport(3, {{"testEndDT", quoted("2024-05-01T10:20:32.000")}, {"isSendCloud", "1"}});
        insertReport(4, {{"testEndDT", quoted("2024-04-01T09:00:00.000")}, {"isImport", "1"}});
        insertReport(5, {{"testEndDT", quoted("2024-04-01T09:00:00.000")}, {"isImport", "1"}, {"isSendCloud", "1"}});
        insertReport(6, {{"testEndDT", quoted("2024-04-30T09:00:00.000")}, {"isSendCloud", "1"}});
        // The 100 is there before the call and has to be first afterwards: the callback appends to
        // the library's list and does not clear it. With upload off the list stays as it was.
        std::list<int> list{100};
        bool answer = !result;
        CloudLinkKitSim::runOnLibraryThread(
            [&](CloudLinkKit *callbacks) { answer = callbacks->getReportResultIdList(dt.toStdString(), list); });
        QCOMPARE(answer, result);
        QCOMPARE(QList<int>(list.begin(), list.end()), ids);
        // init() does not touch the settings, and the tests that follow need the upload on.
        QSettings(Platform::path(INIT_INI_PATH), QSettings::IniFormat).remove("AreaConfig/UploadResult");
    }

    // Upload is on here, yet the answer is false as well, because the only report is already sent:
    // false covers an empty selection too.
    void nothingToSend()
    {
        insertReport(1, {{"isSendCloud", "1"}});
        std::list<int> list;
        QVERIFY(!impl.getReportResultIdList("", list));
        QVERIFY(list.empty());
    }

    void markingWritesOnlyTheCloudFlag()
    {
        // The two rows carry opposite LIS and Orbis flags, so a callback writing back either
        // column with a fixed value would show in one of them.
        insertReport(2, {{"isSendLis", "1"}, {"isSendOrbis", "0"}});
        insertReport(3, {{"isSendLis", "0"}, {"isSendOrbis", "1"}});
        CloudLinkKitSim::runOnLibraryThread([&](CloudLinkKit *callbacks) {
            callbacks->updateResultReportStatus(2, true);
            // No row has this id. The SELECT below lists every row, so it also shows that marking
            // an unknown report does not create one.
            callbacks->updateResultReportStatus(99999, true);
        });
        QCOMPARE(sqlite("SELECT id, isSendCloud, isSendLis, isSendOrbis FROM TestReport ORDER BY id"),
                 QString("2|1|1|0\n3|0|0|1"));
        // Taking the mark back makes report 2 unsent again, so the next list has to offer it
        // together with 3.
        impl.updateResultReportStatus(2, false);
        QCOMPARE(sqlite("SELECT isSendCloud FROM TestReport WHERE id = 2"), QString("0"));
        std::list<int> list;
        QVERIFY(impl.getReportResultIdList("", list));
        QCOMPARE(QList<int>(list.begin(), list.end()), QList<int>({2, 3}));

        std::string url = "x";
        impl.getReportResultUrl(url);
        QCOMPARE(url, std::string("hemvia/report"));
    }

    void platformReceivesEachReportOnce()
    {
        insertReport(21, {{"testEndDT", quoted("2024-05-02T08:00:00.000")}});
        insertReport(22, {{"testEndDT", quoted("2024-01-02T08:00:00.000")}, {"isImport", "1"}});
        const QString cloud = TestSandbox::current()->root() + "/var/cloud";
        // Files of an earlier run would satisfy the checks for delivered reports, or break the one
        // that 21.json is absent.
        QDir(cloud).removeRecursively();
        // A platform turning reports down: they stay unsent and are offered again.
        CloudLinkKitSim::setReportsAccepted(false);
        CloudLinkKitSim::setPlatformMode(true, 200);
        startHttpBusiness();
        QTRY_VERIFY(CloudLinkKitSim::platformRounds() >= 2);
        // Polling is switched off before the flags are read, so that no further round is started
        // while they are compared.
        CloudLinkKitSim::setPlatformMode(false);
        QCOMPARE(sqlite("SELECT id, isSendCloud FROM TestReport ORDER BY id"), QString("21|0\n22|0"));
        QVERIFY(!QFile::exists(cloud + "/reports/21.json"));
        // Two entries for report 21 show that it was offered again after the first refusal.
        QVERIFY(TestFiles::read(cloud + "/refused.jsonl").count("\"TestResultID\":21") >= 2);

        CloudLinkKitSim::setReportsAccepted(true);
        // The round count runs on when the mode is switched off and on, so the wait is measured
        // from its present value.
        const int rounds = CloudLinkKitSim::platformRounds();
        CloudLinkKitSim::setPlatformMode(true, 200);
        QTRY_VERIFY(CloudLinkKitSim::platformRounds() >= rounds + 2);
        CloudLinkKitSim::setPlatformMode(false);
        for (int id : {21, 22}) {
            const QJsonObject doc =
                QJsonDocument::fromJson(TestFiles::read(cloud + QString("/reports/%1.json").arg(id))).object();
            // A missing or unreadable file gives an empty object and so the id 0, which fails here
            // without a separate check that the file exists.
            QCOMPARE(doc.value("TestInfo").toObject().value("TestResultID").toInt(), id);
        }
        QCOMPARE(sqlite("SELECT id, isSendCloud FROM TestReport ORDER BY id"), QString("21|1\n22|1"));
        // The imported report was listed after this device's own, though older.
        const QByteArray record = TestFiles::read(TestSandbox::current()->root() + "/var/log/cloudlinkkit.jsonl");
        QVERIFY(record.contains("\"ids\":[21,22]"));
    }

    // A report sent whose mark the storage refuses is taken all the same: the platform polling
    // on gets it once, and the mark is written at a poll once the storage takes it.
    void platformGetsAReportOnceWhileItsMarkIsRefused_data()
    {
        // Chooses how the storage fails: true fills the place up, false refuses access to it. The
        // path in the second column is relative to the application folder.
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("refused");
        QTest::newRow("database file refused") << false << "/Database/MV410.db";
        QTest::newRow("database folder refused") << false << "/Database";
        QTest::newRow("database folder full") << true << "/Database";
    }
    void platformGetsAReportOnceWhileItsMarkIsRefused()
    {
        QFETCH(bool, full);
        QFETCH(QString, refused);
        insertReport(31, {{"testEndDT", quoted("2024-06-01T08:00:00.000")}});
        const QString record = TestSandbox::current()->root() + "/var/log/cloudlinkkit.jsonl";
        // Counts how often the library asked for the document of report 31. The closing brace in
        // the search text keeps ids such as 310 from being counted.
        auto fetches = [&] {
            int n = 0;
            for (const QByteArray &line : TestFiles::read(record).split('\n'))
                if (line.contains("\"call\":\"getReportResultData\"") && line.contains("\"args\":{\"id\":31}"))
                    ++n;
            return n;
        };
        // The record file is kept from one data row to the next and each row uses id 31, so only
        // the difference from this count belongs to the present row.
        const int before = fetches();
        CloudLinkKitSim::setReportsAccepted(true);
        {
            TestFiles::StorageRefusal storage;
            const QString path = Platform::appDir() + refused;
            QVERIFY(full ? storage.fill(path, [] { qx::QxSqlDatabase::closeAllDatabases(); }) : storage.refuse(path));
            const int rounds = CloudLinkKitSim::platformRounds();
            CloudLinkKitSim::setPlatformMode(true, 200);
            startHttpBusiness();
            // Four rounds give the platform several chances to ask again. The report still reads
            // as unsent in the database, so the single fetch checked next depends on the held
            // mark.
            QTRY_VERIFY(CloudLinkKitSim::platformRounds() >= rounds + 4);
            CloudLinkKitSim::setPlatformMode(false);
            QCOMPARE(fetches() - before, 1);
            QCOMPARE(SentMarks::held(SentMarks::Cloud), 1);
            storage.lift();
        }
        // Read only after the storage is released. The 0 proves that the mark had not reached the
        // database, and that releasing the storage does not write it by itself.
        QCOMPARE(sqlite("SELECT isSendCloud FROM TestReport WHERE id = 31"), QString("0"));
        const int rounds = CloudLinkKitSim::platformRounds();
        // Polling again is what writes the held mark: afterwards the flag is 1, no mark is held,
        // and the number of fetches is still one.
        CloudLinkKitSim::setPlatformMode(true, 200);
        QTRY_VERIFY(CloudLinkKitSim::platformRounds() >= rounds + 2);
        CloudLinkKitSim::setPlatformMode(false);
        QCOMPARE(sqlite("SELECT isSendCloud FROM TestReport WHERE id = 31"), QString("1"));
        QCOMPARE(SentMarks::held(SentMarks::Cloud), 0);
        QCOMPARE(fetches() - before, 1);
    }
};

MV410_TEST_GUILESS_MAIN(TestCloudResults)
#include "tst_cloudresults.moc"
