#pragma once

// Header only: for tests that link the program's widgets (mv410ui).

#include "Keyboard/GlobalKeyboard.h"
#include "Keyboard/KeyButton.h"
#include "Screen.h"
#include "ScreenKeyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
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

// Empties an address entry (an IpWidget) with the backspace key alone, as an operator clears
// an address: a tap behind the last field's text, then the key until the four fields are empty;
// in an empty field the key goes back to the end of the field before. Each press must do one of
// the two. Then taps the first field and types `address` key by key, dots and all. An address of
// four parts of one to three digits must end up in the fields as typed. Returns what went wrong,
// or an empty text.
inline QString typeAddress(QWidget *entry, const QString &address)
{
    QList<QLineEdit *> fields;
    for (int i = 1; i <= 4; ++i) {
        auto *field = entry->findChild<QLineEdit *>(QStringLiteral("lineEdit_ip_%1").arg(i));
        if (!field)
            return QStringLiteral("the entry has no field %1").arg(i);
        fields.append(field);
    }
    auto tapField = [](QLineEdit *field) {
        const QPoint end = field->mapToGlobal(QPoint(field->width() - 4, field->height() / 2));
        if (!Screen::tap(end))
            return QStringLiteral("the field is not on the screen (%1,%2)").arg(end.x()).arg(end.y());
        if (!QTest::qWaitFor([] { return ScreenKeyboard::shown() != nullptr; }, 2000))
            return QStringLiteral("no keyboard");
        QApplication::setActiveWindow(field->window());
        if (QApplication::focusWidget() != field)
            return QStringLiteral("the tap did not give %1 the focus").arg(field->objectName());
        return QString();
    };
    auto texts = [&fields] {
        QStringList out;
        for (QLineEdit *field : fields)
            out.append(field->text());
        return out;
    };
    if (!texts().join(QString()).isEmpty()) {
        const QString why = tapField(fields.last());
        if (!why.isEmpty())
            return why;
        if (fields.last()->cursorPosition() != fields.last()->text().size())
            return QStringLiteral("the cursor is not behind the last field's text");
        for (int presses = 0; !texts().join(QString()).isEmpty(); ++presses) {
            const int at = fields.indexOf(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
            if (at < 0 || presses > 4 * 3 + 3)
                return QStringLiteral("the backspace key left the entry or did not empty it");
            const QStringList before = texts();
            if (!tapKey(key(QString(), Qt::Key_Backspace)))
                return QStringLiteral("no backspace key");
            QLineEdit *now = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            if (!before.at(at).isEmpty()) {
                if (now != fields.at(at) || fields.at(at)->text().size() != before.at(at).size() - 1)
                    return QStringLiteral("the backspace key did not delete in %1").arg(fields.at(at)->objectName());
            } else if (at == 0 || now != fields.at(at - 1) || texts() != before ||
                       now->cursorPosition() != now->text().size() || now->hasSelectedText()) {
                return QStringLiteral("the backspace key in the empty %1 did not go back to the end of the field "
                                      "before")
                    .arg(fields.at(at)->objectName());
            }
        }
    }
    const QString why = tapField(fields.first());
    if (!why.isEmpty())
        return why;
    QString typeWhy;
    if (!ScreenKeyboard::type(address, &typeWhy))
        return typeWhy;
    const QString shown = texts().join(QLatin1Char('.'));
    static const QRegularExpression fourParts(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$"));
    if (fourParts.match(address).hasMatch() && shown != address)
        return QStringLiteral("typed \"%1\", the entry holds \"%2\"").arg(address, shown);
    return QString();
}

// Taps the key that packs the keyboard away (the field keeps the focus).
inline bool packUp()
{
    return ScreenKeyboard::close();
}

} // namespace OnScreenKeys
