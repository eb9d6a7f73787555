#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QLineEdit;

// The on-screen keyboard service: which keyboard window serves the current language, and
// showing and hiding it. Keyboard windows are top-level widgets whose object name contains
// "KeyBoard".
class GlobalKeyboard : public QObject
{
    Q_OBJECT

public:
    static GlobalKeyboard *GetInstance();

    // The keyboard window of the current language (set when the keyboard is built).
    void setKeyboard(QWidget *keyboard);
    QWidget *keyboard() const { return m_keyboard; }

    // Hides the current keyboard; nothing happens when none is showing.
    void hidekb();

private:
    GlobalKeyboard();

    QRect m_screenGeometry;
    QPointer<QWidget> m_keyboard;
};
