#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include "SimProcess.h"

// The temperature fixture simulator (sim/fixturesim/mv410-fixturesim) as a test peer in the
// test's sandbox: on $SYSROOT/dev/ttyXRUSB1, driven over its control socket; its frame log read
// back as JSON objects.
class FixtureSim
{
public:
    FixtureSim() = default;
    ~FixtureSim();
    FixtureSim(const FixtureSim &) = delete;
    FixtureSim &operator=(const FixtureSim &) = delete;

    // Starts it on the current test sandbox and waits for its ready line.
    bool start();
    void stop();
    QString error() const { return m_error; }
    // The pseudo-terminal its line is linked to (from the ready line).
    QString ptyPath() const { return m_pty; }

    QString say(const QString &command);
    bool ok(const QString &command) { return say(command).startsWith(QLatin1String("ok")); }

    QList<QJsonObject> log(int since = 0) const;
    int logSize() const { return log().size(); }
    // The hex text of the frames it received without a protocol error, since `since`.
    QStringList received(int since = 0) const;

private:
    SimProcess m_process;
    QString m_root;
    QString m_error;
    QString m_pty;
};
