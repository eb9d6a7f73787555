#pragma once

#include <QDateTime>
#include <QString>

#include <QxOrm.h>

// A Wi-Fi network the analyser has connected to, for automatic reconnection.
class WirelessNetworkReport
{
public:
    WirelessNetworkReport();
    virtual ~WirelessNetworkReport();

    int id;
    QString networkName;
    QString password;
    QDateTime connectTime;
};

QX_DECLARE_CLASS(WirelessNetworkReport)
