#include "Screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <algorithm>

namespace Screen {

namespace {

int layer(const QWidget *w)
{
    if (w->windowType() == Qt::Popup)
        return 3;
    if (w->windowFlags() & Qt::WindowStaysOnTopHint)
        return 2;
    if (w->isModal())
        return 1;
    return 0;
}

// How many of `windows` own `w`: a window lies over the windows that own it.
int ownerDepth(const QWidget *w, const QList<QWidget *> &windows)
{
    int depth = 0;
    for (const QWidget *owner = w->parentWidget(); owner; owner = owner->parentWidget()) {
        if (owner->isWindow() && windows.contains(const_cast<QWidget *>(owner)))
            ++depth;
    }
    return depth;
}

bool isCurrentModal(const QWidget *w)
{
    return w->windowHandle() && w->windowHandle() == QGuiApplication::modalWindow();
}

} // namespace

QList<QWidget *> stackedWindows()
{
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !w->size().isEmpty() && w->windowType() != Qt::ToolTip &&
            w->windowType() != Qt::Desktop)
            windows.append(w);
    }
    const QList<QWidget *> all = windows;
    // Else a window made later lies over one made before (the application's list of top-level
    // widgets has no order of its own; its list of windows has the newest first).
    const QWindowList made = QGuiApplication::allWindows();
    std::stable_sort(windows.begin(), windows.end(), [&all, &made](const QWidget *a, const QWidget *b) {
        if (layer(a) != layer(b))
            return layer(a) < layer(b);
        if (isCurrentModal(a) != isCurrentModal(b))
            return isCurrentModal(b);
        if (ownerDepth(a, all) != ownerDepth(b, all))
            return ownerDepth(a, all) < ownerDepth(b, all);
        return made.indexOf(a->windowHandle()) > made.indexOf(b->windowHandle());
    });
    return windows;
}

QWidget *windowAt(const QPoint &screenPos)
{
    const QList<QWidget *> windows = stackedWindows();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if ((*it)->frameGeometry().contains(screenPos))
            return *it;
    }
    return nullptr;
}

void tapWindow(QWidget *window, const QPoint &screenPos)
{
    QPointer<QWindow> handle = window ? window->windowHandle() : nullptr;
    if (!handle)
        return;
    const QPoint local = handle->mapFromGlobal(screenPos);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, local);
    // A press that hides its window (a keyboard's pack-up key) may take the native window with
    // it: the finger then lifts over the window beneath, and Qt gives the release to the widget
    // that took the press.
    if (!handle) {
        QWidget *beneath = windowAt(screenPos);
        handle = beneath ? beneath->windowHandle() : nullptr;
        if (!handle)
            return;
    }
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, handle->mapFromGlobal(screenPos));
}

bool tap(const QPoint &screenPos)
{
    QWidget *window = windowAt(screenPos);
    if (!window)
        return false;
    tapWindow(window, screenPos);
    return true;
}

QPoint touchPoint(const QWidget *widget)
{
    // A check box or option button reacts to its box and its text only, which is where a finger
    // goes; its widget may be wider.
    QStyle::SubElement area = QStyle::SE_CustomBase;
    if (qobject_cast<const QCheckBox *>(widget))
        area = QStyle::SE_CheckBoxClickRect;
    else if (qobject_cast<const QRadioButton *>(widget))
        area = QStyle::SE_RadioButtonClickRect;
    QRect rect = widget->rect();
    if (area != QStyle::SE_CustomBase) {
        QStyleOptionButton option;
        option.initFrom(widget);
        option.text = static_cast<const QAbstractButton *>(widget)->text();
        option.iconSize = static_cast<const QAbstractButton *>(widget)->iconSize();
        const QRect click = widget->style()->subElementRect(area, &option, widget);
        if (click.isValid())
            rect = click & widget->rect();
    }
    return widget->mapToGlobal(rect.center());
}

bool tap(QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return false;
    return tap(touchPoint(widget));
}

QImage picture(QWidget *base)
{
    const QList<QWidget *> windows = stackedWindows();
    if (!base && !windows.isEmpty())
        base = windows.first();
    if (!base)
        return QImage();
    QImage image = base->grab().toImage();
    const QPoint origin = base->mapToGlobal(QPoint(0, 0));
    QPainter painter(&image);
    // Only what lies over the base's own window shows on the picture.
    for (int i = windows.indexOf(base->window()) + 1; i > 0 && i < windows.size(); ++i)
        painter.drawPixmap(windows.at(i)->geometry().topLeft() - origin, windows.at(i)->grab());
    return image;
}

} // namespace Screen
