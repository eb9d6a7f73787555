#pragma once

// Header only: for tests that link the program's widgets (mv410ui).

#include "Keyboard/GlobalKeyboard.h"
#include "Keyboard/KeyButton.h"
#include "Screen.h"
#include "ScreenKeyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

// Typing into a field as an operator does, on the keyboard of the Chinese user interface (the
// tests' language): a tap behind the field's text shows the keyboard, the backspace key empties
// the field, and ScreenKeyboard taps the keys of the text one by one through the window system.
namespace OnScreenKeys {

// The visible key of the shown keyboard that types `value`, or, for an empty value, the one that
// sends `code`; null when the keyboard shows none.
inline Vkbd::KeyButton *key(const QString &value, int code = 0)
{
    QWidget *keyboard = GlobalKeyboard::GetInstance()->keyboard();
    if (!keyboard || !keyboard->isVisible())
        return nullptr;
    for (Vkbd::KeyButton *key : keyboard->findChildren<Vkbd::KeyButton *>()) {
        if (!key->isVisible())
            continue;
        if (value.isEmpty() ? key->mode().key == code : key->mode().value == value)
            return key;
    }
    return nullptr;
}

// Taps a key; the keyboard drops a key that follows the last one within 100 ms, so a finger's
// pace is kept.
inline bool tapKey(Vkbd::KeyButton *key)
{
    if (!key || !Screen::tap(key))
        return false;
    QTest::qWait(ScreenKeyboard::TypedKeyPauseMs);
    return true;
}

// Taps `field` behind its text (the cursor goes to the end), empties it with the backspace key
// and types `text` key by key. Returns what went wrong, or an empty text.
inline QString type(QLineEdit *field, const QString &text)
{
    // A field just built is placed by its layout a moment later.
    QWidget *holder = field->parentWidget();
    (void)QTest::qWaitFor([&] { return !holder || holder->rect().contains(field->geometry()); }, 1000);
    const QPoint end = field->mapToGlobal(QPoint(field->width() - 4, field->height() / 2));
    if (!Screen::tap(end))
        return QStringLiteral("the field is not on the screen (%1,%2)").arg(end.x()).arg(end.y());
    // The offscreen platform activates every window it shows, the keyboard too; the device's
    // activates none that takes no focus, so the field's window stays the one that has it.
    QApplication::setActiveWindow(field->window());
    if (QApplication::focusWidget() != field)
        return QStringLiteral("the tap did not give the field the focus");
    if (field->cursorPosition() != field->text().size())
        return QStringLiteral("the cursor is not behind the text");
    while (!field->text().isEmpty()) {
        const int before = field->text().size();
        if (!tapKey(key(QString(), Qt::Key_Backspace)) || field->text().size() >= before)
            return QStringLiteral("the backspace key did not delete");
    }
    QString why;
    if (!ScreenKeyboard::type(text, &why))
        return why;
    if (field->text() != text)
        return QStringLiteral("typed \"%1\", the field holds \"%2\"").arg(text, field->text());
    return QString();
}

// Taps the key that packs the keyboard away (the field keeps the focus).
inline bool packUp()
{
    return ScreenKeyboard::close();
}

} // namespace OnScreenKeys
