/*
 * Keeps one production status record in memory and mirrors it byte for byte in a file. The first
 * getInstance() call zeroes the record and loads the file over it; afterwards callers fetch a
 * copy, change it and hand the whole record back to saveProStatus(). Loading and saving take the
 * same non-recursive mutex, so neither may call the other.
 */
#include "Util/Production/StatusSave.h"

#include "Config/Config.h"
#include "Platform/Platform.h"
#include "log/log.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

void say(const QString &text)
{
    LOG_INFO("main", text);
}

} // namespace

StatusSave *StatusSave::getInstance()
{
    static StatusSave instance;
    return &instance;
}

StatusSave::StatusSave()
{
    // Zeroed first because the load may fill nothing, or only the leading bytes when the file is
    // short.
    std::memset(&m_status, 0, sizeof m_status);
    readStatusFile();
}

QString StatusSave::filePath()
{
    return Platform::path(QStringLiteral("/root/MV410/initFile/ProStatus.dat"));
}

void StatusSave::readStatusFile()
{
    QMutexLocker lock(&m_mutex);
    say(QStringLiteral("readStatusFile"));
    QFile file(filePath());
    // The record stays as it was, which during construction means all zero.
    if (!file.open(QIODevice::ReadOnly)) {
        say(QStringLiteral("Can not open ") + filePath());
        return;
    }
    const QByteArray data = file.readAll();
    file.close();
    say(QStringLiteral("ProductionStatus size:%1").arg(sizeof(ProductionStatus)));
    say(QStringLiteral("rData size:%1").arg(data.size()));
    // A file longer than the record is not ours: every step reads "not run".
    if (data.size() <= int(sizeof(ProductionStatus)))
        std::memcpy(&m_status, data.constData(), size_t(data.size()));
}

ProductionStatus StatusSave::getProStatus()
{
    say(QStringLiteral("getProStatus"));
    return m_status;
}

bool StatusSave::saveProStatus(ProductionStatus status)
{
    QMutexLocker lock(&m_mutex);
    say(QStringLiteral("saveProStatus"));
    // Memory is updated before the file and keeps the new values even when the write below fails.
    m_status = status;
    // Written beside the old file and renamed over it once complete: a power loss or a full
    // disk never leaves a short record behind.
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly)) {
        say(QStringLiteral("Can not open ") + filePath());
        return false;
    }
    say(QStringLiteral("wData size:%1").arg(sizeof(ProductionStatus)));
    const qint64 written = file.write(reinterpret_cast<const char *>(&m_status), sizeof m_status);
    // Returning without a successful commit() makes QSaveFile drop its temporary file.
    if (written != qint64(sizeof m_status) || !file.commit()) {
        say(QStringLiteral("Can not write ") + filePath());
        return false;
    }
    Config::sync();
    return true;
}

qint16 StatusSave::scaledValue(double value)
{
    // 36.789 becomes 3678, and 400.0 saturates at 32767. NaN is caught first because it fails both
    // range tests and would reach the integer cast.
    const double scaled = std::trunc(value * 100.0);
    if (!(scaled == scaled))
        return 0;
    if (scaled >= std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    if (scaled <= std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    return qint16(scaled);
}
