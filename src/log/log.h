#pragma once

#include <QString>
#include <QtGlobal>

// The program's logging: eight named loggers ("main", "elec", "sql", "cloud", "orbis",
// "led", "algo", "mcu"), one rotating file each under logs/<yyyyMMdd>/<yyyyMMdd_hhmmss>/.

void spdlog_init();
void spdlog_deinit();
void createLogger(const QString &folder, const QString &name);
void qDebugHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
void del_older_log();

namespace mv410log {
// Writes "[file:line] message" at level info to the named logger; "main" also prints the
// message alone on standard output. Safe before spdlog_init and after spdlog_deinit.
void logInfo(const char *logger, const char *file, int line, const QString &message);
// The start folder of the running logging ("" when logging is off); for tests and the cloud log upload.
QString currentLogFolder();
} // namespace mv410log

#define LOG_INFO(logger, message) ::mv410log::logInfo((logger), __FILE__, __LINE__, (message))
