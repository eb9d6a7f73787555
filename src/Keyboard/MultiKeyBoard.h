#pragma once

#include "Global/GlobalEnum.h"

#include <QSharedPointer>

class KeyBoardBase;

// Holds the Latin-script keyboard of the current language (one at a time; it has no parent, so
// it is its own window). Building another releases the previous one.
class MultiKeyBoard
{
public:
    static MultiKeyBoard *getInstance();

    // The current keyboard; null before initKeyBoard.
    KeyBoardBase *getCurKb() const { return m_curKb.data(); }
    // Moves the current keyboard to (x, y) and shows it; nothing without one.
    void showKb(int x, int y);
    // Hides the current keyboard; nothing without one.
    void hideKb();

    // Builds the keyboard of `language`: German, Spanish, French (both French languages) or
    // Italian; English for every other value. It is not shown.
    void initKeyBoard(LanguageType language);
    void initEnglishKeyBoard();
    void initFrenchKeyBoard();
    void initGermanKeyBoard();
    void initItaliankeyKeyBoard();
    void initSpainkeyKeyBoard();
    void initPortugalKeyBoard();

private:
    MultiKeyBoard();
    MultiKeyBoard(const MultiKeyBoard &) = delete;
    MultiKeyBoard &operator=(const MultiKeyBoard &) = delete;
    template <class Keyboard> void build();
    static void releaseKeyboard();

    QSharedPointer<KeyBoardBase> m_curKb;
};
