#include "Widget/LineEditHooks.h"

#include "Keyboard/GlobalKeyboard.h"
#include "Widget/WidgetStyle.h"

#include <QLineEdit>

namespace LineEditHooks {

void prepare(QLineEdit *edit, QObject *filter, bool withSheet)
{
    // Installing a filter again moves it to the front; it stays installed once.
    edit->installEventFilter(filter);
    edit->setAlignment(Qt::AlignVCenter);
    edit->setTextMargins(24, 0, 0, 0);
    if (withSheet)
        edit->setStyleSheet(WidgetStyle::lineEdit());
}

void showKeyboardFor(QLineEdit *edit)
{
    GlobalKeyboard *keyboard = GlobalKeyboard::GetInstance();
    keyboard->showkb(edit);
    if (!edit->hasFocus()) {
        keyboard->hidekb();
        edit->setFocus(Qt::OtherFocusReason);
        keyboard->showkb(edit);
    }
}

} // namespace LineEditHooks
