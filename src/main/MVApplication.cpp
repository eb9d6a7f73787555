#include "main/MVApplication.h"

#include "Keyboard/GlobalKeyboard.h"
#include "log/log.h"

#include <QEvent>

MVApplication::MVApplication(int &argc, char **argv) : QApplication(argc, argv) {}

MVApplication::~MVApplication() = default;

bool MVApplication::notify(QObject *receiver, QEvent *event)
{
    if (!receiver)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        // The window the receiver belongs to; a widget without a parent is a window of its own.
        QObject *top = receiver;
        while (top->parent())
            top = top->parent();
        const bool inKeyboard = top->objectName().contains(QLatin1String("KeyBoard"), Qt::CaseInsensitive);
        // Presses on a keyboard are left out of the trail: it would spell out what was typed.
        if (!inKeyboard && (receiver->inherits("QAbstractButton") || receiver->inherits("QComboBox"))
            && !receiver->objectName().isEmpty())
            LOG_INFO("main", receiver->objectName() + QStringLiteral(" Press"));
        if (!receiver->inherits("QLineEdit") && receiver->parent() && !inKeyboard)
            GlobalKeyboard::GetInstance()->hidekb();
    }
    return QApplication::notify(receiver, event);
}
