#pragma once

#include "Widget/BaseDialog.h"

#include <QStringList>

class Ui_DoctorDialog;

// Adds a doctor: a name and a type ("检验医师" or "主治医师" as the type box shows it), handed
// to the owner through sigDoctorInformation. The dialog stores nothing.
class NewDoctorDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit NewDoctorDialog(QWidget *parent = nullptr);
    ~NewDoctorDialog() override;

signals:
    // [name, type text]
    void sigDoctorInformation(QStringList info);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_cancel_clicked();
    void on_lineEdit_doctorName_textChanged(const QString &text);

private:
    Ui_DoctorDialog *ui;
};
