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
        if ((receiver->inherits("QAbstractButton") || receiver->inherits("QComboBox"))
            && !receiver->objectName().isEmpty())
            LOG_INFO("main", receiver->objectName() + QStringLiteral(" Press"));
        if (!receiver->inherits("QLineEdit") && receiver->parent()) {
            QObject *top = receiver->parent();
            while (top->parent())
                top = top->parent();
            if (!top->objectName().contains(QLatin1String("KeyBoard"), Qt::CaseInsensitive))
                GlobalKeyboard::GetInstance()->hidekb();
        }
    }
    return QApplication::notify(receiver, event);
}
