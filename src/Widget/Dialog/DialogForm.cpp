#include "Widget/Dialog/DialogForm.h"

#include "Widget/RedefineWidget/IconButton.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QRect>

namespace DialogForm {

QFrame *setupDialog(QDialog *dialog, const QString &objectName, const QString &dialogSheet, const QRect &frameGeometry)
{
    dialog->setObjectName(objectName);
    dialog->resize(800, 1280);
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    if (!dialogSheet.isEmpty())
        dialog->setStyleSheet(dialogSheet);
    auto *frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(frameGeometry);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

IconButton *button(QFrame *frame, const QString &objectName, const QRect &geometry, const QString &text)
{
    auto *button = new IconButton(frame);
    button->setObjectName(objectName);
    button->setGeometry(geometry);
    button->setText(text);
    return button;
}

QLabel *messageLabel(QFrame *frame, const QString &objectName, const QRect &geometry)
{
    auto *label = new QLabel(frame);
    label->setObjectName(objectName);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace DialogForm
