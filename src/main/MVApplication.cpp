#include "main/MVApplication.h"

#include "Keyboard/GlobalKeyboard.h"
#include "log/log.h"

#include <QEvent>
#include <QLineEdit>

namespace {

// The window a receiver belongs to is a keyboard (a widget without a parent is a window of
// its own).
bool inKeyboard(QObject *receiver)
{
    QObject *top = receiver;
    while (top->parent())
        top = top->parent();
    return top->objectName().contains(QLatin1String("KeyBoard"), Qt::CaseInsensitive);
}

} // namespace

MVApplication::MVApplication(int &argc, char **argv) : QApplication(argc, argv) {}

MVApplication::~MVApplication() = default;

bool MVApplication::notify(QObject *receiver, QEvent *event)
{
    if (!receiver)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        // Presses on a keyboard are left out of the trail: a key's name would tell what was typed
        // (access codes, passwords).
        const bool onKeyboard = inKeyboard(receiver);
        if (!onKeyboard && (receiver->inherits("QAbstractButton") || receiver->inherits("QComboBox")) &&
            !receiver->objectName().isEmpty())
            LOG_INFO("main", receiver->objectName() + QStringLiteral(" Press"));
        if (!receiver->inherits("QLineEdit") && receiver->parent() && !onKeyboard)
            GlobalKeyboard::GetInstance()->hidekb();
    }
    return QApplication::notify(receiver, event);
}
