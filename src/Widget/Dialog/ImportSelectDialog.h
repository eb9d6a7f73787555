#pragma once

#include "Widget/BaseDialog.h"

class IconButton;
class QButtonGroup;
class QFrame;
class QLabel;
class QRadioButton;

// The choice of what a USB import brings in: the data of an earlier export (0) or the card-lot
// calibration (1). The choice is kept between openings; isOk tells whether OK ended the last
// showing.
class ImportSelectDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit ImportSelectDialog(QWidget *parent = nullptr);

    int importType = 0;
    bool isOk = false;

public slots:
    void on_radioButton_data_toggled(bool checked);
    void on_radioButton_code_toggled(bool checked);
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QFrame *frame = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_3 = nullptr;
    QRadioButton *radioButton_data = nullptr;
    QRadioButton *radioButton_code = nullptr;
    QButtonGroup *buttonGroup = nullptr;
    IconButton *pushButton_Cancel = nullptr;
    IconButton *pushButton_OK = nullptr;
};
