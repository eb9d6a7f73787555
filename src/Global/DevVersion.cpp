#include "Global/DevVersion.h"

#include "Config/Config.h"
#include "Platform/Platform.h"
#include "Util/file/MVFileInterface.h"
#include "log/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <mutex>

static void initShellResource()
{
    Q_INIT_RESOURCE(shell);
}

namespace {

const QString kPackagePrefix = QStringLiteral("Hemvia_All_Upgrade_");
const char *const kStagedRootfs = "/root/MV410/Upgrade/rootfs";

QString versionDigits(const QString &path)
{
    QString name = path.mid(path.lastIndexOf('/') + 1);
    name.remove(kPackagePrefix);
    name = name.mid(1);
    name.remove(QStringLiteral(".zip"));
    name.remove('.');
    return name;
}

int toNumber(const QString &digits)
{
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok ? value : 0;
}

QByteArray readAll(const QString &path, bool *opened = nullptr)
{
    QFile file(path);
    const bool ok = file.open(QIODevice::ReadOnly);
    if (opened)
        *opened = ok;
    return ok ? file.readAll() : QByteArray();
}

} // namespace

DevVersion &DevVersion::getInstance()
{
    static DevVersion instance;
    return instance;
}

void DevVersion::initResources()
{
    static std::once_flag once;
    std::call_once(once, initShellResource);
}

bool DevVersion::compare(const QString &upgradeName) const
{
    LOG_INFO("main", QStringLiteral("Compare curVer:%1 upgradeName:%2").arg(softwareVersion, upgradeName));
    QString updateVer = upgradeName;
    updateVer.remove(kPackagePrefix);
    LOG_INFO("main", QStringLiteral("updateVer:%1").arg(updateVer));
    const QString updateMainVer = updateVer.left(2);
    LOG_INFO("main", QStringLiteral("updateMainVer:%1").arg(updateMainVer));
    LOG_INFO("main", QStringLiteral("curVer:%1").arg(softwareVersion));
    LOG_INFO("main", QStringLiteral("curMainVer:%1").arg(softwareVersion.left(2)));
    const int major = updateMainVer.isEmpty() ? 0 : toNumber(updateMainVer.right(1));
    if (major > 2) {
        LOG_INFO("main", QStringLiteral("upgrade version:") + upgradeName);
        return true;
    }
    LOG_INFO("main", QStringLiteral("lower version:") + upgradeName);
    return false;
}

bool DevVersion::upgradeRootfs(const QString &folder) const
{
    LOG_INFO("main", QStringLiteral("upgradeRootfs ") + folder);
    const QString source = folder + QStringLiteral("/rootfs");
    if (!QFileInfo(Platform::path(source)).isDir())
        return true;
    LOG_INFO("main", QStringLiteral("upgrade rootfs file:") + source);
    const QString target = Platform::path(QString::fromLatin1(kStagedRootfs));
    if (!Config::copyInThread({source}, {target}, 30000)) {
        LOG_INFO("main", QStringLiteral("upgrade rootfs copy failed, staged tree removed"));
        QDir(target).removeRecursively();
        Config::sync();
        return false;
    }
    const QString script = target + QStringLiteral("/root/MV410/AutoStart.sh");
    if (QFileInfo::exists(script)) {
        LOG_INFO("main", QStringLiteral("del shell file:%1").arg(script));
        QFile::remove(script);
        Config::sync();
    }
    return true;
}

bool DevVersion::upgradeShellFile(const QString &resourceName, const QString &installedPath) const
{
    initResources();
    LOG_INFO("main", QStringLiteral("Shell File ") + resourceName + ' ' + installedPath);
    bool opened = false;
    const QByteArray builtIn = readAll(QStringLiteral(":/Resource/Shell/") + resourceName, &opened);
    if (!opened) {
        LOG_INFO("main", QStringLiteral("Open new shell file failed"));
        return false;
    }
    const QString installed = Platform::path(installedPath);
    const QByteArray current = readAll(installed);
    const QStringList newLines = QString::fromUtf8(builtIn).split('\n');
    const QStringList oldLines = QString::fromUtf8(current).split('\n');
    if (newLines.size() >= 3 && oldLines.size() >= 3) {
        QString oldVer = oldLines.at(1);
        QString newVer = newLines.at(1);
        LOG_INFO("main", QStringLiteral("oldVer:") + oldVer);
        LOG_INFO("main", QStringLiteral("newVer:") + newVer);
        for (QString *ver : {&oldVer, &newVer}) {
            ver->remove(QStringLiteral("#V"));
            ver->remove('.');
        }
        LOG_INFO("main", QStringLiteral("oldVer:") + oldVer);
        LOG_INFO("main", QStringLiteral("newVer:") + newVer);
        if (toNumber(newVer) <= toNumber(oldVer))
            return false;
    }
    LOG_INFO("main", QStringLiteral("Upgrade shell file ") + installedPath);
    // Written beside the installed script and renamed over it: a cut in power leaves the old
    // script or the new one.
    const QString fresh = installed + QStringLiteral(".new");
    QFile out(fresh);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        LOG_INFO("main", QStringLiteral("open old shell file failed"));
        return false;
    }
    const bool written = out.write(builtIn) == builtIn.size() && out.flush();
    out.close();
    const QFileDevice::Permissions executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                QFileDevice::ReadOther | QFileDevice::ExeOther;
    LOG_INFO("main", QStringLiteral("chmod cmd:chmod +x ") + installedPath);
    if (!written || !out.setPermissions(executable) ||
        std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(installed).constData()) != 0) {
        LOG_INFO("main", QStringLiteral("open old shell file failed"));
        QFile::remove(fresh);
        return false;
    }
    Config::msSleep(100);
    Config::sync();
    return true;
}

bool versionSort(const QString &a, const QString &b)
{
    QString first = versionDigits(a);
    QString second = versionDigits(b);
    const QString pad = QStringLiteral("0000000000");
    if (first.size() < second.size())
        first = (first + pad).left(second.size());
    else if (second.size() < first.size())
        second = (second + pad).left(first.size());
    return toNumber(first) > toNumber(second);
}
