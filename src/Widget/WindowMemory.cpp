#include "Widget/WindowMemory.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class HideWatch : public QObject
{
public:
    HideWatch(QWidget *window, std::function<void()> destroyNative)
        : QObject(window), m_window(window), m_destroyNative(std::move(destroyNative))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Later, not inside the hide: Qt finishes hiding the window (focus, activation, the
        // modal state) first, and a hide followed at once by a show (the keyboard placed again
        // for another field) keeps the window it has.
        if (watched == m_window && event->type() == QEvent::Hide && !m_window->isVisible())
            QTimer::singleShot(0, this, [this] {
                if (m_window && m_window->isWindow() && !m_window->isVisible() &&
                    m_window->testAttribute(Qt::WA_WState_Created))
                    m_destroyNative();
            });
        return false;
    }

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_destroyNative;
};

} // namespace

void WindowMemory::releaseWhenHidden(QWidget *window, std::function<void()> destroyNative)
{
    window->installEventFilter(new HideWatch(window, std::move(destroyNative)));
}
