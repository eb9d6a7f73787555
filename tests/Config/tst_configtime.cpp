/*
 * Checks how Config sets the system and hardware clocks and which time zone it picks for a
 * language. The sandbox records each command as its name and arguments joined by tabs, and a
 * staged script can replace a tool to make it fail or take long. init removes such scripts and
 * clears the record, so every test and data row expects its calls from an empty list.
 */
#include "Config/Config.h"
#include "TestSandbox.h"

#include <QDateTime>
#include <QFile>
#include <QtTest>

class TestConfigTime : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A script left by an earlier row would go on failing or sleeping in the next one.
        for (const char *tool : {"date", "hwclock"})
            QFile::remove(TestSandbox::current()->root() + "/etc/sim/" + tool);
        TestSandbox::current()->clearCalls();
    }

    void bothClocksAreSet()
    {
        QVERIFY(Config::saveTimeToRtc(QDateTime(QDate(2024, 2, 29), QTime(13, 5, 0))));
        // The order matters: --systohc copies the system time into the RTC, so date has to set
        // that time first.
        QCOMPARE(TestSandbox::current()->calls(),
                 (QStringList{"date\t-s\t2024-02-29 13:05:00", "hwclock\t--utc\t--systohc"}));
    }

    void failedCommandIsReported_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::newRow("hwclock") << "hwclock";
        QTest::newRow("date") << "date";
    }
    void failedCommandIsReported()
    {
        QFETCH(QString, failing);
        // One tool fails per row, so an ignored exit status of either command shows up.
        TestSandbox::current()->stageTool(failing, failing + ": failed\n", 1);
        QVERIFY(!Config::saveTimeToRtc(QDateTime(QDate(2024, 2, 29), QTime(13, 5, 0))));
    }

    // hwclock waits for the next second edge of the RTC and may take a second or two.
    void slowHwclockIsWaitedFor()
    {
        QFile script(TestSandbox::current()->root() + "/etc/sim/hwclock");
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nsleep 2\nexit 0\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(Config::saveTimeToRtc(QDateTime(QDate(2024, 2, 29), QTime(13, 5, 0))));
        QCOMPARE(TestSandbox::current()->calls().size(), 2);
    }

    void invalidTimeSetsNothing()
    {
        QVERIFY(!Config::saveTimeToRtc(QDateTime()));
        // There is no 30 February, so the whole QDateTime is invalid although its time of day is
        // fine.
        QVERIFY(!Config::saveTimeToLinux(QDateTime(QDate(2024, 2, 30), QTime(1, 0))));
        QCOMPARE(TestSandbox::current()->calls(), QStringList());
    }

    void systemClockOnly()
    {
        QVERIFY(Config::saveTimeToLinux(QDateTime(QDate(2031, 12, 1), QTime(0, 0, 59))));
        QCOMPARE(TestSandbox::current()->calls(), QStringList{"date\t-s\t2031-12-01 00:00:59"});
        TestSandbox::current()->stageTool("date", "", 1);
        QVERIFY(!Config::saveTimeToLinux(QDateTime(QDate(2031, 12, 1), QTime(0, 0, 59))));
    }

    void zoneOfLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("zone");
        QTest::newRow("CHN") << 0 << "Asia/Shanghai";
        QTest::newRow("EN") << 1 << "Europe/London";
        QTest::newRow("DE") << 2 << "Europe/Paris";
        QTest::newRow("ES") << 3 << "Europe/Paris";
        QTest::newRow("FRCA") << 4 << "America/New_York";
        QTest::newRow("FRFR") << 5 << "Europe/Paris";
        QTest::newRow("IT") << 6 << "Europe/Paris";
        // 7 and -1 lie outside the listed values 0 to 6 and expect the zone of EN.
        QTest::newRow("7") << 7 << "Europe/London";
        QTest::newRow("-1") << -1 << "Europe/London";
    }
    void zoneOfLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, zone);
        QCOMPARE(Config::getTimeZoneFromLan(LanguageType(language)), zone);
    }
};

MV410_TEST_GUILESS_MAIN(TestConfigTime)
#include "tst_configtime.moc"
