#pragma once

#include "Keyboard/LatinFormKeyBoard.h"

// The on-screen keyboard of the Spanish user interface.
class SpainKeyboard : public LatinFormKeyBoard
{
    Q_OBJECT

public:
    explicit SpainKeyboard(QWidget *parent = nullptr);
    ~SpainKeyboard() override;

protected:
    void initKeyBoardString() override;
};

// The Portuguese twin of the Spanish keyboard: three letters, some accent lists and the widths
// of the bottom keys differ.
class PortugalKeyBoard : public LatinFormKeyBoard
{
    Q_OBJECT

public:
    explicit PortugalKeyBoard(QWidget *parent = nullptr);
    ~PortugalKeyBoard() override;

protected:
    void initKeyBoardString() override;
};
