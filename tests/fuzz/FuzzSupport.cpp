#include "FuzzSupport.h"

#include "Platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void requireSandbox()
{
    check(Platform::isSandbox(), "no device sandbox (MV410_SYSROOT): refusing to run program code");
}

QByteArray bytes(const uint8_t *data, size_t size)
{
    requireSandbox();
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

QString stickFolder(const QString &name)
{
    requireSandbox();
    const QString folder = Platform::path(QStringLiteral("/mnt/usb/fuzz/") + name);
    QDir dir(folder);
    if (dir.exists())
        dir.removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

bool writeFile(const QString &path, const uint8_t *data, size_t size)
{
    requireSandbox();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const qint64 written = file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    return written == qint64(size);
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void check(bool ok, const char *what)
{
    if (ok)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace fuzz
