#pragma once

#include <QString>

// The card operations of NetWorkInterface applied to the Wi-Fi card "wlan0". No state.
class WLANNetCard
{
public:
    static WLANNetCard *getInstance();

    bool setWlanInfo(const QString &ip, const QString &mask, const QString &gateway);
    bool setWlanMacAddr(const QString &mac);
    // Brings the card up (true) or down (false).
    bool setWlanStatus(bool on);
    void getWlanInfo(QString &ip, QString &mask, QString &gateway, QString &mac);
    // The card is up (listed by ifconfig).
    bool getWlanStatus();
    // The card reports RUNNING (it has a link).
    bool isWlanRunning();
    bool isWlanIPV6Enable();

private:
    WLANNetCard() = default;
};
