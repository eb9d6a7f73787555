#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// What an operator does, step by step, on the running screens. Each step waits until its
// condition holds, then acts (a tap through the window system, mostly). The steps run from the
// event loop, each from a timer of its own, so a tap that opens a dialog's own event loop does not
// stop the script: the next step runs inside that loop, as the operator's next touch would.
class TouchScript : public QObject
{
public:
    // A step: `what` names it in a failure, `ready` says when it may act, `act` acts.
    TouchScript &then(const QString &what, std::function<bool()> ready, std::function<void()> act = nullptr);
    // A step that only acts.
    TouchScript &act(const QString &what, std::function<void()> act);

    // Runs the steps; true when all ran within `timeoutMs`. On a time-out every dialog still
    // showing is closed, so that the caller's stack unwinds, and failure() names the step.
    bool run(int timeoutMs);
    QString failure() const { return m_failure; }
    // The steps done, by name.
    QStringList done() const { return m_done; }

private:
    struct Step
    {
        QString what;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    void poll();
    void closeDialogs();

    QList<Step> m_steps;
    int m_next = 0;
    bool m_running = false;
    int m_timeoutMs = 0;
    QElapsedTimer m_clock;
    QString m_failure;
    QStringList m_done;
};
