/*
 * Asks what an import should bring in and leaves the answer in two public members. Toggling a
 * radio button writes importType at once; OK and Cancel both close the dialog and differ only in
 * isOk. Each showing resets isOk but leaves importType and the checked button alone, so the caller
 * should read isOk first and importType after it.
 */
#include "Widget/Dialog/ImportSelectDialog.h"

#include "Widget/Dialog/DialogForm.h"
#include "Widget/RedefineWidget/IconButton.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>

ImportSelectDialog::ImportSelectDialog(QWidget *parent) : BaseDialog(parent)
{
    frame = DialogForm::setupDialog(this, QStringLiteral("ImportSelectDialog"), QString(), QRect(120, 384, 560, 513));
    // Across the panel, on two lines where a language needs them.
    label_2 = DialogForm::titleLabel(frame, QStringLiteral("label_2"), QRect(20, 16, 520, 100));
    label_2->setWordWrap(true);
    label_2->setText(tr("选择导入类型"));
    // tr() looks a text up under ImportSelectDialog and QObject::tr() under QObject, so swapping
    // them changes which translation is found.
    radioButton_data = new QRadioButton(tr("导入数据"), frame);
    radioButton_data->setObjectName(QStringLiteral("radioButton_data"));
    radioButton_data->setGeometry(60, 140, 440, 51);
    radioButton_code = new QRadioButton(tr("导入定标"), frame);
    radioButton_code->setObjectName(QStringLiteral("radioButton_code"));
    radioButton_code->setGeometry(60, 220, 440, 51);
    buttonGroup = new QButtonGroup(this);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    buttonGroup->setExclusive(true);
    buttonGroup->addButton(radioButton_data);
    buttonGroup->addButton(radioButton_code);
    label_3 = DialogForm::messageLabel(frame, QStringLiteral("label_3"), QRect(10, 290, 540, 100));
    label_3->setText(tr("请勿断电或插拔U盘"));
    pushButton_Cancel =
        DialogForm::button(frame, QStringLiteral("pushButton_Cancel"), QRect(20, 420, 230, 64), QObject::tr("取消"));
    pushButton_OK =
        DialogForm::button(frame, QStringLiteral("pushButton_OK"), QRect(306, 420, 230, 64), QObject::tr("确定"));

    initRadioButtonStyle();
    // Runs before the connections below, so no slot of this dialog is called; it has to agree with
    // importType's initial value 0.
    radioButton_data->setChecked(true);
    pushButton_OK->setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"),
                                 QStringLiteral(":/Icon/pushButton_OK_click.png"),
                                 QStringLiteral(":/Icon/pushButton_OK_grey.png"), QObject::tr("确定"));
    pushButton_Cancel->setIconAndQss(QStringLiteral(":/Icon/pushButton_cancel_normal.png"),
                                     QStringLiteral(":/Icon/pushButton_cancel_click.png"),
                                     QStringLiteral(":/Icon/pushButton_cancel_grey.png"), QObject::tr("取消"));

    // These slots are connected by hand although their names fit Qt's automatic pattern; a later
    // connectSlotsByName(this) would connect each a second time and run it twice per signal.
    connect(radioButton_data, &QRadioButton::toggled, this, &ImportSelectDialog::on_radioButton_data_toggled);
    connect(radioButton_code, &QRadioButton::toggled, this, &ImportSelectDialog::on_radioButton_code_toggled);
    connect(pushButton_OK, &QAbstractButton::clicked, this, &ImportSelectDialog::on_pushButton_OK_clicked);
    connect(pushButton_Cancel, &QAbstractButton::clicked, this, &ImportSelectDialog::on_pushButton_Cancel_clicked);
}

void ImportSelectDialog::on_radioButton_data_toggled(bool checked)
{
    // Switching sends toggled from both buttons; acting on the checked one alone makes the order
    // of the two signals irrelevant.
    if (checked)
        importType = 0;
}

void ImportSelectDialog::on_radioButton_code_toggled(bool checked)
{
    if (checked)
        importType = 1;
}

void ImportSelectDialog::on_pushButton_OK_clicked()
{
    isOk = true;
    close();
}

void ImportSelectDialog::on_pushButton_Cancel_clicked()
{
    // isOk is still false from showEvent(), though a choice toggled before Cancel stays in
    // importType.
    close();
}

void ImportSelectDialog::showEvent(QShowEvent *event)
{
    isOk = false;
    BaseDialog::showEvent(event);
}
