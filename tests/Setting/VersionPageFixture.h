#pragma once

// The version and USB upgrade page in a stand-in main window with the maintenance menu, the
// shared dialogs answered by a watcher, the device's serial number and a stick folder of
// packages (inserted as the sandbox's stick).
#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "PageHost.h"
#include "Platform/Platform.h"
#include "TestSandbox.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Setting/DailyMaintenanceWidget.h"
#include "Widget/Setting/VersionInformationWidget.h"
#include "log/log.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include "TestFiles.h"
#include "UpgradePackage.h"
#include "UsbFixture.h"

using namespace UpgradePackage;

namespace VersionPageFiles {

inline QString work()
{
    return TestSandbox::current()->root() + "/var/packages";
}

inline QString stickFolder()
{
    return work() + "/stick";
}

inline QString diskUpgrade()
{
    return Platform::path("/root/MV410/DiskUpgrade");
}

inline QString staging()
{
    return Platform::path("/root/MV410/Upgrade");
}

inline QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace VersionPageFiles

using namespace VersionPageFiles;

class VersionPageFixture : public QObject
{
protected:
    PageHost *host = nullptr;
    DialogWatcher *dialogs = nullptr;
    VersionInformationWidget *page = nullptr;

    QLabel *label(const char *name) { return page->findChild<QLabel *>(name); }

    // Puts the package files of the stick folder on a fresh stick.
    static bool insertStick() { return UsbFixture::tool({"insert", "--from", stickFolder()}); }

    // Shows the page and waits for its search to end: on page 18, or with the labels shown.
    bool search()
    {
        host->switchTo(18);
        host->switchTo(44);
        BaseDialog *progress = DialogSingleton::getInstance()->getDialog(DialogSingleton::ProgressType);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000) {
            QTest::qWait(20);
            if (!progress->isVisible() && (host->current() == 18 || label("label_appV")->isVisible()))
                return true;
        }
        return false;
    }

    static void sound(const QString &zipName, const QString &version = "V3.0.06.03", int appBytes = 1000)
    {
        const QString folder = QString(zipName).remove(".zip");
        const Files files = soundFiles(appBytes, 1000);
        QVERIFY(makeZip(stickFolder() + "/" + zipName,
                        members(work() + "/" + folder, folder, files, "MV410_APP_" + version)));
    }

    void setUp()
    {
        MultiLanguage::getInstance()->m_curLan = CHN;
        spdlog_init();
        sqlInit("MV410.db");
        QSettings ini(Platform::path(INIT_INI_PATH), QSettings::IniFormat);
        ini.setValue("DeviceOption/SNcode", "MV4102612280001");
        ini.sync();
        host = new PageHost;
        host->show();
        dialogs = new DialogWatcher;
        host->add<DailyMaintenanceWidget>(18);
        page = host->add<VersionInformationWidget>(44);
    }
    void tearDown()
    {
        delete dialogs;
        delete host;
        spdlog_deinit();
    }
    void reset()
    {
        dialogs->seen.clear();
        dialogs->answerOk = true;
        QDir(work()).removeRecursively();
        QVERIFY(QDir().mkpath(stickFolder()));
        TestSandbox::current()->clearCalls();
    }
};
