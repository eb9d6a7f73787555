/*
 * Checks the QR text of a test card: the checksum, the card fields decoded from it, and the
 * decoding of single calibration groups. The local helpers compute the same checksum
 * independently, byte by byte, so the tool is compared with a second implementation as well as
 * with fixed texts. Slots ending in _data supply rows, and the slot of the same name without that
 * ending runs once per row. The row names state the rule each row covers. Later slots cover reuse
 * of one result object, the self-check card and the exact sequence of log messages.
 */
#include "LogLines.h"
#include "TestSandbox.h"
#include "Util/QRCode/QRCodeTool.h"

#include <QtTest>

#include <cstring>

// Test data columns store their values through QMetaType, so the list type behind the "parameters"
// column of parse_data() has to be known to it.
Q_DECLARE_METATYPE(QList<float>)

namespace {

// CRC-32/MPEG-2, byte by byte, most significant bit first (check value 0x0376E6E7 over "123456789").
quint32 mpeg2(const QByteArray &bytes)
{
    // The register starts at all ones and nothing is XORed in at the end, so empty input returns
    // 0xFFFFFFFF, the value that crcCheckValues() expects for empty text.
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : bytes) {
        crc ^= quint32(quint8(ch)) << 24;
        // Each round shifts one bit out at the top; if that bit was set, the polynomial is XORed
        // in. Eight rounds use up the byte just placed in the top eight bits.
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// The words of the code laid out little-endian, so the hardware-style CRC equals MPEG-2 over
// each word's bytes in reverse order.
quint32 referenceCrc(const QByteArray &padded)
{
    QByteArray swapped;
    // Only whole groups of four are taken, and a tail of one to three bytes would be dropped, so
    // callers pass text that is already padded. For example "abc0" is fed to mpeg2() as "0cba".
    for (int i = 0; i + 4 <= padded.size(); i += 4)
        for (int b = 3; b >= 0; --b)
            swapped.append(padded.at(i + b));
    return mpeg2(swapped);
}

// Writes the checksum as eight upper-case hex digits, lowest byte first: 0xFCDDEDC5 becomes
// "C5EDDDFC". The width of 2 with a '0' fill keeps the leading zero of small bytes. Without it the
// text could be shorter than eight, and the right(8) comparisons would fail.
QString crcText(quint32 crc)
{
    QString out;
    for (int b = 0; b < 4; ++b)
        out += QStringLiteral("%1").arg((crc >> (8 * b)) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    return out;
}

// Reads as lot "1011BG0612", two calibration groups "025012" and "112501", and the eight date
// digits "20230706", 30 characters in all. Several slots depend on it decoding to exactly two
// parameters.
const char *const kPtCode = "1011BG061202501211250120230706";

} // namespace

class TestQRCodeTool : public QObject
{
    Q_OBJECT

private slots:
    void crcCheckValues()
    {
        // The reference helper is checked against its known value first, because the other
        // checksum tests judge the tool by it.
        QCOMPARE(mpeg2("123456789"), 0x0376E6E7u);
        QRCodeTool tool;
        // These texts are literals, not results of crcText(), so a byte-order mistake in the
        // helpers cannot hide the same one in the tool. "abc" is one short of a word and gains one
        // '0' before the checksum. Empty text gains no padding and yields the checksum alone.
        QCOMPARE(tool.covertQrcodeStr("abc"), QStringLiteral("abc0C5EDDDFC"));
        QCOMPARE(tool.covertQrcodeStr(""), QStringLiteral("FFFFFFFF"));
        // With a length of zero no word enters the calculation and the initial register value
        // comes back.
        unsigned int none = 0;
        QCOMPARE(crc32(&none, 0), 0xFFFFFFFFu);
    }

    void crcMatchesMpeg2_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("padded");
        // The text has 22 characters, so two '0' characters bring it to 24, the next multiple of
        // four.
        QTest::newRow("PT lot and parameters") << "1011BG0612025012112501"
                                               << "1011BG061202501211250100";
        QTest::newRow("multiple of four: no padding") << "1011BG061202"
                                                      << "1011BG061202";
        QTest::newRow("one short") << "1011BG0"
                                   << "1011BG00";
        QTest::newRow("84-char code body")
            << "1071BG0612110000100000100000110000100000110000100000100000100000110000100000"
            << "1071BG0612110000100000100000110000100000110000100000100000100000110000100000";
    }
    void crcMatchesMpeg2()
    {
        QFETCH(QString, text);
        QFETCH(QString, padded);
        const QString out = QRCodeTool().covertQrcodeStr(text);
        // The result is the padded text followed by eight checksum digits. Cutting off those eight
        // leaves the padding to compare, and the last eight are checked on their own.
        QCOMPARE(out.left(out.size() - 8), padded);
        QCOMPARE(out.right(8), crcText(referenceCrc(padded.toLatin1())));
    }

    // A character outside the 8-bit range, here U+4E2D, enters the checksum as a zero byte but
    // still takes one place. The text therefore counts as four bytes and gets no padding.
    void crcCountsWideCharactersAsZero()
    {
        const QString wide = QStringLiteral("ab") + QChar(0x4E2D) + QStringLiteral("d");
        QByteArray bytes("ab");
        bytes.append('\0');
        bytes.append('d');
        QCOMPARE(QRCodeTool().covertQrcodeStr(wide).right(8), crcText(referenceCrc(bytes)));
    }

    // Each row gives a code, the expected return value and the expected fields. In "1011BG0612"
    // the leading 1 is the platform, 01 the project, the next 1 the sample type, B the year 2023,
    // G the month 07, 06 the day and 12 the validity in months. The start date comes from these
    // lot characters, as the rows with an unreadable month or year letter show. What stands
    // between the lot and the last eight characters is cardCode.
    void parse_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("lot");
        QTest::addColumn<QString>("cardCode");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("detectLength");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("validity");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QList<float>>("parameters");

        const QString citrated = QString::fromUtf8("抗凝全血");
        QTest::newRow("PT") << kPtCode << true << "1011BG0612"
                            << "025012112501"
                            << "PT" << 2 << citrated << "20230706" << 12 << "20240706" << QList<float>{-250.0f, 0.125f};
        QTest::newRow("trailing line feed ignored")
            << QString(kPtCode) + "\n"
            << true << "1011BG0612"
            << "025012112501"
            << "PT" << 2 << citrated << "20230706" << 12 << "20240706" << QList<float>{-250.0f, 0.125f};
        QTest::newRow("text after line feed ignored")
            << QString(kPtCode) + "\nXYZ" << true << "1011BG0612"
            << "025012112501"
            << "PT" << 2 << citrated << "20230706" << 12 << "20240706" << QList<float>{-250.0f, 0.125f};
        // Ten lot characters plus eight date digits are the shortest code that parses. cardCode is
        // then empty and there are no calibration groups.
        QTest::newRow("18 characters: no parameters")
            << "1011BG061220230706" << true << "1011BG0612"
            << ""
            << "PT" << 2 << citrated << "20230706" << 12 << "20240706" << QList<float>{};
        // The project expects 11 groups but only two are present, so the piece cut for them runs
        // on into the date. It is 12 + 8 = 20 characters long, which six does not divide, and no
        // parameter is stored although the parse succeeds.
        QTest::newRow("short of its project: piece not a multiple of 6")
            << "1071BG0612025012112501"
               "20230706"
            << true << "1071BG0612"
            << "025012112501"
            << "APTT-PT-Fib-TT1-TT2" << 11 << citrated << "20230706" << 12 << "20240706" << QList<float>{};
        // Here the piece is "0250" plus "20230706", 12 characters, so it divides into two groups.
        // "025020" gives -2.50 x 10^0 and "230706" gives 3.07 x 10^-6. Date digits thus end up as
        // a parameter, and the parse still returns true.
        QTest::newRow("short of its project: date digits decoded")
            << "1071BG06120250"
               "20230706"
            << true << "1071BG0612"
            << "0250"
            << "APTT-PT-Fib-TT1-TT2" << 11 << citrated << "20230706" << 12 << "20240706"
            << QList<float>{-2.5f, 3.07e-6f};
        // The project sets how many groups are decoded: two for PT. The third group "199999" stays
        // in cardCode but yields no parameter.
        QTest::newRow("longer than its project: surplus kept in cardCode")
            << "1011BG0612025012112501199999"
               "20230706"
            << true << "1011BG0612"
            << "025012112501199999"
            << "PT" << 2 << citrated << "20230706" << 12 << "20240706" << QList<float>{-250.0f, 0.125f};
        // 2024 is a leap year, so one month after 31 January ends on 29 February.
        QTest::newRow("month end clamps: 2024-01-31 plus one month")
            << "1031CA3101025012112501"
               "20240131"
            << true << "1031CA3101"
            << "025012112501"
            << "TT" << 2 << citrated << "20240131" << 1 << "20240229" << QList<float>{-250.0f, 0.125f};
        QTest::newRow("validity 00: end equals start") << "1022BG0600"
                                                          "025012112501100000100000"
                                                          "20230706"
                                                       << true << "1022BG0600"
                                                       << "025012112501100000100000"
                                                       << "Fib" << 4 << QString::fromUtf8("新鲜全血") << "20230706" << 0
                                                       << "20230706" << QList<float>{-250.0f, 0.125f, 0.0f, 0.0f};
        QTest::newRow("letters as project read as APTT") << "1AB3BG0612"
                                                            "025012112501100000"
                                                            "20230706"
                                                         << true << "1AB3BG0612"
                                                         << "025012112501100000"
                                                         << "APTT" << 3 << QString::fromUtf8("血浆") << "20230706" << 12
                                                         << "20240706" << QList<float>{-250.0f, 0.125f, 0.0f};
        // M is not accepted as a month, so that part is left out of the start date: "2023" and
        // "06" join to "202306". No end date can be worked out from it and the field stays empty,
        // yet the parse returns true. The sample digit 5 likewise gives an empty name.
        QTest::newRow("month letter M: short start, no end") << "1015BM0612025012112501"
                                                                "20230706"
                                                             << true << "1015BM0612"
                                                             << "025012112501"
                                                             << "PT" << 2 << ""
                                                             << "202306" << 12 << "" << QList<float>{-250.0f, 0.125f};
        // Year letters are case-sensitive: with "b" the year is left out, leaving month and day
        // "0706", again without an end date.
        QTest::newRow("lower-case year letter")
            << "1014bG0612025012112501"
               "20230706"
            << true << "1014bG0612"
            << "025012112501"
            << "PT" << 2 << QString::fromUtf8("血清") << "0706" << 12 << "" << QList<float>{-250.0f, 0.125f};
        QTest::newRow("validity not a number reads 0")
            << "1011BG06XX025012112501"
               "20230706"
            << true << "1011BG06XX"
            << "025012112501"
            << "PT" << 2 << citrated << "20230706" << 0 << "20230706" << QList<float>{-250.0f, 0.125f};
        QTest::newRow("platform 2: empty platform, parse succeeds")
            << "2011BG0612025012112501"
               "20230706"
            << true << "2011BG0612"
            << "025012112501"
            << "PT" << 2 << citrated << "20230706" << 12 << "20240706" << QList<float>{-250.0f, 0.125f};
        // With 17 characters the code is one short of the minimum, and every field checked keeps
        // its initial value.
        QTest::newRow("too short") << "1011BG06122023070" << false << ""
                                   << ""
                                   << "" << 0 << ""
                                   << "" << 0 << "" << QList<float>{};
        // A false result does not mean an untouched object: lot, cardCode, checksum, platform and
        // item name are already filled in when a project without card data is turned down. Callers
        // must go by the return value, not by whether the fields are empty.
        QTest::newRow("project 99: self-check card") << "1991BG0612025012112501"
                                                        "20230706"
                                                     << false << "1991BG0612"
                                                     << "025012112501"
                                                     << "InstrumentSelfCheck" << 0 << ""
                                                     << "" << 0 << "" << QList<float>{};
        QTest::newRow("project 08 unknown") << "1081BG0612025012112501"
                                               "20230706"
                                            << false << "1081BG0612"
                                            << "025012112501"
                                            << "08" << 0 << ""
                                            << "" << 0 << "" << QList<float>{};
    }
    void parse()
    {
        QFETCH(QString, code);
        QFETCH(bool, ok);
        // A fresh object per row matters because parseQRcode() appends to parameterVec instead of
        // replacing its contents.
        TestCardQRcodeInfo info;
        QCOMPARE(QRCodeTool().parseQRcode(code, info), ok);
        QTEST(info.cardLot, "lot");
        QTEST(info.cardCode, "cardCode");
        QTEST(info.itemName, "item");
        QTEST(info.detectLength, "detectLength");
        QTEST(info.sampleTypeStr, "sample");
        QTEST(info.startDate, "start");
        QTEST(info.validityMonths, "validity");
        QTEST(info.endDate, "end");
        QFETCH(QList<float>, parameters);
        // A size mismatch ends the slot here, which keeps the at() calls in the loop within both
        // lists.
        QCOMPARE(info.parameterVec.size(), parameters.size());
        for (int i = 0; i < parameters.size(); ++i)
            QCOMPARE(info.parameterVec.at(i), parameters.at(i));
        // The lot is empty just for the code that is too short, so this tells whether the parse
        // got far enough to set the checksum and platform.
        if (!info.cardLot.isEmpty()) {
            // The expected checksum covers the text before the first line feed without its last
            // eight characters, so the date digits are not protected by it.
            const QString body = code.section('\n', 0, 0).chopped(8);
            QCOMPARE(info.crcCode, QRCodeTool().covertQrcodeStr(body).right(8));
            QCOMPARE(info.platformCodeStr, code.startsWith('1') ? QString::fromUtf8("凝血平台") : QString());
        } else {
            QVERIFY(info.crcCode.isEmpty());
        }
    }

    // A group is a sign digit, three mantissa digits read as d.dd, an exponent sign and one
    // exponent digit. "025012" is minus, 2.50, plus, 2, which makes -250; "112501" is plus, 1.25,
    // minus, 1, which makes 0.125. A sign of 0 means minus in both places.
    void calibrationGroups_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<float>("value");
        QTest::newRow("negative, 10^2") << "025012" << true << -250.0f;
        QTest::newRow("positive, 10^-1") << "112501" << true << 0.125f;
        QTest::newRow("letter as sign reads negative") << "A12501" << true << -0.125f;
        QTest::newRow("largest") << "199999" << true << 9989999616.0f;
        QTest::newRow("smallest magnitude") << "999909" << true << 9.99e-9f;
        QTest::newRow("zero mantissa") << "100000" << true << 0.0f;
        // For groups of the wrong length the expected value is the 7.0 that calibrationGroups()
        // stores beforehand, which proves that a failed decode leaves the output alone.
        QTest::newRow("five characters") << "12345" << false << 7.0f;
        QTest::newRow("seven characters") << "1234567" << false << 7.0f;
    }
    void calibrationGroups()
    {
        QFETCH(QString, group);
        QFETCH(bool, ok);
        QFETCH(float, value);
        float decoded = 7.0f;
        QCOMPARE(QRCodeTool().calibrationParameterDecode(group, decoded), ok);
        QCOMPARE(decoded, value);
        // QCOMPARE treats floats that are very close as equal, so the largest value is also
        // compared bit by bit. 9.99 x 10^9 has no exact float; 9989999616 is the nearest one.
        if (group == QLatin1String("199999")) {
            const float exact = 9989999616.0f;
            QVERIFY(std::memcmp(&decoded, &exact, sizeof exact) == 0);
        }
    }

    // Parsing into the same object again adds two more parameters to the two already there. Code
    // that reuses an object has to call init() in between, after which the count is two again.
    void parsingTwiceAppends()
    {
        TestCardQRcodeInfo info;
        QRCodeTool tool;
        QVERIFY(tool.parseQRcode(kPtCode, info));
        QVERIFY(tool.parseQRcode(kPtCode, info));
        QCOMPARE(info.parameterVec.size(), 4);
        info.init();
        QVERIFY(info.parameterVec.isEmpty());
        QVERIFY(info.cardLot.isEmpty() && info.itemName.isEmpty() && info.endDate.isEmpty());
        QCOMPARE(info.detectLength, 0);
        QVERIFY(tool.parseQRcode(kPtCode, info));
        QCOMPARE(info.parameterVec.size(), 2);
    }

    // The first part of the pair is the leading character and the second the item name for the
    // next two. Project digits without a name are returned as they stand, as with "42", and fewer
    // than three characters give two empty strings.
    void selfCheckCardCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("self-check card") << "1991BG0612"
                                         << "1"
                                         << "InstrumentSelfCheck";
        QTest::newRow("PT card") << QString(kPtCode) << "1"
                                 << "PT";
        QTest::newRow("unknown project kept") << "142"
                                              << "1"
                                              << "42";
        QTest::newRow("two characters") << "19"
                                        << ""
                                        << "";
    }
    void selfCheckCardCode()
    {
        QFETCH(QString, code);
        const QPair<QString, QString> pair = QRCodeTool().selfCheckCardCode(code);
        QTEST(pair.first, "first");
        QTEST(pair.second, "second");
    }

    void logLines()
    {
        LogLines log;
        TestCardQRcodeInfo info;
        // The line feed makes the parser take its cutting branch, which logs a message of its own.
        // The first expected line still holds the uncut code.
        QVERIFY(QRCodeTool().parseQRcode(QString(kPtCode) + "\n", info));
        info.printAll();
        const QStringList m = log.messages();
        // The checksum is inserted from the parsed object, so this slot pins the wording and order
        // of the messages, while parse() verifies the checksum itself.
        const QStringList expected = {
            "parseQRcode:" + QString(kPtCode) + "\n",
            "codeString.contains \\n",
            "covertQrcodeStr 1011BG0612025012112501",
            "crc code " + info.crcCode,
            "output:1011BG061202501211250100" + info.crcCode,
            "cardLotNumber:1011BG0612",
            "projectCode:01",
            "QRCodeTool::sampleType type 1",
            "date:20230706",
            "date:20230706",
            "endT:20240706 00:00:00",
            "parameter -250",
            "parameter 0.125",
            "parameterVec:index0 parameterVec:-250 \nindex1 parameterVec:0.125 \n",
            "cardLot 1011BG0612",
            "cardCode 025012112501",
            "crcCode " + info.crcCode,
            "platformCodeStr " + QString::fromUtf8("凝血平台"),
            "itemName PT",
            "detectLength 2",
            "sampleTypeStr " + QString::fromUtf8("抗凝全血"),
            "startDate 20230706",
            "endDate 20240706",
        };
        // value() returns an empty string past the end, so missing messages show up as a mismatch
        // instead of an out-of-range access. Messages after the last expected one are not looked
        // at.
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(m.value(i), expected.at(i));
    }
};

MV410_TEST_GUILESS_MAIN(TestQRCodeTool)
#include "tst_qrcodetool.moc"
