/*
 * Starts a network record at -150 dBm with its flags off and makes it, alone and in a list, known
 * to Qt by name.
 */
#include "Util/wifi/WifiInfo.h"

WifiInfo::WifiInfo() : signalLevel(-150), isConnected(false), isConnecting(false), isEncrypted(false) {}

WifiInfo::WifiInfo(const WifiInfo &other) = default;

WifiInfo &WifiInfo::operator=(const WifiInfo &other) = default;

WifiInfo::~WifiInfo() = default;

void registerWifiInfoMetaTypes()
{
    qRegisterMetaType<WifiInfo>("WifiInfo");
    qRegisterMetaType<QList<WifiInfo>>("QList<WifiInfo>");
}
