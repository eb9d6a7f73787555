/*
 * Checks the zone table, the change of the system zone, the zone applied to this process and the
 * daylight-saving test. getAllTimeZone builds the table in the installed language; getTimeZoneId
 * and getTimeZoneDesc then search it by text or by id, and setTimeZoneToLinux points
 * /etc/localtime at the chosen zone. The tests look for that link under the sandbox root. The TZ
 * variable, the table and the INI file outlive a single test, so init resets the last two and
 * TzKeeper guards TZ where a test changes it by hand.
 */
#include "Config/Config.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "Util/Language/MultiLanguage.h"

#include <QxSqlValue.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

// Puts the process's TZ back as it was when it goes.
struct TzKeeper
{
    // qgetenv gives an empty value for an unset variable too, so wasSet is needed to tell the two
    // apart. To the C library an empty TZ is not the same as none.
    const QByteArray saved = qgetenv("TZ");
    const bool wasSet = qEnvironmentVariableIsSet("TZ");
    // Runs on the early return of a failed QCOMPARE too, so later tests do not inherit the changed
    // zone. tzset makes the C library take over the restored value.
    ~TzKeeper()
    {
        if (wasSet)
            qputenv("TZ", saved);
        else
            qunsetenv("TZ");
        ::tzset();
    }
};

class TestTimeZone : public QObject
{
    Q_OBJECT

private:
    static QString localTime() { return TestSandbox::current()->root() + "/etc/localtime"; }
    static QString zoneFile(const QString &id) { return TestSandbox::current()->root() + "/usr/share/zoneinfo/" + id; }
    static QString linkTarget()
    {
        char buffer[4096];
        const ssize_t n = ::readlink(QFile::encodeName(localTime()).constData(), buffer, sizeof(buffer) - 1);
        return n < 0 ? QString() : QFile::decodeName(QByteArray(buffer, int(n)));
    }
    // lstat looks at the link, not at the zone file behind it, so a link made anew can be told
    // from one left alone. 0 stands for failure.
    static ino_t linkInode()
    {
        struct stat st;
        return ::lstat(QFile::encodeName(localTime()).constData(), &st) == 0 ? st.st_ino : 0;
    }
    static void relink(const QString &target)
    {
        // QFile::link does not replace an existing file, so the old one has to go first.
        QFile::remove(localTime());
        QVERIFY(QFile::link(target, localTime()));
    }
    static QStringList etcEntries()
    {
        // System adds links whose target is missing, so a leftover of a failed change shows up
        // here as well.
        return QDir(TestSandbox::current()->root() + "/etc")
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    }

private slots:
    // Qt Test calls this before each test function and each data row. The order matters: without a
    // translator the table is built from the Chinese source texts, which the tests below compare
    // with.
    void init()
    {
        QFile::remove(Platform::path(INIT_INI_PATH));
        MultiLanguage::getInstance()->installLanguage(QString());
        MultiLanguage::getInstance()->getAllTimeZone();
    }

    void tableOrder()
    {
        const QStringList texts = MultiLanguage::getInstance()->getAllTimeZone();
        QCOMPARE(texts.size(), 32);
        QStringList prefixes;
        for (const QString &text : texts)
            prefixes << text.left(11);
        // Zero and the offsets east of it come first, rising to +12:00, then the western ones from
        // -01:00 to -12:00: 19 and 13 rows.
        const QStringList expected = {
            "(UTC+00:00)", "(UTC+01:00)", "(UTC+02:00)", "(UTC+03:00)", "(UTC+03:30)", "(UTC+04:00)", "(UTC+04:30)",
            "(UTC+05:00)", "(UTC+05:30)", "(UTC+05:45)", "(UTC+06:00)", "(UTC+06:30)", "(UTC+07:00)", "(UTC+08:00)",
            "(UTC+09:00)", "(UTC+09:30)", "(UTC+10:00)", "(UTC+11:00)", "(UTC+12:00)", "(UTC-01:00)", "(UTC-02:00)",
            "(UTC-03:00)", "(UTC-03:30)", "(UTC-04:00)", "(UTC-05:00)", "(UTC-06:00)", "(UTC-07:00)", "(UTC-08:00)",
            "(UTC-09:00)", "(UTC-10:00)", "(UTC-11:00)", "(UTC-12:00)"};
        QCOMPARE(prefixes, expected);
        QCOMPARE(texts.first(), QString::fromUtf8("(UTC+00:00)都柏林，爱丁堡，伦敦，里斯本"));
        QCOMPARE(texts.last(), QString::fromUtf8("(UTC-12:00)国际日期变更线西"));
    }

    void everyZoneExists()
    {
        MultiLanguage *language = MultiLanguage::getInstance();
        QSet<QString> ids;
        for (const QString &text : language->getAllTimeZone()) {
            const QString id = language->getTimeZoneId(text);
            // UTC is the answer for a text that is not found, so it would mean a failed lookup
            // here.
            QVERIFY2(id != "UTC", qPrintable(text));
            // The id has to be a file in the host's own zone database as well as in the sandbox,
            // so the host needs that database installed.
            QVERIFY2(QFileInfo(QStringLiteral("/usr/share/zoneinfo/") + id).isFile(), qPrintable(id));
            QVERIFY2(QFileInfo(zoneFile(id)).isFile(), qPrintable(id));
            QCOMPARE(language->getTimeZoneDesc(id), text);
            ids.insert(id);
        }
        // A set drops duplicates, so 32 entries prove that no two rows share an id; a shared one
        // would make the way back from id to text ambiguous.
        QCOMPARE(ids.size(), 32);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("id");
        QTest::newRow("Beijing") << QString::fromUtf8("(UTC+08:00)北京，重庆，香港特别行政区，乌鲁木齐")
                                 << "Asia/Shanghai";
        QTest::newRow("Tokyo") << QString::fromUtf8("(UTC+09:00)东京，首尔，大阪，札幌，雅库茨克") << "Asia/Tokyo";
        QTest::newRow("Kathmandu") << QString::fromUtf8("(UTC+05:45)加德满都") << "Asia/Kathmandu";
        QTest::newRow("unknown text") << "(UTC+08:00)Beijing"
                                      << "UTC";
        QTest::newRow("prefix only") << "(UTC+08:00)"
                                     << "UTC";
        QTest::newRow("empty") << ""
                               << "UTC";
    }
    void lookups()
    {
        QFETCH(QString, text);
        QFETCH(QString, id);
        QCOMPARE(MultiLanguage::getInstance()->getTimeZoneId(text), id);
    }

    void descriptions()
    {
        MultiLanguage *language = MultiLanguage::getInstance();
        QCOMPARE(language->getTimeZoneDesc("Europe/London"),
                 QString::fromUtf8("(UTC+00:00)都柏林，爱丁堡，伦敦，里斯本"));
        QCOMPARE(language->getTimeZoneDesc("UTC"), QString());
        QCOMPARE(language->getTimeZoneDesc("europe/london"), QString());
    }

    void tableFollowsTheInstalledLanguage()
    {
        MultiLanguage *language = MultiLanguage::getInstance();
        QVERIFY(language->installLanguage(":/Resource/Translations/EN.qm"));
        const QString london = "(UTC+00:00)Dublin, Edinburgh, London, Lisbon";
        // Until the table is rebuilt it still holds the texts it was built with.
        QCOMPARE(language->getTimeZoneId(london), QString("UTC"));
        const QStringList texts = language->getAllTimeZone();
        QCOMPARE(texts.size(), 32);
        QCOMPARE(texts.first(), london);
        QVERIFY(texts.contains("(UTC-10:00)Hawaii"));
        QCOMPARE(language->getTimeZoneId(london), QString("Europe/London"));
        QCOMPARE(language->getTimeZoneDesc("Europe/London"), london);
        QCOMPARE(language->getTimeZoneId(QString::fromUtf8("(UTC+00:00)都柏林，爱丁堡，伦敦，里斯本")), QString("UTC"));
    }

    void applyZone()
    {
        relink(zoneFile("Asia/Shanghai"));
        MultiLanguage *language = MultiLanguage::getInstance();
        QVERIFY(language->setTimeZoneToLinux("Asia/Tokyo"));
        QCOMPARE(linkTarget(), zoneFile("Asia/Tokyo"));
        QVERIFY(QFileInfo(localTime()).isFile());
        QString out;
        QVERIFY(language->getTimeZoneToLinux(out));
        // The text names the paths of the device, without the sandbox root that the link itself
        // carries.
        QCOMPARE(out, QString("/etc/localtime -> /usr/share/zoneinfo/Asia/Tokyo"));
        // The filter matches part of a name, so a temporary link such as localtime.new would show
        // up here too.
        QCOMPARE(etcEntries().filter("localtime"), QStringList{"localtime"});
    }

    // Stored date-times (as this program and older files wrote them) read back as the same
    // wall-clock time once the zone is applied for good, and are written back unchanged.
    void storedDateTimesKeepTheirMeaning_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("wallClock");
        QTest::addColumn<QString>("written");
        QTest::newRow("program") << "2026-12-27T17:05:09.123"
                                 << "2026-12-27 17:05:09.123"
                                 << "2026-12-27T17:05:09.123";
        // Missing milliseconds read as .000, and writing puts the T in place of the blank.
        QTest::newRow("older, space") << "2026-03-29 02:30:00"
                                      << "2026-03-29 02:30:00.000"
                                      << "2026-03-29T02:30:00.000";
        QTest::newRow("older, space, ms") << " 2025-10-26 01:59:59.999 "
                                          << "2025-10-26 01:59:59.999"
                                          << "2025-10-26T01:59:59.999";
        QTest::newRow("leap day") << "2028-02-29T23:59:59.000"
                                  << "2028-02-29 23:59:59.000"
                                  << "2028-02-29T23:59:59.000";
    }
    void storedDateTimesKeepTheirMeaning()
    {
        QFETCH(QString, stored);
        QFETCH(QString, wallClock);
        QFETCH(QString, written);
        const TzKeeper keeper;
        qunsetenv("TZ"); // as on the device before the program applies the zone
        ::tzset();
        const QDateTime before = qx::sql::dateTimeFromValue(stored);

        MultiLanguage::applyLocalZone();
        // The leading colon tells the C library to read the zone from that file.
        QCOMPARE(qgetenv("TZ"), QByteArray(":/etc/localtime"));
        const QDateTime after = qx::sql::dateTimeFromValue(stored);
        QCOMPARE(after, before);
        QCOMPARE(after.timeSpec(), Qt::LocalTime);
        QCOMPARE(after.toString("yyyy-MM-dd HH:mm:ss.zzz"), wallClock);
        QCOMPARE(qx::sql::dateTimeToText(after), written);
        QCOMPARE(qx::sql::dateTimeFromValue(qx::sql::dateTimeToText(after)), after);
        // Applied again (a change of zone) it stays the same setting.
        MultiLanguage::applyLocalZone();
        QCOMPARE(qgetenv("TZ"), QByteArray(":/etc/localtime"));
        QCOMPARE(qx::sql::dateTimeFromValue(stored), before);
    }

    // A zone the environment sets itself is not replaced; a change of zone applies it too.
    void localZoneFollowsTheEnvironmentAndChanges()
    {
        const TzKeeper keeper;
        qputenv("TZ", "Asia/Tokyo");
        MultiLanguage::applyLocalZone();
        QCOMPARE(qgetenv("TZ"), QByteArray("Asia/Tokyo"));
        qunsetenv("TZ");
        QVERIFY(MultiLanguage::getInstance()->setTimeZoneToLinux("Europe/Paris"));
        QCOMPARE(qgetenv("TZ"), QByteArray(":/etc/localtime"));
        QVERIFY(!MultiLanguage::getInstance()->setTimeZoneToLinux("Mars/Olympus"));
        QCOMPARE(qgetenv("TZ"), QByteArray(":/etc/localtime"));
    }

    void zoneInForceIsLeftAlone()
    {
        relink(zoneFile("Europe/Paris"));
        // The same inode afterwards shows that the link was not made again; the change to London
        // has to give a new one.
        const ino_t before = linkInode();
        QVERIFY(MultiLanguage::getInstance()->setTimeZoneToLinux("Europe/Paris"));
        QCOMPARE(linkInode(), before);
        QVERIFY(MultiLanguage::getInstance()->setTimeZoneToLinux("Europe/London"));
        QVERIFY(linkInode() != before);
        QCOMPARE(linkTarget(), zoneFile("Europe/London"));
    }

    void emptyIdTakesTheStoredZone()
    {
        // Starts from a zone that is neither the default nor the one stored below, so both steps
        // show. init removed the INI file, so the first call finds no TimeZone and takes
        // Asia/Shanghai.
        relink(zoneFile("Asia/Tokyo"));
        QVERIFY(MultiLanguage::getInstance()->setTimeZoneToLinux(QString()));
        QCOMPARE(linkTarget(), zoneFile("Asia/Shanghai"));
        Config::writeIniPara("AreaConfig", {"TimeZone"}, {"America/New_York"}, INIT_INI_PATH);
        QVERIFY(MultiLanguage::getInstance()->setTimeZoneToLinux(""));
        QCOMPARE(linkTarget(), zoneFile("America/New_York"));
    }

    // An id has to equal one from the table. That shuts out real zones without a row, folders, and
    // paths that begin with a good zone and climb on from there. refusedZones then checks that the
    // link, its folder and the tool calls are unchanged.
    void refusedZones_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("climbs out") << "../../etc/shadow";
        QTest::newRow("climbs out of a zone") << "Asia/Tokyo/../../../../etc/passwd";
        QTest::newRow("absolute") << "/etc/shadow";
        QTest::newRow("shell text") << "Asia/Tokyo; reboot";
        QTest::newRow("zone outside the table") << "Europe/Berlin";
        // getTimeZoneId answers UTC for an unknown text, so such a text ends in a refusal rather
        // than in a wrong zone.
        QTest::newRow("UTC") << "UTC";
        QTest::newRow("folder") << "Asia";
        QTest::newRow("wrong case") << "asia/tokyo";
    }
    void refusedZones()
    {
        QFETCH(QString, id);
        relink(zoneFile("Asia/Shanghai"));
        const QStringList before = etcEntries();
        // Clears what earlier steps recorded, so an empty list afterwards means that this call ran
        // no tool.
        TestSandbox::current()->clearCalls();
        QVERIFY(!MultiLanguage::getInstance()->setTimeZoneToLinux(id));
        QCOMPARE(linkTarget(), zoneFile("Asia/Shanghai"));
        QCOMPARE(etcEntries(), before);
        QCOMPARE(TestSandbox::current()->calls(), QStringList());
    }

    void failedRelinkIsReported()
    {
        QFile::remove(localTime());
        // A folder in the link's place cannot be overwritten by a link, so the change is bound to
        // fail at that step.
        QVERIFY(QDir().mkpath(localTime()));
        QVERIFY(!MultiLanguage::getInstance()->setTimeZoneToLinux("Asia/Tokyo"));
        QVERIFY(QFileInfo(localTime()).isDir());
        QCOMPARE(etcEntries().filter("localtime"), QStringList{"localtime"});
        QString out = "unchanged";
        QVERIFY(!MultiLanguage::getInstance()->getTimeZoneToLinux(out));
        QCOMPARE(out, QString("unchanged"));
        // relink removes a file, not a folder, so the folder has to be taken away here first.
        QVERIFY(QDir(localTime()).removeRecursively());
        relink(zoneFile("Asia/Shanghai"));
    }

    void daylightSaving_data()
    {
        QTest::addColumn<QString>("dateOutput");
        QTest::addColumn<bool>("dst");
        QTest::newRow("British Summer Time") << "Sun Jul  7 12:00:00 BST 2024\n" << true;
        QTest::newRow("US Eastern Daylight Time") << "Sun Jul  7 07:00:00 EDT 2024\n" << true;
        QTest::newRow("Greenwich") << "Sun Jan  7 12:00:00 GMT 2024\n" << false;
        // Not every summer-time name counts: BST and EDT do, CEST does not, and case matters.
        QTest::newRow("central European summer time") << "Sun Jul  7 13:00:00 CEST 2024\n" << false;
        QTest::newRow("lower case") << "Sun Jul  7 12:00:00 bst 2024\n" << false;
        QTest::newRow("no output") << "" << false;
    }
    void daylightSaving()
    {
        QFETCH(QString, dateOutput);
        QFETCH(bool, dst);
        // Stages a date tool that answers with the row's text, so the result does not depend on
        // the host's clock or zone.
        TestSandbox::current()->stageTool("date", dateOutput);
        TestSandbox::current()->clearCalls();
        QCOMPARE(MultiLanguage::getInstance()->isDstEn(), dst);
        QCOMPARE(TestSandbox::current()->calls(), QStringList{"date"});
    }
};

MV410_TEST_GUILESS_MAIN(TestTimeZone)
#include "tst_timezone.moc"
