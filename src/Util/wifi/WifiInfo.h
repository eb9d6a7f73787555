#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One Wi-Fi network as the Wi-Fi worker, the status bar and the Wi-Fi pages exchange it.
class WifiInfo
{
public:
    WifiInfo();
    WifiInfo(const WifiInfo &other);
    WifiInfo &operator=(const WifiInfo &other);
    ~WifiInfo();

    QString ssid;          // network name
    QString password;      // passphrase, or the 64-hex pre-shared key, for a connection
    QString bssid;         // access point address from the scan
    QString connectResult; // "INCORRECT" or "OTHRE" after a failed attempt, otherwise empty
    int signalLevel;       // dBm
    bool isConnected;      // the connected network
    bool isConnecting;     // set by the Wi-Fi page on the row whose connection is under way
    bool isEncrypted;      // the scan flags hold WPA or WEP
};

Q_DECLARE_METATYPE(WifiInfo)
Q_DECLARE_METATYPE(QList<WifiInfo>)

// Registers "WifiInfo" and "QList<WifiInfo>" for queued signals (idempotent).
void registerWifiInfoMetaTypes();
