/*
 * Drives the supply line through sysfs. A line that is already exported only has its value
 * written; otherwise switching on exports it, makes it an output and then writes the value, and
 * each step needs the one before to have opened its file.
 */
#include "Global/IoControl.h"

#include "Platform/Platform.h"
#include "log/log.h"

#include <QFile>

namespace {

const char *const kExportFile = "/sys/class/gpio/export";
const char *const kDirectionFile = "/sys/class/gpio/gpio271/direction";
const char *const kValueFile = "/sys/class/gpio/gpio271/value";

// Opens the mapped device file write-only, writes `text` (no line end) and closes it.
bool writeSysfs(const char *devicePath, const char *text)
{
    QFile file(Platform::path(QString::fromLatin1(devicePath)));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text);
    file.close();
    return true;
}

bool valueFileExists()
{
    return QFile::exists(Platform::path(QString::fromLatin1(kValueFile)));
}

} // namespace

void IoControl::switchMcuPower(bool on)
{
    LOG_INFO("main", QStringLiteral("switchMcuPower:%1").arg(on ? 1 : 0));
    if (!on) {
        LOG_INFO("main", QStringLiteral("close mcu power"));
        if (valueFileExists())
            writeSysfs(kValueFile, "0");
        return;
    }
    LOG_INFO("main", QStringLiteral("open mcu power"));
    if (valueFileExists()) {
        writeSysfs(kValueFile, "1");
        return;
    }
    if (!writeSysfs(kExportFile, "271"))
        return;
    if (!writeSysfs(kDirectionFile, "out"))
        return;
    // The kernel creates this file only when the line is exported, so its presence is checked
    // again after the export before the value goes out.
    if (valueFileExists())
        writeSysfs(kValueFile, "1");
}
