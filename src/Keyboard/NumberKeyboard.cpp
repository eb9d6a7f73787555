/*
 * Lays out a keypad of four rows with four keys each and passes every press on twice.
 * createButton() connects each key to onButtonPressed(), which delivers the key first and then
 * emits keyPressed(). Each button gets a single mode, so its face and meaning stay fixed.
 */
#include "Keyboard/NumberKeyboard.h"

#include "Resource/EmbeddedResources.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

using Vkbd::KeyButton;
using Vkbd::NumberKeyboard;

namespace {

// The character code doubles as the key code, since Qt's digit keys equal ASCII: '7' and Qt::Key_7
// are both 0x37.
KeyButton::Mode digit(char c)
{
    return KeyButton::Mode(c, QString(QLatin1Char(c)));
}

} // namespace

NumberKeyboard::NumberKeyboard(QWidget *parent) : AbstractKeyboard(parent)
{
    // Comes before the icons, as their ":/" paths resolve only against registered resources.
    EmbeddedResources::init();
    const QList<QList<KeyButton::Mode>> rows = {
        {digit('1'), digit('2'), digit('3'),
         KeyButton::Mode(Qt::Key_Backspace, QString(), QIcon(Vkbd::KeyIcon::Backspace))},
        {digit('4'), digit('5'), digit('6'), KeyButton::Mode(Qt::Key_Escape, QString(), QIcon(Vkbd::KeyIcon::PackUp))},
        // The comma key carries the key code of the minus sign; its text decides what is typed.
        {digit('7'), digit('8'), digit('9'), KeyButton::Mode(0x2d, QStringLiteral(","))},
        {KeyButton::Mode(Qt::Key_unknown, QStringLiteral(".")), digit('0'),
         KeyButton::Mode(Qt::Key_Space, QStringLiteral(" "), QIcon(Vkbd::KeyIcon::Space)),
         KeyButton::Mode(Qt::Key_unknown, QStringLiteral(":"))},
    };
    auto *column = new QVBoxLayout;
    column->setSizeConstraint(QLayout::SetNoConstraint);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    for (const QList<KeyButton::Mode> &row : rows) {
        auto *line = new QHBoxLayout;
        line->setSizeConstraint(QLayout::SetNoConstraint);
        for (const KeyButton::Mode &mode : row)
            line->addWidget(createButton({mode}), 0);
        column->addLayout(line, 0);
    }
    setLayout(column);
}

KeyButton *NumberKeyboard::createButton(QList<KeyButton::Mode> modes)
{
    auto *button = new KeyButton(std::move(modes), this);
    // The slot is matched by its signature text at run time, so renaming it still compiles but
    // breaks the connection.
    button->onReponse(this, QStringLiteral(SLOT(onButtonPressed(int, QString))));
    // Ignoring the size hints lets the keys shrink and grow with the keyboard.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return button;
}

void NumberKeyboard::onButtonPressed(int code, QString text)
{
    // keyPressed() is emitted afterwards whatever deliverKey() did with the key.
    deliverKey(code, text);
    emit keyPressed(code, text);
}
