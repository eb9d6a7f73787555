/*
 * Tests how the cloud part starts up and keeps the device clock, by running the real
 * CloudSingleton and CloudThread and then looking at what they left behind. Evidence comes from
 * three places: the library calls in CloudRecord, the command lines the sandbox collects, and the
 * text of cloud.txt. Settings go in through the ini file, which is deleted before each test, while
 * the singleton and the log live on through the whole run. The order of the slots therefore
 * matters, and the one that sets the singleton's thread running stands at the end.
 */
#include "Cloud/CloudSingleton.h"
#include "CloudRecord.h"
#include "Config/Config.h"
#include "Global/DevVersion.h"
#include "Platform/Platform.h"
#include "TestFiles.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <CloudLinkKitSim.h>

#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

namespace {

// Returns the whole log, which no test empties. A check that must not be met by an older line has
// to note the size first and search only what was added, as initYum does.
QString cloudLog()
{
    return QString::fromUtf8(TestFiles::read(mv410log::currentLogFolder() + "/cloud.txt"));
}

// Replaces the sandbox's ntpdate with a script that succeeds for one server and fails for the
// others. The single arg() call fills both %1 places, the comparison and the echoed line, and $1
// is left for the shell. QVERIFY in a helper returns only from the helper, so the calling test
// would run on after a failed open.
void writeNtpScript(const QString &answeringServer)
{
    const QString script = TestSandbox::current()->root() + "/etc/sim/ntpdate";
    QFile f(script);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QString("#!/bin/sh\n[ \"$1\" = \"%1\" ] && { echo 'adjust time server %1 offset 0.001 sec'; exit 0; }\n"
                    "echo 'no server suitable for synchronization found'; exit 1\n")
                .arg(answeringServer)
                .toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Recorded calls are lines with the program name first and a tab before each argument. The pattern
// includes the tab, so a program whose name merely begins with ntpdate is not counted.
QStringList ntpCalls()
{
    return TestSandbox::current()->calls().filter(QRegularExpression("^ntpdate\t"));
}

} // namespace

// The cloud start (registration, platform choice, the cloud thread) and the cloud task
// thread's time steps, against the stand-in library in this process.
class TestCloudStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        spdlog_init();
        DevVersion::initResources();
    }

    // Qt Test runs this before every test function and every data row. Without the ini file each
    // setting starts as absent, which the rows with an invalid QVariant depend on, and the call
    // counts start from zero.
    void init()
    {
        CloudLinkKitSim::reset();
        CloudRecord::clear();
        TestSandbox::current()->clearCalls();
        QFile::remove(Platform::path(INIT_INI_PATH));
    }

    void initNet_data()
    {
        QTest::addColumn<QVariant>("enable"); // invalid: key missing
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QStringList>("libraryCalls");
        QTest::newRow("key absent") << QVariant() << true
                                    << "CloudSingleton::initNet setCloudLinkKit startNetWorkControl "
                                    << QStringList{"setCloudLinkKit", "startNetWorkControl", "getCloudLinkKitVersions"};
        QTest::newRow("switched off") << QVariant(false) << false << "CloudSingleton::initNet bIsCloudBussEnable false "
                                      << QStringList();
    }
    void initNet()
    {
        QFETCH(QVariant, enable);
        QFETCH(bool, started);
        QFETCH(QString, words);
        QFETCH(QStringList, libraryCalls);
        // An invalid QVariant writes nothing, so the first row tests the built-in default, which
        // is on.
        if (enable.isValid())
            Config::writeIniPara("AreaConfig", {"CloudBussEnable"}, {enable}, INIT_INI_PATH);
        CloudLinkKitSim::setVersionText("CLK 2.4.1 (ü)");
        // The version is kept in a singleton, so the value from the first row would still be there
        // in the second. Clearing it lets the empty result prove that a switched-off start does
        // not fill it in. The ü checks that text beyond ASCII arrives intact.
        DevVersion::getInstance().cloudLibVersion.clear();
        QString text;
        QCOMPARE(CloudSingleton::getInstance()->initNet(text), started);
        QCOMPARE(text, words);
        QCOMPARE(CloudRecord::calls(), libraryCalls);
        QCOMPARE(CloudLinkKitSim::registeredCallbacks() != nullptr, started);
        QCOMPARE(DevVersion::getInstance().cloudLibVersion, started ? QString("CLK 2.4.1 (ü)") : QString());
    }

    // Before initYum starts the cloud thread: a tick with time sync switched off runs no NTP.
    void tickWithoutTimeSync()
    {
        // The tick is called directly on a local object whose thread is not started, so it runs to
        // its end in the test's own thread and the call list can be read straight afterwards.
        Config::writeIniPara("AreaConfig", {"TimeSync"}, {false}, INIT_INI_PATH);
        CloudThread thread;
        thread.taskOnTimeOut();
        QVERIFY(ntpCalls().isEmpty());
    }

    void ntpTriesServersInTurn()
    {
        // Only the third server answers. The expected text thus holds two failure entries, then
        // the success entry, and the fourth server must not be asked: three calls, for indexes 0,
        // 1 and 2.
        writeNtpScript(CloudThread::ntpServers().at(2));
        QString text;
        QVERIFY(CloudSingleton::getInstance()->cloudThread()->updateTimeFromNtp(text));
        const QString fail = "info:no server suitable for synchronization found\n;";
        QCOMPARE(text, "updateTimeFromNtp " + fail + fail + "info:adjust time server " +
                           CloudThread::ntpServers().at(2) + " offset 0.001 sec\n;Update time ok ");
        const QStringList calls = ntpCalls();
        QCOMPARE(calls.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(calls.at(i), "ntpdate\t" + CloudThread::ntpServers().at(i));

        // With the script gone no server answers, and the calls are still recorded. All four
        // servers are tried before the method gives up and returns false.
        QFile::remove(TestSandbox::current()->root() + "/etc/sim/ntpdate");
        TestSandbox::current()->clearCalls();
        text.clear();
        QVERIFY(!CloudSingleton::getInstance()->cloudThread()->updateTimeFromNtp(text));
        QVERIFY(text.endsWith("Update time failed "));
        QCOMPARE(ntpCalls().size(), 4);
    }

    // A tick that waits for NTP serves events meanwhile; a tick arriving then does not run.
    void ticksDoNotOverlap()
    {
        // Each call takes at least 0.3 s and fails, so the outer tick waits about 1.2 s over four
        // servers. The timer fires after 100 ms, inside the first wait.
        const QString script = TestSandbox::current()->root() + "/etc/sim/ntpdate";
        TestFiles::write(script, "#!/bin/sh\nsleep 0.3\necho 'no server suitable'\nexit 1\n");
        QFile(script).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        CloudThread thread;
        bool nestedTickRan = false;
        QTimer::singleShot(100, &thread, [&] {
            thread.taskOnTimeOut();
            nestedTickRan = true;
        });
        thread.taskOnTimeOut();
        // The flag proves that events were served during the wait. The call count then proves that
        // the nested tick returned without asking a server.
        QVERIFY(nestedTickRan);
        QCOMPARE(ntpCalls().size(), 4); // one tick's four servers, not eight
        QFile::remove(script);
    }

    // Ticks synchronise until the first success, then never again.
    void ticksSyncUntilFirstSuccess()
    {
        // One object serves all three ticks, because the test is about what it remembers between
        // them. The expected calls are 4 when every server fails, 1 when the first one answers,
        // and 0 once a tick has succeeded.
        CloudThread thread;
        thread.taskOnTimeOut();
        QCOMPARE(ntpCalls().size(), 4); // all four fail
        QVERIFY(cloudLog().contains("] setTimeLog:updateTimeFromNtp "));

        writeNtpScript(CloudThread::ntpServers().at(0));
        TestSandbox::current()->clearCalls();
        thread.taskOnTimeOut();
        QCOMPARE(ntpCalls().size(), 1);
        TestSandbox::current()->clearCalls();
        thread.taskOnTimeOut();
        QVERIFY(ntpCalls().isEmpty());
        QFile::remove(TestSandbox::current()->root() + "/etc/sim/ntpdate");
    }

    void upgradeStatusReachesLibrary()
    {
        const QString name = "Hemvia_All_Upgrade_V3.0.06.03.zip";
        // UPGRADE_INSTALLED must reach the library as the number 3, and the same number appears in
        // the log line. Renumbering the constant would change what the library is told.
        CloudSingleton::getInstance()->cloudThread()->setUpgradeStatus(name, UPGRADE_INSTALLED, "");
        const QList<QJsonObject> records = CloudRecord::entries("setUpdateStatus");
        QCOMPARE(records.size(), 1);
        const QJsonObject args = records.first().value("args").toObject();
        QCOMPARE(args.value("packageName").toString(), name);
        QCOMPARE(args.value("status").toInt(), 3);
        QCOMPARE(args.value("errInfo").toString(), QString());
        // The time is taken from the clock during the call, so only its shape can be checked.
        QVERIFY(QRegularExpression(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$)")
                    .match(args.value("stateTime").toString())
                    .hasMatch());
        QVERIFY(cloudLog().contains("] setUpgradeStatus zipName:" + name + " status:3 errInfo:\n"));
    }

    void updateCurTime_data()
    {
        QTest::addColumn<QString>("clock");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("dateArgument"); // empty: no date call
        // The two-digit year becomes 2024 and the slashes become dashes. The +32 is dropped and
        // does not shift the time, so 10:20:30 stays as it is.
        QTest::newRow("zone digits cut off") << "24/05/01,10:20:30+32" << true << "2024-05-01 10:20:30";
        QTest::newRow("no comma") << "24/05/01 10:20:30" << false << "";
        QTest::newRow("unreadable") << "xx/05/01,10:20:30" << false << "";
    }
    void updateCurTime()
    {
        QFETCH(QString, clock);
        QFETCH(bool, ok);
        QFETCH(QString, dateArgument);
        CloudLinkKitSim::setCurrentTimeText(clock.toStdString());
        QString text;
        QCOMPARE(CloudSingleton::getInstance()->cloudThread()->updateCurTime(text), ok);
        // The raw library text is reported first, also in the rows that fail, so an unreadable
        // clock can be seen in the message.
        QVERIFY(text.startsWith("Cloud dtStr:" + clock));
        const QStringList dateCalls = TestSandbox::current()->calls().filter(QRegularExpression("^date\t"));
        if (ok) {
            QVERIFY(text.endsWith("Set time ok"));
            QCOMPARE(dateCalls.size(), 1);
            // QString::remove edits the copy in place, so the comparison holds whether or not the
            // date argument was passed with quotes.
            QString call = dateCalls.first();
            QCOMPARE(call.remove('"'), "date\t-s\t" + dateArgument);
            QVERIFY(
                !TestSandbox::current()->calls().filter(QRegularExpression("^hwclock\t--utc\t--systohc")).isEmpty());
        } else {
            // Text that cannot be parsed must leave the system clock alone.
            QVERIFY(dateCalls.isEmpty());
        }
    }

    // Last: from here on the cloud thread of the program runs.
    void initYum_data()
    {
        QTest::addColumn<QVariant>("serviceType"); // invalid: key absent
        QTest::addColumn<QVariant>("enable");
        QTest::addColumn<int>("libraryType"); // -1: no library call
        QTest::newRow("type absent") << QVariant() << QVariant() << 0;
        QTest::newRow("type 2") << QVariant(2) << QVariant() << 2;
        // The library gets only the low byte of the stored type: 258 is 256 + 2, so 2 arrives. The
        // log line checked below still shows 258.
        QTest::newRow("type 258") << QVariant(258) << QVariant(true) << 2;
        QTest::newRow("cloud off") << QVariant(2) << QVariant(false) << -1;
    }
    void initYum()
    {
        QFETCH(QVariant, serviceType);
        QFETCH(QVariant, enable);
        QFETCH(int, libraryType);
        // The thread started here keeps running behind the later rows. With time sync off its
        // ticks do not run NTP.
        Config::writeIniPara("AreaConfig", {"TimeSync"}, {false}, INIT_INI_PATH);
        if (serviceType.isValid())
            Config::writeIniPara("CloudService", {"ServiceType"}, {serviceType}, INIT_INI_PATH);
        if (enable.isValid())
            Config::writeIniPara("AreaConfig", {"CloudBussEnable"}, {enable}, INIT_INI_PATH);
        // Rows log similar lines, so the checks below search only the text after this point. Size
        // and mid() both count QString characters, not file bytes.
        const int logSize = cloudLog().size();

        // The result is true even with the cloud switched off. That row differs only in making no
        // library calls.
        QVERIFY(CloudSingleton::getInstance()->initYum(1, "a", "b"));
        if (libraryType < 0) {
            QVERIFY(CloudRecord::calls().isEmpty());
        } else {
            QCOMPARE(CloudRecord::calls(), QStringList({"setYunServerPlatform", "startHttpBusiness"}));
            const QJsonObject args = CloudRecord::entries("setYunServerPlatform").first().value("args").toObject();
            QCOMPARE(args.value("type").toInt(), libraryType);
            QCOMPARE(args.value("ip").toString(), QString("a"));
            QCOMPARE(args.value("port").toString(), QString("b"));
            QVERIFY(cloudLog().mid(logSize).contains(QString("] setYunServerPlatform:type:%1;ip:a;port:b\n")
                                                         .arg(serviceType.isValid() ? serviceType.toInt() : 0)));
        }
        // The type here is the first argument of initYum, not the ServiceType setting, and it is
        // logged in the switched-off row too.
        QVERIFY(cloudLog().mid(logSize).contains("] Cloud server type:1 ip:a port:b\n"));
        // The cloud thread runs from the first call on, whatever the switch says.
        QTRY_VERIFY(cloudLog().contains("] CloudThread::startThread\n"));
    }
};

MV410_TEST_GUILESS_MAIN(TestCloudStart)
#include "tst_cloudstart.moc"
