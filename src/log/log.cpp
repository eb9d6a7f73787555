/*
 * Writes the program's messages and Qt's own into size-limited text files, one per logger, in a
 * folder made for each start. spdlog_init makes the folders and loggers, then installs the Qt
 * message handler, writes the first line and removes day folders that are too old. Callers reach a
 * logger by name through spdlog's registry, so a name that is not registered there gets no file
 * line. The folder in use is shared under a mutex of its own, apart from the sinks' mutexes.
 */
#include "log/log.h"

#include "Global/DeviceClock.h"
#include "Platform/Platform.h"
#include "Util/file/MVFileInterface.h"

#include <QDateTime>
#include <QDir>
#include <QMutex>
#include <QStringList>

#include <spdlog/details/file_helper.h>
#include <spdlog/details/os.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

const char *const kLogRoot = "/root/MV410/logs/";
const char *const kLoggerNames[] = {"main", "elec", "sql", "cloud", "orbis", "led", "algo", "mcu"};
// With four old parts a logger keeps up to five files of about 5 MiB, 25 MiB in all, so the eight
// loggers of one start can take about 200 MiB.
const std::size_t kMaxFileSize = 5 * 1024 * 1024;
const std::size_t kMaxOldFiles = 4;
const int kMaxAgeDays = 179;

// Guards folderInUse and is held just for its read or change, not while a line is logged.
QMutex folderLock;
QString folderInUse;

// A size-limited log file whose older parts are named by a number after the whole name:
// "elec.txt" is written, "elec.txt.1" is the part before it, up to "elec.txt.<count>".
class NumberedFileSink : public spdlog::sinks::base_sink<std::mutex>
{
public:
    NumberedFileSink(std::string file, std::size_t maxSize, std::size_t maxFiles)
        : m_file(std::move(file)), m_maxSize(maxSize), m_maxFiles(maxFiles)
    {
        // false appends instead of truncating, so what the file already holds counts towards the
        // limit. An open that fails throws, which createLogger catches.
        m_helper.open(m_file, false);
        m_size = m_helper.size();
    }

protected:
    // base_sink calls this with its mutex held, so m_size and m_helper need no lock here.
    void sink_it_(const spdlog::details::log_msg &msg) override
    {
        spdlog::memory_buf_t formatted;
        formatter_->format(msg, formatted);
        std::size_t newSize = m_size + formatted.size();
        // At 5242800 bytes a line of 100 would make 5242900, over the limit of 5242880: the parts
        // rotate and the count restarts at 100.
        if (newSize > m_maxSize) {
            m_helper.flush();
            // An empty file is not rotated: a single line longer than the limit is written whole.
            // The flush before makes the size on disk current.
            if (m_helper.size() > 0) {
                rotate();
                newSize = formatted.size();
            }
        }
        m_helper.write(formatted);
        m_size = newSize;
    }
    void flush_() override { m_helper.flush(); }

private:
    std::string numbered(std::size_t n) const { return n == 0 ? m_file : m_file + "." + std::to_string(n); }
    // Every part moves one number up, the oldest is dropped, and the file starts empty.
    void rotate()
    {
        m_helper.close();
        std::remove(numbered(m_maxFiles).c_str());
        // Counts down so that each target name is free: with four parts ".3" becomes ".4", then
        // ".2" becomes ".3", ".1" becomes ".2", and the file itself ".1".
        for (std::size_t n = m_maxFiles; n > 0; --n) {
            const std::string from = numbered(n - 1);
            if (spdlog::details::os::path_exists(from))
                std::rename(from.c_str(), numbered(n).c_str());
        }
        m_helper.reopen(true);
    }

    const std::string m_file;
    const std::size_t m_maxSize;
    const std::size_t m_maxFiles;
    spdlog::details::file_helper m_helper;
    std::size_t m_size = 0;
};

const char *baseName(const char *file)
{
    // The result points into `file`, with nothing copied: "src/log/log.cpp" gives "log.cpp", and a
    // name without a slash comes back whole.
    const char *slash = std::strrchr(file, '/');
    return slash ? slash + 1 : file;
}

} // namespace

namespace mv410log {

void logInfo(const char *logger, const char *file, int line, const QString &message)
{
    // Comes before the lookup, so "main" messages reach standard output even while no logger is
    // registered.
    if (std::strcmp(logger, "main") == 0) {
        const QByteArray text = message.toUtf8();
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    // The shared pointer keeps the logger alive for this call even if spdlog_deinit drops it
    // meanwhile.
    std::shared_ptr<spdlog::logger> target = spdlog::get(logger);
    if (!target)
        return;
    // The message goes in last, so a "%1" within it is not taken for a placeholder.
    const QString lineText = QStringLiteral("[%1:%2] %3").arg(QString::fromUtf8(baseName(file))).arg(line).arg(message);
    const QByteArray utf8 = lineText.toUtf8();
    // Passed as a string view, the text is logged as it is; braces in it are not read as format
    // fields.
    target->info(spdlog::string_view_t(utf8.constData(), size_t(utf8.size())));
}

QString currentLogFolder()
{
    QMutexLocker lock(&folderLock);
    return folderInUse;
}

} // namespace mv410log

void createLogger(const QString &folder, const QString &name)
{
    const std::string file = QStringLiteral("%1/%2.txt").arg(folder, name).toStdString();
    // spdlog reports an unopenable file or a taken name by throwing; the program carries on
    // without that logger, whose calls then write no file line.
    try {
        auto sink = std::make_shared<NumberedFileSink>(file, kMaxFileSize, kMaxOldFiles);
        auto logger = std::make_shared<spdlog::logger>(name.toStdString(), sink);
        logger->set_level(spdlog::level::debug);
        // Every line from debug level up is flushed at once, so the last lines before a crash are
        // not left in the buffer.
        logger->flush_on(spdlog::level::debug);
        spdlog::register_logger(logger);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "logger %s not available: %s\n", qPrintable(name), e.what());
    }
}

void spdlog_init()
{
    const QDateTime now = DeviceClock::now();
    const QString dayFolder = Platform::path(QString::fromLatin1(kLogRoot)) + now.toString(QStringLiteral("yyyyMMdd"));
    QDir().mkpath(dayFolder);
    const QString startFolder = dayFolder + '/' + now.toString(QStringLiteral("yyyyMMdd_hhmmss"));
    QDir().mkpath(startFolder);

    for (const char *name : kLoggerNames)
        createLogger(startFolder, QString::fromLatin1(name));
    // Changes the loggers registered by now, so it has to follow the loop.
    spdlog::set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%L] [thread %t] %v");
    {
        QMutexLocker lock(&folderLock);
        folderInUse = startFolder;
    }

    qInstallMessageHandler(qDebugHandler);
    LOG_INFO("main", "MV410 start");
    del_older_log();
}

void spdlog_deinit()
{
    {
        QMutexLocker lock(&folderLock);
        folderInUse.clear();
    }
    // The Qt message handler stays installed; its messages then go to standard output alone.
    spdlog::drop_all();
}

void qDebugHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    QString text;
    switch (type) {
    case QtDebugMsg:
        text = message;
        break;
    case QtInfoMsg:
        text = QStringLiteral("Info: %1").arg(message);
        break;
    case QtWarningMsg:
        text = QStringLiteral("Warning: %1").arg(message);
        break;
    case QtCriticalMsg:
        text = QStringLiteral("Critical: %1").arg(message);
        break;
    // Qt ends the program after the handler returns from a fatal message; the line is already
    // flushed by then.
    case QtFatalMsg:
        text = QStringLiteral("Fatal: %1").arg(message);
        break;
    default:
        return;
    }
    LOG_INFO("main", text);
}

void del_older_log()
{
    QStringList folders;
    MVFileInterface::getAllFolder(Platform::path(QString::fromLatin1(kLogRoot)), folders);
    const QDate today = DeviceClock::now().date();
    for (const QString &folder : folders) {
        const QString name = folder.split('/').last();
        const QDateTime day =
            QDateTime::fromString(name + QStringLiteral("_00:00:00"), QStringLiteral("yyyyMMdd_hh:mm:ss"));
        // A name that is no yyyyMMdd date counts as 0 days and stays, as does a day in the future
        // (negative). On 20240629 the folder 20240101 is 180 days old and goes; a day earlier, at
        // 179, it stays.
        const qint64 days = day.isValid() ? day.date().daysTo(today) : 0;
        if (days <= kMaxAgeDays)
            continue;
        LOG_INFO("main", QStringLiteral("log dir:%1 days:%2").arg(name).arg(days));
        if (!QDir(folder).removeRecursively())
            LOG_INFO("main", QStringLiteral("Can not del dir:") + folder);
    }
}
