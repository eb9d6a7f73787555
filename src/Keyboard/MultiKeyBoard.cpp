/*
 * Owns the current keyboard window and replaces it when another is asked for. initKeyBoard()
 * chooses the type by language, build() swaps the object, and showKb() and hideKb() act on
 * whatever is held. A pointer taken from getCurKb() goes stale at the next build or when the
 * application object is destroyed.
 */
#include "Keyboard/MultiKeyBoard.h"

#include "Keyboard/LatinKeyBoards.h"
#include "Keyboard/SpainKeyboard.h"

#include <QCoreApplication>

MultiKeyBoard *MultiKeyBoard::getInstance()
{
    static MultiKeyBoard instance;
    return &instance;
}

MultiKeyBoard::MultiKeyBoard()
{
    // The keyboard is a window: it goes while the application object still exists.
    qAddPostRoutine(&MultiKeyBoard::releaseKeyboard);
}

void MultiKeyBoard::releaseKeyboard()
{
    getInstance()->m_curKb.reset();
}

void MultiKeyBoard::showKb(int x, int y)
{
    if (!m_curKb)
        return;
    m_curKb->move(x, y);
    m_curKb->show();
    m_curKb->raise();
}

void MultiKeyBoard::hideKb()
{
    if (m_curKb)
        m_curKb->hide();
}

void MultiKeyBoard::initKeyBoard(LanguageType language)
{
    switch (language) {
    case DE:
        initGermanKeyBoard();
        break;
    case ES:
        initSpainkeyKeyBoard();
        break;
    case FRCA:
    case FRFR:
        initFrenchKeyBoard();
        break;
    case IT:
        initItaliankeyKeyBoard();
        break;
    default:
        initEnglishKeyBoard();
        break;
    }
}

template <class Keyboard> void MultiKeyBoard::build()
{
    // Released first, so the old keyboard is destroyed before the new one is constructed and the
    // two never coexist.
    m_curKb.reset();
    // create() remembers the concrete type, so the right destructor runs although the member
    // points to the base.
    m_curKb = QSharedPointer<Keyboard>::create(nullptr);
}

void MultiKeyBoard::initEnglishKeyBoard()
{
    build<EnglishKeyBoard>();
}

void MultiKeyBoard::initFrenchKeyBoard()
{
    build<FrenchKeyBoard>();
}

void MultiKeyBoard::initGermanKeyBoard()
{
    build<GermanKeyBoard>();
}

void MultiKeyBoard::initItaliankeyKeyBoard()
{
    build<ItalianKeyBoard>();
}

void MultiKeyBoard::initSpainkeyKeyBoard()
{
    build<SpainKeyboard>();
}

void MultiKeyBoard::initPortugalKeyBoard()
{
    build<PortugalKeyBoard>();
}
