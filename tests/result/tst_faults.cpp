// Self-check reports, the life of a fault, the device state and the status lamp, checked against
// the database file with the sqlite3 tool.

#include "../QRCode/LogLines.h"
#include "Database/DbRecords.h"
#include "Database/SqlInit.h"
#include "Global/TestVarSingleton.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "Util/result/ErrorCodeInterface.h"

#include <QProcess>
#include <QSqlQuery>
#include <QtTest>

namespace {

using Kind = DeviceSelfCheckReport::SelfCheckType;
// The database stores these kinds as numbers, seen in the expected rows below: card 0, boot 1,
// test 2.
constexpr Kind kCard = DeviceSelfCheckReport::InsertCardSelfCheck;
constexpr Kind kBoot = DeviceSelfCheckReport::BootSelfCheck;
constexpr Kind kTest = DeviceSelfCheckReport::TestSelfCheck;

// Reads the file from a separate process, so it sees what has been committed and not what the
// program's own connection holds. Each row is one string with '|' between its columns. Empty lines
// are dropped, so a row whose only column is empty vanishes.
QStringList sqlite(const QString &statement)
{
    QProcess p;
    p.start("sqlite3", {Platform::appDir() + "/Database/MV410.db", statement});
    // The wait also fails if the tool can't be started. The error comes back as a single made-up
    // row, which makes the caller's comparison fail and show the reason.
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return {"<sqlite3 failed: " + QString::fromUtf8(p.readAllStandardError()) + ">"};
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}
// Gives the first row only. No row at all and an empty value both come back as an empty string.
QString one(const QString &statement)
{
    const QStringList rows = sqlite(statement);
    return rows.isEmpty() ? QString() : rows.first();
}
// Changes data through the program's own connection, unlike sqlite(), and reports failure as false
// so that callers can wrap it in QVERIFY.
bool exec(const QString &statement)
{
    QSqlQuery q(qx::QxSqlDatabase::getDatabase());
    return q.exec(statement);
}

int devState()
{
    return TestVarSingleton::getInstance()->devState.load();
}

// Drops the result of the save. A test that needs it, such as databaseError(), calls the function
// directly.
void store(Kind kind, const QStringList &codes, const QMap<QString, QString> &texts = {})
{
    ErrorCodeInterface::saveSelfCheckToDb(kind, codes, texts);
}

// Lists the unsolved faults as "code:kind" in the order they were opened, for example "E003.1:2
// E001.2:1".
QString openCodes()
{
    return sqlite("SELECT faultCode || ':' || checkType FROM FaultInfoTable WHERE isSolve = 0 ORDER BY fault_id")
        .join(' ');
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        spdlog_init();
        sqlInit("MV410.db");
    }
    void cleanupTestCase() { spdlog_deinit(); }
    void init()
    {
        // Runs before every function and data row, so each starts with empty tables and may count
        // rows from zero.
        QVERIFY(exec("DELETE FROM FaultInfoTable"));
        QVERIFY(exec("DELETE FROM DeviceSelfCheckReport"));
        // A value other than 1 (no open fault) and 3 (fault), the two states the tests expect, so
        // a state that was never updated is noticed.
        TestVarSingleton::getInstance()->devState = 2;
    }

    void faultChain()
    {
        LogLines log;
        store(kBoot, {"E001.3"}, {{"E001.3", "T"}});
        // Kind 1, result 0 for failed, then the detail as "code:text;", not yet sent to the cloud.
        QCOMPARE(sqlite("SELECT checkType, selfCheckResult, selfCheckDetail, isSendCloud FROM DeviceSelfCheckReport"),
                 QStringList{"1|0|E001.3:T;|0"});
        // An open fault carries its time of occurrence as resolution time too. The join needs no
        // condition, as each table holds one row here; the last column checks that the fault
        // points to its report.
        QCOMPARE(sqlite("SELECT f.checkType, f.faultCode, f.faultDesc, f.faultLevel, f.isSolve, f.isSendCloud, "
                        "f.occurTime = f.resolutionTime, f.check_id = r.check_id FROM FaultInfoTable f, "
                        "DeviceSelfCheckReport r"),
                 QStringList{"1|E001.3|T|0|0|0|1|1"});
        QCOMPARE(devState(), 3);
        // The lamp has its own numbering: device state 3 goes with lamp 4, and state 1 further
        // down with lamp 2.
        QVERIFY(log.contains("statusLamp:4"));
        QVERIFY(!ErrorCodeInterface::isDevStateOk());
        // True means that no open fault stands against this kind of check. The boot fault blocks
        // the boot check and leaves the card check free.
        QVERIFY(!ErrorCodeInterface::checkFaultCode(kBoot));
        QVERIFY(ErrorCodeInterface::checkFaultCode(kCard));

        // The same again: a second report, no second fault.
        log.mark();
        store(kBoot, {"E001.3"}, {{"E001.3", "T"}});
        QCOMPARE(one("SELECT count(*) FROM DeviceSelfCheckReport"), QString("2"));
        QCOMPARE(one("SELECT count(*) FROM FaultInfoTable"), QString("1"));
        QVERIFY(log.contains("eCode E001.3 is exist"));
        QCOMPARE(devState(), 3);

        // A clean power-on check solves it.
        QTest::qWait(5);
        log.mark();
        store(kBoot, {});
        QCOMPARE(sqlite("SELECT selfCheckResult, selfCheckDetail FROM DeviceSelfCheckReport ORDER BY check_id DESC "
                        "LIMIT 1"),
                 QStringList{"1|"});
        // The strict comparison relies on the short wait before the clean report; without it both
        // times could fall into the same millisecond.
        QCOMPARE(sqlite("SELECT isSolve, isSendCloud, resolutionTime > occurTime FROM FaultInfoTable"),
                 QStringList{"1|0|1"});
        QCOMPARE(devState(), 1);
        QVERIFY(log.contains("solve E001.3"));
        QVERIFY(log.contains("statusLamp:2"));
        QVERIFY(ErrorCodeInterface::isDevStateOk());

        // Listed again later, the code opens a new row.
        store(kBoot, {"E001.3"}, {{"E001.3", "T"}});
        // The solved row is history and is not reopened: two rows in total, one of them open.
        QCOMPARE(one("SELECT count(*) FROM FaultInfoTable"), QString("2"));
        QCOMPARE(openCodes(), QString("E001.3:1"));
    }

    void detailsAndLevels_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<int>("passed");
        QTest::addColumn<QString>("faults"); // code|desc|level
        // The text for E002.1 begins with its own code. The detail keeps it whole, giving
        // "E002.1:E002.1:abc;", while the fault description drops the prefix and keeps "abc".
        QTest::newRow("two codes") << QStringList{"E002.1", "E002.7"} << "E002.1:E002.1:abc;E002.7:T2;" << 0
                                   << "E002.1|abc|0 E002.7|T2|0";
        // These two codes are stored with level 1; the other faults in this table get 0.
        QTest::newRow("warning levels") << QStringList{"E001.6", "E001.8"} << "E001.6:T6;E001.8:T8;" << 0
                                        << "E001.6|T6|1 E001.8|T8|1";
        // A code without a text still fails the report and appears in the detail, but opens no
        // fault.
        QTest::newRow("no text") << QStringList{"E002.9"} << "E002.9:;" << 0 << "";
        // A code that does not begin with E0 leaves the report passed and its text out of the
        // detail, yet it opens a fault.
        QTest::newRow("not E0") << QStringList{"W1"} << "W1;" << 1 << "W1|TW|0";
        QTest::newRow("none") << QStringList{} << "" << 1 << "";
    }
    void detailsAndLevels()
    {
        QFETCH(QStringList, codes);
        // The E002.3 entry belongs to a code that no row reports; it must not reach the detail or
        // open a fault.
        const QMap<QString, QString> texts{{"E002.1", "E002.1:abc"}, {"E002.7", "T2"}, {"E001.6", "T6"},
                                           {"E001.8", "T8"},         {"W1", "TW"},     {"E002.3", "unused"}};
        store(kCard, codes, texts);
        QTEST(one("SELECT selfCheckDetail FROM DeviceSelfCheckReport"), "detail");
        QTEST(one("SELECT selfCheckResult FROM DeviceSelfCheckReport").toInt(), "passed");
        QTEST(sqlite("SELECT faultCode || '|' || faultDesc || '|' || faultLevel FROM FaultInfoTable ORDER BY fault_id")
                  .join(' '),
              "faults");
        // The state follows the open faults and not the result of the report: W1 passes and gives
        // 3, E002.9 fails and gives 1.
        QCOMPARE(devState(), one("SELECT count(*) FROM FaultInfoTable") == "0" ? 1 : 3);
    }

    // Which report kinds solve which faults.
    void solvingKinds()
    {
        const QMap<QString, QString> texts{{"E003.1", "pressure"}, {"E001.2", "boot"}, {"E002.4", "card"}};
        store(kTest, {"E003.1"}, texts);
        QCOMPARE(openCodes(), QString("E003.1:2"));
        QVERIFY(!ErrorCodeInterface::isDevStateOk());
        // A fault found during a test blocks only the test kind, though the device as a whole is
        // no longer fine.
        QVERIFY(ErrorCodeInterface::checkFaultCode(kCard));
        QVERIFY(ErrorCodeInterface::checkFaultCode(kBoot));
        QVERIFY(!ErrorCodeInterface::checkFaultCode(kTest));

        // A clean test report solves nothing, so E003.1 is still open in the next comparison.
        store(kTest, {}, texts);
        store(kBoot, {"E001.2"}, texts);
        QCOMPARE(openCodes(), QString("E003.1:2 E001.2:1"));
        // A clean boot report solves the boot fault only. The test fault stays, and with it device
        // state 3.
        store(kBoot, {}, texts);
        QCOMPARE(openCodes(), QString("E003.1:2"));
        QCOMPARE(devState(), 3);

        // A code already open under another kind stays with it.
        store(kCard, {"E003.1", "E002.4"}, texts);
        // E003.1 keeps kind 2 and gets no second row, although a card check has now reported it.
        QCOMPARE(openCodes(), QString("E003.1:2 E002.4:0"));
        // A clean card check solves faults of its own kind and those of kind 2, which leaves none
        // open.
        store(kCard, {}, texts);
        QCOMPARE(openCodes(), QString());
        QCOMPARE(devState(), 1);

        // Solving directly: kind 2 solves nothing, kind 0 solves kinds 0 and 2 but not 1.
        store(kTest, {"E003.1"}, texts);
        store(kBoot, {"E001.2"}, texts);
        ErrorCodeInterface::solveFault(kTest, {});
        QCOMPARE(openCodes(), QString("E003.1:2 E001.2:1"));
        // The list names the codes that were found again and must stay open. E003.1 is in it, and
        // the boot fault is out of reach for kind 0, so nothing changes.
        ErrorCodeInterface::solveFault(kCard, {"E003.1"});
        QCOMPARE(openCodes(), QString("E003.1:2 E001.2:1"));
        ErrorCodeInterface::solveFault(kCard, {});
        QCOMPARE(openCodes(), QString("E001.2:1"));
    }

    void reportRetention()
    {
        // One transaction for all the inserts spares a separate commit for each row.
        QVERIFY(exec("BEGIN"));
        // The times are one second apart, so old0 is the oldest and old99 the newest.
        for (int i = 0; i < 100; ++i)
            QVERIFY(
                exec(QString("INSERT INTO DeviceSelfCheckReport (checkType, selfCheckTime, selfCheckResult, "
                             "selfCheckDetail, isSendCloud) VALUES (1, '%1', 1, 'old%2', 0)")
                         .arg(QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(i).toString("yyyy-MM-ddTHH:mm:ss.zzz"))
                         .arg(i)));
        QVERIFY(exec("COMMIT"));
        store(kBoot, {});
        // 100 old reports and the new one make 101; 90 remain, so the 11 oldest are gone, old0 to
        // old10.
        QCOMPARE(one("SELECT count(*) FROM DeviceSelfCheckReport"), QString("90"));
        // The underscore matches exactly one character, so the pattern covers old10 to old19. The
        // smallest left is old11, which shows that the oldest were removed.
        QCOMPARE(one("SELECT min(selfCheckDetail) FROM DeviceSelfCheckReport WHERE selfCheckDetail LIKE 'old1_'"),
                 QString("old11"));
        // The clean report just stored has an empty detail, so this finds it and proves that it
        // survived the clean-up.
        QCOMPARE(one("SELECT count(*) FROM DeviceSelfCheckReport WHERE selfCheckDetail = ''"), QString("1"));
    }

    void testingAgainstCardCheck()
    {
        // With no reports at all there is nothing to object to.
        QVERIFY(ErrorCodeInterface::checkTestingFaultCode());
        store(kTest, {"E003.1"}, {{"E003.1", "p"}});
        // The answer turns with whichever came last: a failed test makes it false, a later clean
        // card check true, a newer failed test false again. The short waits keep the report times
        // apart.
        QVERIFY(!ErrorCodeInterface::checkTestingFaultCode());
        QTest::qWait(5);
        store(kCard, {});
        QVERIFY(ErrorCodeInterface::checkTestingFaultCode());
        QTest::qWait(5);
        store(kTest, {"E006"}, {{"E006", "q"}});
        QVERIFY(!ErrorCodeInterface::checkTestingFaultCode());
    }

    // An unreadable fault table while nothing waits changes nothing: the state is kept. A run
    // stored meanwhile is refused whole and held: the device follows its verdict at once, and the
    // run is stored, faults and all, once the table is back.
    void databaseError()
    {
        store(kBoot, {"E001.3"}, {{"E001.3", "T"}});
        QCOMPARE(devState(), 3);
        // Renaming makes every query on the table fail while its rows stay intact for the way
        // back.
        QVERIFY(exec("ALTER TABLE FaultInfoTable RENAME TO FaultsAway"));
        LogLines log;
        ErrorCodeInterface::updateDevState();
        // Results are collected in variables and checked only after the table has its name back. A
        // failed QVERIFY returns at once and would leave the table renamed, which would then break
        // init() for the next test.
        const bool ok = ErrorCodeInterface::isDevStateOk();
        const bool noFault = ErrorCodeInterface::checkFaultCode(kBoot);
        QVERIFY(!ErrorCodeInterface::saveSelfCheckToDb(kBoot, {"E001.4"}, {{"E001.4", "U"}}));
        const bool noFaultHeld = ErrorCodeInterface::checkFaultCode(kBoot);
        QVERIFY(exec("ALTER TABLE FaultsAway RENAME TO FaultInfoTable"));
        QVERIFY(!ok);
        // With the table unreadable and no report held, the check finds no fault, although E001.3
        // is open in the renamed table.
        QVERIFY(noFault);
        QVERIFY(log.contains("updateDevState: faults unreadable, device state kept:3"));
        // Once the refused boot run is held, its fault counts for the same question, even with the
        // table still unreadable.
        QVERIFY(!noFaultHeld);
        QCOMPARE(devState(), 3);
        QCOMPARE(ErrorCodeInterface::heldReports(), 1);
        QCOMPARE(openCodes(), QString("E001.3:1"));
        // Still only the first report: the second was refused as a whole, although the table for
        // reports itself could be written.
        QCOMPARE(one("SELECT count(*) FROM DeviceSelfCheckReport"), QString("1"));
        // Updating the state also stores what is held. The stored run lists E001.4 and no longer
        // E001.3, so the first fault is solved and the second one opened.
        ErrorCodeInterface::updateDevState();
        QCOMPARE(ErrorCodeInterface::heldReports(), 0);
        QCOMPARE(openCodes(), QString("E001.4:1"));
        QCOMPARE(sqlite("SELECT selfCheckDetail FROM DeviceSelfCheckReport ORDER BY check_id"),
                 (QStringList{"E001.3:T;", "E001.4:U;"}));

        // From the ready state a failed run that cannot be stored turns the device to fault.
        store(kBoot, {});
        QCOMPARE(devState(), 1);
        QVERIFY(exec("ALTER TABLE FaultInfoTable RENAME TO FaultsAway"));
        store(kBoot, {"E001.3"}, {{"E001.3", "T"}});
        QVERIFY(exec("ALTER TABLE FaultsAway RENAME TO FaultInfoTable"));
        // The state is 3 although the table has no open fault; it comes from the held run alone
        // until the next update stores it.
        QCOMPARE(devState(), 3);
        QCOMPARE(openCodes(), QString());
        ErrorCodeInterface::updateDevState();
        QCOMPARE(openCodes(), QString("E001.3:1"));
        QCOMPARE(devState(), 3);
        // init() empties only the two tables, so the function has to end with no report held, or a
        // later test would find it stored among its own.
        QCOMPARE(ErrorCodeInterface::heldReports(), 0);
    }
};

MV410_TEST_GUILESS_MAIN(TestFaults)
#include "tst_faults.moc"
