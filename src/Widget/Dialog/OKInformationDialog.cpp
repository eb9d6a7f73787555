/*
 * Shows one message with a sign above it and an OK button that only hides the dialog. The caller
 * sets the text, the sign and whether the button is there before showing it; none of the three is
 * reset by showing or hiding, so each keeps its last value for the next use.
 */
#include "Widget/Dialog/OKInformationDialog.h"

#include "Widget/Dialog/DialogForm.h"
#include "Widget/RedefineWidget/IconButton.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>

OKInformationDialog::OKInformationDialog(QWidget *parent) : BaseDialog(parent)
{
    frame = DialogForm::setupDialog(this, QStringLiteral("OKInformationDialog"), QString(), QRect(110, 430, 580, 430));
    pushButton_OK =
        DialogForm::button(frame, QStringLiteral("pushButton_OK"), QRect(175, 330, 230, 64), QObject::tr("确定"));
    label_Message = DialogForm::messageLabel(frame, QStringLiteral("label_Message"), QRect(49, 139, 491, 171));
    label_Message->setTextFormat(Qt::PlainText);
    label_icon = new QLabel(frame);
    label_icon->setObjectName(QStringLiteral("label_icon"));
    label_icon->setGeometry(250, 30, 80, 80);
    // Binds on_pushButton_OK_clicked through the object name, so the button must be named by now.
    QMetaObject::connectSlotsByName(this);

    pushButton_OK->setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"),
                                 QStringLiteral(":/Icon/pushButton_OK_click.png"),
                                 QStringLiteral(":/Icon/pushButton_OK_grey.png"), QObject::tr("确定"));
}

void OKInformationDialog::setInfo(QString info)
{
    label_Message->setText(info);
}

void OKInformationDialog::setBtnVisible(bool visible)
{
    // Without the button the dialog offers no control to end it: the caller has to hide it and
    // make the button visible again for later messages.
    pushButton_OK->setVisible(visible);
}

void OKInformationDialog::setIconType(BaseDialog::DlgType type)
{
    // Only Warning is tested, so a type added later gets the success sign.
    label_icon->setPixmap(QPixmap(type == BaseDialog::Warning ? QStringLiteral(":/Icon/MaxTips.png")
                                                              : QStringLiteral(":/Icon/20230302/OK.png")));
}

void OKInformationDialog::showEvent(QShowEvent *event)
{
    BaseDialog::showEvent(event);
}

void OKInformationDialog::hideEvent(QHideEvent *event)
{
    BaseDialog::hideEvent(event);
}

void OKInformationDialog::on_pushButton_OK_clicked()
{
    hide();
}
