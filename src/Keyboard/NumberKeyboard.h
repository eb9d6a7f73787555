#pragma once

#include "Keyboard/AbstractKeyboard.h"
#include "Keyboard/KeyButton.h"

namespace Vkbd {

// A 4 x 4 numeric keypad: digits, backspace, pack-up (Escape), ",", ".", space and ":". Each
// key, delivered or not, is announced by keyPressed (the pack-up key is the holder's to act on).
class NumberKeyboard : public AbstractKeyboard
{
    Q_OBJECT

public:
    explicit NumberKeyboard(QWidget *parent = nullptr);

    KeyButton *createButton(QList<KeyButton::Mode> modes);

private slots:
    void onButtonPressed(int code, QString text);
};

} // namespace Vkbd
