#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace wifitool {

// Runs one Wi-Fi tool through the command layer (program and arguments, no shell): up to 30 s
// to start and up to `finishMs` to end; a tool still running then is killed and waited for up
// to 30 s. Returns its standard output (empty when it could not run).
QByteArray run(const QString &program, const QStringList &args, int finishMs = 30000);

} // namespace wifitool
