/*
 * Sends a press and release pair synchronously, so both events have been handled before deliver()
 * returns.
 */
#include "Keyboard/KeyDelivery.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

bool KeyDelivery::deliver(int &canClickCnt, int key, const QString &text)
{
    if (canClickCnt > 0) {
        --canClickCnt;
        return false;
    }
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    // Raised before sending, so a key delivered with the same counter from inside a handler of
    // these events is dropped.
    ++canClickCnt;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, false, 1);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text, false, 1);
    QCoreApplication::sendEvent(focus, &press);
    QCoreApplication::sendEvent(focus, &release);
    return true;
}
