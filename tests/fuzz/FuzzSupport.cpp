#include "FuzzSupport.h"

#include "Platform/Platform.h"

#include <QAbstractEventDispatcher>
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
    // A single-shot timer with a context object lives, as a child of the event dispatcher, until
    // it fires, even when its context is gone; the objects of an input are, so its timers go too.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance()) {
        const QObjectList children = dispatcher->children();
        for (QObject *child : children) {
            if (qstrcmp(child->metaObject()->className(), "QSingleShotTimer") == 0)
                delete child;
        }
    }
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
