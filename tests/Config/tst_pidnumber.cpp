/*
 * Checks how the next patient number is derived from the previous one, the kind of event and the
 * stored settings. Each row writes its settings into a fresh ini file and compares one
 * pidAutoNumber result; the last test also reads back what the call did to the stored PreviousPid.
 * The types 0, 1 and 2 stand for start, next and restart, as the row names show.
 */
#include "Config/Config.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"

#include <QFile>
#include <QtTest>

class TestPidNumber : public QObject
{
    Q_OBJECT

private slots:
    // Without the file, a key that a row does not write is absent and the default applies.
    void init() { QFile::remove(Platform::path(INIT_INI_PATH)); }

    void numbering_data()
    {
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QString>("pid");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("expected");
        const QVariantMap none;
        const QVariantMap manual{{"PidNumberType", 1}, {"PreviousPid", "AB0042"}};
        const QVariantMap cont{{"PidStartUpType", 1}, {"PidPrefix", "LAB-"}, {"PreviousPid", "AB0042"}};
        const QVariantMap contEmpty{{"PidStartUpType", 1}, {"PidPrefix", "LAB-"}};
        const QVariantMap restart{{"PidStartUpType", 0}, {"PidPrefix", "LAB-"}, {"PreviousPid", "AB0042"}};
        QTest::newRow("no keys, start") << none << "" << 0 << "0001";
        QTest::newRow("no keys, after 0001") << none << "0001" << 1 << "0002";
        QTest::newRow("manual, start") << manual << "" << 0 << "";
        QTest::newRow("manual, next") << manual << "0001" << 1 << "";
        QTest::newRow("manual, restart") << manual << "" << 2 << "";
        // Continuing counts on from the stored AB0042 and leaves the configured prefix LAB-
        // unused.
        QTest::newRow("continue after shutdown") << cont << "" << 0 << "AB0043";
        QTest::newRow("continue, nothing stored") << contEmpty << "" << 0 << "LAB-0001";
        QTest::newRow("restart at each start") << restart << "" << 0 << "LAB-0001";
        QTest::newRow("rules saved") << cont << "" << 2 << "LAB-0001";
        QTest::newRow("carry") << none << "AB0009" << 1 << "AB0010";
        // 9999 + 1 no longer fits four digits; the count goes to 0001, not 0000.
        QTest::newRow("after 9999 never all zeros") << none << "9999" << 1 << "0001";
        QTest::newRow("prefixed 9999") << none << "AB9999" << 1 << "AB0001";
        QTest::newRow("not a number") << none << "X12Y" << 1 << "0001";
        // The last four characters, 12AB, are no number, so the count restarts behind LAB-.
        QTest::newRow("prefixed, not a number") << none << "LAB-12AB" << 1 << "LAB-0001";
        // The short number stays in front of its own successor: 12, then 0013.
        QTest::newRow("short keeps its head") << none << "12" << 1 << "120013";
        QTest::newRow("empty") << none << "" << 1 << "0001";
        QTest::newRow("unknown mode") << cont << "AB0042" << 7 << "0001";
    }
    void numbering()
    {
        QFETCH(QVariantMap, settings);
        QFETCH(QString, pid);
        QFETCH(int, type);
        QFETCH(QString, expected);
        if (!settings.isEmpty())
            Config::writeIniPara("Personalise", settings.keys(), settings.values(), INIT_INI_PATH);
        QCOMPARE(Config::pidAutoNumber(pid, type), expected);
    }

    void restartForgetsPreviousOnlyInAutomaticMode()
    {
        Config::writeIniPara("Personalise", {"PidPrefix", "PreviousPid"}, {"LAB-", "LAB-0007"}, INIT_INI_PATH);
        QCOMPARE(Config::pidAutoNumber("", 2), QString("LAB-0001"));
        // The fallback "unset" tells a key stored empty from a missing one.
        QCOMPARE(Config::readIniPara("Personalise", "PreviousPid", "unset", INIT_INI_PATH), QString(""));

        Config::writeIniPara("Personalise", {"PidNumberType", "PreviousPid"}, {1, "LAB-0007"}, INIT_INI_PATH);
        QCOMPARE(Config::pidAutoNumber("", 2), QString());
        QCOMPARE(Config::readIniPara("Personalise", "PreviousPid", "", INIT_INI_PATH), QString("LAB-0007"));
    }
};

MV410_TEST_GUILESS_MAIN(TestPidNumber)
#include "tst_pidnumber.moc"
