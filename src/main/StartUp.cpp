/*
 * Prepares the device for work: folders, time zone, old dump files, wired or wireless network, and
 * clock. The choices come from the INI file at INIT_INI_PATH, and some steps write a value back,
 * so a later start can take another branch. initNetWork and startWifi read the same two switches
 * with the same defaults, which keeps the wired side off in the one case where Wi-Fi may be
 * switched on. The functions that return text hand back a trail of what they did instead of
 * logging it.
 */
#include "main/StartUp.h"

#include "Cloud/CloudSingleton.h"
#include "Config/Config.h"
#include "Platform/Platform.h"
#include "SingletonThreads/wifi/WirelessNetworkSingleton.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/Network/WiredNetCard.h"
#include "Util/wifi/WLANNetCard.h"
#include "log/log.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

const char *const kAppDir = "/root/MV410/";

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

} // namespace

void initDir()
{
    // mkdir makes one level at a time, so "selfCheckFile" has to stand before
    // "selfCheckFile/Production". For a folder that exists it just returns false, which is
    // ignored.
    static const char *const folders[] = {"csvFile",       "Upgrade",    "DiskUpgrade",
                                          "IMG",           "initFile",   "qcCsvFile",
                                          "selfCheckFile", "selfCheckFile/Production",
                                          "Dump",          "AreaConfig"};
    QDir dir;
    for (const char *folder : folders)
        dir.mkdir(Platform::path(QString::fromLatin1(kAppDir) + QString::fromLatin1(folder)));
    // From here on relative paths are resolved against the application folder.
    QDir::setCurrent(Platform::path(QString::fromLatin1(kAppDir)));
}

void setTimeZone()
{
    const int language = Config::readIniPara(QStringLiteral("DeviceOption"), QStringLiteral("CurLan"), 0, INIT_INI_PATH);
    QString zone = Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("TimeZone"), "", INIT_INI_PATH);
    // An empty zone marks the first run. The zone is stored below, so the clock corrections tied
    // to it are made once and not at every start.
    const bool firstRun = zone.isEmpty();
    if (firstRun) {
        QDateTime time = QDateTime::currentDateTime();
        if (language != 0) {
            zone = QStringLiteral("Europe/London");
        } else {
            zone = QStringLiteral("Asia/Shanghai");
            // 28800 seconds are 8 hours, Shanghai's lead over UTC: a clock reading 10:00 is handed
            // on as 02:00.
            time = time.addSecs(-28800);
        }
        Config::saveTimeToRtc(time);
        Config::writeIniPara(QStringLiteral("AreaConfig"), {QStringLiteral("TimeZone")}, {zone}, INIT_INI_PATH);
    }
    MultiLanguage::getInstance()->setTimeZoneToLinux(zone);
    // Daylight saving is asked for after the zone is set. Without the firstRun test each start in
    // summer would move the clock back another hour.
    if (firstRun && MultiLanguage::getInstance()->isDstEn())
        Config::saveTimeToRtc(QDateTime::currentDateTime().addSecs(-3600));
}

void checkDump()
{
    QDir dump(Platform::path(QStringLiteral("/root/MV410/Dump")));
    if (!dump.exists())
        return;
    // QDir::Time sorts the newest first, which the second loop relies on.
    const QFileInfoList files = dump.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Time);
    const QDateTime current = QDateTime::currentDateTime();
    for (const QFileInfo &file : files) {
        if (file.lastModified().addMonths(1) < current)
            QFile::remove(file.absoluteFilePath());
    }
    // Keeps at most the two newest files, at index 0 and 1. The list still names files the first
    // loop removed; removing those again merely fails. Of five files with one older than a month,
    // 2 to 4 go here, 4 being gone already.
    for (int i = 2; i < files.size(); ++i)
        QFile::remove(files.at(i).absoluteFilePath());
}

QString initNetWork()
{
    QString trail;
    QString mac = Config::readIniPara(QStringLiteral("DeviceOption"), QStringLiteral("MacAddr"), "", INIT_INI_PATH);
    // Falls back to the address under "Ethernet" and copies it to "DeviceOption", where the next
    // start finds it first. If both are empty, the trail says so and the card's address is left
    // alone.
    if (mac.isEmpty()) {
        mac = Config::readIniPara(QStringLiteral("Ethernet"), QStringLiteral("MacAddr"), "", INIT_INI_PATH);
        Config::writeIniPara(QStringLiteral("DeviceOption"), {QStringLiteral("MacAddr")}, {mac}, INIT_INI_PATH);
    }
    if (mac.isEmpty())
        trail += QStringLiteral("MAC is empty");
    else
        WiredNetCard::getInstance()->setWiredMacAddr(mac);

    const bool wifiEnable = Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("WifiEnable"), true, INIT_INI_PATH);
    const int networkPage = Config::readIniPara(QStringLiteral("Network"), QStringLiteral("NetworkPage"), 1, INIT_INI_PATH);
    trail += QStringLiteral("netPage:%1;isWifiEnable:%2;").arg(networkPage).arg(wifiEnable ? 1 : 0);
    // With neither entry in the INI file the defaults (page 1, Wi-Fi enabled) lead here: the wired
    // card goes off and no address is set up. Switching Wi-Fi on is left to startWifi.
    if (networkPage != 0 && wifiEnable) {
        WiredNetCard::getInstance()->setWiredStatus(false);
        return trail;
    }

    // Page 1 with Wi-Fi disabled is stored as page 0, so the next start comes straight to the
    // wired setup; other pages keep their number.
    if (networkPage == 1 && !wifiEnable)
        Config::writeIniPara(QStringLiteral("Network"), {QStringLiteral("NetworkPage")}, {0}, INIT_INI_PATH);
    WLANNetCard::getInstance()->setWlanStatus(false);
    WiredNetCard::getInstance()->setWiredStatus(true);
    // The waits add up to 13000 on the DHCP path (3000 here, 5000 on each side of startDhcp) and
    // stay at 3000 with a fixed address, so the caller is held up that long.
    Config::msSleep(3000);

    const int ipMethod = Config::readIniPara(QStringLiteral("Ethernet"), QStringLiteral("ipMethodType"), 0, INIT_INI_PATH);
    trail += QStringLiteral("ipType:%1;").arg(ipMethod);
    // 0 means DHCP; any other value takes the stored address, mask and gateway, passed on as they
    // were read.
    if (ipMethod != 0) {
        const QString ip = Config::readIniPara(QStringLiteral("Ethernet"), QStringLiteral("ip"), "", INIT_INI_PATH);
        const QString mask = Config::readIniPara(QStringLiteral("Ethernet"), QStringLiteral("mask"), "", INIT_INI_PATH);
        const QString gw = Config::readIniPara(QStringLiteral("Ethernet"), QStringLiteral("gw"), "", INIT_INI_PATH);
        trail += QStringLiteral("Ethernet   ip=") + ip + QStringLiteral("Ethernet   mask=") + mask
                 + QStringLiteral("Ethernet   gw=") + gw;
        WiredNetCard::getInstance()->setWiredInfo(ip, mask, gw);
    } else {
        Config::msSleep(5000);
        WiredNetCard::getInstance()->startDhcp();
        Config::msSleep(5000);
    }
    return trail;
}

void startWifi()
{
    const bool wifiEnable =
        Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("WifiEnable"), true, INIT_INI_PATH);
    const int networkPage =
        Config::readIniPara(QStringLiteral("Network"), QStringLiteral("NetworkPage"), 1, INIT_INI_PATH);
    // Unlike the two switches above, this one defaults to off, so Wi-Fi starts only once wifi_sw
    // has been stored as true.
    const bool wifiOn = Config::readIniPara(QStringLiteral("WIFI"), QStringLiteral("wifi_sw"), false, INIT_INI_PATH);
    if (networkPage != 0 && wifiEnable && wifiOn)
        WirelessNetworkSingleton::getInstance()->switchWifi(true);
}

QString init4GNet()
{
    QString trail;
    // A failure leaves its mark in the returned text alone; the function carries on either way.
    if (!CloudSingleton::getInstance()->initNet(trail))
        trail += QStringLiteral("initNet false ");
    trail += QStringLiteral("init4GNet start ") + now() + QLatin1Char(' ');
    return trail;
}

QString sync_time()
{
    QString trail = QStringLiteral("sync_time start ") + now() + QLatin1Char(' ');
    // Both stamps come from the system clock, so if the update moves it, their difference is not
    // the time the update took.
    CloudSingleton::getInstance()->cloudThread()->updateTimeFromNtp(trail);
    trail += QStringLiteral("sync_time end") + now() + QLatin1Char(' ');
    return trail;
}
