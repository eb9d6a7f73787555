#include "main/MVApplication.h"

#include "Keyboard/GlobalKeyboard.h"
#include "log/log.h"

#include <QEvent>
#include <QLineEdit>

namespace {

bool inKeyboard(QObject *receiver)
{
    QObject *top = receiver;
    while (top->parent())
        top = top->parent();
    return top->objectName().contains(QLatin1String("KeyBoard"), Qt::CaseInsensitive);
}

// A key of the on-screen keyboard pressed while a masked field has the focus: the key's name
// would tell the character typed.
bool typesIntoMaskedField(QObject *receiver)
{
    const auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    return edit && edit->echoMode() != QLineEdit::Normal && inKeyboard(receiver);
}

} // namespace

MVApplication::MVApplication(int &argc, char **argv) : QApplication(argc, argv) {}

MVApplication::~MVApplication() = default;

bool MVApplication::notify(QObject *receiver, QEvent *event)
{
    if (!receiver)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        if ((receiver->inherits("QAbstractButton") || receiver->inherits("QComboBox")) &&
            !receiver->objectName().isEmpty() && !typesIntoMaskedField(receiver))
            LOG_INFO("main", receiver->objectName() + QStringLiteral(" Press"));
        if (!receiver->inherits("QLineEdit") && receiver->parent() && !inKeyboard(receiver))
            GlobalKeyboard::GetInstance()->hidekb();
    }
    return QApplication::notify(receiver, event);
}
