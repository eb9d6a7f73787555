#include "Widget/WindowMemory.h"

#include <QBackingStore>
#include <QEvent>
#include <QWidget>

namespace {

// The smallest picture every window system takes (an empty one is refused by some).
const QSize kReleased(1, 1);

class HideWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched);
            if (window->isWindow() && !window->isVisible())
                WindowMemory::release(window);
        }
        return false;
    }
};

HideWatch *hideWatch()
{
    static HideWatch watch;
    return &watch;
}

} // namespace

void WindowMemory::releaseWhenHidden(QWidget *window)
{
    window->installEventFilter(hideWatch());
}

void WindowMemory::release(QWidget *window)
{
    if (window->isVisible())
        return;
    QBackingStore *store = window->backingStore();
    if (store && store->size() != kReleased)
        store->resize(kReleased);
}
