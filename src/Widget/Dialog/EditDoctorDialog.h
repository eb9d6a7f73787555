#pragma once

#include "Widget/BaseDialog.h"

#include <QStringList>

class Ui_DoctorDialog;

// Changes a doctor. It is given the stored record [name, type key] ("laboratory" for a
// laboratory physician, any other key for an attending physician) and emits the edited
// record [name, type text] only when it differs from the stored one.
class EditDoctorDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit EditDoctorDialog(QWidget *parent = nullptr);
    ~EditDoctorDialog() override;

    // Whether a stored record [name, key] and an edited record [name, type text] are the same doctor.
    bool compareTwoIsSame(const QStringList &oldInfo, const QStringList &newInfo);

signals:
    void sigDoctorInformation(QStringList info);

public slots:
    void slotDoctorInformation(QStringList info);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_cancel_clicked();
    void on_lineEdit_doctorName_textChanged(const QString &text);

private:
    Ui_DoctorDialog *ui;
    QStringList m_oldInfo;
    QStringList m_newInfo;
};
