#pragma once

#include "Screen.h"
#include "Widget/Dialog/DialogSingleton.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

// An operator who reads the message that the shared OK dialog shows and taps its OK (through
// the window system); nothing while no message shows.
namespace OkMessages {

inline void answer(QStringList &messages)
{
    BaseDialog *dialog = DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType);
    if (!dialog || !dialog->isVisible())
        return;
    messages << dialog->findChild<QLabel *>("label_Message")->text();
    Screen::tap(dialog->findChild<QPushButton *>("pushButton_OK"));
}

} // namespace OkMessages
