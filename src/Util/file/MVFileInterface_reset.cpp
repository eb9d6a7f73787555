#include "Util/file/MVFileInterface.h"

#include "Config/Config.h"
#include "Database/SqlUpdate.h"
#include "Platform/Platform.h"
#include "log/log.h"

namespace {

// A device path for a shell line. The device's paths hold no blank or shell character.
QString shellPath(const char *devicePath)
{
    return Platform::path(QString::fromLatin1(devicePath));
}

} // namespace

void MVFileInterface::deviceFormatting()
{
    LOG_INFO("main", "MVFileInterface::deviceFormatting");

    const char *const files[] = {
        "/root/MV410/initFile/hospitalInformation.ini",
        "/root/MV410/initFile/hospitalInformation-reset.ini",
        "/root/MV410/initFile/init-reset.ini",
    };
    for (const char *file : files)
        Platform::system("rm " + shellPath(file));

    // The folders stay, empty; names beginning with a dot are not matched by "*" and stay.
    const char *const folders[] = {
        "/root/MV410/qcCsvFile", "/root/MV410/csvFile",     "/root/MV410/selfCheckFile", "/root/MV410/IMG",
        "/root/MV410/logs",      "/root/MV410/httplog",     "/opt/http_upgrade",         "/root/MV410/CloudUpgrade",
        "/root/MV410/Upgrade",   "/root/MV410/DiskUpgrade", "/root/MV410/CloudQRCode",   "/root/MV410/Dump",
    };
    for (const char *folder : folders)
        Platform::system("rm -rf " + shellPath(folder) + "/*");

    Config::removeIniGroup(INIT_INI_PATH, {"DeviceOption", "CloudService", "AreaConfig"});
    Config::writeIniPara("DeviceOption", {"Reset"}, {true}, INIT_INI_PATH);
    deleteAllTable();
}
