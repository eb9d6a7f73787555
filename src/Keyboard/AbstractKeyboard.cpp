/*
 * Sends keys through KeyDelivery under one shared counter, which a 100 ms timer counts down after
 * each delivered key. Composed text passes a throwaway counter instead, so a tap just before it
 * cannot hold it back.
 */
#include "Keyboard/AbstractKeyboard.h"

#include "Keyboard/KeyDelivery.h"

#include <QTimer>

using Vkbd::AbstractKeyboard;

AbstractKeyboard::AbstractKeyboard(QWidget *parent) : QWidget(parent) {}

void AbstractKeyboard::update(const QString &) {}

void AbstractKeyboard::onKeyPressed(int key, QString value)
{
    deliverKey(key, value);
}

void AbstractKeyboard::onTimeout()
{
    if (m_canClickCnt > 0)
        --m_canClickCnt;
}

bool AbstractKeyboard::deliverKey(int key, const QString &value)
{
    if (!KeyDelivery::deliver(m_canClickCnt, key, value))
        return false;
    QTimer::singleShot(100, this, SLOT(onTimeout()));
    return true;
}

bool AbstractKeyboard::deliverText(const QString &text)
{
    int unguarded = 0;
    return KeyDelivery::deliver(unguarded, Qt::Key_unknown, text);
}
