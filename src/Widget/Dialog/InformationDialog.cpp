/*
 * Puts a question on a fixed panel and keeps the answer as a flag. Showing the dialog clears the
 * flag, a button slot writes it and hides the dialog, and result() then holds the answer until the
 * next showing. The slots are bound by object name, so the names given in the constructor are part
 * of the wiring.
 */
#include "Widget/Dialog/InformationDialog.h"

#include "Widget/Dialog/DialogForm.h"
#include "Widget/RedefineWidget/IconButton.h"

#include <QFrame>
#include <QLabel>

InformationDialog::InformationDialog(QWidget *parent) : BaseDialog(parent)
{
    frame = DialogForm::setupDialog(this, QStringLiteral("InformationDialog"), QString(), QRect(110, 430, 580, 430));
    pushButton_Cancel =
        DialogForm::button(frame, QStringLiteral("pushButton_Cancel"), QRect(32, 330, 230, 64), QObject::tr("取消"));
    pushButton_OK =
        DialogForm::button(frame, QStringLiteral("pushButton_OK"), QRect(318, 330, 230, 64), QObject::tr("确定"));
    label_Message = DialogForm::messageLabel(frame, QStringLiteral("label_Message"), QRect(39, 129, 501, 171));
    // A QLabel guesses the format by default; plain text shows characters such as < and & as they
    // are.
    label_Message->setTextFormat(Qt::PlainText);
    label_2 = new QLabel(frame);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(250, 30, 80, 80);
    // Has to follow the naming of the buttons: children and slots are matched once, at this call.
    QMetaObject::connectSlotsByName(this);
}

void InformationDialog::setInfo(QString info)
{
    label_Message->setText(info);
}

void InformationDialog::setBtnText(QString okText, QString cancelText)
{
    pushButton_OK->setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"),
                                 QStringLiteral(":/Icon/pushButton_OK_click.png"),
                                 QStringLiteral(":/Icon/pushButton_OK_grey.png"), okText);
    pushButton_Cancel->setIconAndQss(QStringLiteral(":/Icon/pushButton_cancel_normal.png"),
                                     QStringLiteral(":/Icon/pushButton_cancel_click.png"),
                                     QStringLiteral(":/Icon/pushButton_cancel_grey.png"), cancelText);
}

void InformationDialog::showEvent(QShowEvent *event)
{
    // A dialog hidden without a press therefore reads as a refusal, even after an earlier OK.
    m_result = false;
    BaseDialog::showEvent(event);
}

void InformationDialog::hideEvent(QHideEvent *event)
{
    BaseDialog::hideEvent(event);
}

void InformationDialog::on_pushButton_OK_clicked()
{
    m_result = true;
    hide();
}

void InformationDialog::on_pushButton_Cancel_clicked()
{
    m_result = false;
    hide();
}
