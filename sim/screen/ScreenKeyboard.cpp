#include "ScreenKeyboard.h"

#include "Screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QtTest>

namespace ScreenKeyboard {

namespace {

// The turns a character may take before it counts as missing: every page in each case.
constexpr int LatinTurns = 10;
constexpr int PinyinTurns = 5;

bool usable(const QAbstractButton *key)
{
    return key && key->isVisible() && key->isEnabled();
}

QAbstractButton *named(QWidget *keyboard, const char *name)
{
    for (QAbstractButton *key : keyboard->findChildren<QAbstractButton *>(QLatin1String(name)))
        if (usable(key))
            return key;
    return nullptr;
}

// What a key shows ("&" is written "&&" on a button).
QString face(const QAbstractButton *key)
{
    return key->text().replace(QLatin1String("&&"), QLatin1String("&"));
}

// A shown key that types `c` (the candidates of the pinyin keyboard and the accents of the Latin
// ones are choices, not keys).
QAbstractButton *showing(QWidget *keyboard, QChar c)
{
    for (QAbstractButton *key : keyboard->findChildren<QAbstractButton *>()) {
        const QString name = key->objectName();
        if (usable(key) && face(key) == QString(c) && !name.startsWith(QLatin1String("candidate")) &&
            !name.startsWith(QLatin1String("accentButton")))
            return key;
    }
    return nullptr;
}

bool isLatinLetter(QChar c)
{
    return c.unicode() < 128 && c.isLetter();
}

// The Latin keyboards: letters (lower or upper case), symbols, more symbols; shift turns the case
// on the letters and between the symbol pages, the symbol key between letters and symbols.
// Alternating the two reaches every page in both cases within eight turns.
QAbstractButton *latinStep(QWidget *keyboard, QChar c, int turns, bool &types)
{
    types = true;
    if (c == QLatin1Char(' '))
        return named(keyboard, "spaceButton");
    if (QAbstractButton *key = showing(keyboard, c))
        return key;
    types = false;
    if (turns >= LatinTurns)
        return nullptr;
    return named(keyboard, turns % 2 == 0 ? "shiftButton" : "symbolButton");
}

// The pinyin keyboard: Latin letters on its letter page in the Latin mode (the 中/英 key) with
// shift for upper case; digits and symbols on its digit page, in two sets (the more key).
QAbstractButton *pinyinStep(QWidget *keyboard, QChar c, int turns, bool &types)
{
    types = false;
    const bool digitPage = named(keyboard, "key_more") != nullptr;
    if (turns >= PinyinTurns)
        return nullptr;
    if (c == QLatin1Char(' ') || isLatinLetter(c)) {
        if (digitPage)
            return named(keyboard, "key_page");
        QAbstractButton *mode = named(keyboard, "key_latin");
        if (isLatinLetter(c) && mode && face(mode) == QString(QChar(0x4E2D)))
            return mode;
        types = true;
        if (c == QLatin1Char(' '))
            return named(keyboard, "key_space");
        if (QAbstractButton *key = showing(keyboard, c))
            return key;
        types = false;
        return named(keyboard, "key_shift");
    }
    types = true;
    if (QAbstractButton *key = showing(keyboard, c))
        return key;
    types = false;
    return named(keyboard, digitPage ? "key_more" : "key_page");
}

} // namespace

QWidget *shown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName().contains(QLatin1String("KeyBoard"), Qt::CaseInsensitive))
            return w;
    return nullptr;
}

Tap tapTowards(QChar c, int turns)
{
    QWidget *keyboard = shown();
    if (!keyboard)
        return NoKeyboard;
    bool types = false;
    QAbstractButton *key = keyboard->objectName() == QLatin1String("ChnKeyBoard")
                               ? pinyinStep(keyboard, c, turns, types)
                               : latinStep(keyboard, c, turns, types);
    if (!key || !Screen::tap(key))
        return Missing;
    QCoreApplication::processEvents();
    return types ? Typed : Turned;
}

bool tapField(QWidget *field, int ms)
{
    if (!Screen::tap(field))
        return false;
    QElapsedTimer clock;
    clock.start();
    do {
        QCoreApplication::processEvents();
        QWidget *active = QApplication::activeWindow();
        if (active && active != field->window() &&
            active->objectName().contains(QLatin1String("KeyBoard"), Qt::CaseInsensitive))
            QApplication::setActiveWindow(field->window());
        if (shown())
            return true;
        QTest::qWait(20);
    } while (clock.elapsed() < ms);
    return false;
}

bool close()
{
    QWidget *keyboard = shown();
    if (!keyboard)
        return false;
    QAbstractButton *key = named(keyboard, "closeButton");
    if (!key)
        key = named(keyboard, "key_packUp");
    if (!key || !Screen::tap(key))
        return false;
    // The pinyin keyboard's pack-up key is a delivered key: the next one waits out the guard.
    QTest::qWait(TypedKeyPauseMs);
    return !keyboard->isVisible();
}

bool type(const QString &text, QString *why)
{
    for (const QChar c : text) {
        for (int turns = 0;; ++turns) {
            const Tap tap = tapTowards(c, turns);
            if (tap == Typed) {
                QTest::qWait(TypedKeyPauseMs);
                break;
            }
            if (tap != Turned) {
                if (why)
                    *why = tap == NoKeyboard ? QStringLiteral("no keyboard shows")
                                             : QStringLiteral("no key types \"%1\"").arg(c);
                return false;
            }
        }
    }
    return true;
}

} // namespace ScreenKeyboard
