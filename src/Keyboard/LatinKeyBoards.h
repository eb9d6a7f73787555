#pragma once

#include "Keyboard/LatinFormKeyBoard.h"

// The on-screen keyboard of the English user interface (and of any language without one of its
// own): QWERTY without accents; a held key types its letter, it opens no accents.
class EnglishKeyBoard : public LatinFormKeyBoard
{
    Q_OBJECT

public:
    explicit EnglishKeyBoard(QWidget *parent = nullptr);
    ~EnglishKeyBoard() override;

protected:
    void initKeyBoardString() override;
    void initAccentSelector() override;
    void showAccentSelector(QPushButton *key, const QStringList &accents) override;
};

// The keyboard of both French user interfaces (Canada and France): AZERTY with é, è, à and ç
// on keys of their own and the other French accents on a held letter.
class FrenchKeyBoard : public LatinFormKeyBoard
{
    Q_OBJECT

public:
    explicit FrenchKeyBoard(QWidget *parent = nullptr);
    ~FrenchKeyBoard() override;

protected:
    void initKeyBoardString() override;
};

// The keyboard of the German user interface: QWERTZ with ä, ö, ü and ß on keys of their own.
class GermanKeyBoard : public LatinFormKeyBoard
{
    Q_OBJECT

public:
    explicit GermanKeyBoard(QWidget *parent = nullptr);
    ~GermanKeyBoard() override;

protected:
    void initKeyBoardString() override;
};

// The keyboard of the Italian user interface: QWERTY with à, è, ì, ò and ù on keys of their own
// and é (and the rarer accents) on a held letter.
class ItalianKeyBoard : public LatinFormKeyBoard
{
    Q_OBJECT

public:
    explicit ItalianKeyBoard(QWidget *parent = nullptr);
    ~ItalianKeyBoard() override;

protected:
    void initKeyBoardString() override;
};
