#include "TouchScript.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>

TouchScript &TouchScript::then(const QString &what, std::function<bool()> ready, std::function<void()> act)
{
    m_steps.append({what, std::move(ready), std::move(act)});
    return *this;
}

TouchScript &TouchScript::act(const QString &what, std::function<void()> act)
{
    return then(
        what, [] { return true; }, std::move(act));
}

bool TouchScript::run(int timeoutMs)
{
    m_next = 0;
    m_failure.clear();
    m_done.clear();
    m_timeoutMs = timeoutMs;
    m_running = true;
    m_clock.start();
    QTimer::singleShot(0, this, &TouchScript::poll);
    // The steps close what they open; a time-out closes the rest, so this wait always ends.
    if (!QTest::qWaitFor([this] { return !m_running; }, timeoutMs + 60000)) {
        m_running = false;
        m_failure = QStringLiteral("the script did not come back");
    }
    return m_failure.isEmpty();
}

void TouchScript::poll()
{
    if (!m_running)
        return;
    if (m_next >= m_steps.size()) {
        m_running = false;
        return;
    }
    if (m_clock.elapsed() > m_timeoutMs) {
        m_failure = QStringLiteral("time-out waiting for: ") + m_steps.at(m_next).what;
        m_running = false;
        closeDialogs();
        return;
    }
    // The next look is set before acting: an act that opens a modal loop is followed from inside it.
    QTimer::singleShot(20, this, &TouchScript::poll);
    const Step &step = m_steps.at(m_next);
    if (step.ready && !step.ready())
        return;
    ++m_next;
    m_done.append(step.what);
    if (step.act)
        step.act();
}

void TouchScript::closeDialogs()
{
    // Every dialog, also one drawn inside another window.
    for (QWidget *w : QApplication::allWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible())
            dialog->reject();
    }
}
