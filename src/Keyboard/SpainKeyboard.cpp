/*
 * Supplies the key texts, bottom key sizes and accent lists of two Latin keyboards that share the
 * three basic letter rows and some of the accents. Each constructor hands its form to the base
 * class and then calls completeConstruction(); initKeyBoardString() builds the same form again for
 * setTables() and adds the accent lists that differ.
 */
#include "Keyboard/SpainKeyboard.h"

namespace {

const QStringList letterRow1 = {"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"};
const QStringList letterRow2 = {"a", "s", "d", "f", "g", "h", "j", "k", "l"};
// Both forms take this row unchanged, so "é" and the comma close it in either language.
const QStringList letterRow3 = {"z", "x", "c", "v", "b", "n", "m", QStringLiteral("\u00E9"), ","};

// Spanish: "á" ends row 1, "ñ" row 2, "¿" is the key after ".".
LatinFormKeyBoard::FormTexts spanishForm()
{
    // The rows come to 11, 10 and 9 keys; the basic rows themselves are not altered, as + makes a
    // new list.
    return {letterRow1 + QStringList{QStringLiteral("\u00E1")},
            letterRow2 + QStringList{QStringLiteral("\u00F1")},
            letterRow3,
            QStringLiteral("\u00BF"),
            {100, 60},
            {100, 60},
            {120, 60}};
}

// Portuguese: "ç" ends row 1, "á" row 2, a double quote is the key after ".".
LatinFormKeyBoard::FormTexts portugueseForm()
{
    return {letterRow1 + QStringList{QStringLiteral("\u00E7")},
            letterRow2 + QStringList{QStringLiteral("\u00E1")},
            letterRow3,
            QStringLiteral("\""),
            {80, 60},
            {80, 60},
            {80, 60}};
}

// The accents shared by both keyboards.
QMap<QString, QStringList> commonAccents()
{
    return {
        {"y", {QStringLiteral("\u00FD"), QStringLiteral("\u00FF")}},
        {"n", {QStringLiteral("\u00F1")}},
        {"s", {QStringLiteral("\u00A7")}},
        {"m", {QStringLiteral("\u00B5")}},
    };
}

} // namespace

SpainKeyboard::SpainKeyboard(QWidget *parent) : LatinFormKeyBoard(spanishForm(), parent)
{
    // While the base constructor runs, a virtual call does not reach this class's
    // initKeyBoardString(); from this body it does.
    completeConstruction();
}

SpainKeyboard::~SpainKeyboard() = default;

void SpainKeyboard::initKeyBoardString()
{
    // The shared map covers y, n, s and m; the vowels and "c" are put into m_accentMap after this
    // call.
    setTables(spanishForm(), commonAccents());
    m_accentMap.insert("a", latinChars(u"\u00E1\u00E4\u00E2\u00E3\u00E0\u00AA\u00E6\u00E5"));
    m_accentMap.insert("e", latinChars(u"\u00E9\u00EB\u00EA\u00E8"));
    m_accentMap.insert("i", latinChars(u"\u00EC\u00EE\u00EF\u00ED"));
    m_accentMap.insert("o", latinChars(u"\u00F3\u00F6\u00F4\u00F5\u00F2\u00BA\u0153\u00F8"));
    m_accentMap.insert("u", latinChars(u"\u00FA\u00FC\u00FB\u00F9"));
    m_accentMap.insert("c", latinChars(u"\u00E7\u00A9"));
}

PortugalKeyBoard::PortugalKeyBoard(QWidget *parent) : LatinFormKeyBoard(portugueseForm(), parent)
{
    completeConstruction();
}

PortugalKeyBoard::~PortugalKeyBoard() = default;

void PortugalKeyBoard::initKeyBoardString()
{
    setTables(portugueseForm(), commonAccents());
    // The vowels have the same characters as on the Spanish keyboard in another order; "c" also
    // gains the cent sign.
    m_accentMap.insert("a", latinChars(u"\u00E1\u00E3\u00E2\u00E0\u00E4\u00AA\u00E6\u00E5"));
    m_accentMap.insert("e", latinChars(u"\u00E9\u00EA\u00E8\u00EB"));
    m_accentMap.insert("i", latinChars(u"\u00EF\u00EC\u00EE\u00ED"));
    m_accentMap.insert("o", latinChars(u"\u00F3\u00F5\u00F4\u00F2\u00F6\u00BA\u0153\u00F8"));
    m_accentMap.insert("u", latinChars(u"\u00FA\u00FB\u00F9\u00FC"));
    m_accentMap.insert("c", latinChars(u"\u00A2\u00E7\u00A9"));
}
