#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include "SimProcess.h"

// The board simulator (sim/boardsim/mv410-boardsim) as a test peer in the test's sandbox:
// the controller board on $SYSROOT/dev/ttyS5, the status lamp on dev/ttyS3, driven over its
// control socket; its frame log read back as JSON objects.
class BoardSim
{
public:
    BoardSim();
    ~BoardSim();
    BoardSim(const BoardSim &) = delete;
    BoardSim &operator=(const BoardSim &) = delete;

    // Starts it on `sysroot` (default: the current test sandbox) and waits for its ready line.
    bool start(const QStringList &extraArgs = {}, const QString &sysroot = QString());
    void stop();
    bool isRunning() const { return m_process.isRunning(); }
    QString error() const { return m_error; }

    // One control command; its reply line ("ok ..." or "err ...", empty when unreachable).
    QString say(const QString &command);
    bool ok(const QString &command) { return say(command).startsWith(QLatin1String("ok")); }
    // A counter of the controller line (e.g. "CD01", "errors").
    int count(const QString &key);

    // The frame log, oldest first; `since` skips the entries already seen (see logSize).
    QList<QJsonObject> frameLog(int since = 0) const;
    int logSize() const { return frameLog().size(); }
    // Received frames (dir "rx") of the controller line with their command codes, in order.
    QStringList receivedCommands(int since = 0) const;

private:
    SimProcess m_process;
    QString m_root;
    QString m_error;
};
