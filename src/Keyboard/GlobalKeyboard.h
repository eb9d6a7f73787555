#pragma once

#include <QPointer>
#include <QRect>
#include <QSharedPointer>
#include <QWidget>

class QLineEdit;

namespace Vkbd {
class ChnKeyboard;
}

// The on-screen keyboard service: builds the keyboard of the user-interface language once per
// run (the pinyin keyboard for Chinese, held here; a Latin keyboard for every other language,
// held by MultiKeyBoard), shows it clear of the tapped line edit and hides it. Keyboard windows
// are top-level widgets whose object name contains "KeyBoard". The keyboards send their keys to
// the widget that holds the input focus, so callers give the line edit the focus. GUI thread.
class GlobalKeyboard
{
public:
    static GlobalKeyboard *GetInstance();

    // Builds the keyboard of the current user-interface language; called once, by the main
    // window's constructor (or the first-start wizard's, which gets the pinyin keyboard: no
    // language is installed yet then).
    void initKeyBoard();

    // Shows the keyboard for `edit`: the pinyin keyboard when there is one, otherwise the
    // current Latin keyboard. False when there is no keyboard to show or `edit` is null.
    bool showkb(QLineEdit *edit);
    // Hides the pinyin keyboard when there is one, otherwise the current Latin keyboard.
    void hidekb();
    // Places the pinyin keyboard (a full-width band of 0.3125 of the screen's height, at the top
    // when the edit's top lies in the lowest 40 % of the screen, at the bottom otherwise), turns
    // it to the page the edit needs and shows it.
    void showChnkb(QLineEdit *edit);
    // Moves the Latin keyboard (it keeps its size) to the bottom of the screen, or to the top
    // when the edit's top lies within 50 pixels above the keyboard's top there or below it.
    void showMultikb(QLineEdit *edit);

    Vkbd::ChnKeyboard *chnKeyboard() const { return m_chnKeyboard.data(); }
    // A keyboard window set from outside, served in place of the built ones (the Latin placement);
    // null returns to the built keyboards.
    void setKeyboard(QWidget *keyboard);
    // The window that showkb shows: the one set from outside, the pinyin keyboard or the current
    // Latin keyboard; null when there is none.
    QWidget *keyboard() const;

    // The screen the keyboards are placed on: the first screen, read when the service is built.
    QRect screenGeometry() const { return m_screenGeometry; }
    void setScreenGeometry(const QRect &screen) { m_screenGeometry = screen; }

    // Where a Latin keyboard of `keyboardHeight` goes for an edit occupying `editRect` (global
    // coordinates) on `screen`: x 0, full width.
    static QRect placement(const QRect &screen, int keyboardHeight, const QRect &editRect);
    // Where the pinyin keyboard goes for an edit whose global top is `editTop`.
    static QRect chnPlacement(const QRect &screen, int editTop);
    // True when the edit takes numbers: an integer or decimal validator, or a regular-expression
    // validator that admits digits by a "0-9" or "1-9" range.
    static bool isNumericEdit(const QLineEdit *edit);

private:
    GlobalKeyboard();
    GlobalKeyboard(const GlobalKeyboard &) = delete;
    GlobalKeyboard &operator=(const GlobalKeyboard &) = delete;
    static void releaseKeyboard();

    QSharedPointer<Vkbd::ChnKeyboard> m_chnKeyboard;
    QRect m_screenGeometry;
    QPointer<QWidget> m_keyboard;
};
