#include "Cloud/CloudSingleton.h"
#include "Config/Config.h"
#include "Global/DevVersion.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"

#include <CloudLinkKitSim.h>

#include <QFile>
#include <QtTest>

class TestCloudStart : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        CloudLinkKitSim::reset();
        TestSandbox::current()->clearCalls();
    }

    void initNet_data()
    {
        QTest::addColumn<QVariant>("enable"); // invalid: key missing
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("words");
        QTest::newRow("default on") << QVariant() << true << "CloudSingleton::initNet setCloudLinkKit startNetWorkControl ";
        QTest::newRow("switched off") << QVariant(false) << false << "CloudSingleton::initNet bIsCloudBussEnable false ";
    }
    void initNet()
    {
        QFETCH(QVariant, enable);
        QFETCH(bool, started);
        QFETCH(QString, words);
        QFile::remove(Platform::path(INIT_INI_PATH));
        if (enable.isValid())
            Config::writeIniPara("AreaConfig", {"CloudBussEnable"}, {enable}, INIT_INI_PATH);
        QString log = "x ";
        QCOMPARE(CloudSingleton::getInstance()->initNet(log), started);
        QCOMPARE(log, "x " + words);
        QCOMPARE(CloudLinkKitSim::networkControlStarted(), started);
        QCOMPARE(CloudLinkKitSim::registeredCallbacks() != nullptr, started);
        if (started)
            QVERIFY(!DevVersion::getInstance().cloudLibVersion.isEmpty());
    }

    void ntpTriesServersInTurn()
    {
        // The third server answers.
        const QString script = TestSandbox::current()->root() + "/etc/sim/ntpdate";
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QString("#!/bin/sh\n[ \"$1\" = \"%1\" ] && { echo 'adjust time server 1.2.3.4 offset 0.1 sec'; exit 0; }\n"
                        "echo 'no server suitable'; exit 1\n")
                    .arg(CloudThread::ntpServers().at(2))
                    .toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QString log;
        QVERIFY(CloudSingleton::getInstance()->cloudThread()->updateTimeFromNtp(log));
        QVERIFY2(log.startsWith("updateTimeFromNtp info:no server suitable\n;info:no server suitable\n;info:adjust time"),
                 qPrintable(log));
        QVERIFY(log.endsWith("Update time ok "));
        const QStringList calls = TestSandbox::current()->calls();
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls.first(), "ntpdate\t" + CloudThread::ntpServers().at(0));

        QFile::remove(script);
        TestSandbox::current()->clearCalls();
        log.clear();
        QVERIFY(!CloudSingleton::getInstance()->cloudThread()->updateTimeFromNtp(log));
        QVERIFY(log.endsWith("Update time failed "));
        QCOMPARE(TestSandbox::current()->calls().size(), 4);
    }
};

MV410_TEST_GUILESS_MAIN(TestCloudStart)
#include "tst_cloudstart.moc"
