/*
 * Pins down the exact JSON text that aigc::JsonHelper writes. Whole strings are compared, so
 * member order, number format and escapes all count. The sample structs describe their members
 * through AIGC_JSON_HELPER or through a hand-written aigcJsonWriteMembers(), which pairs the names
 * of a comma-separated key list with the members in order. Most tests go through toJson(), while
 * the failure test calls ObjectToJson() itself to see the message and the output string.
 */
#include "JsonHelper/JsonHelper.h"
#include "TestSandbox.h"

#include <QtTest>

#include <limits>
#include <thread>

namespace {

// The tests fill this as SubItem{"PT", 1.5f, false}, so the order of the members matters to them
// as well as to the JSON.
struct SubItem
{
    std::string ItemAbbr;
    float Result = 0.0f;
    bool Tagging = false;
    AIGC_JSON_HELPER(ItemAbbr, Result, Tagging)
};

struct Sample
{
    std::string SampleNum;
    int PetAge = 0;
    AIGC_JSON_HELPER(SampleNum, PetAge)
};

// Combines plain members with a nested struct and a list of structs, so writing one Report takes
// the helper through each of these cases.
struct Report
{
    std::string Name;
    Sample SampleInfo;
    std::list<SubItem> ItemInfo;
    int TestType = 0;
    AIGC_JSON_HELPER(Name, SampleInfo, ItemInfo, TestType)
};

// Two members under one name: the later one wins and the name appears once.
struct Twice
{
    int First = 1;
    int Second = 2;
    // GetKeys() yields "Value" twice. First is written as 1 and Second then replaces it, which
    // gives {"Value":2}.
    static const char *aigcJsonKeyList() { return "Value, Value"; }
    bool aigcJsonWriteMembers(aigc::JsonHelperPrivate &helper, aigc::JsonValue &object, aigc::JsonAllocator &allocator)
    {
        return helper.GetMembers(aigc::JsonHelperPrivate::GetKeys(aigcJsonKeyList()), 0, object, allocator, First,
                                 Second);
    }
};

// A key list shorter than the member walk: the one way a member step can fail.
struct ShortKeys
{
    int A = 1;
    int B = 2;
    bool aigcJsonWriteMembers(aigc::JsonHelperPrivate &helper, aigc::JsonValue &object, aigc::JsonAllocator &allocator)
    {
        // One key for two members: A takes "A", nothing is left for B, and the step for B fails.
        return helper.GetMembers(aigc::JsonHelperPrivate::GetKeys("A"), 0, object, allocator, A, B);
    }
};

struct Outer
{
    // One row is needed from the start, since an empty list would never reach the failing member
    // walk.
    std::list<ShortKeys> Rows{ShortKeys()};
    AIGC_JSON_HELPER(Rows)
};

// On failure the result is a marker that is not JSON, so a comparison with expected text fails and
// shows it. The nullptr means that no error message is wanted.
template <typename T> std::string toJson(T &object)
{
    std::string json;
    if (!aigc::JsonHelper::ObjectToJson(object, json, nullptr))
        return "<failed>";
    return json;
}

} // namespace

class TestJsonHelper : public QObject
{
    Q_OBJECT

private slots:
    void keyLists_data()
    {
        QTest::addColumn<QString>("keyList");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("blanks around names")
            << "SampleNum, PetName, PetSex, PetAge,OwnerName,AnimalType,AnimalVarieties"
            << QStringList{"SampleNum", "PetName", "PetSex", "PetAge", "OwnerName", "AnimalType", "AnimalVarieties"};
        // The quotes go, and so do the blanks on either side of them.
        QTest::newRow("quoted name") << "Unit, \"ReferenceRange\" ,Result"
                                     << QStringList{"Unit", "ReferenceRange", "Result"};
        // A comma at the end does not add an empty key.
        QTest::newRow("comma at the end") << "A,B," << QStringList{"A", "B"};
        QTest::newRow("one name") << "  Only  " << QStringList{"Only"};
        // Only the blank is trimmed; a tab stays part of the name.
        QTest::newRow("tab is not trimmed") << "A,\tB" << QStringList{"A", "\tB"};
    }
    void keyLists()
    {
        QFETCH(QString, keyList);
        QFETCH(QStringList, keys);
        QStringList got;
        for (const std::string &key : aigc::JsonHelperPrivate::GetKeys(keyList.toStdString()))
            got << QString::fromStdString(key);
        QCOMPARE(got, keys);
    }

    void members_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<float>("result");
        QTest::addColumn<bool>("tagging");
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("json");
        // A float is widened to double before it is written: the float nearest to 33.33 is
        // 33.33000183105469.
        QTest::newRow("plain")
            << "PT" << 33.33f << true << 3
            << "{\"Name\":\"PT\",\"SampleInfo\":{\"SampleNum\":\"S1\",\"PetAge\":3},"
               "\"ItemInfo\":[{\"ItemAbbr\":\"PT\",\"Result\":33.33000183105469,\"Tagging\":true}],\"TestType\":1}";
        // A whole float keeps its ".0" and so differs from an int in the text.
        QTest::newRow("integral float, negative int")
            << "" << -1.0f << false << -4
            << "{\"Name\":\"\",\"SampleInfo\":{\"SampleNum\":\"S1\",\"PetAge\":-4},"
               "\"ItemInfo\":[{\"ItemAbbr\":\"PT\",\"Result\":-1.0,\"Tagging\":false}],\"TestType\":1}";
        QTest::newRow("escapes and UTF-8")
            << QString::fromUtf8("a\"b\\c\nd\t凝血↑\x01") << 50.0f << false << 0
            << QString::fromUtf8(
                   "{\"Name\":\"a\\\"b\\\\c\\nd\\t凝血↑\\u0001\",\"SampleInfo\":{\"SampleNum\":\"S1\",\"PetAge\":0},"
                   "\"ItemInfo\":[{\"ItemAbbr\":\"PT\",\"Result\":50.0,\"Tagging\":false}],\"TestType\":1}");
        // JSON has no form for NaN, so null takes its place and the rest of the document stays
        // valid.
        QTest::newRow("not a number is null")
            << "N" << std::numeric_limits<float>::quiet_NaN() << false << 0
            << "{\"Name\":\"N\",\"SampleInfo\":{\"SampleNum\":\"S1\",\"PetAge\":0},"
               "\"ItemInfo\":[{\"ItemAbbr\":\"PT\",\"Result\":null,\"Tagging\":false}],\"TestType\":1}";
    }
    void members()
    {
        QFETCH(QString, name);
        QFETCH(float, result);
        QFETCH(bool, tagging);
        QFETCH(int, age);
        QFETCH(QString, json);
        Report report;
        report.Name = name.toStdString();
        report.SampleInfo.SampleNum = "S1";
        report.SampleInfo.PetAge = age;
        report.ItemInfo.push_back(SubItem{"PT", result, tagging});
        report.TestType = 1;
        // toStdString() and fromStdString() both use UTF-8, so the Chinese text survives the way
        // there and back.
        QCOMPARE(QString::fromStdString(toJson(report)), json);
    }

    void listsAndNames()
    {
        Report empty;
        QCOMPARE(
            toJson(empty),
            std::string(
                "{\"Name\":\"\",\"SampleInfo\":{\"SampleNum\":\"\",\"PetAge\":0},\"ItemInfo\":[],\"TestType\":0}"));

        Report two;
        two.ItemInfo = {SubItem{"PT", 1.5f, false}, SubItem{"TT", 2.0f, true}};
        QCOMPARE(toJson(two),
                 std::string("{\"Name\":\"\",\"SampleInfo\":{\"SampleNum\":\"\",\"PetAge\":0},\"ItemInfo\":["
                             "{\"ItemAbbr\":\"PT\",\"Result\":1.5,\"Tagging\":false},"
                             "{\"ItemAbbr\":\"TT\",\"Result\":2.0,\"Tagging\":true}],\"TestType\":0}"));

        Twice twice;
        QCOMPARE(toJson(twice), std::string("{\"Value\":2}"));
    }

    void failureLeavesTextAlone()
    {
        Outer outer;
        std::string json = "before";
        std::string message;
        QVERIFY(!aigc::JsonHelper::ObjectToJson(outer, json, &message));
        // The output is replaced only on success, so a caller keeps its earlier text after a
        // failure.
        QCOMPARE(json, std::string("before"));
        // rfind() with position 0 can only match at the start, so this is a "starts with" test:
        // the message begins with the key under which the failure happened.
        QVERIFY2(message.rfind("[Rows] ", 0) == 0, message.c_str());
        // The message pointer may be null when the call fails, too.
        QVERIFY(!aigc::JsonHelper::ObjectToJson(outer, json, nullptr));
    }

    void callsOnManyThreads()
    {
        // Each call has its own document: results on parallel threads are all whole.
        std::vector<std::string> results(8);
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < results.size(); ++i) {
            // Each thread writes only its own element and the vector is not resized, so no lock is
            // needed. The index is captured by value because the loop goes on changing it.
            threads.emplace_back([&results, i] {
                Report report;
                report.Name = "R" + std::to_string(i);
                for (int n = 0; n < 200; ++n)
                    report.ItemInfo.push_back(SubItem{"PT", float(n), n % 2 == 0});
                for (int round = 0; round < 20; ++round)
                    results[i] = toJson(report);
            });
        }
        // Joining before the results are read makes the threads' writes visible here and keeps the
        // captured vector alive for long enough.
        for (auto &thread : threads)
            thread.join();
        for (std::size_t i = 0; i < results.size(); ++i) {
            QVERIFY(results[i].rfind("{\"Name\":\"R" + std::to_string(i) + "\"", 0) == 0);
            // The shortest item, {"ItemAbbr":"PT","Result":0.0,"Tagging":true}, has 45 characters,
            // so 200 of them always exceed 8000; a text cut short would not.
            QVERIFY(results[i].size() > 200 * 40);
        }
    }
};

MV410_TEST_GUILESS_MAIN(TestJsonHelper)
#include "tst_jsonhelper.moc"
