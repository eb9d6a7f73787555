/*
 * Describes the English, French, German and Italian keyboards as data for the shared form. Each
 * form function is used twice: the constructor hands its result to the base class to build the
 * buttons, and initKeyBoardString() hands it to setTables() for the page texts. Both uses need the
 * same form, or texts and keys stop matching. completeConstruction() is called in each
 * constructor's body, where the overrides of this class are already in force.
 */
#include "Keyboard/LatinKeyBoards.h"

namespace {

QStringList keys(const char16_t *text)
{
    return latinChars(text);
}

// The keyboards here keep their "." and fixed key in the tables' row 3, so that every symbol of
// the shared pages has a key.
LatinFormKeyBoard::FormTexts withFixedKeysInTables(LatinFormKeyBoard::FormTexts form)
{
    // `form` is a copy, so setting the flag does not reach the caller's object.
    form.fixedKeysInTables = true;
    return form;
}

// Rows of 11, 10 and 8 keys: with "." and "?" after row 3 every symbol of the shared pages has a
// key ("-" and "@" end the first two rows).
LatinFormKeyBoard::FormTexts englishForm()
{
    // Filled by position: three letter rows, the fixed key, then the sizes of shift, symbol and
    // OK. Swapping fields of the same type in FormTexts would shift these values without a compile
    // error.
    LatinFormKeyBoard::FormTexts form{keys(u"qwertyuiop-"),
                                      keys(u"asdfghjkl@"),
                                      keys(u"zxcvbnm,"),
                                      QStringLiteral("?"),
                                      {100, 60},
                                      {100, 60},
                                      {120, 60}};
    // With this off no key gets the event filter, which would need the timer that the empty
    // initAccentSelector() below does not create.
    form.longPress = false;
    return withFixedKeysInTables(form);
}

LatinFormKeyBoard::FormTexts frenchForm()
{
    // Row 3 has nine keys of its own, so "." and "," become its keys 10 and 11.
    return withFixedKeysInTables({keys(u"azertyuiop\u00E9"),
                                  keys(u"qsdfghjklm"),
                                  keys(u"wxcvbn\u00E8\u00E0\u00E7"),
                                  QStringLiteral(","),
                                  {100, 60},
                                  {100, 60},
                                  {120, 60}});
}

LatinFormKeyBoard::FormTexts germanForm()
{
    return withFixedKeysInTables({keys(u"qwertzuiop\u00FC"),
                                  keys(u"asdfghjkl\u00F6"),
                                  keys(u"yxcvbnm\u00E4\u00DF"),
                                  QStringLiteral(","),
                                  {100, 60},
                                  {100, 60},
                                  {120, 60}});
}

LatinFormKeyBoard::FormTexts italianForm()
{
    // The three rows hold è, ò, à and ù; ì is the fixed key and so becomes key 11 of row 3.
    return withFixedKeysInTables({keys(u"qwertyuiop\u00E8"),
                                  keys(u"asdfghjkl\u00F2"),
                                  keys(u"zxcvbnm\u00E0\u00F9"),
                                  QStringLiteral("\u00EC"),
                                  {100, 60},
                                  {100, 60},
                                  {120, 60}});
}

} // namespace

EnglishKeyBoard::EnglishKeyBoard(QWidget *parent) : LatinFormKeyBoard(englishForm(), parent)
{
    completeConstruction();
}

EnglishKeyBoard::~EnglishKeyBoard() = default;

void EnglishKeyBoard::initKeyBoardString()
{
    // The empty accent map goes with the disabled long press.
    setTables(englishForm(), {});
}

void EnglishKeyBoard::initAccentSelector() {}

// Has to stay empty as long as initAccentSelector() creates no pop-up, because the base version
// uses m_accentWidget unchecked.
void EnglishKeyBoard::showAccentSelector(QPushButton *, const QStringList &) {}

FrenchKeyBoard::FrenchKeyBoard(QWidget *parent) : LatinFormKeyBoard(frenchForm(), parent)
{
    completeConstruction();
}

FrenchKeyBoard::~FrenchKeyBoard() = default;

void FrenchKeyBoard::initKeyBoardString()
{
    // Keys and accents are in lower case; showAccentSelector() derives the upper case when caps is
    // on, so "œ" shows as "Œ". The longest list has four entries, within the eight buttons of the
    // pop-up.
    setTables(frenchForm(), {
                                {"a", keys(u"\u00E0\u00E2\u00E6\u00E4")},
                                {"e", keys(u"\u00E9\u00E8\u00EA\u00EB")},
                                {"i", keys(u"\u00EE\u00EF")},
                                {"o", keys(u"\u00F4\u0153\u00F6")},
                                {"u", keys(u"\u00F9\u00FB\u00FC")},
                                {"y", keys(u"\u00FF")},
                                {"c", keys(u"\u00E7")},
                            });
}

GermanKeyBoard::GermanKeyBoard(QWidget *parent) : LatinFormKeyBoard(germanForm(), parent)
{
    completeConstruction();
}

GermanKeyBoard::~GermanKeyBoard() = default;

void GermanKeyBoard::initKeyBoardString()
{
    // With caps on, the accent of "s" still shows as ß, because latinCaps() returns it unchanged.
    setTables(germanForm(), {
                                {"a", keys(u"\u00E4")},
                                {"o", keys(u"\u00F6")},
                                {"u", keys(u"\u00FC")},
                                {"s", keys(u"\u00DF")},
                                {"e", keys(u"\u00E9")},
                            });
}

ItalianKeyBoard::ItalianKeyBoard(QWidget *parent) : LatinFormKeyBoard(italianForm(), parent)
{
    completeConstruction();
}

ItalianKeyBoard::~ItalianKeyBoard() = default;

void ItalianKeyBoard::initKeyBoardString()
{
    // Each list starts with the grave accent, which also has a key of its own, followed by the
    // acute one.
    setTables(italianForm(), {
                                 {"a", keys(u"\u00E0\u00E1")},
                                 {"e", keys(u"\u00E8\u00E9")},
                                 {"i", keys(u"\u00EC\u00ED")},
                                 {"o", keys(u"\u00F2\u00F3")},
                                 {"u", keys(u"\u00F9\u00FA")},
                             });
}
