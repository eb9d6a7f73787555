#pragma once

#include "Widget/BaseDialog.h"

class Ui_ResultWarningDlg;

// The warning the result page shows, modal, when a result lies beyond the card's measuring
// limits: a headline, the usual causes and OK.
class ResultWarningDlg : public BaseDialog
{
    Q_OBJECT

public:
    explicit ResultWarningDlg(QWidget *parent = nullptr);
    ~ResultWarningDlg() override;

    void initUI();

private slots:
    void on_pushButton_OK_clicked();

private:
    Ui_ResultWarningDlg *ui = nullptr;
};
