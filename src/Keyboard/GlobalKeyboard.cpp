#include "Keyboard/GlobalKeyboard.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

GlobalKeyboard *GlobalKeyboard::GetInstance()
{
    static GlobalKeyboard instance;
    return &instance;
}

GlobalKeyboard::GlobalKeyboard()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        m_screenGeometry = screen->geometry();
}

void GlobalKeyboard::setKeyboard(QWidget *keyboard)
{
    m_keyboard = keyboard;
}

void GlobalKeyboard::hidekb()
{
    if (m_keyboard && m_keyboard->isVisible())
        m_keyboard->hide();
}
