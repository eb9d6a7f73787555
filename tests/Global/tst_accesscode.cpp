/*
 * Tests how an entered code becomes an access level and how repeated wrong codes close the gate.
 * The expected digests come from an independent derivation: the openssl tool is run with the salt
 * and the round count taken from the digest under test. Overrides are written to the INI file that
 * AccessCode reads, and init() removes that file before each test so that no override reaches the
 * next one. AccessCodeGate takes its time from a lambda over a local variable, so the lock tests
 * move the clock instead of waiting.
 */
#include "Config/Config.h"
#include "Global/AccessCode.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QtTest>

// The access codes: the built-in digests against the codes service staff type (derived again
// by the openssl tool), the exact comparison, a setting of its own, and the lock after five
// wrong codes in a row on a test clock.
class TestAccessCode : public QObject
{
    Q_OBJECT

    static QString ini() { return Platform::path(INIT_INI_PATH); }
    // sync() writes the value to disk before returning, so the AccessCode call that follows finds
    // it.
    static void setSetting(AccessCode::Level level, const QString &value)
    {
        QSettings s(ini(), QSettings::IniFormat);
        s.setValue("DeviceOption/" + AccessCode::settingKey(level), value);
        s.sync();
    }
    // PBKDF2-HMAC-SHA256 by the openssl tool, as lower-case hexadecimal.
    static QString opensslPbkdf2(const QString &code, const QString &saltHex, int iterations)
    {
        // The arguments go to the process as a list without a shell, so the characters of a code
        // need no quoting.
        QProcess p;
        p.start("openssl", {"kdf", "-keylen", "32", "-kdfopt", "digest:SHA256", "-kdfopt", "pass:" + code, "-kdfopt",
                            "hexsalt:" + saltHex, "-kdfopt", QString("iter:%1").arg(iterations), "PBKDF2"});
        // A tool that does not start, takes over 10 s or exits with an error yields a marker that
        // can equal no hexadecimal digest, so the comparison in the caller fails.
        if (!p.waitForFinished(10000) || p.exitCode() != 0)
            return "<openssl failed>";
        // The tool prints upper-case byte pairs with colons between them. Without the colons and
        // in lower case, 32 bytes become the 64 characters that a stored digest ends with.
        return QString::fromLatin1(p.readAllStandardOutput()).trimmed().remove(':').toLower();
    }

private slots:
    void init() { QFile::remove(ini()); }

    void builtInDigestsAreTheStaffCodes_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("basic") << int(AccessCode::Basic) << QStringList{"Torma4172"};
        QTest::newRow("full") << int(AccessCode::Full) << QStringList{"quz784"};
        QTest::newRow("production") << int(AccessCode::Production) << QStringList{"wak372", "468013", "mud416"};
    }
    void builtInDigestsAreTheStaffCodes()
    {
        QFETCH(int, level);
        QFETCH(QStringList, codes);
        const QStringList digests = AccessCode::digests(AccessCode::Level(level));
        // Checked before the loop so that digests.at(i) stays in range. The codes must be listed
        // in the order of the digests.
        QCOMPARE(digests.size(), codes.size());
        for (int i = 0; i < codes.size(); ++i) {
            // A digest has four fields split by '$': scheme, rounds, salt and hash, the last two
            // in hexadecimal.
            const QStringList parts = digests.at(i).split('$');
            QCOMPARE(parts.size(), 4);
            QCOMPARE(parts.at(0), QString("pbkdf2-sha256"));
            QVERIFY(parts.at(2).size() >= 32); // at least 16 bytes of salt
            QCOMPARE(opensslPbkdf2(codes.at(i), parts.at(2), parts.at(1).toInt()), parts.at(3));
        }
        // Every digest has a salt of its own.
        QStringList salts;
        // Field 2 is the salt. One basic, one full and three production digests make 5 salts, and
        // 5 must be left once duplicates are removed.
        for (int l : {AccessCode::Basic, AccessCode::Full, AccessCode::Production})
            for (const QString &d : AccessCode::digests(AccessCode::Level(l)))
                salts.append(d.section('$', 2, 2));
        salts.removeDuplicates();
        QCOMPARE(salts.size(), 5);
    }

    void levels_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("level");
        QTest::newRow("basic") << "Torma4172" << int(AccessCode::Basic);
        QTest::newRow("full") << "quz784" << int(AccessCode::Full);
        QTest::newRow("production 1") << "wak372" << int(AccessCode::Production);
        QTest::newRow("production 2") << "468013" << int(AccessCode::Production);
        QTest::newRow("production 3") << "mud416" << int(AccessCode::Production);
        // From here on each row expects None: the comparison does not fold case, trim blanks,
        // accept a prefix or turn full-width characters into ASCII ones.
        QTest::newRow("other case") << "torma4172" << int(AccessCode::None);
        QTest::newRow("trailing blank") << "Torma4172 " << int(AccessCode::None);
        QTest::newRow("leading blank") << " quz784" << int(AccessCode::None);
        QTest::newRow("prefix") << "Torma417" << int(AccessCode::None);
        QTest::newRow("empty") << "" << int(AccessCode::None);
        QTest::newRow("wide characters") << QString::fromUtf8("ｑｕｚ７８４") << int(AccessCode::None);
    }
    void levels()
    {
        QFETCH(QString, code);
        QFETCH(int, level);
        QCOMPARE(int(AccessCode::levelOf(code)), level);
    }

    void aSettingReplacesTheBuiltInCodes()
    {
        // Salt and rounds are fixed, so the hash can be derived a second time from the same input
        // and compared.
        const QString mine =
            AccessCode::makeDigest("Service-2027", QByteArray::fromHex("00112233445566778899aabbccddeeff"), 2000);
        QCOMPARE(mine.section('$', 3, 3), opensslPbkdf2("Service-2027", "00112233445566778899aabbccddeeff", 2000));
        setSetting(AccessCode::Full, mine);
        QCOMPARE(int(AccessCode::levelOf("Service-2027")), int(AccessCode::Full));
        // A setting replaces the codes of its level rather than adding to them, so the built-in
        // one stops working.
        QCOMPARE(int(AccessCode::levelOf("quz784")), int(AccessCode::None));
        // The other levels keep theirs.
        QCOMPARE(int(AccessCode::levelOf("Torma4172")), int(AccessCode::Basic));
        // A list of two.
        const QString other = AccessCode::makeDigest("second", QByteArray(16, '\x07'), 1000);
        // Entries of a list are separated by a blank. Basic has no setting yet, so first() is its
        // built-in digest and that code goes on working beside the new one.
        setSetting(AccessCode::Basic, AccessCode::digests(AccessCode::Basic).first() + ' ' + other);
        QCOMPARE(int(AccessCode::levelOf("second")), int(AccessCode::Basic));
        QCOMPARE(int(AccessCode::levelOf("Torma4172")), int(AccessCode::Basic));
    }

    void aMalformedSettingKeepsTheBuiltInCodes_data()
    {
        QTest::addColumn<QString>("value");
        // A well-formed digest of "x"; most rows below damage it in some way. Its 1000 rounds are
        // enough, as the previous test shows.
        const QString good = AccessCode::makeDigest("x", QByteArray(16, 'a'), 1000);
        // mid(4) cuts "pbkd", so the scheme reads "f2-sha256".
        QTest::newRow("no scheme") << good.mid(4);
        // The hash loses two of its 64 digits and so stands for 31 bytes instead of 32.
        QTest::newRow("short digest") << good.left(good.size() - 2);
        QTest::newRow("upper-case hex") << good.toUpper();
        QTest::newRow("too few rounds") << AccessCode::makeDigest("x", QByteArray(16, 'a'), 10);
        // One bad entry voids the whole list: the good digest in front of it must not let "x" in
        // either.
        QTest::newRow("one bad of two") << good + " pbkdf2-sha256$1000$zz$00";
        QTest::newRow("the code itself") << "quz784";
    }
    void aMalformedSettingKeepsTheBuiltInCodes()
    {
        QFETCH(QString, value);
        setSetting(AccessCode::Full, value);
        QCOMPARE(int(AccessCode::levelOf("quz784")), int(AccessCode::Full));
        QCOMPARE(int(AccessCode::levelOf("x")), int(AccessCode::None));
    }

    void lockAfterFiveWrongCodes()
    {
        // The gate's clock reads this variable by reference, so it is declared first and outlives
        // the gate.
        qint64 now = 1000;
        AccessCodeGate gate([&now] { return now; });
        AccessCode::Level level = AccessCode::None;
        // Four wrong, a right one: the count starts again.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(gate.check("nope", level), AccessCodeGate::Wrong);
        QCOMPARE(gate.check("quz784", level), AccessCodeGate::Open);
        QCOMPARE(int(level), int(AccessCode::Full));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(gate.check("nope", level), AccessCodeGate::Wrong);
        // Eight wrong codes so far, but the right one after the fourth reset the count, so only
        // four are in a row.
        QCOMPARE(gate.lockRemainingMs(), qint64(0));
        // The fifth in a row locks.
        QCOMPARE(gate.check("nope", level), AccessCodeGate::Wrong);
        // The try that sets off the lock still reports Wrong; Refused begins with the next one.
        QCOMPARE(gate.lockRemainingMs(), qint64(30000));
        // Within 30 s every try is refused unlooked-at, a right code too.
        now += 29999;
        QCOMPARE(gate.check("Torma4172", level), AccessCodeGate::Refused);
        QCOMPARE(int(level), int(AccessCode::None));
        // Locked at 1000 for 30000 ms, the gate opens at 31000; the clock now reads 30999, which
        // leaves 1.
        QCOMPARE(gate.lockRemainingMs(), qint64(1));
        // After 30 s a right code works.
        now += 1;
        // At exactly 31000 the lock is over, so its end is exclusive.
        QCOMPARE(gate.check("Torma4172", level), AccessCodeGate::Open);
        QCOMPARE(int(level), int(AccessCode::Basic));
    }

    void afterTheLockFiveMoreTries()
    {
        qint64 now = 0;
        AccessCodeGate gate([&now] { return now; });
        AccessCode::Level level;
        // Five wrong codes at time 0 lock the gate until 30000, the moment the clock is moved to
        // next.
        for (int i = 0; i < 5; ++i)
            gate.check("nope", level);
        now += 30000;
        for (int i = 0; i < 4; ++i)
            QCOMPARE(gate.check("nope", level), AccessCodeGate::Wrong);
        // The count restarted with the end of the lock: four more wrong codes do not lock, and
        // only the fifth does, so that even a right code is then refused.
        QCOMPARE(gate.lockRemainingMs(), qint64(0));
        QCOMPARE(gate.check("nope", level), AccessCodeGate::Wrong);
        QCOMPARE(gate.check("quz784", level), AccessCodeGate::Refused);
    }
};

MV410_TEST_GUILESS_MAIN(TestAccessCode)
#include "tst_accesscode.moc"
