#pragma once

#include <QByteArray>
#include <QString>

// One attempt to connect the Wi-Fi card "wlan0" to one network: writes the wpa_supplicant
// configuration of the network, brings driver and card up, runs wpa_supplicant in the
// foreground until it reports a connection, then obtains an address by DHCP. Runs entirely in
// the caller's thread; its waits keep the caller's events flowing.
class WifiConnect
{
public:
    // Why an attempt failed. The caller sets OTHRE_REASON before the attempt; doConnect changes
    // it only to PASSWORD_INCORRECT, when wpa_supplicant reported that the network refused the
    // key and the attempt ended without a connection. A network that never answers, a
    // supplicant that ends or a DHCP that fails stay OTHRE_REASON.
    enum ConnectInfo
    {
        PASSWORD_INCORRECT = 0,
        OTHRE_REASON = 1,
    };

    WifiConnect(const QString &ssid, const QString &password);

    // One whole attempt: true when wpa_supplicant reported a connection and DHCP ended in time.
    bool doConnect(ConnectInfo &info);
    // Writes the connection form of /etc/wpa_supplicant.conf (owner-only); false when the file
    // cannot be written.
    bool writeWifiConf();
    // Runs wpa_supplicant until it reports a connection (true) or gives up (false); leaves none
    // running. Its output is read line by line in the order it came: a poll whose last word on
    // the link is a connection is one, whatever loss came before it. wpa_supplicant reports
    // every handshake that does not finish as a refused key, a frame lost on a weak link too,
    // and tries again after a pause: one refusal does not end the run, a second one does (the
    // same key refused again). keyRefused() tells afterwards whether a run that ended without a
    // connection had the key refused.
    bool run_wpa_supplicant();
    bool keyRefused() const { return m_keyRefused; }

    // The connection form of the configuration for a network. Ordinary names and passphrases
    // are quoted; a name holding '"', '\', control or undecodable characters is written as its
    // UTF-8 bytes in hexadecimal, and a key that is not a quotable passphrase (printable ASCII,
    // 8 to 63 characters, no '"') as the 64-hex pre-shared key. A 64-hex password is taken as
    // that key already.
    static QString wifiConfText(const QString &ssid, const QString &password);
    // The configuration text with the key hidden, for the log.
    static QString maskedConfText(const QString &confText);
    // The only-one-line form that the scan uses.
    static QString scanConfText();
    // Deletes /etc/wpa_supplicant.conf and writes `text` into a new owner-only file.
    static bool writeConfFile(const QString &text);

    // The 64-hex pre-shared key of a passphrase: PBKDF2-HMAC-SHA1(passphrase, ssid, 4096, 32).
    static QString derivePsk(const QString &passphrase, const QString &ssid);
    // True for exactly 64 hexadecimal digits (a pre-shared key, never a passphrase).
    static bool isHexPsk(const QString &password);
    // What a remembered network keeps in place of its passphrase: the 64-hex key (empty for an
    // open network; a 64-hex password stays as it is).
    static QString storedKey(const QString &ssid, const QString &password);

    // Loads the driver module "8723bu" when lsmod does not list it, then waits `waitMs`.
    static void ensureDriver(int waitMs);

private:
    QString ssid;
    QString password;
    bool m_keyRefused = false;
};
