#include "Util/Language/MultiLanguage.h"

#include "Config/Config.h"
#include "Platform/Platform.h"
#include "Resource/EmbeddedResources.h"
#include "Util/Font/AppFont.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QProcess>
#include <QTranslator>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

struct LanguageRow
{
    const char *code;
    const char *name;
};

// In LanguageType order.
const LanguageRow kLanguages[] = {
    {"CHN", "简体中文"},         {"EN", "English"},    {"DE", "Deutsch"}, {"ES", "Español"},
    {"FRCA", "Canadian French"}, {"FRFR", "Français"}, {"IT", "Italian"},
};
const int kLanguageCount = int(sizeof(kLanguages) / sizeof(kLanguages[0]));

struct ZoneRow
{
    const char *prefix;
    const char *description; // source text, context "QObject"
    const char *id;
};

const ZoneRow kZones[] = {
    {"(UTC-12:00)", QT_TRANSLATE_NOOP("QObject", "国际日期变更线西"), "Pacific/Kwajalein"},
    {"(UTC-11:00)", QT_TRANSLATE_NOOP("QObject", "中途岛，萨摩亚群岛"), "Pacific/Midway"},
    {"(UTC-10:00)", QT_TRANSLATE_NOOP("QObject", "夏威夷"), "Pacific/Honolulu"},
    {"(UTC-09:00)", QT_TRANSLATE_NOOP("QObject", "阿拉斯加"), "America/Anchorage"},
    {"(UTC-08:00)", QT_TRANSLATE_NOOP("QObject", "太平洋时间(美国和加拿大)，蒂华纳"), "America/Los_Angeles"},
    {"(UTC-07:00)", QT_TRANSLATE_NOOP("QObject", "山地时间(美国和加拿大)"), "America/Denver"},
    {"(UTC-06:00)", QT_TRANSLATE_NOOP("QObject", "中部时间(美国和加拿大)，墨西哥城"), "America/Chicago"},
    {"(UTC-05:00)", QT_TRANSLATE_NOOP("QObject", "东部时间(美国和加拿大)，波哥大，利马"), "America/New_York"},
    {"(UTC-04:00)", QT_TRANSLATE_NOOP("QObject", "大西洋时间(加拿大)，加拉加斯，拉巴斯"), "America/Halifax"},
    {"(UTC-03:30)", QT_TRANSLATE_NOOP("QObject", "纽芬兰"), "America/St_Johns"},
    {"(UTC-03:00)", QT_TRANSLATE_NOOP("QObject", "巴西利亚，布宜诺斯艾利斯，乔治敦"), "America/Sao_Paulo"},
    {"(UTC-02:00)", QT_TRANSLATE_NOOP("QObject", "中大西洋"), "Atlantic/South_Georgia"},
    {"(UTC-01:00)", QT_TRANSLATE_NOOP("QObject", "亚速尔群岛，佛得角群岛"), "Atlantic/Azores"},
    {"(UTC+00:00)", QT_TRANSLATE_NOOP("QObject", "都柏林，爱丁堡，伦敦，里斯本"), "Europe/London"},
    {"(UTC+01:00)", QT_TRANSLATE_NOOP("QObject", "阿姆斯特丹，柏林，罗马，巴黎，马德里"), "Europe/Paris"},
    {"(UTC+02:00)", QT_TRANSLATE_NOOP("QObject", "雅典，伊斯坦布尔，开罗，赫尔辛基"), "Europe/Istanbul"},
    {"(UTC+03:00)", QT_TRANSLATE_NOOP("QObject", "莫斯科，圣彼得堡，内罗毕，科威特，利雅得"), "Europe/Moscow"},
    {"(UTC+03:30)", QT_TRANSLATE_NOOP("QObject", "德黑兰"), "Asia/Tehran"},
    {"(UTC+04:00)", QT_TRANSLATE_NOOP("QObject", "阿布扎比，巴库，马斯喀特，第比利斯"), "Asia/Dubai"},
    {"(UTC+04:30)", QT_TRANSLATE_NOOP("QObject", "喀布尔"), "Asia/Kabul"},
    {"(UTC+05:00)", QT_TRANSLATE_NOOP("QObject", "伊斯兰堡，卡拉奇，塔什干"), "Asia/Karachi"},
    {"(UTC+05:30)", QT_TRANSLATE_NOOP("QObject", "钦奈，加尔各答，孟买，新德里"), "Asia/Kolkata"},
    {"(UTC+05:45)", QT_TRANSLATE_NOOP("QObject", "加德满都"), "Asia/Kathmandu"},
    {"(UTC+06:00)", QT_TRANSLATE_NOOP("QObject", "阿拉木图，达卡，新西伯利亚"), "Asia/Almaty"},
    {"(UTC+06:30)", QT_TRANSLATE_NOOP("QObject", "仰光"), "Asia/Rangoon"},
    {"(UTC+07:00)", QT_TRANSLATE_NOOP("QObject", "曼谷，河内，雅加达"), "Asia/Bangkok"},
    {"(UTC+08:00)", QT_TRANSLATE_NOOP("QObject", "北京，重庆，香港特别行政区，乌鲁木齐"), "Asia/Shanghai"},
    {"(UTC+09:00)", QT_TRANSLATE_NOOP("QObject", "东京，首尔，大阪，札幌，雅库茨克"), "Asia/Tokyo"},
    {"(UTC+09:30)", QT_TRANSLATE_NOOP("QObject", "阿德莱德，达尔文"), "Australia/Adelaide"},
    {"(UTC+10:00)", QT_TRANSLATE_NOOP("QObject", "堪培拉，关岛，墨尔本，悉尼，海参崴"), "Australia/Sydney"},
    {"(UTC+11:00)", QT_TRANSLATE_NOOP("QObject", "马加丹，所罗门群岛，新喀里多尼亚"), "Asia/Magadan"},
    {"(UTC+12:00)", QT_TRANSLATE_NOOP("QObject", "奥克兰，惠灵顿，斐济，马绍尔群岛"), "Pacific/Auckland"},
};

const char *const kZoneInfoDir = "/usr/share/zoneinfo/";
const char *const kLocalTime = "/etc/localtime";
const int kCommandTimeoutMs = 30000;

bool isTableZone(const QString &id)
{
    for (const ZoneRow &row : kZones) {
        if (id == QLatin1String(row.id))
            return true;
    }
    return false;
}

QStringList splitLanguages(const QString &stored)
{
    return stored.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QString storedLanguages()
{
    return Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("Languages"), QString(), INIT_INI_PATH);
}

// The one translator of the program; it lives until exit.
QTranslator &translator()
{
    static QTranslator instance;
    return instance;
}

} // namespace

const QStringList &getAllLanguages()
{
    static const QStringList all = [] {
        QStringList codes;
        for (const LanguageRow &row : kLanguages)
            codes << QString::fromUtf8(row.code);
        return codes;
    }();
    return all;
}

LanguageType lanStringToType(const QString &code)
{
    for (int i = 0; i < kLanguageCount; ++i) {
        if (code == QLatin1String(kLanguages[i].code))
            return LanguageType(i);
    }
    return NoLanguage;
}

QString lanTypeToString(LanguageType language)
{
    const int index = int(language);
    if (index < 0 || index >= kLanguageCount)
        return QStringLiteral("UNKNOWN");
    return QString::fromUtf8(kLanguages[index].code);
}

QString languageTypeToName(const QString &code)
{
    const LanguageType language = lanStringToType(code);
    if (language == NoLanguage)
        return QStringLiteral("English");
    return QString::fromUtf8(kLanguages[int(language)].name);
}

QString languageNameToType(const QString &name)
{
    for (const LanguageRow &row : kLanguages) {
        if (name == QString::fromUtf8(row.name))
            return QString::fromUtf8(row.code);
    }
    return QStringLiteral("EN");
}

MultiLanguage *MultiLanguage::getInstance()
{
    static MultiLanguage instance;
    return &instance;
}

MultiLanguage::MultiLanguage()
{
    EmbeddedResources::init();
    initZoneMap();
}

void MultiLanguage::init(LanguageType language)
{
    // The stored value may lie outside the table (it then matches no code), so it stays an int.
    int requested = language;
    if (requested == NoLanguage)
        requested = Config::readIniPara(QStringLiteral("DeviceOption"), QStringLiteral("CurLan"), 0, INIT_INI_PATH);

    const QStringList allowed = splitLanguages(storedLanguages());
    QString code =
        requested >= CHN && requested <= IT ? lanTypeToString(LanguageType(requested)) : QStringLiteral("UNKNOWN");
    if (!allowed.isEmpty() && !allowed.contains(code, Qt::CaseSensitive))
        code = allowed.first();
    m_curLan = lanStringToType(code);
    LOG_INFO("main", QStringLiteral("Cur language: %1").arg(code));

    installLanguage(QStringLiteral(":/Resource/Translations/%1.qm").arg(code));

    m_dateFormat =
        Config::readIniPara(QStringLiteral("DeviceOption"), QStringLiteral("DateFmt"), QString(), INIT_INI_PATH);
    if (m_dateFormat.size() <= 3)
        m_dateFormat = requested == CHN ? QStringLiteral("yyyy/MM/dd") : QStringLiteral("dd/MM/yyyy");
    LOG_INFO("main", QStringLiteral("m_dateFormat: %1").arg(m_dateFormat));

    m_timeFormat = QStringLiteral("hh:mm:ss");
    LOG_INFO("main", QStringLiteral("m_timeFormat: %1").arg(m_timeFormat));

    AppFont::getInstance()->init();
}

bool MultiLanguage::installLanguage(const QString &path)
{
    EmbeddedResources::init();
    QTranslator &current = translator();
    QCoreApplication::removeTranslator(&current);
    // A failed load leaves the translator empty, so nothing of the previous language stays.
    if (!current.load(path))
        return false;
    return QCoreApplication::installTranslator(&current);
}

void MultiLanguage::setCurLan(LanguageType language)
{
    m_curLan = language;
    Config::writeIniPara(QStringLiteral("DeviceOption"), {QStringLiteral("CurLan")}, {int(language)}, INIT_INI_PATH);
}

QStringList MultiLanguage::getSelectLanguages() const
{
    const QStringList stored = splitLanguages(storedLanguages());
    return stored.isEmpty() ? getAllLanguages() : stored;
}

void MultiLanguage::initZoneMap()
{
    QMap<QString, QString> zones;
    for (const ZoneRow &row : kZones)
        zones.insert(QLatin1String(row.prefix) + QCoreApplication::translate("QObject", row.description),
                     QString::fromLatin1(row.id));
    m_zoneMap = zones;
}

QStringList MultiLanguage::getAllTimeZone()
{
    QMutexLocker locker(&m_zoneMutex);
    initZoneMap();
    return m_zoneMap.keys();
}

QString MultiLanguage::getTimeZoneId(const QString &text)
{
    QMutexLocker locker(&m_zoneMutex);
    return m_zoneMap.value(text, QStringLiteral("UTC"));
}

QString MultiLanguage::getTimeZoneDesc(const QString &id)
{
    QMutexLocker locker(&m_zoneMutex);
    for (auto it = m_zoneMap.cbegin(); it != m_zoneMap.cend(); ++it) {
        if (it.value() == id)
            return it.key();
    }
    return QString();
}

void MultiLanguage::applyLocalZone()
{
    // The C library's default zone file, spelled as TZ names a file; Qt reads this value as
    // "the system zone" too.
    static const QByteArray kDefaultZone = QByteArray(":") + kLocalTime;
    if (qEnvironmentVariableIsSet("TZ") && qgetenv("TZ") != kDefaultZone)
        return;
    // Without TZ the next conversion reads the file afresh; with TZ set to the same value again
    // the C library would keep what it has.
    qunsetenv("TZ");
    ::tzset();
    qputenv("TZ", kDefaultZone);
    ::tzset();
}

bool MultiLanguage::setTimeZoneToLinux(QString id)
{
    const bool linked = linkTimeZone(id);
    applyLocalZone();
    return linked;
}

bool MultiLanguage::linkTimeZone(QString id)
{
    if (id.isEmpty())
        id = Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("TimeZone"), "Asia/Shanghai",
                                 INIT_INI_PATH);

    const QString zoneFile = Platform::path(QLatin1String(kZoneInfoDir) + id);
    if (!isTableZone(id) || !QFileInfo(zoneFile).isFile()) {
        LOG_INFO("main", QStringLiteral("setTimeZoneToLinux false info:unknown zone %1").arg(id));
        return false;
    }

    QString current;
    if (getTimeZoneToLinux(current) && current.endsWith(QLatin1Char('/') + id))
        return true;

    // A new link beside the old one, then renamed over it: /etc/localtime is never missing.
    const QString link = Platform::path(QLatin1String(kLocalTime));
    const QString temporary = link + QStringLiteral(".new-%1").arg(::getpid());
    LOG_INFO("main",
             QStringLiteral("cmd:ln -s %1%2 %3").arg(QLatin1String(kZoneInfoDir), id, QLatin1String(kLocalTime)));
    ::unlink(QFile::encodeName(temporary).constData());
    if (::symlink(QFile::encodeName(zoneFile).constData(), QFile::encodeName(temporary).constData()) != 0) {
        LOG_INFO(
            "main",
            QStringLiteral("symlink %1 false info:%2").arg(temporary, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(link).constData()) != 0) {
        const int error = errno;
        ::unlink(QFile::encodeName(temporary).constData());
        LOG_INFO("main",
                 QStringLiteral("rename %1 false info:%2").arg(link, QString::fromLocal8Bit(std::strerror(error))));
        return false;
    }
    return true;
}

bool MultiLanguage::getTimeZoneToLinux(QString &out)
{
    const QFileInfo link(Platform::path(QLatin1String(kLocalTime)));
    if (!link.isSymLink())
        return false;
    const QString text =
        QStringLiteral("%1 -> %2").arg(QLatin1String(kLocalTime), Platform::devicePath(link.symLinkTarget()));
    out = text;
    LOG_INFO("main", QStringLiteral("tzId:") + text);
    return true;
}

bool MultiLanguage::isDstEn()
{
    QProcess process;
    QString output;
    if (Platform::prepare(process, QStringLiteral("date"), {})) {
        process.start(QIODevice::ReadOnly);
        if (process.waitForStarted(kCommandTimeoutMs))
            process.waitForFinished(kCommandTimeoutMs);
        output = QString::fromLocal8Bit(process.readAllStandardOutput());
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(100);
        }
    }
    if (output.isEmpty()) {
        LOG_INFO("main", QStringLiteral("%1 false info:%2").arg(QStringLiteral("date"), output));
        return false;
    }
    return output.contains(QLatin1String("BST")) || output.contains(QLatin1String("EDT"));
}
