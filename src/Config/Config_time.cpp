#include "Config/Config.h"

#include "log/log.h"

namespace {

// hwclock waits for the RTC's next second edge, and a slow RTC bus adds to that; five seconds
// would do, ten leave room.
const int kClockCommandTimeoutMs = 10000;

// "yyyy-MM-dd hh:mm:ss" of the time as it is given (local, UTC or offset); empty for an
// invalid time, which must not reach "date -s" (an empty text there sets the clock to midnight).
QString clockText(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    return dateTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace

bool Config::saveTimeToRtc(QDateTime dateTime)
{
    const QString text = clockText(dateTime);
    if (text.isEmpty()) {
        LOG_INFO("main", QStringLiteral("saveTimeToRtc: invalid time"));
        return false;
    }
    return runCmdInThread({QStringLiteral("date -s \"%1\"").arg(text), QStringLiteral("hwclock --utc --systohc")},
                          kClockCommandTimeoutMs);
}

bool Config::saveTimeToLinux(QDateTime dateTime)
{
    const QString text = clockText(dateTime);
    if (text.isEmpty()) {
        LOG_INFO("main", QStringLiteral("saveTimeToLinux: invalid time"));
        return false;
    }
    return runCmdInThread({QStringLiteral("date -s \"%1\"").arg(text)}, kClockCommandTimeoutMs);
}

QString Config::getTimeZoneFromLan(LanguageType language)
{
    QString id;
    switch (language) {
    case CHN:
        id = QStringLiteral("Asia/Shanghai");
        break;
    case FRCA:
        id = QStringLiteral("America/New_York");
        break;
    case DE:
    case ES:
    case FRFR:
    case IT:
        id = QStringLiteral("Europe/Paris");
        break;
    default:
        id = QStringLiteral("Europe/London");
        break;
    }
    LOG_INFO("main", QStringLiteral("tzId:%1").arg(id));
    return id;
}
