/*
 * Reads and writes ini files through short-lived QSettings objects, and adds event-friendly waits,
 * text filters and the backlight control. The typed readers all go through readValue and differ
 * just in the conversion of its QVariant. Writers end in a flush of the file systems, apart from
 * removeIniGroup, which leaves the saving to QSettings. File and device paths pass through
 * Platform::path first, so the same code works inside a sandbox.
 */
#include "Config/Config.h"

#include "Platform/Platform.h"
#include "log/log.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextCodec>
#include <QTimer>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The display driver's backlight request.
const unsigned long kDispLcdSetBrightness = 0x102;

// Has to be called right after construction, before any value is accessed, or Qt decodes the file
// with its default codec.
void openSettings(QSettings &settings)
{
    settings.setIniCodec(QTextCodec::codecForName("UTF-8"));
}

// Outside ASCII the Unicode category decides: a full-width 5 is a digit, a circled 5 is not.
bool isDecimalDigit(QChar c)
{
    if (c.unicode() <= 0x7F)
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    return c.category() == QChar::Number_DecimalDigit;
}

// The time-out is cut to whole 100 ms periods: 250 gives two sleeps, 99 gives none and just the
// first check. The flag is read after each sleep, so one set during the last period still counts.
template <typename Flag> bool waitFlag(const Flag &flag, int timeoutMs)
{
    if (flag)
        return true;
    const int periods = timeoutMs / 100;
    for (int i = 0; i < periods; ++i) {
        Config::msSleep(100);
        if (flag)
            return true;
    }
    return false;
}

} // namespace

// The default stands in for an absent key only. A key that is present but does not convert gives
// the type's zero value in the callers: "abc" read as int is 0, not defaultValue.
QVariant Config::readValue(const QString &group, const QString &key, const QVariant &defaultValue, const QString &path)
{
    QSettings settings(Platform::path(path), QSettings::IniFormat);
    openSettings(settings);
    settings.beginGroup(group);
    QVariant value = settings.value(key, defaultValue);
    settings.endGroup();
    return value;
}

bool Config::readIniPara(const QString &group, const QString &key, bool defaultValue, const QString &path)
{
    // Ini values arrive as text: empty, "0" and "false" are false, other text is true.
    return readValue(group, key, defaultValue, path).toBool();
}

int Config::readIniPara(const QString &group, const QString &key, int defaultValue, const QString &path)
{
    return readValue(group, key, defaultValue, path).toInt();
}

double Config::readIniPara(const QString &group, const QString &key, double defaultValue, const QString &path)
{
    return readValue(group, key, defaultValue, path).toDouble();
}

QString Config::readIniPara(const QString &group, const QString &key, const QString &defaultValue, const QString &path)
{
    return readValue(group, key, defaultValue, path).toString();
}

QString Config::readIniPara(const QString &group, const QString &key, const char *defaultValue, const QString &path)
{
    return readIniPara(group, key, QString::fromUtf8(defaultValue), path);
}

QVariant Config::readIniPara(const QString &group, const QString &key, const QVariant &defaultValue,
                             const QString &path)
{
    return readValue(group, key, defaultValue, path);
}

bool Config::writeIniPara(const QString &group, const QStringList &keys, const QList<QVariant> &values,
                          const QString &path)
{
    bool written = true;
    int count = keys.size();
    if (values.size() != keys.size()) {
        // Surplus keys or values are dropped from the end: 3 keys with 2 values write the first 2,
        // and the result speaks for those alone.
        count = qMin(keys.size(), values.size());
        LOG_INFO("main", QStringLiteral("writeIniPara %1: %2 keys but %3 values, writing %4")
                             .arg(group)
                             .arg(keys.size())
                             .arg(values.size())
                             .arg(count));
    }
    {
        QSettings settings(Platform::path(path), QSettings::IniFormat);
        openSettings(settings);
        settings.beginGroup(group);
        QList<QVariant> before;
        for (int i = 0; i < count; ++i) {
            // Taken before the change; an invalid QVariant marks a key that did not exist, which
            // the undo below removes instead of setting.
            before << settings.value(keys.at(i));
            settings.setValue(keys.at(i), values.at(i));
            settings.sync();
            // Once false it stays false, so one failed key undoes the whole batch.
            written = written && settings.status() == QSettings::NoError;
        }
        // Qt keeps a value the file did not take for every later read in this process: put the
        // file's values back, so that the program goes on with what the file holds.
        if (!written) {
            for (int i = 0; i < count; ++i) {
                if (before.at(i).isValid())
                    settings.setValue(keys.at(i), before.at(i));
                else
                    settings.remove(keys.at(i));
            }
            settings.sync();
        }
        settings.endGroup();
        Config::sync();
    }
    return written;
}

QString Config::readIniFileText(const QString &group, const QString &key, const QString &path)
{
    QFile file(Platform::path(path));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString header = QLatin1Char('[') + group + QLatin1Char(']');
    bool inGroup = false;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == header;
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        // Splits at the first equals sign, so "Name = a=b" gives "a=b" for Name. The first match
        // in the group wins, and quotes or escapes are returned as they stand in the file.
        if (inGroup && equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return QString();
}

void Config::removeIniGroup(const QString &path, const QStringList &keepGroups)
{
    QSettings settings(Platform::path(path), QSettings::IniFormat);
    openSettings(settings);
    // Qt treats the [General] section as top-level keys, so it is not in this list and its keys
    // stay.
    const QStringList groups = settings.childGroups();
    for (const QString &group : groups) {
        LOG_INFO("main", QStringLiteral("group:") + group);
        if (keepGroups.contains(group, Qt::CaseSensitive))
            continue;
        settings.beginGroup(group);
        // An empty key removes everything in the group opened by beginGroup; without that group it
        // would empty the whole file.
        settings.remove(QString());
        settings.endGroup();
    }
}

void Config::sync()
{
    LOG_INFO("main", "sync start");
    Platform::system(QStringLiteral("sync"));
    LOG_INFO("main", "sync end");
}

void Config::msSleep(unsigned int ms)
{
    // Slots can run while this waits, so a caller may be entered again before it returns and must
    // guard its own state.
    QEventLoop loop;
    QTimer::singleShot(int(ms), &loop, &QEventLoop::quit);
    loop.exec();
}

bool Config::waitUntilFlag(bool &flag, int timeoutMs)
{
    return waitFlag(flag, timeoutMs);
}

bool Config::waitUntilFlag(const std::atomic<bool> &flag, int timeoutMs)
{
    return waitFlag(flag, timeoutMs);
}

int Config::chineseTextCount(const QString &text)
{
    int count = 0;
    for (QChar c : text) {
        // Counts the range U+4E00 to U+9FA5 only; Chinese punctuation and rarer characters outside
        // it do not count.
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FA5)
            ++count;
    }
    return count;
}

QString Config::retainDigits(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (isDecimalDigit(c))
            out.append(c);
    }
    return out;
}

QString Config::retainChars(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (!isDecimalDigit(c))
            out.append(c);
    }
    return out;
}

int Config::backlightValue(int level)
{
    // Level 50 gives 60; level 95 gives 105, cut to 100; level -20 gives -10, raised to 10.
    return qBound(10, level + 10, 100);
}

int Config::setLightToLinux(int level)
{
    const QString path = Platform::path(QStringLiteral("/dev/disp"));
    // In a device sandbox the display is a plain file: it holds the last brightness set.
    if (Platform::isSandbox() && QFileInfo(path).isFile()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return -1;
        file.write(QByteArray::number(backlightValue(level)) + '\n');
        return 0;
    }
    const QByteArray device = QFile::encodeName(path);
    const int fd = ::open(device.constData(), O_RDONLY);
    if (fd < 0)
        return fd;
    unsigned long args[3] = {0, static_cast<unsigned long>(backlightValue(level)), 0};
    // The driver's answer is not looked at.
    ::ioctl(fd, kDispLcdSetBrightness, args);
    // Zero means that the device could be opened and closed, not that the brightness changed.
    return ::close(fd);
}
