#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include "SimProcess.h"

// The simulated Orbis hub (sim/hubsim/mv410-hubsim) as a test peer in the test's sandbox: TCP
// on 127.0.0.1, announcements to the sandbox's announcement port, driven over its control
// socket; its frame log read back as JSON objects.
class HubSim
{
public:
    HubSim() = default;
    ~HubSim();
    HubSim(const HubSim &) = delete;
    HubSim &operator=(const HubSim &) = delete;

    // Starts it on the current test sandbox and waits for its ready line.
    bool start(const QStringList &args = {});
    void stop();
    QString error() const { return m_error; }
    int tcpPort() const { return m_tcpPort; }

    // One control command; its reply line ("ok ..." or "err ...", empty when unreachable).
    QString say(const QString &command);
    bool ok(const QString &command) { return say(command).startsWith(QLatin1String("ok")); }

    // The log, oldest first.
    QList<QJsonObject> log() const;
    // Received frames that passed the checks (kind "rx" with a command), optionally of one command.
    QList<QJsonObject> received(int cmd = -1) const;
    int count(const QString &kind, const QString &text = QString()) const;

    // A free port for the program's announcement socket, written to the sandbox's
    // etc/sim/port-52055.
    static int stageAnnouncePort();

private:
    SimProcess m_process;
    QString m_root;
    QString m_error;
    int m_tcpPort = 0;
};
