#pragma once

#include "log/log.h"

#include <QFile>
#include <QString>

// The text of the hub link's log file of this run.
inline QString orbisLog()
{
    QFile file(mv410log::currentLogFolder() + QStringLiteral("/orbis.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
