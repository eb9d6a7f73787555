/*
 * Forwards each call to a static function of NetWorkInterface with the card name put in front, and
 * hands its answer back unchanged.
 */
#include "Util/wifi/WLANNetCard.h"

#include "Util/Network/NetWorkInterface.h"

namespace {
const QString kCard = QStringLiteral("wlan0");
}

WLANNetCard *WLANNetCard::getInstance()
{
    // Built on the first call and kept until the program ends; callers share this one object and
    // must not delete the pointer.
    static WLANNetCard instance;
    return &instance;
}

bool WLANNetCard::setWlanInfo(const QString &ip, const QString &mask, const QString &gateway)
{
    return NetWorkInterface::setNetwordInfo(kCard, ip, mask, gateway);
}

bool WLANNetCard::setWlanMacAddr(const QString &mac)
{
    return NetWorkInterface::setMacAddr(kCard, mac);
}

bool WLANNetCard::setWlanStatus(bool on)
{
    return NetWorkInterface::setNetCardStatus(kCard, on);
}

void WLANNetCard::getWlanInfo(QString &ip, QString &mask, QString &gateway, QString &mac)
{
    NetWorkInterface::getNetworkInfo(kCard, ip, mask, gateway, mac);
}

bool WLANNetCard::getWlanStatus()
{
    return NetWorkInterface::getNetcardStatus(kCard);
}

bool WLANNetCard::isWlanRunning()
{
    return NetWorkInterface::isNetcardRunning(kCard);
}

bool WLANNetCard::isWlanIPV6Enable()
{
    return NetWorkInterface::isIPV6Enable(kCard);
}
