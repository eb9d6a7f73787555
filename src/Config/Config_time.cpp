#include "Config/Config.h"

#include "log/log.h"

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
