#pragma once

#include <QString>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QWidget;
class IconButton;
class WarningLabel;

// The form of the new-doctor and edit-doctor dialogs: a name field with its warning, the
// type box and the two buttons on a white panel.
class Ui_DoctorDialog
{
public:
    QWidget *widget;
    QLabel *label_3;
    WarningLabel *label_imput_pw_3;
    QLineEdit *lineEdit_doctorName;
    QLabel *label_warning;
    QLabel *label_2;
    QComboBox *comboBox_doctorType;
    IconButton *pushButton_cancel;
    IconButton *pushButton_OK;

    // `edit`: the edit dialog's title and label places, otherwise the new dialog's.
    void setupUi(QDialog *dialog, bool edit);
    // Button pictures and texts; the warning starts hidden.
    void initFace();
};
