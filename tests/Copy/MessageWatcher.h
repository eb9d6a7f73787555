#pragma once

#include "Widget/Dialog/DialogSingleton.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

// Reads every showing of the shared one-button message (its text, once per showing) and
// presses its OK button when it has one, as an operator would.
class MessageWatcher : public QObject
{
public:
    MessageWatcher()
    {
        m_clock.start();
        connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start(10);
    }

    QStringList texts;
    QList<qint64> shownAt;
    // Called when a message first shows (before it is pressed).
    std::function<void(const QString &)> onShow;

private:
    void look()
    {
        BaseDialog *dialog = DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType);
        const bool visible = dialog && dialog->isVisible();
        if (visible && !m_showing) {
            auto *label = dialog->findChild<QLabel *>("label_Message");
            texts << (label ? label->text() : QString());
            shownAt << m_clock.elapsed();
            if (onShow)
                onShow(texts.last());
        }
        m_showing = visible;
        if (visible) {
            auto *ok = dialog->findChild<QAbstractButton *>("pushButton_OK");
            if (ok && ok->isVisible())
                ok->click();
        }
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_showing = false;
};
