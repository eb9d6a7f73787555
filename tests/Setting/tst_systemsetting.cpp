#include "Config/Config.h"
#include "PageHost.h"
#include "Platform/Platform.h"
#include "Screen.h"
#include "Screenshot.h"
#include "SingletonThreads/sound/SpeakerVoiceSingleton.h"
#include "TestSandbox.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/RedefineWidget/TimeWidget.h"
#include "Widget/Setting/HospitalInformationWidget.h"
#include "Widget/Setting/SettingWidget.h"
#include "Widget/Setting/SystemSettingWidget.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QtTest>

namespace {

QString iniPath()
{
    return Platform::path(QStringLiteral(INIT_INI_PATH));
}

QVariant iniValue(const QString &group, const QString &key)
{
    QSettings ini(iniPath(), QSettings::IniFormat);
    return ini.value(group + "/" + key);
}

void writeIni(const QString &group, const QString &key, const QVariant &value)
{
    QSettings ini(iniPath(), QSettings::IniFormat);
    ini.setValue(group + "/" + key, value);
    ini.sync();
}

// The brightness the display was last given (the sandbox's display is a plain file).
int backlight()
{
    QFile display(Platform::path("/dev/disp"));
    return display.open(QIODevice::ReadOnly) ? display.readAll().trimmed().toInt() : -1;
}

QString localTimeTarget()
{
    return QFileInfo(Platform::path("/etc/localtime")).symLinkTarget();
}

// Releases a slider at `value`, as a drag of its handle ends.
void release(QSlider *slider, int value)
{
    slider->setValue(value);
    emit slider->sliderReleased();
}

QStringList callsOf(const QString &tool)
{
    QStringList found;
    for (const QString &line : TestSandbox::current()->calls())
        if (line.section('\t', 0, 0) == tool)
            found << line;
    return found;
}

// The mixer volume is set before every prompt that plays.
QStringList volumeCalls()
{
    return callsOf("amixer").filter("digital volume");
}

} // namespace

class TestSystemSetting : public QObject
{
    Q_OBJECT

    PageHost *host = nullptr;
    DialogWatcher *dialogs = nullptr;
    SystemSettingWidget *page = nullptr;

    template <class T> T *child(const char *name) { return page->findChild<T *>(QLatin1String(name)); }
    void open()
    {
        host->switchTo(4);
        host->switchTo(31);
    }

private slots:
    void initTestCase()
    {
        QFile::remove(iniPath());
        // A sound device for the sound service to find.
        QDir().mkpath(Platform::path("/dev/snd"));
        for (const char *node : {"controlC0", "pcmC0D0p", "pcmC0D0c"}) {
            QFile file(Platform::path("/dev/snd/") + node);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        SpeakerVoiceSingleton::getInstance()->startThread();
        host = new PageHost;
        host->show();
        dialogs = new DialogWatcher;
        host->add<SettingWidget>(4);
        page = host->add<SystemSettingWidget>(31);
        host->add<HospitalInformationWidget>(30);
    }
    void cleanupTestCase()
    {
        delete dialogs;
        delete host;
    }
    void init()
    {
        dialogs->seen.clear();
        dialogs->answerOk = true;
        TestSandbox::current()->clearCalls();
    }

    void shutdown_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("poweroffs");
        QTest::newRow("cancelled") << false << 0;
        QTest::newRow("confirmed") << true << 3;
    }
    void shutdown()
    {
        QFETCH(bool, confirm);
        QFETCH(int, poweroffs);
        dialogs->answerOk = confirm;
        host->switchTo(4);
        auto *menu = host->findChild<SettingWidget *>();
        QElapsedTimer clock;
        clock.start();
        menu->findChild<QPushButton *>("pushButton_shutdown")->click();
        QCOMPARE(dialogs->texts(), QStringList{"确定要关机？"});
        QCOMPARE(callsOf("poweroff").size(), poweroffs);
        if (confirm)
            QVERIFY2(clock.elapsed() >= 29000, "three attempts 10 s apart");
    }

    void loadsTheStoredValues()
    {
        open();
        QCOMPARE(child<QSlider>("horizontalSlider_lignt")->value(), 99);
        QCOMPARE(backlight(), 100);
        for (const char *name : {"horizontalSlider_sound", "horizontalSlider_add_sound", "horizontalSlider_kb_sound"})
            QCOMPARE(child<QSlider>(name)->value(), 50);
        QCOMPARE(child<QComboBox>("comboBox_time_zone")->currentText(),
                 MultiLanguage::getInstance()->getTimeZoneDesc("Asia/Shanghai"));
        saveScreenshot("systemsetting", Screen::picture(host));
    }

    void brightnessPreviewAndBack()
    {
        open();
        release(child<QSlider>("horizontalSlider_lignt"), 0);
        QCOMPARE(backlight(), 10);
        // Back asks; Cancel stays, OK puts the stored brightness back.
        dialogs->answerOk = false;
        child<QPushButton>("pushButton_back")->click();
        QCOMPARE(host->current(), 31);
        dialogs->answerOk = true;
        child<QPushButton>("pushButton_back")->click();
        QCOMPARE(host->current(), 4);
        QCOMPARE(backlight(), 100);
        QCOMPARE(dialogs->texts(), (QStringList{"确认不保存？", "确认不保存？"}));

        // Back with nothing changed asks nothing.
        dialogs->seen.clear();
        open();
        child<QPushButton>("pushButton_back")->click();
        QCOMPARE(host->current(), 4);
        QVERIFY(dialogs->seen.isEmpty());
    }

    void volumePreview_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("plays");
        QTest::newRow("keyboard at 0") << "horizontalSlider_kb_sound" << 0 << false;
        QTest::newRow("keyboard at 8") << "horizontalSlider_kb_sound" << 8 << false;
        QTest::newRow("keyboard at 9") << "horizontalSlider_kb_sound" << 9 << true;
        QTest::newRow("add-sample at 3") << "horizontalSlider_add_sound" << 3 << false;
        QTest::newRow("add-sample at 4") << "horizontalSlider_add_sound" << 4 << true;
        QTest::newRow("reminder at 0") << "horizontalSlider_sound" << 0 << true;
    }
    void volumePreview()
    {
        QFETCH(QString, slider);
        QFETCH(int, value);
        QFETCH(bool, plays);
        open();
        TestSandbox::current()->clearCalls();
        release(page->findChild<QSlider *>(slider), value);
        if (plays)
            QTRY_VERIFY_WITH_TIMEOUT(!volumeCalls().isEmpty(), 5000);
        else {
            QTest::qWait(500);
            QVERIFY(volumeCalls().isEmpty());
        }
        dialogs->answerOk = true;
        child<QPushButton>("pushButton_back")->click();
        QCOMPARE(host->current(), 4);
    }

    void languageProposesAZone()
    {
        open();
        auto *language = child<QComboBox>("comboBox_language");
        language->setCurrentText("Deutsch");
        QCOMPARE(child<QComboBox>("comboBox_time_zone")->currentText(),
                 MultiLanguage::getInstance()->getTimeZoneDesc("Europe/London"));
        QVERIFY2(localTimeTarget().endsWith("/zoneinfo/Europe/London"), qPrintable(localTimeTarget()));
        // Leaving without saving returns the system to the stored zone.
        child<QPushButton>("pushButton_back")->click();
        QCOMPARE(host->current(), 4);
        QVERIFY2(localTimeTarget().endsWith("/zoneinfo/Asia/Shanghai"), qPrintable(localTimeTarget()));
    }

    void saveWithoutChanges()
    {
        open();
        child<QPushButton>("pushButton_OK")->click();
        QCOMPARE(dialogs->texts(), QStringList{"保存成功"});
        for (const char *key : {"LightValue", "VoiceValue", "AddVoiceValue", "KbVoiceValue"})
            QVERIFY2(iniValue("SystemSetting", key).isValid(), key);
        QCOMPARE(iniValue("SystemSetting", "LightValue").toInt(), 99);
        QCOMPARE(iniValue("AreaConfig", "TimeZone").toString(), QString("Asia/Shanghai"));
        QCOMPARE(iniValue("DeviceOption", "CurLan").toInt(), 0);
        const QStringList dates = callsOf("date");
        QCOMPARE(dates.size(), 1);
        QVERIFY2(QRegularExpression("^date\t-s\t\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(dates[0]).hasMatch(),
                 qPrintable(dates[0]));
        QCOMPARE(callsOf("hwclock"), QStringList{"hwclock\t--utc\t--systohc"});
        QCOMPARE(host->current(), 31);
    }

    void saveStoresTheSliders()
    {
        open();
        release(child<QSlider>("horizontalSlider_lignt"), 0);
        child<QPushButton>("pushButton_OK")->click();
        QCOMPARE(iniValue("SystemSetting", "LightValue").toInt(), 0);
        QCOMPARE(backlight(), 10);
        writeIni("SystemSetting", "LightValue", 100);
    }

    void timeAfter2038IsRefused()
    {
        open();
        auto *picker = child<TimeWidget>("widget_time");
        picker->setTime(QDateTime(QDate(2038, 1, 2), QTime(0, 0, 0)));
        child<QPushButton>("pushButton_OK")->click();
        QCOMPARE(dialogs->texts(), QStringList{"时间不能晚于2038-01-01 00:00:00"});
        QVERIFY(callsOf("date").isEmpty());
        QVERIFY(picker->getTime() <= QDateTime::currentDateTime().addSecs(5));
        dialogs->answerOk = true;
        child<QPushButton>("pushButton_back")->click();
    }

    void hospitalForm()
    {
        writeIni("HospitalInformation", "HospitalName", "Clinic");
        QSettings(Platform::path("/root/MV410/initFile/hospitalInformation.ini"), QSettings::IniFormat)
            .setValue("HospitalInformation/HospitalName", "Clinic");
        host->switchTo(30);
        auto *form = host->findChild<HospitalInformationWidget *>();
        for (QLineEdit *edit : form->findChildren<QLineEdit *>())
            QVERIFY(edit->text().isEmpty());
        QSignalSpy switches(form, &BaseWidget::sigSwithPage);
        for (const char *name : {"pushButton_OK", "pushButton_add", "pushButton_edit", "pushButton_delete",
                                 "pushButton_logo", "pushButton_laboratoryDoctor", "pushButton_attendingDoctor"})
            form->findChild<QPushButton *>(name)->click();
        QVERIFY(switches.isEmpty());
        QVERIFY(!form->findChild<QPushButton *>("pushButton_Up")->isEnabled());
        saveScreenshot("hospitalinformation", Screen::picture(host));
        form->findChild<QPushButton *>("pushButton_back")->click();
        QCOMPARE(switches.size(), 1);
        QCOMPARE(switches[0][0].toInt(), 4);
        QVERIFY(!switches[0][1].value<QVariant>().isValid());
    }

    // Last: the restart ends the application's event loops.
    void languageChangeRestarts()
    {
        // The start script of the sandbox only notes that it ran.
        const QString marker = Platform::path("/var/log/restarted");
        QFile script(Platform::path("/root/MV410/AutoStart.sh"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\necho restarted > %1\n").arg(marker).toUtf8());
        script.close();
        open();
        child<QComboBox>("comboBox_language")->setCurrentText("Deutsch");
        QElapsedTimer clock;
        clock.start();
        child<QPushButton>("pushButton_OK")->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 5000);
        QVERIFY2(clock.elapsed() >= 2000, "the restart follows the message by about 2 s");
        QCOMPARE(dialogs->texts(), (QStringList{"保存成功", "保存成功,仪器将自动重启"}));
        QCOMPARE(iniValue("DeviceOption", "CurLan").toInt(), 2);
        QCOMPARE(iniValue("AreaConfig", "TimeZone").toString(), QString("Europe/London"));
    }
};

MV410_TEST_MAIN(TestSystemSetting)
#include "tst_systemsetting.moc"
