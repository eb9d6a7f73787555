// The HL7 result message built from a stored report: the observation lines with values,
// units, ranges, flags and limits, the segment layout, and texts from outside that must not
// change the message's structure.

#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Lis/HL7Message.h"
#include "ReferenceLimits.h"
#include "TestSandbox.h"
#include "Util/Language/MultiLanguage.h"
#include "log/log.h"

#include <QSqlQuery>
#include <QtTest>

namespace {

void setFibUnit(const QString &unit, int coef)
{
    // The coefficient converts from g/L to the display unit: 1 for g/L, 100 for mg/dL. The setting
    // stays in the ini file until it is written again, which is why init() restores it.
    Config::writeIniPara("Personalise", {"FibUnit", "FibUnitCoef"}, {unit, coef}, INIT_INI_PATH);
}

// A valid one-item dog report.
TestReport report(const QString &item, const QString &result, const QString &range)
{
    // Tests change single fields of this baseline. sliderValue holds one marker, enough for one
    // item; a report with more items needs a marker for each, or build() returns ListsShort.
    TestReport r;
    r.id = 17;
    r.pid = "S-0042";
    r.animalType = "Dog";
    r.animalName = "Rex";
    // Male, which comes out as "1" in PID-8; the female text used in the three-item test comes out
    // as "3".
    r.animalSexual = "雄性";
    r.animalAge = "3岁";
    r.sampleType = "抗凝全血";
    r.Lot = "1071ZZ0101";
    r.testEndDT = QDateTime(QDate(2026, 3, 1), QTime(14, 5, 9));
    r.subItemName = item;
    r.testResult = result;
    r.referenceRange = range;
    r.sliderValue = "50.00";
    r.isValid = true;
    return r;
}

QStringList lines(const HL7Message &m)
{
    // Every segment, the last included, must end in CR. The final one is cut off before splitting,
    // as it would otherwise add an empty line to the count. Without it the result is a single
    // marker line, so the callers' size checks fail.
    QString text = m.toString();
    if (!text.endsWith('\r'))
        return {"<no final CR>"};
    text.chop(1);
    return text.split('\r');
}

QStringList fields(const QString &line)
{
    // Empty fields are kept, so an index is the HL7 field number, with the segment name at 0. MSH
    // is one off because its first field is the separator itself. An escaped separator has no '|'
    // and does not split.
    return line.split('|');
}

// A fixed message time makes MSH-7 predictable. It differs from the report's 14:05:09, so a mix-up
// of the two times would show.
const QDateTime kNow(QDate(2026, 3, 1), QTime(14, 6, 0));

} // namespace

class TestHL7Message : public QObject
{
    Q_OBJECT

private:
    // Loaded once and installed just for the English rows. Qt keeps a pointer to it while
    // installed, so it has to outlive that use.
    QTranslator m_english;

private slots:
    void initTestCase()
    {
        spdlog_init();
        sqlInit("MV410.db");
        QVERIFY(m_english.load(":/Resource/Translations/EN.qm"));
    }
    void cleanupTestCase() { spdlog_deinit(); }
    void init()
    {
        // valuesFlagsAndLimits changes both the unit and the limits, so every test and data row
        // starts from these values again.
        setFibUnit("g/L", 1);
        ReferenceLimits::set("PT", "Dog", 5, 100);
    }
    // Also runs after a failed check; otherwise the English names would leak into the Chinese row.
    void cleanup() { QCoreApplication::removeTranslator(&m_english); }

    // OBX-4 is the full name in the interface language; the rest of the line is fixed.
    void goldenObservation_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("line");
        // "12.5s" is split into the number in OBX-18 and the unit in OBX-6. The flag in OBX-8 is 2
        // because 12.5 lies above 12.0, and 5 and 100 are the limits set in init().
        QTest::newRow("English") << true << "OBX|1|ED|PT|PT||s|8.0~12.0|2|||1||2|||||12.5||||5|100|";
        QTest::newRow("Chinese") << false << "OBX|1|ED|PT|凝血酶原时间||s|8.0~12.0|2|||1||2|||||12.5||||5|100|";
    }
    void goldenObservation()
    {
        QFETCH(bool, english);
        QFETCH(QString, line);
        if (english)
            QCoreApplication::installTranslator(&m_english);
        HL7Message m;
        QCOMPARE(HL7Message::build(report("PT", "12.5s", "8.0~12.0"), "SN0001", kNow, m), HL7Message::Built);
        const QStringList all = lines(m);
        // Header, animal and request take the first three lines, so the first observation is at
        // index 3.
        QCOMPARE(all.size(), 4);
        QCOMPARE(all.at(3), line);
        QVERIFY(m.toString().endsWith(line + '\r'));
    }

    // Header, animal and request of a three-item report, field by field.
    void layoutOfAThreeItemReport()
    {
        // The blanks after the semicolons are intended: the item names must come out trimmed,
        // while results and ranges are matched to them by position.
        TestReport r = report("aPTT; PT; TT", "30.0s;12.5s;18.0s", "20.0~40.0;8.0~12.0;15.0~20.0");
        r.sliderValue = "1;2;3";
        r.animalSexual = "雌性";
        r.animalType = "Cat";
        HL7Message m;
        QCOMPARE(HL7Message::build(r, "SN0001", kNow, m), HL7Message::Built);
        const QString text = m.toString();
        // Three fixed segments and three observations, each closed by one CR. A line feed would
        // not be a segment end, so none may occur.
        QCOMPARE(text.count('\r'), 6);
        QVERIFY(!text.contains('\n'));
        QVERIFY(text.startsWith("MSH|^~\\&|1|"));
        const QStringList all = lines(m);
        QCOMPARE(all.size(), 6);
        QList<int> counts;
        for (const QString &l : all)
            counts << fields(l).size();
        // Trailing empty fields count as well. The header, for example, has "utf-8" at index 17
        // and three empty fields after it, which makes 21.
        QCOMPARE(counts, (QList<int>{21, 32, 49, 25, 25, 25}));

        const QStringList msh = fields(all.at(0)); // msh[i] is MSH-(i+1)
        QCOMPARE(msh.at(3), QString("8"));
        QCOMPARE(msh.at(6), QString("20260301140600"));
        QCOMPARE(msh.at(8), QString("ORU^R01"));
        // MSH-7 is the time passed to build(), whereas OBR-7 below is the end of the test taken
        // from the report.
        QCOMPARE(msh.at(9), QString("17"));
        // The report's id serves as the message control ID, MSH-10.
        QCOMPARE(msh.at(10), QString("P"));
        QCOMPARE(msh.at(11), QString("2.3.1"));
        QCOMPARE(msh.at(12), QString("SN0001"));
        QCOMPARE(msh.at(15), QString("0"));
        QCOMPARE(msh.at(17), QString("utf-8"));
        QVERIFY(all.at(0).endsWith("utf-8|||"));

        const QStringList pid = fields(all.at(1)); // pid[i] is PID-i
        QCOMPARE(pid.at(1), QString("1"));
        QCOMPARE(pid.at(3), QString("S-0042"));
        QCOMPARE(pid.at(5), QString("Rex"));
        QCOMPARE(pid.at(7), QString("3岁"));
        QCOMPARE(pid.at(8), QString("3"));  // female
        QCOMPARE(pid.at(10), QString("2")); // cat

        const QStringList obr = fields(all.at(2));
        QCOMPARE(obr.at(1), QString("1"));
        QCOMPARE(obr.at(2), QString("1071ZZ0101"));
        QCOMPARE(obr.at(3), QString("S-0042"));
        QCOMPARE(obr.at(4), QString("1^1"));
        QCOMPARE(obr.at(7), QString("20260301140509"));
        QCOMPARE(obr.at(15), QString("抗凝全血"));

        QStringList items;
        for (int i = 3; i < 6; ++i) {
            // OBX-1 does not count up: it is "1" on each line, so the items are told apart by
            // OBX-3.
            QCOMPARE(fields(all.at(i)).at(1), QString("1"));
            items << fields(all.at(i)).at(3);
        }
        QCOMPARE(items, (QStringList{"aPTT", "PT", "TT"}));
    }

    // OBX-18 (number), OBX-6 (unit), OBX-8 (flag) and the limits OBX-22, OBX-23.
    void valuesFlagsAndLimits_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("fibUnit");
        QTest::addColumn<QString>("animal");
        QTest::addColumn<double>("high");          // upper limit of the reference row
        QTest::addColumn<QStringList>("expected"); // OBX-18, OBX-6, OBX-7, OBX-8, OBX-22, OBX-23
        // The sign stays in OBX-18 and decides the flag: '>' gives 4 and '<' gives 5, in place of
        // the 2 and 3 that a plain number outside the range gets.
        QTest::newRow("above the measuring range")
            << "PT"
            << ">150.0s"
            << "20.0~40.0"
            << "g/L"
            << "Dog" << 100.0 << QStringList{">150.0", "s", "20.0~40.0", "4", "5", "100"};
        QTest::newRow("below the measuring range")
            << "PT"
            << "<5.0s"
            << "20.0~40.0"
            << "g/L"
            << "Dog" << 100.0 << QStringList{"<5.0", "s", "20.0~40.0", "5", "5", "100"};
        QTest::newRow("high") << "PT"
                              << "45.0s"
                              << "20.0~40.0"
                              << "g/L"
                              << "Dog" << 100.0 << QStringList{"45.0", "s", "20.0~40.0", "2", "5", "100"};
        QTest::newRow("low") << "PT"
                             << "10.0s"
                             << "20.0~40.0"
                             << "g/L"
                             << "Dog" << 100.0 << QStringList{"10.0", "s", "20.0~40.0", "3", "5", "100"};
        QTest::newRow("normal") << "PT"
                                << "30.0s"
                                << "20.0~40.0"
                                << "g/L"
                                << "Dog" << 100.0 << QStringList{"30.0", "s", "20.0~40.0", "1", "5", "100"};
        // A blank range is passed on as it is. With nothing to compare against, the flag is 1, the
        // same as for a normal value.
        QTest::newRow("empty range") << "PT"
                                     << "30.0s"
                                     << " "
                                     << "g/L"
                                     << "Dog" << 100.0 << QStringList{"30.0", "s", " ", "1", "5", "100"};
        // A result without a number leaves OBX-18 empty and puts the text in OBX-6. The flag comes
        // out as if the value were 0: below 8.0 it is 3, and in the next row, above -1, it is 2.
        QTest::newRow("no clot, range above 0")
            << "PT"
            << "NoCoag"
            << "8.0~12.0"
            << "g/L"
            << "Dog" << 100.0 << QStringList{"", "NoCoag", "8.0~12.0", "3", "5", "100"};
        QTest::newRow("no clot, range below 0")
            << "PT"
            << "NoCoag"
            << "-5~-1"
            << "g/L"
            << "Dog" << 100.0 << QStringList{"", "NoCoag", "-5~-1", "2", "5", "100"};
        // The limits fall back to 0 when the animal has no row. The flag does not depend on them:
        // 30.0 lies within 20.0~40.0 and stays 1.
        QTest::newRow("no reference row") << "PT"
                                          << "30.0s"
                                          << "20.0~40.0"
                                          << "g/L"
                                          << "Unknown" << 100.0 << QStringList{"30.0", "s", "20.0~40.0", "1", "0", "0"};
        QTest::newRow("limit 150") << "PT"
                                   << "30.0s"
                                   << "20.0~40.0"
                                   << "g/L"
                                   << "Dog" << 150.0 << QStringList{"30.0", "s", "20.0~40.0", "1", "5", "150"};
        // Limits are written with six significant digits, so 150 stays "150" but 1000000 turns
        // into "1e+06".
        QTest::newRow("limit 1000000") << "PT"
                                       << "30.0s"
                                       << "20.0~40.0"
                                       << "g/L"
                                       << "Dog" << 1000000.0
                                       << QStringList{"30.0", "s", "20.0~40.0", "1", "5", "1e+06"};
        QTest::newRow("fraction limit") << "PT"
                                        << "30.0s"
                                        << "20.0~40.0"
                                        << "g/L"
                                        << "Dog" << 12.5 << QStringList{"30.0", "s", "20.0~40.0", "1", "5", "12.5"};
        // FIB in mg/dL: value, range and limits in the display unit.
        QTest::newRow("FIB in mg/dL") << "FIB"
                                      << "2.50g/L"
                                      << "2.00~4.00"
                                      << "mg/dL"
                                      << "Dog" << 8.0
                                      << QStringList{"250.00", "mg/dL", "200.00~400.00", "1", "50", "800"};
    }
    void valuesFlagsAndLimits()
    {
        QFETCH(QString, item);
        QFETCH(QString, result);
        QFETCH(QString, range);
        QFETCH(QString, fibUnit);
        QFETCH(QString, animal);
        QFETCH(double, high);
        QFETCH(QStringList, expected);
        // With 100 as coefficient, the FIB row's 2.50 becomes 250.00, its range 200.00~400.00, and
        // its limits of 0.5 and 8 become 50 and 800.
        setFibUnit(fibUnit, fibUnit == "g/L" ? 1 : 100);
        // The row is written for "Dog" whatever the report's animal is, so a report for "Unknown"
        // finds none.
        ReferenceLimits::set(item, "Dog", item == "FIB" ? 0.5 : 5, high);
        TestReport r = report(item, result, range);
        r.animalType = animal;
        HL7Message m;
        QCOMPARE(HL7Message::build(r, QString(), kNow, m), HL7Message::Built);
        // value(3) gives an empty string if there is no such line, and the size check then fails
        // the test before at() can run past the end.
        const QStringList obx = fields(lines(m).value(3));
        QCOMPARE(obx.size(), 25);
        // One comparison of the whole list, so a failure names the first differing position in the
        // order of the `expected` column.
        QCOMPARE((QStringList{obx.at(18), obx.at(6), obx.at(7), obx.at(8), obx.at(22), obx.at(23)}), expected);
    }

    // Texts from outside never add a field, component or segment; plain texts stay as they are.
    void outsideTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pid5");
        // The message is filled from a template with numbered placeholders, so a name that looks
        // like one must not be replaced.
        QTest::newRow("placeholders stay literal") << "%3%10x"
                                                   << "%3%10x";
        QTest::newRow("field separator") << "Max|Evil"
                                         << "Max\\F\\Evil";
        QTest::newRow("segment break") << "Max\rOBX|9|ED|PT"
                                       << "Max\\X0D\\OBX\\F\\9\\F\\ED\\F\\PT";
        QTest::newRow("line feed") << "A\nB"
                                   << "A\\X0A\\B";
        // The escape character is itself escaped, to \E\. This has to happen in the same pass as
        // the others, or before them, or the backslashes they add would be escaped again.
        QTest::newRow("encoding characters") << "a^b~c\\d&e"
                                             << "a\\S\\b\\R\\c\\E\\d\\T\\e";
        // The bytes that mark the start and end of a block are removed, not escaped. In the
        // literal, 'y' and 'z' are no hex digits and so end the \x escapes before them.
        QTest::newRow("block bytes dropped") << QString("x\x0by\x1cz") << "xyz";
        QTest::newRow("plain Chinese") << "小黑 (2)"
                                       << "小黑 (2)";
    }
    void outsideTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, pid5);
        TestReport r = report("PT", "12.5s", "8.0~12.0");
        // The same text goes into every free-text field checked below, so a field that skips the
        // escaping is caught. The age has a text of its own.
        r.animalName = name;
        r.pid = name;
        r.Lot = name;
        r.sampleType = name;
        r.animalAge = "3|4";
        HL7Message m;
        QCOMPARE(HL7Message::build(r, "SN0001", kNow, m), HL7Message::Built);
        const QStringList all = lines(m);
        QCOMPARE(all.size(), 4);
        const QStringList pid = fields(all.at(1));
        // The field counts are the same as in the three-item report, so no text has added a field.
        QCOMPARE(pid.size(), 32);
        QCOMPARE(pid.at(3), pid5);
        QCOMPARE(pid.at(5), pid5);
        QCOMPARE(pid.at(7), QString("3\\F\\4"));
        // The field after the age still holds the sex, so the '|' in "3|4" has shifted nothing.
        QCOMPARE(pid.at(8), QString("1"));
        const QStringList obr = fields(all.at(2));
        QCOMPARE(obr.size(), 49);
        QCOMPARE(obr.at(2), pid5);
        QCOMPARE(obr.at(3), pid5);
        QCOMPARE(obr.at(15), pid5);
        const QByteArray block = HL7Message::frame(m.toString());
        // frame() adds one of each byte, so a count of 1 shows that none came from the texts.
        QCOMPARE(block.count('\x0b'), 1);
        QCOMPARE(block.count('\x1c'), 1);
    }

    // Reports that give no message, and one that gives no observation.
    void reportsWithoutObservations_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<QString>("markers");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("lineCount");
        // lineCount is compared for Built reports alone; the 0 in the other rows is a filler.
        QTest::newRow("not valid") << false << "PT"
                                   << "E011"
                                   << ""
                                   << "" << int(HL7Message::NotValid) << 0;
        // Results, ranges and markers must each have at least as many entries as there are items.
        // This row and the next two cut one list short at a time.
        QTest::newRow("one result for two items") << true << "aPTT;PT"
                                                  << "30.0s"
                                                  << "20~40;8~12"
                                                  << "1;2" << int(HL7Message::ListsShort) << 0;
        QTest::newRow("one range for two items") << true << "aPTT;PT"
                                                 << "30.0s;12.0s"
                                                 << "20~40"
                                                 << "1;2" << int(HL7Message::ListsShort) << 0;
        QTest::newRow("one marker for two items") << true << "aPTT;PT"
                                                  << "30.0s;12.0s"
                                                  << "20~40;8~12"
                                                  << "1" << int(HL7Message::ListsShort) << 0;
        // Entries beyond the number of items are ignored: one item gives one observation, so 3 + 1
        // = 4 lines.
        QTest::newRow("longer lists are fine") << true << "PT"
                                               << "12.0s;9s"
                                               << "8~12;1~2"
                                               << "1;2;3" << int(HL7Message::Built) << 4;
        // An empty item list is not an error. It gives the three fixed segments and no
        // observation.
        QTest::newRow("no item") << true << ""
                                 << ""
                                 << ""
                                 << "" << int(HL7Message::Built) << 3;
    }
    void reportsWithoutObservations()
    {
        QFETCH(bool, valid);
        QFETCH(QString, items);
        QFETCH(QString, results);
        QFETCH(QString, ranges);
        QFETCH(QString, markers);
        QFETCH(int, outcome);
        QFETCH(int, lineCount);
        TestReport r = report(items, results, ranges);
        r.sliderValue = markers;
        r.isValid = valid;
        HL7Message m;
        // The outcome is compared as int because the data table stores it as one.
        QCOMPARE(int(HL7Message::build(r, QString(), kNow, m)), outcome);
        if (outcome == HL7Message::Built)
            QCOMPARE(lines(m).size(), lineCount);
    }

    void templateFilledInOnePass_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("expected");
        // Values go to the placeholders in order of number, not of place: %1, %2, %10, %11 take a,
        // b, c, d. "%10" must be read whole and not as "%1" followed by "0".
        QTest::newRow("two-digit placeholders") << "%1|%10|%11|%2" << QStringList{"a", "b", "c", "d"} << "a|c|d|b";
        // Gaps do not use up values: the third lowest number, %4, takes the third value.
        QTest::newRow("a gap in the numbers") << "%1|%2|%4|%6" << QStringList{"a", "b", "c", "d"} << "a|b|c|d";
        // Chained QString::arg calls would give "x|x" here, because the second call would also
        // replace the "%2" that the first one put in.
        QTest::newRow("values are not read") << "%1|%2" << QStringList{"%2", "x"} << "%2|x";
        // A placeholder left without a value stays in the text.
        QTest::newRow("fewer values") << "%1|%2" << QStringList{"a"} << "a|%2";
    }
    void templateFilledInOnePass()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, values);
        QFETCH(QString, expected);
        QCOMPARE(HL7Message::fillTemplate(pattern, values), expected);
    }

    void frameAndEncoding()
    {
        // The text is sent as UTF-8, so the one Chinese character takes three bytes. The message
        // keeps its own final CR, which is why a CR stands on both sides of the end byte 0x1c.
        const QByteArray block = HL7Message::frame("MSH|名\r");
        QCOMPARE(block, QByteArray("\x0bMSH|\xe5\x90\x8d\r\x1c\r"));
    }
};

MV410_TEST_GUILESS_MAIN(TestHL7Message)
#include "tst_hl7message.moc"
