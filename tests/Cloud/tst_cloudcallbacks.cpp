#include "Cloud/CloudSingleton.h"
#include "CloudRecord.h"
#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Global/DevVersion.h"
#include "Platform/Platform.h"
#include "TestFiles.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <CloudLinkKitSim.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <QtTest>

namespace {

// Goes to the database file through the sqlite3 tool, so the checks do not depend on the program's
// own queries. A statement that prints nothing returns an empty string, which is how callers
// confirm a DELETE, INSERT or UPDATE.
QString sqlite(const QString &statement)
{
    QProcess p;
    p.start("sqlite3", {Platform::appDir() + "/Database/MV410.db", statement});
    // The error text can match no expected value, so a failed statement shows up in the caller's
    // QCOMPARE with sqlite3's own message.
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return "<sqlite3 failed: " + QString::fromUtf8(p.readAllStandardError()) + ">";
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Runs `job` on the stand-in library's callback thread, as the library calls the program.
template <class Job> QThread *onLibraryThread(Job job)
{
    QThread *thread = nullptr;
    // The lambda writes local variables by reference and callers read their results straight
    // afterwards, so this relies on the call returning only after the job has run.
    CloudLinkKitSim::runOnLibraryThread([&](CloudLinkKit *callbacks) {
        thread = QThread::currentThread();
        // QVERIFY returns from the lambda only: with a null pointer the job is skipped, the test
        // is marked failed and the code after the call still runs.
        QVERIFY(callbacks);
        job(callbacks);
    });
    return thread;
}

} // namespace

// The identity and status callbacks as the stand-in library calls them, from its own
// threads, through its typed steering, its control socket and its platform mode.
class TestCloudCallbacks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        spdlog_init();
        DevVersion::initResources();
        sqlInit("MV410.db");
        QString text;
        QVERIFY(CloudSingleton::getInstance()->initNet(text));
    }

    void statusHandsOverUnreportedFaults()
    {
        // Three cases: 1 is solved and unsent, 2 is open and unsent, 3 is open but already sent.
        // The DELETE makes the counts below independent of earlier rows.
        QCOMPARE(sqlite("DELETE FROM FaultInfoTable;"
                        "INSERT INTO FaultInfoTable (fault_id, checkType, faultCode, faultDesc, faultLevel, occurTime,"
                        " resolutionTime, isSolve, isSendCloud) VALUES"
                        " (1, 0, 'E013', 'x', 0, '2024-05-01T09:00:00.000', '2024-05-01T09:30:00.000', 1, 0),"
                        " (2, 0, 'E001.1', 'y', 0, '2024-05-01T10:00:00.000', NULL, 0, 0),"
                        " (3, 0, 'E011', 'z', 0, '2024-05-01T08:00:00.000', NULL, 0, 1);"),
                 QString());
        StatusInfoData data;
        bool result = false;
        QThread *thread = onLibraryThread([&](CloudLinkKit *c) { result = c->getStatusInfoData(data); });
        QVERIFY(thread && thread != QThread::currentThread());
        QVERIFY(result);
        // The status counts open faults whether sent or not, while the list below takes only
        // unsent ones, solved or open.
        QCOMPARE(data.deviceStatus, 1); // E001.1 and E011 are open
        QCOMPARE(int(data.faultList.size()), 2);
        // The order matters here: fault 2, open and the later one, comes first and fault 1 last.
        const CloudFaultItem open = data.faultList.front();
        const CloudFaultItem solved = data.faultList.back();
        QCOMPARE(open.state, 1);
        QCOMPARE(open.code, 11);
        // The stored 'T' becomes a space and the milliseconds are dropped; a NULL resolution time
        // arrives as an empty string.
        QCOMPARE(QString::fromStdString(open.occurTime), QString("2024-05-01 10:00:00"));
        QCOMPARE(QString::fromStdString(open.resolveTime), QString());
        QCOMPARE(solved.state, 0);
        QCOMPARE(solved.code, 13);
        QCOMPARE(QString::fromStdString(solved.occurTime), QString("2024-05-01 09:00:00"));
        QCOMPARE(QString::fromStdString(solved.resolveTime), QString("2024-05-01 09:30:00"));
        // Handing the faults over marks them as sent, so the second call gets an empty list yet
        // still reports status 1, because faults 2 and 3 remain open.
        QCOMPARE(sqlite("SELECT count(*) FROM FaultInfoTable WHERE isSendCloud = 0"), QString("0"));

        StatusInfoData again;
        onLibraryThread([&](CloudLinkKit *c) { QVERIFY(c->getStatusInfoData(again)); });
        QCOMPARE(int(again.faultList.size()), 0);
        QCOMPARE(again.deviceStatus, 1);

        // Once every fault is solved the device reports ready.
        QCOMPARE(sqlite("UPDATE FaultInfoTable SET isSolve = 1"), QString());
        onLibraryThread([&](CloudLinkKit *c) { QVERIFY(c->getStatusInfoData(again)); });
        QCOMPARE(again.deviceStatus, 0);
    }

    void faultCodeNumber_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("number");
        // The dot drops out, so 001.1 is read as 0011, which gives 11. E011 gives the same number,
        // so a number does not lead back to a single code.
        QTest::newRow("E001.1") << "E001.1" << 11;
        QTest::newRow("E011") << "E011" << 11;
        QTest::newRow("E013") << "E013" << 13;
        QTest::newRow("not a number") << "Ex1" << 0;
    }
    void faultCodeNumber()
    {
        QFETCH(QString, code);
        QFETCH(int, number);
        QCOMPARE(CloudLinkKitImpl::faultCodeNumber(code), number);
    }

    void identity_data()
    {
        QTest::addColumn<QVariant>("serial"); // invalid: absent
        QTest::addColumn<QVariant>("productDate");
        QTest::addColumn<QString>("cloudDate");
        QTest::newRow("slashes") << QVariant("MV41023070001") << QVariant("2023/07/15") << "20230715";
        // Only the form with slashes is turned into a cloud date; with dashes the field stays
        // empty.
        QTest::newRow("dashes") << QVariant("MV41023070001") << QVariant("2023-07-15") << "";
        QTest::newRow("absent") << QVariant() << QVariant() << "";
    }
    void identity()
    {
        QFETCH(QVariant, serial);
        QFETCH(QVariant, productDate);
        QFETCH(QString, cloudDate);
        // Without this the "absent" row would still find the serial and date written by the row
        // before it.
        QFile::remove(Platform::path(INIT_INI_PATH));
        if (serial.isValid())
            Config::writeIniPara("DeviceOption", {"SNcode", "ProductDate"}, {serial, productDate}, INIT_INI_PATH);
        Config::writeIniPara("HospitalInformation", {"HospitalName", "Address", "TelephoneNumber"},
                             {"Tierklinik Süd", "Hauptstraße 1", "+49 30 1234"},
                             "/root/MV410/initFile/hospitalInformation.ini");
        LoginData login;
        DevInfoData info;
        onLibraryThread([&](CloudLinkKit *c) {
            QVERIFY(c->getLoginData(login));
            QVERIFY(c->getDevInfoData(info));
            // The second call on the same structure shows that the lists grow while the plain
            // fields are simply set again.
            QVERIFY(c->getDevInfoData(info));
        });
        QCOMPARE(login.deviceType, 8);
        QCOMPARE(QString::fromStdString(login.serialNumber), serial.toString());
        QCOMPARE(QString::fromStdString(info.productDate), cloudDate);
        QCOMPARE(QString::fromUtf8(info.hospitalName.c_str()), QString("Tierklinik Süd"));
        QCOMPARE(QString::fromUtf8(info.hospitalAddress.c_str()), QString("Hauptstraße 1"));
        QCOMPARE(QString::fromUtf8(info.hospitalTelephone.c_str()), QString("+49 30 1234"));
        // Each call appends its version pair and number.
        QCOMPARE(int(info.versionList.size()), 2);
        QCOMPARE(QString::fromStdString(info.versionList.front().first), QString("App"));
        QCOMPARE(QString::fromStdString(info.versionList.front().second), DevVersion::getInstance().softwareVersion);
        QCOMPARE(info.numberList, (std::list<double>{10.2, 10.2}));
        const QString log = QString::fromUtf8(TestFiles::read(mv410log::currentLogFolder() + "/cloud.txt"));
        QVERIFY(log.contains("] getLoginData:" + serial.toString() + "\n"));
        // The log keeps the date as it was read, so "2023-07-15" appears here even though the
        // cloud date is empty.
        QVERIFY(log.contains("] ProduteDate:" + productDate.toString() + "\n"));
    }

    // The control socket: a named callback with its out-parameters as JSON, and the settings.
    void controlSocket()
    {
        Config::writeIniPara("DeviceOption", {"SNcode"}, {"SN-CTL"}, INIT_INI_PATH);
        // Six commands must give six reply lines, since the replies are checked by position; even
        // the unknown callback answers, with ok false.
        const QList<QByteArray> replies =
            CloudRecord::ctl({"call getLoginData", "set signal 20", "set time 24/05/01,10:20:30+32", "status",
                              "call getReportResultIdList {\"dt\":\"\"}", "call noSuchCallback"})
                .trimmed()
                .split('\n');
        QCOMPARE(replies.size(), 6);
        const QJsonObject login = QJsonDocument::fromJson(replies[0]).object();
        QCOMPARE(login.value("result").toBool(), true);
        QCOMPARE(login.value("out").toObject().value("serialNumber").toString(), QString("SN-CTL"));
        QCOMPARE(login.value("out").toObject().value("deviceType").toInt(), 8);
        // Values set over the socket are read back through the library's functions in this
        // process.
        QCOMPARE(getSignalValue(), 20);
        QCOMPARE(QString::fromStdString(getCurrentTime()), QString("24/05/01,10:20:30+32"));
        QCOMPARE(QJsonDocument::fromJson(replies[3]).object().value("registered").toBool(), true);
        // No report is stored: the report list is empty and its answer false.
        const QJsonObject ids = QJsonDocument::fromJson(replies[4]).object();
        QCOMPARE(ids.value("result").toBool(), false);
        QCOMPARE(ids.value("out").toObject().value("ids").toArray().size(), 0);
        QCOMPARE(QJsonDocument::fromJson(replies[5]).object().value("ok").toBool(), false);
    }

    // The platform mode polls once the business has started and keeps what it got.
    void platformModeKeepsWhatItReceived()
    {
        Config::writeIniPara("DeviceOption", {"SNcode"}, {"SN-PLATFORM"}, INIT_INI_PATH);
        // The only unsent fault at this point, as the status test left its rows marked as sent.
        QCOMPARE(sqlite("INSERT INTO FaultInfoTable (fault_id, checkType, faultCode, faultDesc, faultLevel, occurTime,"
                        " isSolve, isSendCloud) VALUES (9, 1, 'E020', 'w', 0, '2024-05-02T11:00:00.000', 0, 0)"),
                 QString());
        const QString cloud = TestSandbox::current()->root() + "/var/cloud";
        // Files of an earlier run would defeat the check that nothing is written before the
        // business starts.
        QDir(cloud).removeRecursively();
        CloudLinkKitSim::setPlatformMode(true, 200);
        QTest::qWait(300);
        QVERIFY(!QFile::exists(cloud + "/login.json")); // not before the business starts
        startHttpBusiness();
        // Two rounds are needed for the two status lines expected below.
        QTRY_VERIFY(CloudLinkKitSim::platformRounds() >= 2);
        CloudLinkKitSim::setPlatformMode(false);
        const QJsonObject login = QJsonDocument::fromJson(TestFiles::read(cloud + "/login.json")).object();
        QCOMPARE(login.value("out").toObject().value("serialNumber").toString(), QString("SN-PLATFORM"));
        QVERIFY(TestFiles::read(cloud + "/devinfo.json").contains("\"App\""));
        const QList<QByteArray> status = TestFiles::read(cloud + "/status.jsonl").trimmed().split('\n');
        QVERIFY(status.size() >= 2);
        const QJsonArray faults =
            QJsonDocument::fromJson(status.first()).object().value("out").toObject().value("faultList").toArray();
        // Only the first round is sure to carry the fault, because reporting it marks it as sent.
        QCOMPARE(faults.size(), 1);
        QCOMPARE(faults.first().toObject().value("code").toInt(), 20);
        QCOMPARE(sqlite("SELECT isSendCloud FROM FaultInfoTable WHERE fault_id = 9"), QString("1"));
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it.
MV410_TEST_GUILESS_MAIN(TestCloudCallbacks)
#include "tst_cloudcallbacks.moc"
