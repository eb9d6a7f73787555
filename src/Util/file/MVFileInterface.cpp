#include "Util/file/MVFileInterface.h"

#include "Platform/Platform.h"

#include <QDir>

void MVFileInterface::getAllFolder(const QString &folder, QStringList &list)
{
    QDir dir(Platform::path(folder));
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries)
        list.append(entry.absoluteFilePath());
}
