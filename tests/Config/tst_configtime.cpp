#include "Config/Config.h"
#include "TestSandbox.h"

#include <QtTest>

class TestConfigTime : public QObject
{
    Q_OBJECT

private slots:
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
