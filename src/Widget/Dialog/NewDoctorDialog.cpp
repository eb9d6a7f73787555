/*
 * Collects a doctor's name and type and passes them on as a signal. OK is accepted only with a
 * name; otherwise a warning appears and stays until text is typed. Hiding the dialog empties the
 * name, so the next showing starts blank.
 */
#include "Widget/Dialog/NewDoctorDialog.h"

#include "Widget/Dialog/DoctorDialogForm.h"
#include "Widget/RedefineWidget/IconButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

NewDoctorDialog::NewDoctorDialog(QWidget *parent) : BaseDialog(parent), ui(new Ui_DoctorDialog)
{
    ui->setupUi(this, false);
    ui->initFace();
    ui->pushButton_OK->setFocusPolicy(Qt::NoFocus);
    ui->pushButton_cancel->setFocusPolicy(Qt::NoFocus);
    initKbEvent();
    initComboBoxStyle();
}

NewDoctorDialog::~NewDoctorDialog()
{
    delete ui;
}

void NewDoctorDialog::showEvent(QShowEvent *event)
{
    BaseDialog::showEvent(event);
    ui->pushButton_OK->setEnabled(true);
    ui->label_warning->hide();
}

void NewDoctorDialog::hideEvent(QHideEvent *event)
{
    ui->lineEdit_doctorName->clear();
    // Disabled for as long as the dialog is hidden; showEvent enables it again.
    ui->pushButton_OK->setEnabled(false);
    BaseDialog::hideEvent(event);
}

void NewDoctorDialog::on_pushButton_OK_clicked()
{
    const QString name = ui->lineEdit_doctorName->text();
    if (name.isEmpty()) {
        ui->label_warning->show();
        return;
    }
    // Sent before close(), because hideEvent clears the name edit.
    emit sigDoctorInformation({name, ui->comboBox_doctorType->currentText()});
    close();
}

void NewDoctorDialog::on_pushButton_cancel_clicked()
{
    close();
}

void NewDoctorDialog::on_lineEdit_doctorName_textChanged(const QString &text)
{
    if (!text.isEmpty())
        ui->label_warning->hide();
}
