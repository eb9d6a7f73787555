#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Global/AreaConfig.h"
#include "Global/DevVersion.h"
#include "Resource/EmbeddedResources.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/file/CsvFile.h"
#include "Widget/BootWidget.h"
#include "Widget/Setting/Start/StartMainWidget.h"
#include "log/log.h"
#include "main/MVApplication.h"
#include "main/StartUp.h"

#include <QDir>
#include <QThreadPool>

#include <malloc.h>

#include <memory>

int main(int argc, char *argv[])
{
    // The start-up timings the boot screen logs count from here.
    BootWidget::startBootClock();
    // Pictures and other large buffers (from 256 KB) come from the system and go back to it when
    // freed. Left to itself the allocator raises this bound to the largest buffer freed so far,
    // and the pictures of pages and dialogs that come and go then stay in the heap for good.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    auto app = std::make_unique<MVApplication>(argc, argv);
    EmbeddedResources::init();
    DevVersion::initResources();
    initDir();
    setTimeZone();
    checkDump();

    if (Config::readIniPara(QStringLiteral("DeviceOption"), QStringLiteral("Reset"), false, INIT_INI_PATH)) {
        spdlog_init();
        sqlInit(QStringLiteral("MV410.db"));
        auto wizard = std::make_unique<StartMainWidget>();
        wizard->show();
        const int rc = app->exec();
        wizard.reset();
        app.reset();
        return rc;
    }

    QString trail = initNetWork();
    trail += init4GNet();
    if (Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("TimeSync"), true, INIT_INI_PATH)) {
        trail += QStringLiteral("bSyncTime true ");
        trail += sync_time();
    } else {
        trail += QStringLiteral("bSyncTime false ");
    }

    spdlog_init();
    LOG_INFO("main", DevVersion::getInstance().softwareVersion);
    LOG_INFO("main", QStringLiteral("Curdir:") + QDir::currentPath());
    LOG_INFO("main", QStringLiteral("sync time log:") + trail);

    if (DevVersion::getInstance().upgradeShellFile(QStringLiteral("AutoStart.sh"), QStringLiteral("/root/MV410/AutoStart.sh"))) {
        LOG_INFO("main", "Upgrade AutoStart.sh file success,and restart");
        Config::restartApp();
        app.reset();
        return 0;
    }
    if (importAreaConfig()) {
        LOG_INFO("main", "importAreaConfig success,and restart");
        Config::restartApp();
        app.reset();
        return 0;
    }

    MultiLanguage::getInstance()->init(NoLanguage);
    sqlInit(QStringLiteral("MV410.db"));
    startWifi();
    CsvFile::getInstance()->initCsvPath();
    QThreadPool::globalInstance()->setMaxThreadCount(20);

    auto boot = std::make_unique<BootWidget>();
    boot->show();
    const int rc = app->exec();
    boot.reset();
    app.reset();
    return rc;
}
