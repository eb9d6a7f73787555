#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>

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
    static QString readIniPara(const QString &group, const QString &key, const QString &defaultValue, const QString &path);
    // A literal text default must not pick the bool overload.
    static QString readIniPara(const QString &group, const QString &key, const char *defaultValue, const QString &path);
    static QVariant readIniPara(const QString &group, const QString &key, const QVariant &defaultValue, const QString &path);
    static void writeIniPara(const QString &group, const QStringList &keys, const QList<QVariant> &values, const QString &path);
    static void removeIniGroup(const QString &path, const QStringList &keepGroups);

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

private:
    static QVariant readValue(const QString &group, const QString &key, const QVariant &defaultValue, const QString &path);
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
