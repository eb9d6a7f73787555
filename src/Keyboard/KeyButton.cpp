/*
 * Turns a press of one on-screen key into a signal carrying the current mode's key code and text,
 * and draws that mode's face. The constructor guarantees at least one mode and setMode() ignores
 * indexes out of range, so mode() can read the list unchecked. Construction and setMode() both end
 * in showFace(), which keeps the face in step with the mode.
 */
#include "Keyboard/KeyButton.h"

#include <QIcon>
#include <QResizeEvent>

using Vkbd::KeyButton;

KeyButton::Mode::Mode(int key, QString value, QVariant display, KeyButton::Type type)
    : key(key), value(std::move(value)), display(std::move(display)), type(type)
{
    // The parameters hide the members and two of them have been moved from, so the body must read
    // through this->.
    if (this->type == Auto)
        this->type = KeyButton::find(this->value);
    if (this->display.isNull())
        this->display = this->value;
}

KeyButton::KeyButton(QList<Mode> modes, QWidget *parent) : QPushButton(parent), m_modes(std::move(modes))
{
    if (m_modes.isEmpty())
        m_modes.append(Mode(Qt::Key_unknown, QString()));
    setFocusPolicy(Qt::NoFocus);
    setAutoRepeat(true);
    connect(this, &QAbstractButton::pressed, this, [this] { emit pressed(mode().key, mode().value); });
    showFace();
}

// Classifies by the single character: "7" is Digit, "é" Letter, "," Symbol, " " Function. Longer
// text is Symbol unless it is blank; blank or empty text is Function.
KeyButton::Type KeyButton::find(const QString &value)
{
    if (value.size() != 1)
        return value.trimmed().isEmpty() ? Function : Symbol;
    const QChar c = value.at(0);
    if (c.isDigit())
        return Digit;
    if (c.isLetter())
        return Letter;
    return c.isSpace() ? Function : Symbol;
}

void KeyButton::setMode(int index)
{
    if (index < 0 || index >= m_modes.size())
        return;
    m_current = index;
    showFace();
}

void KeyButton::onReponse(const QObject *receiver, const QString &member)
{
    connect(this, SIGNAL(pressed(int, QString)), receiver, member.toLatin1().constData());
}

void KeyButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    if (!icon().isNull())
        setIconSize(event->size() * 1.2);
}

void KeyButton::showFace()
{
    const QVariant &display = mode().display;
    // A pixmap also converts to QIcon, so the exact type is checked as well.
    if (display.canConvert<QIcon>() && display.userType() == qMetaTypeId<QIcon>()) {
        setText(QString());
        setIcon(display.value<QIcon>());
        setIconSize(size() * 1.2);
    } else {
        setIcon(QIcon());
        setText(display.toString());
    }
}
