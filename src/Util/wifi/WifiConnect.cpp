#include "Util/wifi/WifiConnect.h"

#include "Config/Config.h"
#include "Platform/Platform.h"
#include "Util/Network/NetWorkInterface.h"
#include "Util/Network/ToolCmdWorker.h"
#include "Util/wifi/WifiTool.h"
#include "log/log.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <openssl/evp.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const kConfPath = "/etc/wpa_supplicant.conf";
const char *const kCard = "wlan0";
const char *const kDriver = "8723bu";
const int kProcessLimitMs = 30000;
const int kSupplicantPolls = 120;
const int kDhcpLimitMs = 8000;

// A name that the quoted form cannot carry byte for byte.
bool ssidNeedsHex(const QString &ssid)
{
    if (ssid.contains(QChar::ReplacementCharacter))
        return true;
    const QByteArray bytes = ssid.toUtf8();
    for (const char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b == '"' || b == '\\' || b < 0x20 || b == 0x7f)
            return true;
    }
    return false;
}

// A passphrase that the quoted form carries as it is.
bool isQuotablePassphrase(const QString &password)
{
    if (password.size() < 8 || password.size() > 63)
        return false;
    for (const QChar c : password) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e || c == QLatin1Char('"'))
            return false;
    }
    return true;
}

QString pskValue(const QString &ssid, const QString &password)
{
    if (WifiConnect::isHexPsk(password))
        return password;
    if (isQuotablePassphrase(password))
        return QLatin1Char('"') + password + QLatin1Char('"');
    return WifiConnect::derivePsk(password, ssid);
}

// One output stream of a process read as whole lines, however its text falls into polls.
class LineReader
{
public:
    // The lines that `bytes` completes.
    QStringList take(const QByteArray &bytes)
    {
        m_pending += bytes;
        const int end = m_pending.lastIndexOf('\n');
        if (end < 0)
            return {};
        const QString lines = QString::fromUtf8(m_pending.constData(), end);
        m_pending.remove(0, end + 1);
        return lines.split(QLatin1Char('\n'));
    }
    // The unfinished last line, once the stream has ended.
    QStringList rest()
    {
        QStringList lines;
        if (!m_pending.isEmpty())
            lines << QString::fromUtf8(m_pending);
        m_pending.clear();
        return lines;
    }

private:
    QByteArray m_pending;
};

// The handshakes that wpa_supplicant ended with the key refused. In its own words one refusal
// is "WPA: 4-Way Handshake failed - pre-shared key may be incorrect", followed, as it pauses the
// network, by "CTRL-EVENT-SSID-TEMP-DISABLED ... reason=WRONG_KEY": the two lines of one
// refusal count once, either alone counts too.
class KeyRefusals
{
public:
    void read(const QStringList &lines)
    {
        for (const QString &line : lines) {
            if (line.contains(QLatin1String("4-Way Handshake failed")))
                ++m_handshakes;
            else if (line.contains(QLatin1String("CTRL-EVENT-SSID-TEMP-DISABLED")) &&
                     line.contains(QLatin1String("reason=WRONG_KEY")))
                ++m_disabled;
        }
    }
    int count() const { return qMax(m_handshakes, m_disabled); }

private:
    int m_handshakes = 0;
    int m_disabled = 0;
};

// Whether the link is up after the lines read so far, taken in the order they came: a line
// that reports a connection ("CONNECTED", in any case) brings it up, one that reports its loss
// ("DISCONNECTED", which holds the other word) takes it down. A poll that holds the loss of a
// first handshake and then the retry's connection ends with the link up.
class LinkState
{
public:
    void read(const QStringList &lines)
    {
        for (const QString &line : lines) {
            if (line.contains(QLatin1String("DISCONNECTED"), Qt::CaseInsensitive))
                m_up = false;
            else if (line.contains(QLatin1String("CONNECTED"), Qt::CaseInsensitive))
                m_up = true;
        }
    }
    bool up() const { return m_up; }

private:
    bool m_up = false;
};

} // namespace

WifiConnect::WifiConnect(const QString &ssid, const QString &password) : ssid(ssid), password(password) {}

QString WifiConnect::wifiConfText(const QString &ssid, const QString &password)
{
    QStringList lines;
    lines << QStringLiteral("#PSK/TKIP") << QStringLiteral("ctrl_interface=/var/run/wpa_supplicant")
          << QStringLiteral("network={");
    if (ssidNeedsHex(ssid))
        lines << QStringLiteral("ssid=") + QString::fromLatin1(ssid.toUtf8().toHex());
    else
        lines << QStringLiteral("ssid=\"") + ssid + QLatin1Char('"');
    lines << QStringLiteral("scan_ssid=1");
    if (!password.isEmpty()) {
        lines << QStringLiteral("psk=") + pskValue(ssid, password)
              << QStringLiteral("key_mgmt=WPA-EAP WPA-PSK IEEE8021X NONE")
              << QStringLiteral("group=CCMP TKIP WEP104 WEP40");
    } else {
        lines << QStringLiteral("key_mgmt=NONE");
    }
    lines << QStringLiteral("}");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString WifiConnect::maskedConfText(const QString &confText)
{
    static const QRegularExpression pskLine(QStringLiteral("^psk=.*$"), QRegularExpression::MultilineOption);
    QString masked = confText;
    masked.replace(pskLine, QStringLiteral("psk=********"));
    return masked;
}

QString WifiConnect::scanConfText()
{
    return QStringLiteral("ctrl_interface=/var/run/wpa_supplicant");
}

bool WifiConnect::writeConfFile(const QString &text)
{
    const QString path = Platform::path(QString::fromLatin1(kConfPath));
    QFile::remove(path);
    // Made owner-only from the start: the file may hold the network's key.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        LOG_INFO("main", "Can not open wpa_supplicant.conf");
        return false;
    }
    ::fchmod(fd, 0600);
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        LOG_INFO("main", "Can not open wpa_supplicant.conf");
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written;
}

QString WifiConnect::derivePsk(const QString &passphrase, const QString &ssid)
{
    const QByteArray pass = passphrase.toUtf8();
    const QByteArray salt = ssid.toUtf8();
    unsigned char key[32];
    if (PKCS5_PBKDF2_HMAC_SHA1(pass.constData(), pass.size(), reinterpret_cast<const unsigned char *>(salt.constData()),
                               salt.size(), 4096, sizeof key, key) != 1)
        return QString();
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(key), sizeof key).toHex());
}

bool WifiConnect::isHexPsk(const QString &password)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    return hex.match(password).hasMatch();
}

QString WifiConnect::storedKey(const QString &ssid, const QString &password)
{
    if (password.isEmpty() || isHexPsk(password))
        return password;
    return derivePsk(password, ssid);
}

void WifiConnect::ensureDriver(int waitMs)
{
    if (Config::isModExist(QString::fromLatin1(kDriver)))
        return;
    LOG_INFO("main", "insmod 8723bu");
    // insmod /lib/modules/$(uname -r)/8723bu.ko, without a shell: the release names one folder.
    const QString release = QString::fromUtf8(wifitool::run(QStringLiteral("uname"), {QStringLiteral("-r")})).trimmed();
    if (!release.isEmpty() && !release.contains(QLatin1Char('/')) && release != QLatin1String("..")) {
        const QString module = QStringLiteral("/lib/modules/%1/%2.ko").arg(release, QString::fromLatin1(kDriver));
        wifitool::run(QStringLiteral("insmod"), {Platform::path(module)});
    }
    Config::msSleep(waitMs);
}

bool WifiConnect::writeWifiConf()
{
    const QString text = wifiConfText(ssid, password);
    LOG_INFO("main", QStringLiteral("wificonf:") + maskedConfText(text));
    return writeConfFile(text);
}

bool WifiConnect::run_wpa_supplicant()
{
    LOG_INFO("main", "run wpa_supplicant");
    m_keyRefused = false;
    QProcess process;
    QString text;
    LineReader out;
    LineReader err;
    KeyRefusals refusals;
    LinkState link;
    if (Platform::prepare(process, QStringLiteral("wpa_supplicant"),
                          {QStringLiteral("-D"), QStringLiteral("nl80211"), QStringLiteral("-i"),
                           QString::fromLatin1(kCard), QStringLiteral("-c"),
                           Platform::path(QString::fromLatin1(kConfPath))})) {
        process.start(QIODevice::ReadWrite);
        process.waitForStarted(kProcessLimitMs);
        for (int poll = 0; poll < kSupplicantPolls && process.state() != QProcess::NotRunning; ++poll) {
            Config::msSleep(1000);
            const QByteArray outBytes = process.readAllStandardOutput();
            const QByteArray errBytes = process.readAllStandardError();
            text = QString::fromUtf8(outBytes) + QString::fromUtf8(errBytes);
            const QStringList lines = out.take(outBytes) + err.take(errBytes);
            link.read(lines);
            if (link.up()) {
                LOG_INFO("main", QStringLiteral("wpa_supplicant true:") + text);
                if (process.state() != QProcess::NotRunning) {
                    process.kill();
                    process.waitForFinished(kProcessLimitMs);
                }
                return true;
            }
            const int before = refusals.count();
            refusals.read(lines);
            // A handshake that lost a frame reads like a wrong key; wpa_supplicant tries again
            // after its pause, and only the same key refused again ends the run.
            if (refusals.count() >= 2) {
                LOG_INFO("main", "wpa_supplicant: the network refused the key");
                break;
            }
            if (refusals.count() > before)
                LOG_INFO("main", "wpa_supplicant: the network refused the key once, waiting for the retry");
        }
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(kProcessLimitMs);
    }
    // What a supplicant that ended by itself wrote after the last poll.
    refusals.read(out.take(process.readAllStandardOutput()));
    refusals.read(out.rest());
    refusals.read(err.take(process.readAllStandardError()));
    refusals.read(err.rest());
    m_keyRefused = refusals.count() > 0;
    LOG_INFO("main", QStringLiteral("wpa_supplicant false:") + text);
    return false;
}

bool WifiConnect::doConnect(ConnectInfo &info)
{
    const QString card = QString::fromLatin1(kCard);
    if (!writeWifiConf()) {
        LOG_INFO("main", "writeWifiConf false");
        return false;
    }
    if (NetWorkInterface::getNetcardStatus(card))
        NetWorkInterface::setNetCardStatus(card, false);
    Config::msSleep(1000);
    ensureDriver(2000);
    NetWorkInterface::setNetCardStatus(card, true);
    if (!Config::killProcess(QStringLiteral("wpa_supplicant"))) {
        LOG_INFO("main", "kill wpa_supplicant false");
        return false;
    }
    if (!run_wpa_supplicant()) {
        // Only a refused key is a wrong password; silence or an early end is not.
        if (m_keyRefused)
            info = PASSWORD_INCORRECT;
        return false;
    }
    Config::msSleep(2000);
    LOG_INFO("main", "udhcpc -i wlan0");
    // Both commands must end within the limit: the DHCP client finishes on its own once it has
    // an address. Exit codes are not looked at (killall fails when no client runs).
    ToolCmdWorker dhcp({{QStringLiteral("killall"), {QStringLiteral("udhcpc")}},
                        {QStringLiteral("udhcpc"), {QStringLiteral("-i"), card}}},
                       kDhcpLimitMs);
    dhcp.start();
    if (!dhcp.waitPolling(kDhcpLimitMs)) {
        LOG_INFO("main", "linux cmd run timeout");
        return false;
    }
    return true;
}
