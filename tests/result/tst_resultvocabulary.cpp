// The result service's vocabularies, FIB unit conversions, reference ranges, flags and bar positions.

#include "../QRCode/LogLines.h"
#include "Config/Config.h"
#include "Database/DbRecords.h"
#include "Database/SqlInit.h"
#include "Global/TestVarSingleton.h"
#include "TestSandbox.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/result/ResultInterface.h"

#include "Platform/Platform.h"

#include <QSettings>
#include <QtTest>

namespace {

// Checks the texts and numbers that ResultInterface hands out: item lists, animal and sex words,
// FIB values in the chosen unit, reference ranges, high and low flags, and positions on the result
// bar. Most checks come as a pair, in which the function ending in _data fills a table and its
// partner runs once for each row of it. The answers also depend on state outside the arguments:
// the installed language, the FIB unit and factor in the settings file, the range rows in the
// database and the shared sample variables. The range rows are inserted once before the first
// check, while language and unit are put back after each run, so a row that changes them does not
// disturb the next.
ResultInterface *ri()
{
    return ResultInterface::getInstance();
}

// The two lists are matched by position, so unit and factor must stay in the order of their keys.
// The conversions find the new values through the settings file, with no call here to tell the
// service of the change.
void setFibUnit(const QString &unit, int coef)
{
    Config::writeIniPara("Personalise", {"FibUnit", "FibUnitCoef"}, {unit, coef}, INIT_INI_PATH);
}

// The code becomes a resource name, so CHN loads :/Resource/Translations/CHN.qm, and the language
// stays installed until the next call. A failing QVERIFY returns from this helper alone: the
// failure is recorded, but the calling test goes on with its next statement.
void useLanguage(const QString &code)
{
    QVERIFY(MultiLanguage::getInstance()->installLanguage(":/Resource/Translations/" + code + ".qm"));
}

// A range row of its own sub-item code, so the seeded rows stay untouched.
void addRange(const QString &code, const QString &animal, float lowLimit, float lowRef, float highRef, float highLimit,
              int decimals, const QString &unit)
{
    // One code serves as main and sub-item name, so an item string such as XR1/XR0 can be looked
    // up part by part. The animal must be given in its stored form, as in Other, because that is
    // the form the rows returned by getReference carry.
    auto row = QSharedPointer<ReferenceRangeTable>::create();
    row->mainItemName = code;
    row->subItemName = code;
    row->animalType = animal;
    row->lowwerLimit = lowLimit;
    row->lowwerReference = lowRef;
    row->upperReference = highRef;
    row->upperLimit = highLimit;
    row->decPrecision = decimals;
    row->uint = unit;
    QCOMPARE(qx::dao::insert(row).type(), QSqlError::NoError);
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, with initTestCase first and
// cleanupTestCase last. Tests share one database, so a new range row needs a code that no other
// test looks up.
class TestResultVocabulary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Logging starts before the database is opened, and the database must be open before
        // addRange can insert. The rows added here stay for the whole run, and the slider and
        // range list tests rely on them.
        spdlog_init();
        sqlInit("MV410.db");
        // Round limits give three bands of the same width, 0 to 10, 10 to 20 and 20 to 30, which
        // makes the expected bar positions easy to work out by hand.
        addRange("XB", "Other", 0.0f, 10.0f, 20.0f, 30.0f, 2, "s");
        // Lower and upper reference are both 10, which leaves the middle band with no width.
        addRange("XE", "Other", 0.0f, 10.0f, 10.0f, 30.0f, 2, "s");
        // XR1 and XR0 differ only in their decimals, so the same bound 10.26 must come out as 10.3
        // for the first and as 10 for the second.
        addRange("XR1", "Other", 0.0f, 10.26f, 14.0f, 30.0f, 1, "s");
        addRange("XR0", "Other", 0.0f, 10.26f, 14.0f, 30.0f, 0, "s");
    }
    void cleanupTestCase() { spdlog_deinit(); }
    // Runs after each test function and, for those with a table, after each row. Tests that expect
    // Chinese texts without installing a language depend on this reset, as do those that follow a
    // switch to mg/dL.
    void cleanup()
    {
        useLanguage("CHN");
        setFibUnit("g/L", 1);
    }

    // ---- item names ----

    void subItemList_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("four") << "aPTT/PT/FIB/TT" << true << QStringList{"aPTT", "PT", "FIB", "TT"};
        QTest::newRow("two") << "aPTT/PT" << true << QStringList{"aPTT", "PT"};
        // Empty parts are dropped and do not count towards the limit of four items.
        QTest::newRow("empty part") << "aPTT//PT" << true << QStringList{"aPTT", "PT"};
        QTest::newRow("empty") << "" << true << QStringList{};
        // Too many items make the call return false, yet the list still receives all five parts,
        // so a caller has to look at the return value and not at whether the list is empty.
        QTest::newRow("five") << "a/b/c/d/e" << false << QStringList{"a", "b", "c", "d", "e"};
    }
    void subItemList()
    {
        QFETCH(QString, item);
        QFETCH(bool, ok);
        QFETCH(QStringList, list);
        LogLines log;
        // The entry already in the list must be gone afterwards, even for an empty item string:
        // the call replaces the list and does not append to it.
        QStringList out{"stale"};
        QCOMPARE(ri()->getSubItemList(item, out), ok);
        QCOMPARE(out, list);
        // Ties the log line to the refusal: it must appear for the row with five items and must be
        // absent for the rows that succeed.
        QCOMPARE(log.contains("itemCount:5 > 4"), !ok);
    }

    void multiUnitItem()
    {
        // Two exact spellings are accepted, FIB and Fib. There is no general case folding and no
        // trimming, so fib or a trailing blank makes the item count as one without a second unit,
        // and its values then pass through the conversions unchanged.
        QVERIFY(ri()->isMuitlUnitItem("FIB"));
        QVERIFY(ri()->isMuitlUnitItem("Fib"));
        QVERIFY(!ri()->isMuitlUnitItem("fib"));
        QVERIFY(!ri()->isMuitlUnitItem("FIB "));
        QVERIFY(!ri()->isMuitlUnitItem("aPTT"));
    }

    void numberAndUnit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("unit");
        // The marks < and > belong to the number, not to the unit, so they survive a later change
        // of unit.
        QTest::newRow("low") << "<0.50g/L"
                             << "<0.50"
                             << "g/L";
        QTest::newRow("high") << ">6.00g/L"
                              << ">6.00"
                              << "g/L";
        // The blank goes with the number and is not trimmed, which is why the expected number is
        // 12.5 followed by a blank.
        QTest::newRow("blank") << "12.5 s"
                               << "12.5 "
                               << "s";
        // Digits are gathered from the whole text, so those on both sides of the letter join to
        // 12, while the unit stays the full 1a2. Number and unit put together need not give the
        // input back.
        QTest::newRow("split") << "1a2"
                               << "12"
                               << "1a2";
        QTest::newRow("no number") << "NoCoag"
                                   << ""
                                   << "NoCoag";
    }
    void numberAndUnit()
    {
        QFETCH(QString, text);
        QString number;
        QString unit;
        ri()->grapNumAndUint(text, number, unit);
        QTEST(number, "number");
        QTEST(unit, "unit");
    }

    void itemAndFullNames()
    {
        // A text made of blanks comes back as it is, whereas in aPTT/PT QC the name ends before
        // the blank and the QC is cut off.
        QCOMPARE(ri()->getItemName("   "), QString("   "));
        QCOMPARE(ri()->getItemName("aPTT/PT QC"), QString("aPTT/PT"));
        QCOMPARE(ri()->getItemName(""), QString(""));
        QCOMPARE(ri()->subNameToFullName("PT"), QString("凝血酶原时间"));
        QCOMPARE(ri()->subNameToFullName("APTT"), QString("活化部分凝血活酶时间"));
        // A name that is not known gives an empty text, not the name itself. APTT in capitals is
        // known, but tt in small letters is not.
        QCOMPARE(ri()->subNameToFullName("TT1"), QString());
        QCOMPARE(ri()->subNameToFullName("tt"), QString());
        useLanguage("EN");
        // Under English the full name is the short code in one fixed spelling, so Fib turns into
        // FIB.
        QCOMPARE(ri()->subNameToFullName("aPTT"), QString("aPTT"));
        QCOMPARE(ri()->subNameToFullName("Fib"), QString("FIB"));
        QCOMPARE(ri()->subNameToFullName("TT"), QString("TT"));
    }

    // ---- animal kinds ----

    void animalTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("lis");
        QTest::addColumn<QString>("shownChn");
        QTest::addColumn<QString>("reportChn");
        QTest::addColumn<QString>("shownEn");
        QTest::addColumn<QString>("reportEn");
        // Each kind lists three spellings that must give identical answers, which makes twelve
        // rows out of four entries. The number for the LIS does not follow the number of the kind:
        // the cat is kind 0 but LIS 2, the horse kind 2 but LIS 4. Under Chinese the dog also has
        // one word for display and another for the report.
        const struct
        {
            const char *texts[3];
            int kind;
            const char *stored;
            int lis;
            const char *shownChn, *reportChn, *shownEn, *reportEn;
        } rows[] = {
            {{"狗", "Canine", "Dog"}, 1, "Dog", 1, "狗", "犬", "Canine", "Canine"},
            {{"猫", "Feline", "Cat"}, 0, "Cat", 2, "猫", "猫", "Feline", "Feline"},
            {{"马", "Equine", "Horse"}, 2, "Horse", 4, "马", "马", "Equine", "Equine"},
            {{"其它", "其它动物", "Other"}, 3, "Other", 3, "其它", "其它", "Other", "Other"},
        };
        for (const auto &r : rows)
            for (const char *t : r.texts)
                QTest::newRow(t) << QString::fromUtf8(t) << r.kind << r.stored << r.lis << QString::fromUtf8(r.shownChn)
                                 << QString::fromUtf8(r.reportChn) << r.shownEn << r.reportEn;
        // Texts that match no spelling give kind -1, LIS number 0 and empty texts, and matching
        // respects case, so dog fails where Dog succeeds. The word Unknown is no exception: as a
        // text it gives an empty stored form, although the kind -1 itself is stored as Unknown.
        for (const char *t : {"Unknown", "Hund", "dog", "未知", ""})
            QTest::newRow(t) << QString::fromUtf8(t) << -1 << "" << 0 << ""
                             << ""
                             << ""
                             << "";
    }
    void animalTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, stored);
        QFETCH(int, lis);
        QCOMPARE(int(ri()->getAnimalTypeEnum(text)), kind);
        QCOMPARE(ri()->getAnimalTypeDb(text), stored);
        QCOMPARE(ri()->localAnimalToLis(text), lis);
        // The Chinese answers are compared before English is installed, because the service
        // answers in the language current at the time of the call. Swapping these steps would
        // compare Chinese expectations with English texts.
        QTEST(ri()->getAnimalTypeShow(text), "shownChn");
        QTEST(ri()->getAnimalKindString(text), "reportChn");
        useLanguage("EN");
        QTEST(ri()->getAnimalTypeShow(text), "shownEn");
        QTEST(ri()->getAnimalKindString(text), "reportEn");
        // Recognised in their fixed forms whatever the interface language.
        useLanguage("DE");
        QCOMPARE(int(ri()->getAnimalTypeEnum(text)), kind);
    }

    void animalKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shownChn");
        QTest::addColumn<QString>("shownEn");
        QTest::addColumn<int>("lis");
        QTest::newRow("cat") << 0 << "Cat"
                             << "猫"
                             << "Feline" << 2;
        QTest::newRow("dog") << 1 << "Dog"
                             << "狗"
                             << "Canine" << 1;
        QTest::newRow("horse") << 2 << "Horse"
                               << "马"
                               << "Equine" << 4;
        QTest::newRow("other") << 3 << "Other"
                               << "其它"
                               << "Other" << 3;
        // Kind -1 has words of its own, Unknown and its Chinese counterpart, while the numbers 4
        // and -2 in the next rows give empty texts. For the LIS all three are 0.
        QTest::newRow("none") << -1 << "Unknown"
                              << "未知"
                              << "Unknown" << 0;
        QTest::newRow("4") << 4 << ""
                           << ""
                           << "" << 0;
        QTest::newRow("-2") << -2 << ""
                            << ""
                            << "" << 0;
    }
    void animalKinds()
    {
        QFETCH(int, kind);
        // The cast lets the table pass numbers outside the kinds 0 to 3 and -1, to pin down what
        // the overloads taking a kind do with them.
        const EAnimalType type = EAnimalType(kind);
        QTEST(ri()->getAnimalTypeDb(type), "stored");
        QTEST(ri()->getAnimalTypeShow(type), "shownChn");
        QTEST(ri()->localAnimalToLis(type), "lis");
        useLanguage("EN");
        QTEST(ri()->getAnimalTypeShow(type), "shownEn");
    }

    // ---- sex ----

    void gender_data()
    {
        // The codes are 1 for male, 2 for neutered male, 3 for female, 4 for neutered female and 0
        // for a text that is not recognised. Several wordings share a code, for instance Female
        // (Spayed) and Female, Neutered both give 4, and the brackets of the Chinese texts may be
        // ASCII or full-width.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("en male") << "EN"
                                 << "Male" << 1;
        QTest::newRow("en castrated") << "EN"
                                      << "Male (Castrated)" << 2;
        QTest::newRow("en neutered male") << "EN"
                                          << "Neutered Male" << 2;
        QTest::newRow("en female") << "EN"
                                   << "Female" << 3;
        QTest::newRow("en spayed") << "EN"
                                   << "Female (Spayed)" << 4;
        QTest::newRow("en neutered female") << "EN"
                                            << "Female, Neutered" << 4;
        // Matching respects case: female gives 0 and not 3, as maschio does further down.
        QTest::newRow("en lower case") << "EN"
                                       << "female" << 0;
        QTest::newRow("en empty") << "EN"
                                  << "" << 0;
        // The Chinese texts are known whatever the language.
        QTest::newRow("en chinese") << "EN"
                                    << "雄性" << 1;
        QTest::newRow("en chinese spayed") << "EN"
                                           << "雌性（已绝育）" << 4;
        QTest::newRow("chn male") << "CHN"
                                  << "雄性" << 1;
        QTest::newRow("chn castrated ascii") << "CHN"
                                             << "雄性(已绝育)" << 2;
        QTest::newRow("chn female") << "CHN"
                                    << "雌性" << 3;
        QTest::newRow("chn spayed full-width") << "CHN"
                                               << "雌性（已绝育）" << 4;
        QTest::newRow("chn spayed ascii") << "CHN"
                                          << "雌性(已绝育)" << 4;
        QTest::newRow("de castrated") << "DE"
                                      << "Männlich (kastriert)" << 2;
        QTest::newRow("de spayed") << "DE"
                                   << "Weiblich (kastriert)" << 4;
        // Texts stored under another language.
        QTest::newRow("es male on it") << "IT"
                                       << "Macho" << 1;
        QTest::newRow("es castrated on it") << "IT"
                                            << "Macho (castrado)" << 2;
        QTest::newRow("it female on es") << "ES"
                                         << "Femmina" << 3;
        QTest::newRow("fr spayed on de") << "DE"
                                         << "Femelle (stérilisée)" << 4;
        QTest::newRow("en neutered male on frfr") << "FRFR"
                                                  << "Neutered Male" << 2;
        QTest::newRow("de female neutered on en") << "EN"
                                                  << "Weiblich, kastriert" << 4;
        QTest::newRow("it lower case on it") << "IT"
                                             << "maschio" << 0;
        QTest::newRow("es empty on it") << "IT"
                                        << "" << 0;
        QTest::newRow("other on chn") << "CHN"
                                      << "Unknown" << 0;
    }
    void gender()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        useLanguage(language);
        QTEST(ri()->genderToInt(text), "code");
    }

    // A report stored under each language (the sex as the sample input page offers it there),
    // read under each language: the same code every time.
    void genderOfStoredReports_data()
    {
        // Pairs each language with each, itself included, so a new entry in getAllLanguages is
        // covered here without a change to the table.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("current");
        for (const QString &stored : getAllLanguages())
            for (const QString &current : getAllLanguages())
                QTest::newRow(qPrintable(stored + " on " + current)) << stored << current;
    }
    void genderOfStoredReports()
    {
        QFETCH(QString, stored);
        QFETCH(QString, current);
        // The order of these source texts fixes the codes 1, 2, 3, 4 expected at the end. They are
        // also the keys of the translation lookup, so they must match the source texts in the
        // translation files character for character, full-width brackets included.
        const char *const offered[] = {"雄性", "雄性（已绝育）", "雌性", "雌性（已绝育）"};
        useLanguage(stored);
        QList<int> ids;
        for (const char *source : offered) {
            auto report = QSharedPointer<TestReport>::create();
            report->pid = stored;
            report->animalSexual = QCoreApplication::translate("InputPidWidget", source);
            QVERIFY(!report->animalSexual.isEmpty());
            // QCoreApplication::translate returns the source text when it finds no translation, so
            // a result equal to the source reveals a gap in the language file. Chinese is left out
            // because the source texts are Chinese already.
            if (stored != "CHN")
                QVERIFY2(report->animalSexual != QString::fromUtf8(source), qPrintable(stored + " has no translation"));
            QCOMPARE(qx::dao::insert(report).type(), QSqlError::NoError);
            ids << report->id;
        }
        // The switch has to come after all four inserts and before the reading, so that the words
        // are written in one language and read in the other. Each report is fetched into a new
        // object that holds nothing but its id, so the text compared comes from the database.
        useLanguage(current);
        QList<int> codes;
        for (int id : ids) {
            auto report = QSharedPointer<TestReport>::create();
            report->id = id;
            QCOMPARE(qx::dao::fetch_by_id(report).type(), QSqlError::NoError);
            codes << ri()->genderToInt(report->animalSexual);
        }
        QCOMPARE(codes, (QList<int>{1, 2, 3, 4}));
    }

    // ---- FIB units ----

    void units_data()
    {
        // The three operations are result, for a result text to be shown, refOf, for a range to be
        // shown, and refTo, for a shown range on its way back to the stored unit. The last column
        // says whether the conversion is expected to get as far as reading the unit settings.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("coef");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::addColumn<bool>("readsSettings");
        const QString mg = "mg/dL";
        // 2.50 times the factor 100 gives 250, written with two decimals and followed by the new
        // unit.
        QTest::newRow("result") << mg << 100 << "result"
                                << "FIB"
                                << "2.50g/L"
                                << "250.00mg/dL" << true;
        QTest::newRow("result high") << mg << 100 << "result"
                                     << "FIB"
                                     << ">6.00g/L"
                                     << ">600.00mg/dL" << true;
        QTest::newRow("result low") << mg << 100 << "result"
                                    << "Fib"
                                    << "<0.50g/L"
                                    << "<50.00mg/dL" << true;
        // The blank between number and unit is lost in the conversion: 2.5 g/L becomes
        // 250.00mg/dL.
        QTest::newRow("result blank") << mg << 100 << "result"
                                      << "FIB"
                                      << "2.5 g/L"
                                      << "250.00mg/dL" << true;
        // A NoCoag result, in either spelling, is returned before the settings are read, so no
        // unit is ever attached to it.
        QTest::newRow("result NoCoag") << mg << 100 << "result"
                                       << "FIB"
                                       << "NoCoag"
                                       << "NoCoag" << false;
        QTest::newRow("result nocoag") << mg << 100 << "result"
                                       << "Fib"
                                       << "nocoag"
                                       << "nocoag" << false;
        QTest::newRow("result PT") << mg << 100 << "result"
                                   << "PT"
                                   << "12.3s"
                                   << "12.3s" << false;
        QTest::newRow("result fib") << mg << 100 << "result"
                                    << "fib"
                                    << "2.50g/L"
                                    << "2.50g/L" << false;
        QTest::newRow("range") << mg << 100 << "refOf"
                               << "FIB"
                               << "2.00~4.00"
                               << "200.00~400.00" << true;
        QTest::newRow("range short") << mg << 100 << "refOf"
                                     << "FIB"
                                     << "1.5~3"
                                     << "150.00~300.00" << true;
        // A range needs a number on both sides of the ~ to be converted. With one part, or with an
        // empty first part, it is returned as given, though here the settings have been read
        // already.
        QTest::newRow("range one part") << mg << 100 << "refOf"
                                        << "FIB"
                                        << "2.00"
                                        << "2.00" << true;
        QTest::newRow("range no first") << mg << 100 << "refOf"
                                        << "FIB"
                                        << "~4.00"
                                        << "~4.00" << true;
        QTest::newRow("range TT") << mg << 100 << "refOf"
                                  << "TT"
                                  << "12~33"
                                  << "12~33" << false;
        // The way back divides: 200 / 100 and 400 / 100 give 2.00~4.00.
        QTest::newRow("back") << mg << 100 << "refTo"
                              << "FIB"
                              << "200~400"
                              << "2.00~4.00" << true;
        QTest::newRow("back aPTT") << mg << 100 << "refTo"
                                   << "aPTT"
                                   << "200~400"
                                   << "200~400" << false;
        // With g/L chosen the factor is ignored, even though it is 100: 2.50g/L stays 2.50g/L and
        // does not become 250.00g/L.
        for (const char *op : {"result", "refOf", "refTo"})
            QTest::newRow(qPrintable(QString("g/L %1").arg(op)))
                << "g/L" << 100 << op << "FIB" << (QString(op) == "result" ? "2.50g/L" : "2.00~4.00")
                << (QString(op) == "result" ? "2.50g/L" : "2.00~4.00") << true;
        // No factor: the number keeps its value, the unit text changes.
        QTest::newRow("factor missing") << mg << -100 << "result"
                                        << "FIB"
                                        << "2.50g/L"
                                        << "2.50mg/dL" << true;
        // A factor of 0 or less counts as 1: no 0, inf or nan reaches a text.
        QTest::newRow("factor 0 result") << mg << 0 << "result"
                                         << "FIB"
                                         << "2.50g/L"
                                         << "2.50mg/dL" << true;
        // Dividing by 1 keeps the values but still writes them anew, so 200~400 comes back with
        // two decimals.
        QTest::newRow("factor 0 back") << mg << 0 << "refTo"
                                       << "FIB"
                                       << "200~400"
                                       << "200.00~400.00" << true;
        QTest::newRow("factor -5 range") << mg << -5 << "refOf"
                                         << "FIB"
                                         << "2~4"
                                         << "2.00~4.00" << true;
    }
    void units()
    {
        QFETCH(QString, unit);
        QFETCH(int, coef);
        QFETCH(QString, op);
        QFETCH(QString, code);
        QFETCH(QString, in);
        QFETCH(bool, readsSettings);
        // In the table -100 is a marker for a factor key that does not exist, and it is never
        // written to the file. It must stay distinct from the factors under test, such as 0 and
        // -5.
        if (coef == -100)
            Config::writeIniPara("Personalise", {"FibUnit"}, {unit}, INIT_INI_PATH);
        else
            setFibUnit(unit, coef);
        // Writing the unit alone is not enough, because the reset after an earlier row has left a
        // factor of 1 in the file. The QSettings object lives in this block so that its destructor
        // writes the removal to the file before the conversion below reads it.
        if (coef == -100) {
            // Drop the factor key so that its default applies.
            QSettings ini(Platform::path(INIT_INI_PATH), QSettings::IniFormat);
            ini.remove("Personalise/FibUnitCoef");
        }
        // Capturing starts once the settings are in place, directly before the conversion whose
        // messages are examined.
        LogLines log;
        QString out;
        if (op == "result")
            out = ri()->resultConverOfUnit(code, in);
        else if (op == "refOf")
            out = ri()->refConverOfUnit(code, in);
        else
            out = ri()->refConverToUnit(code, in);
        QTEST(out, "out");
        const QString logText = log.messages().join('\n');
        // The log line of a conversion serves as the sign that it has read the settings. The first
        // search text leaves out its leading letter, so it fits the names of both the result and
        // the range conversion, whether written with a small or a capital c.
        QCOMPARE(logText.contains(QStringLiteral("onverOfUnit:")) || logText.contains("refConverToUnit:"),
                 readsSettings);
        // A factor of 0 or less that stands in the file must be reported in the log, while a
        // missing one takes its default silently.
        QCOMPARE(logText.contains("FibUnitCoef:"), coef <= 0 && coef != -100);
    }

    void values()
    {
        // The two directions must undo each other: 2.5 times 100 is shown as 250, and 250 / 100 is
        // stored as 2.5. TT has a single unit and keeps its 20.
        setFibUnit("mg/dL", 100);
        QCOMPARE(ri()->valueConverToShow("FIB", 2.5f), 250.0f);
        QCOMPARE(ri()->valueConverToDb("FIB", 250.0f), 2.5f);
        QCOMPARE(ri()->valueConverToShow("TT", 20.0f), 20.0f);
        QCOMPARE(ri()->valueConverToDb("Fib", 250.0f), 2.5f);
        setFibUnit("g/L", 100);
        QCOMPARE(ri()->valueConverToShow("FIB", 2.5f), 2.5f);
        QCOMPARE(ri()->valueConverToDb("FIB", 2.5f), 2.5f);
        // With the factor 0 taken as 1, the value 250 is stored unchanged. A plain division by 0
        // would give infinity, which the qIsFinite check would catch.
        setFibUnit("mg/dL", 0);
        QCOMPARE(ri()->valueConverToDb("FIB", 250.0f), 250.0f);
        QVERIFY(qIsFinite(ri()->valueConverToDb("FIB", 250.0f)));
    }

    // ---- reference ranges ----

    void reference()
    {
        ReferenceRangePtr row;
        // The animal can be passed as a kind or as a text. A text is first brought to its stored
        // form, so Feline finds the row of the Cat.
        QVERIFY(ri()->getReference(row, "aPTT", eDog));
        QCOMPARE(row->animalType, QString("Dog"));
        QCOMPARE(row->lowwerLimit, 7.0f);
        QVERIFY(ri()->getReference(row, "FIB", QString("Feline")));
        QCOMPARE(row->animalType, QString("Cat"));
        QCOMPARE(row->uint, QString("g/L"));

        LogLines log;
        // A failed lookup replaces the row found before with a blank one: the pointer is not null,
        // but the id is 0 and the name is empty. Callers must therefore go by the return value,
        // since a null check would let the blank row through.
        QVERIFY(!ri()->getReference(row, "aPTT", eNoneAnimal));
        QVERIFY(!row.isNull());
        QCOMPARE(row->id, 0);
        QVERIFY(row->subItemName.isEmpty());
        QVERIFY(log.contains("getReference:type:Unknown;name:aPTT"));
        QVERIFY(log.contains("refRangeList is Emtpy"));
        QVERIFY(!ri()->getReference(row, "aPTT", QString("Hund")));
    }

    void rangeLists()
    {
        ReferenceRangeList rows;
        QVERIFY(ri()->getRangeInfoList("aPTT/PT/FIB/TT", eHorse, rows));
        QCOMPARE(rows.size(), 4);
        // The rows come in the order of the item string, so index 2 is FIB, the third item. Code
        // that pairs ranges with results by index relies on this.
        QCOMPARE(rows.at(2)->subItemName, QString("FIB"));
        QCOMPARE(rows.at(2)->animalType, QString("Horse"));

        QStringList texts;
        QVERIFY(ri()->getRangeStrList("aPTT/PT/FIB/TT", eDog, texts));
        // The decimals come from each row, hence two for FIB and one for the other three.
        QCOMPARE(texts, (QStringList{"21.0~59.0", "15.0~34.0", "1.00~3.20", "12.0~33.0"}));
        texts.clear();
        QVERIFY(ri()->getRangeStrList("XR1/XR0", eOther, texts));
        QCOMPARE(texts, (QStringList{"10.3~14.0", "10~14"}));

        // A missing row stops the list; rows found before it stay.
        rows.clear();
        QVERIFY(!ri()->getRangeInfoList("aPTT/XX/PT", eDog, rows));
        QCOMPARE(rows.size(), 1);
        texts.clear();
        // Unlike the list of rows, the list of texts gets nothing when an item is missing, not
        // even the text for aPTT, which does have a row.
        QVERIFY(!ri()->getRangeStrList("aPTT/XX", eDog, texts));
        QVERIFY(texts.isEmpty());
        QVERIFY(!ri()->getRangeStrList("aPTT", eNoneAnimal, texts));
        QVERIFY(!ri()->getRangeStrList("a/b/c/d/e", eDog, texts));

        rows.clear();
        // An empty item string counts as success with nothing to list, so an empty list alone does
        // not mean a failure.
        QVERIFY(ri()->getRangeInfoList("", eDog, rows));
        QVERIFY(rows.isEmpty());
        QVERIFY(ri()->getRangeStrList("", eDog, texts));
        QVERIFY(texts.isEmpty());
    }

    void slider_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("position");
        // Limits 0 and 30, reference 10~20.
        QTest::newRow("0") << "XB" << 0.0f << "0.00";
        // The bar has three bands, below, within and above the reference, which meet at 33.33 and
        // 66.66. The value 5 lies halfway between 0 and 10, so it stands at half of 33.33, and 25
        // lies halfway through the upper band, at 83.33.
        QTest::newRow("5") << "XB" << 5.0f << "16.67";
        QTest::newRow("10") << "XB" << 10.0f << "33.33";
        QTest::newRow("15") << "XB" << 15.0f << "49.99";
        QTest::newRow("20") << "XB" << 20.0f << "66.66";
        QTest::newRow("25") << "XB" << 25.0f << "83.33";
        QTest::newRow("30") << "XB" << 30.0f << "100.00";
        // A value outside the limits, or one that is not a number, gets the position -1.00, which
        // lies off the bar. The call still returns true, so whoever draws the bar has to check for
        // it.
        QTest::newRow("31") << "XB" << 31.0f << "-1.00";
        QTest::newRow("-1") << "XB" << -1.0f << "-1.00";
        QTest::newRow("nan") << "XB" << float(qQNaN()) << "-1.00";
        // Equal reference bounds: the middle band divides 0 by 0.
        QTest::newRow("equal bounds") << "XE" << 10.0f << "nan";
    }
    void slider()
    {
        QFETCH(QString, item);
        QFETCH(float, value);
        // getSliderValues takes the item and the animal from the shared sample variables and not
        // from its arguments, so both must be set before the call.
        SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
        test.itemName = item;
        test.animalType = eOther;
        // Positions are added behind what the list already holds, so a caller that uses a list
        // again has to clear it first.
        QStringList texts{"kept"};
        QVERIFY(ri()->getSliderValues({value}, texts));
        QCOMPARE(texts.size(), 2);
        QTEST(texts.at(1), "position");
    }

    void sliderFailures()
    {
        SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
        // A repeated item is not merged: XB three times gives three ranges. Against two results
        // the counts differ, and the call fails without adding a position.
        test.itemName = "XB/XB/XB";
        test.animalType = eOther;
        LogLines log;
        QStringList texts;
        QVERIFY(!ri()->getSliderValues({1.0f, 2.0f}, texts));
        QVERIFY(texts.isEmpty());
        QVERIFY(log.contains("rangeList size:3"));
        QVERIFY(log.contains("subResultList size:2"));

        // Now the counts would match, three and three, but there are no range rows for this
        // animal, so the call fails at the lookup.
        test.animalType = eNoneAnimal;
        QVERIFY(!ri()->getSliderValues({1.0f, 2.0f, 3.0f}, texts));

        // No items and no results match each other, which is a success that adds nothing.
        test.itemName.clear();
        QVERIFY(ri()->getSliderValues({}, texts));
        QVERIFY(texts.isEmpty());
    }

    void resultTip_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("tip");
        // The tip is 0 for within, 1 for high and 2 for low. A leading < or > settles it without
        // comparing the number: <5.00 is low although 5 lies above the range 1.00~2.00.
        QTest::newRow("below mark") << "<0.50"
                                    << "1.00~2.00" << 2;
        QTest::newRow("above mark") << ">6.00"
                                    << "1.00~2.00" << 1;
        QTest::newRow("mark decides") << "<5.00"
                                      << "1.00~2.00" << 2;
        QTest::newRow("within") << "1.50"
                                << "1.00~2.00" << 0;
        QTest::newRow("low bound") << "1.00"
                                   << "1.00~2.00" << 0;
        QTest::newRow("high bound") << "2.00"
                                    << "1.00~2.00" << 0;
        QTest::newRow("low") << "0.99"
                             << "1.00~2.00" << 2;
        QTest::newRow("high") << "2.01"
                              << "1.00~2.00" << 1;
        // An empty range acts as if both bounds were 0, so a result of 0 is within and 3 is high.
        QTest::newRow("empty range 0") << "0"
                                       << "" << 0;
        QTest::newRow("empty range 3") << "3"
                                       << "" << 1;
        QTest::newRow("one part -3") << "-3"
                                     << "1.00" << 2;
        QTest::newRow("three parts 3") << "3"
                                       << "1~2~3" << 1;
    }
    void resultTip()
    {
        QFETCH(QString, result);
        QFETCH(QString, range);
        QFETCH(int, tip);
        QCOMPARE(ri()->getResultTip(result, range), tip);
        // The array is indexed by the tip, so its order has to stay none, up, down. The arrows
        // carry a leading blank, ready to be put behind a result.
        const QString arrows[] = {QString(), QString::fromUtf8(" ↑"), QString::fromUtf8(" ↓")};
        QCOMPARE(ri()->addArrowFlag(result, range), arrows[tip]);
    }

    void inRange_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("range");
        QTest::addColumn<bool>("in");
        // Both bounds belong to the range: 1.5 and 3.0 are inside 1.50~3.00, while 1.49 and 3.01
        // are outside.
        QTest::newRow("within") << 2.1f << "1.50~3.00" << true;
        QTest::newRow("low bound") << 1.5f << "1.50~3.00" << true;
        QTest::newRow("high bound") << 3.0f << "1.50~3.00" << true;
        QTest::newRow("below") << 1.49f << "1.50~3.00" << false;
        QTest::newRow("above") << 3.01f << "1.50~3.00" << false;
        // A range that does not have exactly two parts contains nothing, not even 0. This differs
        // from getResultTip, which calls 0 normal for an empty range, so the two cannot stand in
        // for each other.
        QTest::newRow("empty") << 0.0f << "" << false;
        QTest::newRow("one part") << 1.0f << "1.00" << false;
        QTest::newRow("three parts") << 2.0f << "1~2~3" << false;
        // Parts that are not numbers are read as 0, so a~b behaves like 0~0 and contains the value
        // 0.
        QTest::newRow("not a number") << 0.0f << "a~b" << true;
    }
    void inRange()
    {
        QFETCH(float, value);
        QFETCH(QString, range);
        QTEST(ri()->isInRange(value, range), "in");
    }
};

MV410_TEST_GUILESS_MAIN(TestResultVocabulary)
#include "tst_resultvocabulary.moc"
