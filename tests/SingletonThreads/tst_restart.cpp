#include "Config/Config.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QtTest>

// Reboot and restarts: each ends the event loop, so each runs inside its own exec().
class TestRestart : public QObject
{
    Q_OBJECT

private:
    static QString root() { return TestSandbox::current()->root(); }
    static QString marker() { return root() + "/tmp/script-ran"; }

    // Runs `call` inside the application's event loop; the time until the loop ended.
    template <typename Call> static qint64 timeToQuit(Call call)
    {
        QElapsedTimer clock;
        QTimer::singleShot(0, [&] {
            clock.start();
            call();
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(10000);
        const int rc = QCoreApplication::exec();
        // Qt's coarse timers may end a wait up to 5 % early.
        return rc == 99 ? -1 : clock.elapsed();
    }

private slots:
    void initTestCase()
    {
        // A harmless start script: it only leaves a mark (with the sandbox it ran in).
        QFile script(Platform::path("/root/MV410/AutoStart.sh"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n#V1.0.10\necho \"$MV410_SYSROOT\" > \"$MV410_SYSROOT/tmp/script-ran\"\n");
    }
    void init()
    {
        QFile::remove(marker());
        TestSandbox::current()->clearCalls();
    }

    void restartApp()
    {
        // The flush before it takes what the machine needs; the wait after the start is 200 ms.
        const qint64 elapsed = timeToQuit([] { Config::restartApp(); });
        QVERIFY2(elapsed >= 190 && elapsed <= 3000, qPrintable(QString::number(elapsed)));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker()), 5000);
        QFile mark(marker());
        QVERIFY(mark.open(QIODevice::ReadOnly));
        QCOMPARE(mark.readAll().trimmed(), root().toLocal8Bit());
    }

    void reboot()
    {
        TestSandbox::current()->stageTool("reboot", "", 1);
        const qint64 elapsed = timeToQuit([] { Config::reboot(); });
        QVERIFY2(elapsed >= 475 && elapsed <= 1000, qPrintable(QString::number(elapsed)));
        QCOMPARE(TestSandbox::current()->calls(), QStringList{"reboot"});
        QVERIFY(!QFileInfo::exists(marker()));
    }

    void restartInbar()
    {
        QStringList seen;
        Config::setRestartProgress(
            {[&](const QString &title, int ms) { seen << title + QString::number(ms); }, [&] { seen << "finish"; }});
        const qint64 elapsed = timeToQuit([] { Config::restartInbar(); });
        Config::setRestartProgress({});
        QVERIFY2(elapsed >= 3800 && elapsed <= 7000, qPrintable(QString::number(elapsed)));
        QCOMPARE(seen, (QStringList{QString::fromUtf8("仪器重启中，请稍侯...4000"), "finish"}));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker()), 5000);
        // The sandbox's fb0 is a plain file: nothing is written into it.
        QCOMPARE(QFileInfo(Platform::path("/dev/fb0")).size(), qint64(0));
        QVERIFY(TestSandbox::current()->calls().filter("dd").isEmpty());
    }
};

MV410_TEST_GUILESS_MAIN(TestRestart)
#include "tst_restart.moc"
