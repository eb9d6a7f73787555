#pragma once

#include <QImage>
#include <QList>
#include <QPoint>

class QWidget;

// The screen as a person meets it: touches go to the window the window system gives them to,
// pictures show every window stacked as on the screen. Taps here pass Qt's modality rules, so a
// dialog that holds the screen keeps a tap from every widget beneath it.
namespace Screen {

// The program's visible windows, lowest first: ordinary windows, modal dialogs (a dialog over its
// owner, the current modal window on top), windows that stay on top (the on-screen keyboards),
// pop-ups.
QList<QWidget *> stackedWindows();
// The topmost visible window that covers `screenPos`; null when none does.
QWidget *windowAt(const QPoint &screenPos);

// A press and release at `screenPos` through the window at that point. False when no window is
// there.
bool tap(const QPoint &screenPos);
// A tap where a finger touches `widget` (the middle; the box and text of a check box or option
// button), wherever it lies on the screen: it reaches the widget only when nothing covers it.
// False when the widget is not shown.
bool tap(QWidget *widget);
// Where a finger touches `widget`, in screen coordinates.
QPoint touchPoint(const QWidget *widget);
// A press and release at `screenPos` given to `window`'s own window, as a window system does for a
// touch on that window: a modal dialog over it blocks the press.
void tapWindow(QWidget *window, const QPoint &screenPos);

// The whole screen: `base` (default: the lowest window) with every window over it drawn in its
// place, as the screen shows it.
QImage picture(QWidget *base = nullptr);

} // namespace Screen
