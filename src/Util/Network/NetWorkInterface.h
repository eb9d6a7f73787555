#pragma once

#include <QString>

// Checks of network texts and the operations on a Linux network card ("eth0" wired,
// "wlan0" Wi-Fi). Every tool runs as a program with an argument list; no state is kept
// between calls. Each call blocks its caller until its tools have ended or timed out.
class NetWorkInterface
{
public:
    // Dotted IPv4 address (also used for masks); leading zeros allowed.
    static bool isIPValid(const QString &ip);
    // A valid address as four decimal bytes without leading zeros ("192.168.001.010" gives
    // "192.168.1.10"), the form every address is stored and applied in: ifconfig, route and
    // Qt's own parser read a byte with a leading zero as octal. Empty when not valid.
    static QString normalizedIP(const QString &ip);
    // normalizedIP() of a valid address; any other text as it is (for a field to show it).
    static QString normalizedOrAsIs(const QString &text);
    // 1 <= port <= 65534.
    static bool isPortValid(int port);
    // Six two-digit hexadecimal groups, each of the five separators "-", "," or ":".
    static bool isMacAddress(const QString &mac);

    // Sets the card's hardware address (down, hw ether, up); false for a text that is not a
    // MAC address (nothing runs then) or when the commands did not end in time.
    static bool setMacAddr(const QString &card, const QString &mac);
    // True when a ping of the address was answered (about 4 s).
    static bool isNetValid(const QString &ip);

    static bool setNetCardStatus(const QString &card, bool up);
    static bool getNetcardStatus(const QString &card);
    static bool isNetcardRunning(const QString &card);
    // "eth0" when it runs, else "wlan0" when it runs, else empty.
    static QString getActiveNetcard();
    static bool isIPV6Enable(const QString &card);
    static QString getgw(const QString &card);
    static void getNetworkInfo(const QString &card, QString &ip, QString &mask, QString &gw, QString &mac);
    static void clearIP(const QString &card);
    // A static address; true when address and mask were set (a missing or bad gateway is
    // logged but still counts as set).
    static bool setNetwordInfo(const QString &card, const QString &ip, const QString &mask, const QString &gw);
};
