#pragma once

#include "Global/GlobalEnum.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <functional>

class QWidget;

// The ini files of the device; Config maps them into the sandbox.
#define INIT_INI_PATH "/root/MV410/initFile/init.ini"
#define HOSPITAL_INI_PATH "/root/MV410/initFile/hospitalInformation.ini"

// The program's static toolbox: ini access, waits, text filters, shell and time helpers.
class Config
{
public:
    Config() = default;
    ~Config() = default;

    // Ini access. Every call opens the file anew (no cache), UTF-8, Qt's ini format.
    static bool readIniPara(const QString &group, const QString &key, bool defaultValue, const QString &path);
    static int readIniPara(const QString &group, const QString &key, int defaultValue, const QString &path);
    static double readIniPara(const QString &group, const QString &key, double defaultValue, const QString &path);
    static QString readIniPara(const QString &group, const QString &key, const QString &defaultValue,
                               const QString &path);
    // A literal text default must not pick the bool overload.
    static QString readIniPara(const QString &group, const QString &key, const char *defaultValue, const QString &path);
    static QVariant readIniPara(const QString &group, const QString &key, const QVariant &defaultValue,
                                const QString &path);
    // True when the file took every value (the settings' status after the last flush).
    static bool writeIniPara(const QString &group, const QStringList &keys, const QList<QVariant> &values,
                             const QString &path);
    static void removeIniGroup(const QString &path, const QStringList &keepGroups);
    // The text of `key` in `group` as the file on the storage holds it now, read from the file
    // itself (never from a settings cache of this process); empty when the file or key is absent.
    // For a plain group and key name, as the program's own keys are.
    static QString readIniFileText(const QString &group, const QString &key, const QString &path);

    // Flushes all file systems ("sync").
    static void sync();

    // Waits that keep the calling thread's events flowing (user input included).
    static void msSleep(unsigned int ms);
    static bool waitUntilFlag(bool &flag, int timeoutMs);
    static bool waitUntilFlag(const std::atomic<bool> &flag, int timeoutMs);

    // Text filters of the sample input.
    static int chineseTextCount(const QString &text);
    static QString retainDigits(const QString &text);
    static QString retainChars(const QString &text);

    // Widget helpers (in the widget library).
    static void breakLayout(QWidget *widget);

    // Display backlight: level + 10, limited to 10..100. Negative when the display device
    // cannot be opened.
    static int setLightToLinux(int level);
    static int backlightValue(int level);

    // Sample-ID numbering ([Personalise] of init.ini). type 0: first ID at start, 1: the ID after
    // `pid`, 2: restart after the rules were saved. Empty when IDs are typed by hand.
    static QString pidAutoNumber(const QString &pid, int type);
    // Stores `pid` as the last sample ID used ([Personalise] PreviousPid, flushed and synced). Done
    // when a patient report is stored and again when its page closes, so that a program start
    // after a crash in between continues after the stored report's ID.
    static void rememberPreviousPid(const QString &pid);

    // Worker threads, process control and restarts.
    // Runs command lines (split at blanks, no shell) in a worker thread, polling it every
    // 100 ms. False at the time-out (the work is then cancelled) and when a command could not
    // start, was killed or exited with an error (unzip and tar: an exit status of 2 or more;
    // their 1 only warns).
    static bool runCmdInThread(const QStringList &cmds, int timeoutMs);
    // The same for commands given as program and arguments (outside text is never split).
    static bool runArgvInThread(const QList<QStringList> &commands, int timeoutMs);
    // As runCmdInThread; any run also fails when the output holds "invalid" or "short read".
    static bool upzipInThread(const QStringList &cmds, int timeoutMs);
    static bool upzipArgvInThread(const QList<QStringList> &commands, int timeoutMs);
    // Copies src[i] to dst[i] (files or folder trees) in a worker thread; false at the time-out
    // (the copy is then cancelled) or when a copy failed. Flushes the file systems after it.
    static bool copyInThread(const QStringList &src, const QStringList &dst, int timeoutMs);
    // Ends every process whose program is `name` (SIGKILL); true once none is left, false
    // after five attempts. In a sandbox only processes started from the sandbox are seen.
    static bool killProcess(const QString &name);
    // Process ids of the running programs named `name` (program path's last part).
    static QList<qint64> processIds(const QString &name);
    // Whether the loaded kernel modules ("lsmod") name `name`.
    static bool isModExist(const QString &name);
    // Reboots the device ("reboot") and quits the event loop.
    static void reboot();
    // Flushes, starts the start script detached and quits the event loop 200 ms later.
    static void restartApp();
    // As restartApp, with the shared progress ring over about 4 s and a cleared screen.
    static void restartInbar();
    // The progress ring of restartInbar, filled in by the UI layer: `start` shows it with a
    // title and a duration in ms, `finish` moves it to its end. Without it nothing is shown.
    struct RestartProgress
    {
        std::function<void(const QString &title, int durationMs)> start;
        std::function<void()> finish;
    };
    static void setRestartProgress(const RestartProgress &progress);

    // Time and zone (Config_time.cpp).
    // Sets the system clock to the time ("date -s", local time of the running zone) and then
    // copies it into the hardware clock as UTC ("hwclock --utc --systohc"). True when both
    // commands succeeded in time; false for an invalid time, which sets nothing.
    static bool saveTimeToRtc(QDateTime dateTime);
    // The same for the system clock alone.
    static bool saveTimeToLinux(QDateTime dateTime);
    // The default zone id of a language: "Asia/Shanghai" for Chinese, "Europe/London" for
    // English and any unknown value, "America/New_York" for Canadian French, "Europe/Paris"
    // for the others.
    static QString getTimeZoneFromLan(LanguageType language);

private:
    static QVariant readValue(const QString &group, const QString &key, const QVariant &defaultValue,
                              const QString &path);
};

// Disables the widget `levels` generations above `widget` for the guard's lifetime.
class WidgetDisable
{
public:
    WidgetDisable(QWidget *widget, int levels);
    ~WidgetDisable();
    WidgetDisable(const WidgetDisable &) = delete;
    WidgetDisable &operator=(const WidgetDisable &) = delete;

private:
    QWidget *m_widget = nullptr;
};
