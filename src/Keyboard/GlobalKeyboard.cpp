#include "Keyboard/GlobalKeyboard.h"

#include <QGuiApplication>
#include <QLineEdit>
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

void GlobalKeyboard::initKeyBoard() {}

void GlobalKeyboard::setKeyboard(QWidget *keyboard)
{
    m_keyboard = keyboard;
}

QRect GlobalKeyboard::placement(const QRect &screen, int keyboardHeight, const QRect &editRect)
{
    const int height = qMin(keyboardHeight, screen.height());
    const QRect bottom(screen.left(), screen.bottom() - height + 1, screen.width(), height);
    if (!bottom.intersects(editRect))
        return bottom;
    return QRect(screen.left(), screen.top(), screen.width(), height);
}

bool GlobalKeyboard::showkb(QLineEdit *edit)
{
    if (!m_keyboard || !edit)
        return false;
    const QRect editRect(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    m_keyboard->setGeometry(placement(m_screenGeometry, m_keyboard->height(), editRect));
    m_keyboard->show();
    m_keyboard->raise();
    return true;
}

void GlobalKeyboard::hidekb()
{
    if (m_keyboard && m_keyboard->isVisible())
        m_keyboard->hide();
}
