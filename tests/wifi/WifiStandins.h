#pragma once

#include "TestSandbox.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// Scripted Wi-Fi tools of the sandbox: the card state, wpa_supplicant's behaviour and the DHCP
// client's run time are switched by small files under var/run.
namespace wifisim {

inline QString root()
{
    return TestSandbox::current()->root();
}

inline void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
}

inline void stageScript(const QString &tool, const QByteArray &body)
{
    const QString path = root() + QStringLiteral("/etc/sim/") + tool;
    writeFile(path, "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

inline QString stateFile(const char *name)
{
    return root() + QStringLiteral("/var/run/") + QLatin1String(name);
}

// wlan0 has a link (ifconfig reports RUNNING) or not.
inline void setWlanRunning(bool running)
{
    writeFile(stateFile("wlan.state"), running ? "running\n" : "down\n");
}

// What the foreground wpa_supplicant does: "connect" (reports a connection, then keeps
// running), "wrongkey" (the 4-way handshake fails, and again after the pause, then it keeps
// running as the real one, which tries the key again and again), "lostframe" (the first
// handshake fails as a wrong key's does, the retry after the pause connects), "exit" (ends at
// once) or "silent" (runs, reports nothing).
inline void setSupplicant(const QByteArray &mode)
{
    writeFile(stateFile("supplicant.mode"), mode + "\n");
}

// Seconds the DHCP client runs before it ends (0: at once).
inline void setDhcpSeconds(int seconds)
{
    stageScript("udhcpc", seconds > 0 ? "exec sleep " + QByteArray::number(seconds) : QByteArray("exit 0"));
}

inline void stageAll()
{
    const QByteArray run = stateFile("").toUtf8();
    stageScript("ifconfig",
                "read -r state < '" + run +
                    "wlan.state' 2>/dev/null\n"
                    "case \"$*\" in\n"
                    "  '') printf 'eth0      Link encap:Ethernet\\nwlan0     Link encap:Ethernet\\n' ;;\n"
                    "  wlan0) if [ \"$state\" = running ]; then printf 'wlan0     Link encap:Ethernet\\n"
                    "          UP BROADCAST RUNNING MULTICAST\\n'; else printf 'wlan0     Link encap:Ethernet\\n"
                    "          BROADCAST MULTICAST\\n'; fi ;;\n"
                    "  *) echo \"$1\" ;;\n"
                    "esac");
    // -B only as an argument of its own: the configuration's path lies in the sandbox, whose
    // name is random and may hold "-B" as well.
    stageScript("wpa_supplicant",
                "for a in \"$@\"; do [ \"$a\" = -B ] && exit 0; done\n"
                "read -r mode < '" +
                    run +
                    "supplicant.mode' 2>/dev/null\n"
                    "case \"$mode\" in\n"
                    "  connect) echo 'wlan0: Trying to associate with 11:22:33:44:55:66'\n"
                    "           echo 'wlan0: CTRL-EVENT-CONNECTED - Connection to 11:22:33:44:55:66 completed'\n"
                    "           exec sleep 60 ;;\n"
                    "  wrongkey) for n in 1 2; do\n"
                    "             echo 'wlan0: CTRL-EVENT-DISCONNECTED bssid=11:22:33:44:55:66 reason=15'\n"
                    "             echo 'wlan0: WPA: 4-Way Handshake failed - pre-shared key may be incorrect'\n"
                    "             echo \"wlan0: CTRL-EVENT-SSID-TEMP-DISABLED id=0 ssid=\\\"Home\\\" auth_failures=$n "
                    "duration=10 reason=WRONG_KEY\"\n"
                    "             sleep 2\n"
                    "             echo 'wlan0: CTRL-EVENT-SSID-REENABLED id=0 ssid=\"Home\"'\n"
                    "           done\n"
                    "           exec sleep 60 ;;\n"
                    "  lostframe) echo 'wlan0: Authentication with 11:22:33:44:55:66 timed out.'\n"
                    "           echo 'wlan0: CTRL-EVENT-DISCONNECTED bssid=11:22:33:44:55:66 reason=3 "
                    "locally_generated=1'\n"
                    "           echo 'wlan0: WPA: 4-Way Handshake failed - pre-shared key may be incorrect'\n"
                    "           echo 'wlan0: CTRL-EVENT-SSID-TEMP-DISABLED id=0 ssid=\"Home\" auth_failures=1 "
                    "duration=10 reason=WRONG_KEY'\n"
                    "           sleep 2\n"
                    "           echo 'wlan0: CTRL-EVENT-SSID-REENABLED id=0 ssid=\"Home\"'\n"
                    "           echo 'wlan0: Trying to associate with 11:22:33:44:55:66'\n"
                    "           echo 'wlan0: CTRL-EVENT-CONNECTED - Connection to 11:22:33:44:55:66 completed'\n"
                    "           exec sleep 60 ;;\n"
                    "  silent) exec sleep 60 ;;\n"
                    "  *) exit 1 ;;\n"
                    "esac");
    TestSandbox::current()->stageTool("lsmod",
                                      "Module                  Size  Used by\n8723bu               1000000  0\n");
    setWlanRunning(true);
    setSupplicant("connect");
    setDhcpSeconds(0);
}

inline QString confPath()
{
    return root() + QStringLiteral("/etc/wpa_supplicant.conf");
}

inline QByteArray readConf()
{
    QFile file(confPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace wifisim
