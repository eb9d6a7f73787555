#pragma once

#include <QString>
#include <QStringList>

// Static file-system utilities of the device: USB stick, space, searches, copies, checksums.
class MVFileInterface
{
public:
    // Appends the absolute paths of the sub-folders of `folder` (not recursive), in name
    // order ignoring case. The caller's list is never cleared.
    static void getAllFolder(const QString &folder, QStringList &list);
};
