#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QLineEdit;

// The on-screen keyboard service: which keyboard window serves the current language, and
// showing and hiding it. Keyboard windows are top-level widgets whose object name contains
// "KeyBoard". The keyboards send their keys to the widget that holds the input focus, so
// callers give the line edit the focus.
class GlobalKeyboard : public QObject
{
    Q_OBJECT

public:
    static GlobalKeyboard *GetInstance();

    // Builds the keyboard of the current user-interface language; called once, by the main
    // window's constructor (or the first-start wizard's). The keyboard windows themselves are
    // not in the program yet: until they are, nothing is built and showkb refuses.
    void initKeyBoard();
    // The keyboard window of the current language (set when the keyboard is built).
    void setKeyboard(QWidget *keyboard);
    QWidget *keyboard() const { return m_keyboard; }

    // Shows the keyboard for `edit`, across the full width of the screen, at the bottom of the
    // screen, or at the top when it would cover the edit there. False when no keyboard window
    // is set or `edit` is null.
    bool showkb(QLineEdit *edit);
    // Hides the current keyboard; nothing happens when none is showing.
    void hidekb();

    // Where the keyboard goes for an edit occupying `editRect` (global coordinates), for a
    // keyboard of `keyboardHeight` on a screen of `screen`.
    static QRect placement(const QRect &screen, int keyboardHeight, const QRect &editRect);

private:
    GlobalKeyboard();

    QRect m_screenGeometry;
    QPointer<QWidget> m_keyboard;
};
