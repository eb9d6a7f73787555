#pragma once

#include "Keyboard/KeyBoardBase.h"

#include <QSize>

class QFrame;

// The 800 x 400 form of the Latin keyboards with accents (47 keys in five rows: digits and
// backspace, three letter rows, shift / symbol / space / OK), its wiring, the three-page cycle
// (letters, symbols, more symbols) on the shift and symbol keys, the long-press detector and
// the accent pop-up of up to eight accents.
class LatinFormKeyBoard : public KeyBoardBase
{
    Q_OBJECT

public:
    // What one keyboard of the family changes in the form.
    struct FormTexts
    {
        QStringList row1, row2, row3; // the letter keys' texts
        QString fixedKey;             // the key after "."
        QSize shiftSize, symbolSize, closeSize;
        bool longPress = true; // a held letter key opens its accents
        // The "." key and the fixed key continue row 3 on every page (named as its next keys), so
        // the symbol pages reach them; otherwise they show the same on every page.
        bool fixedKeysInTables = false;
    };

    void handleCapsClicked();
    void handleSymbolClick();

protected:
    explicit LatinFormKeyBoard(const FormTexts &form, QWidget *parent = nullptr);

    void showAccentSelector(QPushButton *key, const QStringList &accents) override;
    void showKeyBoard(bool useSymbol) override;
    void initButtons() override;
    void initAccentSelector() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    QPushButton *key(const QString &name) const;
    // The end of every keyboard's constructor: caps, symbol page and pressed key cleared, then
    // the keys built and wired (KeyBoardBase::initKeyboardComponents).
    void completeConstruction();
    // The tables of initKeyBoardString: the letter page of `form`, the shared symbol pages and
    // the accents.
    void setTables(const FormTexts &form, const QMap<QString, QStringList> &accents);

    QFrame *m_keyFrame = nullptr;
    QPushButton *m_shiftButton = nullptr;
    QPushButton *m_symbolButton = nullptr;
    bool m_longPress = true;
};

// The text a key shows and types with caps on: the upper case, unless that is no single letter
// (ß would become "SS").
QString latinCaps(const QString &text);
// The symbol and more-symbol pages that the Latin keyboards share.
QVector<QStringList> latinSymbolTable();
QVector<QStringList> latinMoreSymbolTable();
// The letter page of a form: the digit row, the three letter rows, then "." and the fixed key.
QVector<QStringList> latinLetterTable(const LatinFormKeyBoard::FormTexts &form);
// One entry per character of `text` (an accent list).
QStringList latinChars(const char16_t *text);
