/*
 * Edits one stored doctor record and reports it only if something changed. slotDoctorInformation()
 * fills the form and keeps the record in m_oldInfo; OK builds m_newInfo from the form, compares
 * the two and emits sigDoctorInformation() before closing. Hiding clears the name, so the record
 * has to be handed over again before each showing.
 */
#include "Widget/Dialog/EditDoctorDialog.h"

#include "Widget/Dialog/DoctorDialogForm.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "log/log.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

EditDoctorDialog::EditDoctorDialog(QWidget *parent) : BaseDialog(parent), ui(new Ui_DoctorDialog)
{
    ui->setupUi(this, true);
    ui->initFace();
    initKbEvent();
    initComboBoxStyle();
}

EditDoctorDialog::~EditDoctorDialog()
{
    // Frees just the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

void EditDoctorDialog::showEvent(QShowEvent *event)
{
    BaseDialog::showEvent(event);
    ui->pushButton_OK->setEnabled(true);
    ui->label_warning->hide();
}

void EditDoctorDialog::hideEvent(QHideEvent *event)
{
    ui->lineEdit_doctorName->clear();
    BaseDialog::hideEvent(event);
}

void EditDoctorDialog::slotDoctorInformation(QStringList info)
{
    // A short record is dropped whole: the form and m_oldInfo keep what they had.
    if (info.size() < 2)
        return;
    ui->lineEdit_doctorName->setText(info.at(0));
    ui->comboBox_doctorType->setCurrentIndex(info.at(1) == QLatin1String("laboratory") ? 0 : 1);
    m_oldInfo = info;
}

// The stored side holds a type key and the edited side a type text, so the two cannot be tested
// for plain equality. [A, laboratory] and [A, 检验医师] are the same; [A, attending] and [A, 检验医师] are
// not. A key holding neither word counts as changed.
bool EditDoctorDialog::compareTwoIsSame(const QStringList &oldInfo, const QStringList &newInfo)
{
    LOG_INFO("main", QStringLiteral("EditDoctorDialog::compareTwoIsSame"));
    if (oldInfo.size() != newInfo.size()) {
        LOG_INFO("main", QStringLiteral("169 EditDoctorDialog::compareTwoIsSame false"));
        return false;
    }
    if (oldInfo.value(0) != newInfo.value(0)) {
        LOG_INFO("main", QStringLiteral("182 EditDoctorDialog::compareTwoIsSame false"));
        return false;
    }
    // The type keys and the type texts are the same in every language.
    const QString oldType = oldInfo.value(1);
    const QString newType = newInfo.value(1);
    const bool same = (oldType.contains(QLatin1String("attending")) && newType.contains(QStringLiteral("主治医师"))) ||
                      (oldType.contains(QLatin1String("laboratory")) && newType.contains(QStringLiteral("检验医师")));
    LOG_INFO("main", same ? QStringLiteral("186 EditDoctorDialog::compareTwoIsSame true")
                          : QStringLiteral("189 EditDoctorDialog::compareTwoIsSame false"));
    return same;
}

void EditDoctorDialog::on_pushButton_OK_clicked()
{
    const QString name = ui->lineEdit_doctorName->text();
    if (name.isEmpty()) {
        ui->label_warning->show();
        return;
    }
    m_newInfo = QStringList{name, ui->comboBox_doctorType->currentText()};
    // With no record received yet m_oldInfo is empty, the sizes 0 and 2 differ, and the form is
    // emitted.
    if (!compareTwoIsSame(m_oldInfo, m_newInfo)) {
        LOG_INFO("main", QStringLiteral("157 flag== false"));
        emit sigDoctorInformation(m_newInfo);
    }
    close();
}

void EditDoctorDialog::on_pushButton_cancel_clicked()
{
    close();
}

void EditDoctorDialog::on_lineEdit_doctorName_textChanged(const QString &text)
{
    if (!text.isEmpty())
        ui->label_warning->hide();
}
