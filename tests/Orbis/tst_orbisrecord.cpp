// The hub's JSON records built from stored reports (valid, invalid, "NoCoag", odd result and
// slider texts, lists that do not match) and the result message's header and frames.

#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Orbis/Thread/OrbisObj.h"
#include "Orbis/Thread/OrbisRecord.h"
#include "OrbisLog.h"
#include "ReferenceLimits.h"
#include "TestSandbox.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QtTest>

namespace {

// The report of the golden record: a valid two-item dog report.
TestReport goldenReport()
{
    // The sub-item names, results, ranges and sliders are parallel lists split at ";": the second
    // name goes with 12.5s, 8.0~12.0 and 0.9. Other tests copy this report and change a few
    // fields, so an edit here moves their expected texts as well.
    TestReport r;
    r.id = 7;
    r.pid = "S001";
    r.animalName = "Bello";
    r.animalType = "Dog";
    r.animalSexual = "雄性";
    r.animalAge = "3";
    // The quotes inside the name make the writer escape them.
    r.ownerName = "Li \"Q\"";
    r.itemName = "aPTT/PT";
    r.itemShortName = "凝血二项";
    r.sampleType = "全血";
    r.testEndDT = QDateTime(QDate(2024, 1, 15), QTime(10, 25, 0));
    // The blank before PT is deliberate: the record must carry the name without it, while the
    // report itself keeps it.
    r.subItemName = "aPTT; PT";
    // 15.2 lies inside 10.0~18.0 and gives ResultTip 0; 12.5 is above 12.0 and gives ResultTip 1
    // with an arrow.
    r.testResult = "15.2s;12.5s";
    r.referenceRange = "10.0~18.0;8.0~12.0";
    // 0.5 is exact as a float, 0.9 is not: widened to double it prints as 0.8999999761581421.
    r.sliderValue = "0.5;0.9";
    r.isValid = true;
    return r;
}

// Builds and writes a one-record list. An empty result means build() refused the report, "<not
// written>" means write() failed, so a failed comparison shows which step it was. The outcome of
// build() also goes to `built` when the caller passes it.
QByteArray recordText(const TestReport &report, bool *built = nullptr)
{
    RecordInfom record;
    const bool ok = OrbisRecord::build(report, record);
    if (built)
        *built = ok;
    if (!ok)
        return QByteArray();
    RecordInfoList list;
    list.RecordInfo.push_back(record);
    QByteArray text;
    return OrbisRecord::write(list, text) ? text : QByteArray("<not written>");
}

// The text of the record's ResultParameters array.
QByteArray entriesOf(const QByteArray &text)
{
    // Relies on ResultParameters being the last key of a single record, so that everything after
    // the key, less the closing "}]", is the array.
    const QByteArray key = "\"ResultParameters\":";
    const int at = text.indexOf(key);
    // The marker carries the whole text into the failure message; for a report that was refused it
    // reads "<no entries in >".
    if (at < 0 || !text.endsWith("}]"))
        return "<no entries in " + text + ">";
    // The 2 takes off the record's closing brace and the outer array's bracket.
    return text.mid(at + key.size(), text.size() - at - key.size() - 2);
}

// Runs the external md5sum program on a temporary file. It returns an empty string if the file
// can't be opened or the program doesn't finish in time, which then fails the caller's comparison.
QString md5sum(const QByteArray &data)
{
    QTemporaryFile file;
    if (!file.open())
        return QString();
    file.write(data);
    // The other process reads the file by name, so bytes still in this object's buffer would be
    // missing from the digest.
    file.flush();
    QProcess p;
    p.start("md5sum", {file.fileName()});
    if (!p.waitForFinished(10000))
        return QString();
    // The program prints the digest, blanks and the file name; only the part before the first
    // blank is kept.
    return QString::fromLatin1(p.readAllStandardOutput()).section(' ', 0, 0);
}

quint16 big16(const QByteArray &frame, int at)
{
    // High byte first: 04 00 gives 1024. Without the uchar casts a byte from 0x80 up could be
    // sign-extended and spoil the sum.
    return quint16((uchar(frame.at(at)) << 8) | uchar(frame.at(at + 1)));
}

} // namespace

// Qt Test runs initTestCase() once before the tests, and a test with a matching _data() function
// once for each row. The reference limits and the log are shared by all the tests, so none of them
// may change the limits.
class TestOrbisRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        spdlog_init();
        sqlInit("MV410.db");
        Config::writeIniPara("Personalise", {"FibUnit", "FibUnitCoef"}, {"g/L", 1}, INIT_INI_PATH);
        // These limits come back as LowerLimit and UpperLimit in the expected records. They are
        // stored under the animal type, so "Dog" has to match the type in goldenReport().
        ReferenceLimits::set("aPTT", "Dog", 5, 150);
        ReferenceLimits::set("PT", "Dog", 5, 100);
    }
    void cleanupTestCase() { spdlog_deinit(); }

    // The whole record of a valid report, byte for byte: key order, integer and float forms,
    // escapes, Chinese texts as UTF-8, the arrow of a high result, the float slider widened.
    void goldenRecord()
    {
        const TestReport report = goldenReport();
        const QByteArray text = recordText(report);
        const QByteArray expected =
            QStringLiteral(
                "[{\"RecordID\":\"7\",\"SampleInfo\":{\"SampleNumber\":\"S001\",\"Name\":\"Bello\",\"PetType\":\"犬\","
                "\"PetGender\":1,\"PetAge\":\"3\",\"OwnerName\":\"Li "
                "\\\"Q\\\"\",\"Kit\":\"aPTT/PT\",\"Effectiveness\":1,"
                "\"TestType\":\"全血\",\"DetectionTime\":\"20240115102500\"},\"ResultParameters\":[{\"ItemAbbr\":"
                "\"aPTT\",\"ItemFullName\":\"活化部分凝血活酶时间\",\"UpperLimit\":150.0,\"LowerLimit\":5.0,\"Result\":"
                "\"15.2\",\"ResultTip\":0,\"Tagging\":0.5,\"Unit\":\"s\",\"ReferenceRange\":\"10.0~18.0\"},{"
                "\"ItemAbbr\":"
                "\"PT\",\"ItemFullName\":\"凝血酶原时间\",\"UpperLimit\":100.0,\"LowerLimit\":5.0,\"Result\":\"12.5 "
                "↑\",\"ResultTip\":1,\"Tagging\":0.8999999761581421,\"Unit\":\"s\",\"ReferenceRange\":\"8.0~12.0\"}]}]")
                .toUtf8();
        QCOMPARE(text, expected);
        // The size counts UTF-8 bytes, not characters; a Chinese character here takes three. The
        // frames test uses the same size in one of its rows.
        QCOMPARE(text.size(), 624);
        // The digest is a second, separate statement of the same bytes: changing the literal above
        // together with the writer still fails here.
        QCOMPARE(md5sum(text), QStringLiteral("9afb5bae83cc065376001a612dd3a1b2"));
        // Building leaves the report as it was (the blank in its sub-item text included).
        RecordInfom record;
        QVERIFY(OrbisRecord::build(report, record));
        QCOMPARE(report.subItemName, QStringLiteral("aPTT; PT"));
        // A standard parser reads it as an array of one record.
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(doc.isArray());
        QCOMPARE(doc.array().size(), 1);
        // Reading the name back shows that the escaped quotes decode to the original text.
        QCOMPARE(doc.array().at(0).toObject().value("SampleInfo").toObject().value("OwnerName").toString(),
                 QStringLiteral("Li \"Q\""));
    }

    // The result entries of reports that differ from the golden one in one respect.
    void entries_data()
    {
        // Each row must give its values in this column order, and entries() fetches them by these
        // names.
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("subItems");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<QString>("sliders");
        QTest::addColumn<QString>("expected");
        // Both limits are 0.0 in an entry for which no reference limits are looked up or found.
        const QString noRange = "\"UpperLimit\":0.0,\"LowerLimit\":0.0,";
        // One result for four sub-items is accepted here, because an invalid report gives a single
        // entry: the item name as abbreviation, the whole result text, Tagging -1.0 and no unit or
        // range.
        QTest::newRow("invalid: one entry, full name from the short name")
            << false << "aPTT/PT/FIB/TT"
            << "凝血四项"
            << "aPTT;PT;FIB;TT"
            << "E011"
            << ""
            << ""
            << "[{\"ItemAbbr\":\"aPTT/PT/FIB/TT\",\"ItemFullName\":\"凝血四项\"," + noRange +
                   "\"Result\":\"E011\",\"ResultTip\":0,\"Tagging\":-1.0,\"Unit\":\"\",\"ReferenceRange\":\"\"}]";
        // With a blank in the item name, the part before it becomes the abbreviation and the rest
        // the full name, its runs of blanks reduced to one. The short name is then not used.
        QTest::newRow("invalid: full name from the item name, simplified")
            << false << "aPTT/PT  FIB   extra "
            << "凝血一项"
            << "FIB"
            << "E012"
            << ""
            << ""
            << "[{\"ItemAbbr\":\"aPTT/PT\",\"ItemFullName\":\"FIB extra\"," + noRange +
                   "\"Result\":\"E012\",\"ResultTip\":0,\"Tagging\":-1.0,\"Unit\":\"\",\"ReferenceRange\":\"\"}]";
        // The match on "NoCoag" is case-sensitive. Here the result text stays whole, semicolon
        // included, and the ranges and sliders are left out although they are given.
        QTest::newRow("invalid, nocoag in other letters: one entry")
            << false << "aPTT/PT"
            << "凝血二项"
            << "aPTT;PT"
            << "nocoag;12.5s"
            << "10.0~18.0;8.0~12.0"
            << "1;2"
            << "[{\"ItemAbbr\":\"aPTT/PT\",\"ItemFullName\":\"凝血二项\"," + noRange +
                   "\"Result\":\"nocoag;12.5s\",\"ResultTip\":0,\"Tagging\":-1.0,\"Unit\":\"\",\"ReferenceRange\":\"\"}"
                   "]";
        // "NoCoag" switches an invalid report to one entry per sub-item, with names, limits,
        // ranges and sliders as for a valid one. NoCoag itself gets no unit or arrow, while 12.5
        // is still marked high; Effectiveness stays 0.
        QTest::newRow("invalid with NoCoag: per sub-item")
            << false << "aPTT/PT"
            << "凝血二项"
            << "aPTT;PT"
            << "NoCoag;12.5s"
            << "10.0~18.0;8.0~12.0"
            << "1;2"
            << "[{\"ItemAbbr\":\"aPTT\",\"ItemFullName\":\"活化部分凝血活酶时间\",\"UpperLimit\":150.0,\"LowerLimit\":"
               "5."
               "0,\"Result\":\"NoCoag\",\"ResultTip\":0,\"Tagging\":1.0,\"Unit\":\"\",\"ReferenceRange\":\"10.0~18.0\"}"
               ","
               "{\"ItemAbbr\":\"PT\",\"ItemFullName\":\"凝血酶原时间\",\"UpperLimit\":100.0,\"LowerLimit\":5.0,"
               "\"Result\":\"12.5 ↑\",\"ResultTip\":1,\"Tagging\":2.0,\"Unit\":\"s\",\"ReferenceRange\":\"8.0~12.0\"}]";
        // A slider text that is no number becomes 0.0, unlike "nan", which becomes -1.0. The unit
        // is empty because the result has no "s" at its end.
        QTest::newRow("less-than result: low whatever the range; slider not a number")
            << true << "PT"
            << "凝血一项"
            << "PT"
            << "<5.0"
            << "8.0~12.0"
            << "abc"
            << "[{\"ItemAbbr\":\"PT\",\"ItemFullName\":\"凝血酶原时间\",\"UpperLimit\":100.0,\"LowerLimit\":5.0,"
               "\"Result\":\"<5.0 ↓\",\"ResultTip\":2,\"Tagging\":0.0,\"Unit\":\"\",\"ReferenceRange\":\"8.0~12.0\"}]";
        // Only the "s" is taken off, so "13.5 " keeps its blank and the arrow's own blank makes
        // two. The slider 33.33 again shows the widening from float.
        QTest::newRow("blank before the unit stays in the number")
            << true << "PT"
            << "凝血一项"
            << "PT"
            << "13.5 s"
            << "8.0~12.0"
            << "33.33"
            << "[{\"ItemAbbr\":\"PT\",\"ItemFullName\":\"凝血酶原时间\",\"UpperLimit\":100.0,\"LowerLimit\":5.0,"
               "\"Result\":\"13.5  ↑\",\"ResultTip\":1,\"Tagging\":33.33000183105469,\"Unit\":\"s\","
               "\"ReferenceRange\":\"8.0~12.0\"}]";
        // "nan" does parse as a number, but JSON has no way to write it, so the entry carries
        // -1.0, the same value as an entry without a slider.
        QTest::newRow("not-a-number slider: no value")
            << true << "PT"
            << "凝血一项"
            << "PT"
            << "10.0s"
            << "8.0~12.0"
            << "nan"
            << "[{\"ItemAbbr\":\"PT\",\"ItemFullName\":\"凝血酶原时间\",\"UpperLimit\":100.0,\"LowerLimit\":5.0,"
               "\"Result\":\"10.0\",\"ResultTip\":0,\"Tagging\":-1.0,\"Unit\":\"s\",\"ReferenceRange\":\"8.0~12.0\"}]";
        QTest::newRow("infinite slider: no value")
            << true << "PT"
            << "凝血一项"
            << "PT"
            << "10.0s"
            << "8.0~12.0"
            << "inf"
            << "[{\"ItemAbbr\":\"PT\",\"ItemFullName\":\"凝血酶原时间\",\"UpperLimit\":100.0,\"LowerLimit\":5.0,"
               "\"Result\":\"10.0\",\"ResultTip\":0,\"Tagging\":-1.0,\"Unit\":\"s\",\"ReferenceRange\":\"8.0~12.0\"}]";
        // Names are trimmed and empty ones dropped before they are paired with the other lists. PT
        // is the fourth part of the text but the second name kept, so it takes 7.0s, which is
        // below 8.0 and therefore low.
        QTest::newRow("empty parts and blanks add no entry; extra results ignored")
            << true << "aPTT/PT"
            << "凝血二项"
            << " ;aPTT;; PT ;"
            << "15.2s;7.0s;99s"
            << "10.0~18.0;8.0~12.0;1~2"
            << "1;2;3"
            << "[{\"ItemAbbr\":\"aPTT\",\"ItemFullName\":\"活化部分凝血活酶时间\",\"UpperLimit\":150.0,\"LowerLimit\":"
               "5."
               "0,\"Result\":\"15.2\",\"ResultTip\":0,\"Tagging\":1.0,\"Unit\":\"s\",\"ReferenceRange\":\"10.0~18.0\"},"
               "{\"ItemAbbr\":\"PT\",\"ItemFullName\":\"凝血酶原时间\",\"UpperLimit\":100.0,\"LowerLimit\":5.0,"
               "\"Result\":\"7.0 ↓\",\"ResultTip\":2,\"Tagging\":2.0,\"Unit\":\"s\",\"ReferenceRange\":\"8.0~12.0\"}]";
        // An unknown name does not stop the record: the full name is empty, while the result is
        // still judged by the report's own range.
        QTest::newRow("name the reference table does not know")
            << true << "XY"
            << "凝血一项"
            << "XY"
            << "3.0s"
            << "1.0~5.0"
            << "4"
            << "[{\"ItemAbbr\":\"XY\",\"ItemFullName\":\"\"," + noRange +
                   "\"Result\":\"3.0\",\"ResultTip\":0,\"Tagging\":4.0,\"Unit\":\"s\",\"ReferenceRange\":\"1.0~5.0\"}]";
        // No names need no results, ranges or sliders, so the record is built with an empty array
        // and not refused.
        QTest::newRow("no sub-items: empty array") << true << "PT"
                                                   << "凝血一项"
                                                   << ";"
                                                   << ""
                                                   << ""
                                                   << ""
                                                   << "[]";
    }
    void entries()
    {
        QFETCH(bool, valid);
        QFETCH(QString, itemName);
        QFETCH(QString, shortName);
        QFETCH(QString, subItems);
        QFETCH(QString, results);
        QFETCH(QString, ranges);
        QFETCH(QString, sliders);
        QFETCH(QString, expected);
        // Fields the row doesn't set, such as the animal type that selects the limits, stay as in
        // the golden report.
        TestReport report = goldenReport();
        report.isValid = valid;
        report.itemName = itemName;
        report.itemShortName = shortName;
        report.subItemName = subItems;
        report.testResult = results;
        report.referenceRange = ranges;
        report.sliderValue = sliders;
        const QByteArray text = recordText(report);
        QCOMPARE(QString::fromUtf8(entriesOf(text)), expected);
        // Effectiveness follows the report's valid flag alone, also where an invalid report was
        // split into sub-items.
        QVERIFY(text.contains(valid ? "\"Effectiveness\":1" : "\"Effectiveness\":0"));
    }

    // Fewer results, ranges or sliders than sub-items: no record; the counts are logged.
    void listsThatDoNotMatch_data()
    {
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<QString>("sliders");
        // The four numbers are the sizes of the result, range, slider and sub-item lists, in that
        // order.
        QTest::addColumn<QString>("counts");
        QTest::newRow("two results for three") << "1s;2s"
                                               << "1~2;1~2;1~2"
                                               << "1;2;3"
                                               << "2 3 3 3";
        // The empty middle range is dropped, not kept as a blank entry, so three parts count as 2.
        QTest::newRow("two ranges for three") << "1s;2s;3s"
                                              << "1~2;;1~2"
                                              << "1;2;3"
                                              << "3 2 3 3";
        // An empty text counts as 0 entries, not as one empty entry.
        QTest::newRow("no sliders") << "1s;2s;3s"
                                    << "1~2;1~2;1~2"
                                    << ""
                                    << "3 3 0 3";
    }
    void listsThatDoNotMatch()
    {
        QFETCH(QString, results);
        QFETCH(QString, ranges);
        QFETCH(QString, sliders);
        QFETCH(QString, counts);
        TestReport report = goldenReport();
        report.subItemName = "aPTT;PT;TT";
        report.testResult = results;
        report.referenceRange = ranges;
        report.sliderValue = sliders;
        // Only what is logged from here on is searched, so lines left by an earlier row can't
        // satisfy the check.
        const int from = orbisLog().size();
        // Starts as true so that the check below passes only if the refusal was really reported.
        bool built = true;
        recordText(report, &built);
        QVERIFY(!built);
        const QStringList n = counts.split(' ');
        const QString log = orbisLog().mid(from);
        // The line break after each number keeps a 3 from matching a longer number such as 30.
        QVERIFY2(
            log.contains("] subResultList size:" + n[0] + "\n") && log.contains("] subRRList size:" + n[1] + "\n") &&
                log.contains("] TaggingList size:" + n[2] + "\n") && log.contains("] subItemList size:" + n[3] + "\n"),
            qPrintable(log));
    }

    // The message body (header and text) cut into frames of at most 1024 payload bytes; only
    // the first starts with the command.
    void frames_data()
    {
        // The body is a 23-byte header plus the text: 1001 + 23 fills one frame of 1024 exactly,
        // one byte more needs a second frame, and 3000 + 23 = 3023 splits into 1024, 1024 and 975.
        QTest::addColumn<int>("textSize");
        QTest::addColumn<QList<int>>("lengths");
        QTest::newRow("1001 bytes: one full frame") << 1001 << QList<int>{1024};
        QTest::newRow("1002 bytes: two frames") << 1002 << QList<int>{1024, 1};
        QTest::newRow("624 bytes") << 624 << QList<int>{647};
        QTest::newRow("3000 bytes: three frames") << 3000 << QList<int>{1024, 1024, 975};
    }
    void frames()
    {
        QFETCH(int, textSize);
        QFETCH(QList<int>, lengths);
        // The brackets mark both ends of the text, so a lost or shifted byte shows when the body
        // is put together again.
        QByteArray text(textSize, 'x');
        text[0] = '[';
        text[textSize - 1] = ']';
        const quint64 sendTime = 1705310700123ULL;
        const QByteArrayList frames = OrbisRecord::frames(text, 1, sendTime);
        QCOMPARE(frames.size(), lengths.size());
        QByteArray body;
        for (int k = 0; k < frames.size(); ++k) {
            const QByteArray &frame = frames[k];
            // Around the payload are 18 bytes: a 2-byte start mark, 8 for the send time, 2 each
            // for the frame count, frame number and length, and 2 for the checksum at the end.
            QCOMPARE(frame.size(), lengths[k] + 18);
            QCOMPARE(frame.left(2), QByteArray::fromHex("7e7a"));
            // The send time 1705310700123 in hex, high byte first; each frame of the message
            // carries the same one.
            QCOMPARE(frame.mid(2, 8), QByteArray::fromHex("0000018d0c70425b"));
            QCOMPARE(int(big16(frame, 10)), frames.size());
            // Frame numbers start at 1.
            QCOMPARE(int(big16(frame, 12)), k + 1);
            // The length leaves out the checksum, which is why the check below adds 2.
            QCOMPARE(int(big16(frame, 14)), lengths[k]);
            QByteArray payload = frame.mid(16, lengths[k]);
            // The checksum is verified over the payload as sent, still encrypted, together with
            // its two trailing bytes.
            QVERIFY(OrbisObj::checkCRC16(frame.constData() + 16, lengths[k] + 2));
            // Applying encryption() a second time restores the plain bytes in place. It works on
            // the copy taken by mid(), one frame at a time, so each payload can be decoded without
            // the others.
            OrbisObj::encryption(payload.data(), payload.size());
            if (k > 0)
                QVERIFY(payload.at(0) != char(0x03));
            body += payload;
        }
        // The header is 03 00, twenty zero bytes and 01; the 24th byte, 5b, is already the "[" of
        // the text.
        QCOMPARE(body.left(24), QByteArray::fromHex("0300") + QByteArray(20, '\0') + QByteArray::fromHex("015b"));
        QCOMPARE(body.mid(23), text);
        // Checks the length bytes of a full frame directly, without big16(): 1024 is 04 00 with
        // the high byte first.
        if (textSize == 1001)
            QCOMPARE(frames[0].mid(14, 2), QByteArray::fromHex("0400"));
    }
};

// The test class is declared in a .cpp file, so its generated .moc has to be included after it;
// without that the class's meta-object code would be missing at link time.
MV410_TEST_GUILESS_MAIN(TestOrbisRecord)
#include "tst_orbisrecord.moc"
