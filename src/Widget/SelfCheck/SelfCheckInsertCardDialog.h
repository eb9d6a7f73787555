#pragma once

#include "Widget/BaseDialog.h"

class Ui_SelfCheckInsertCardDialog;

// The question of the self-check card page after a failed scan: go on without the card's code
// (Continue) or give up (Cancel). Run modally; hiding it ends the run.
class SelfCheckInsertCardDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit SelfCheckInsertCardDialog(QWidget *parent = nullptr);
    ~SelfCheckInsertCardDialog() override;

    // The operator's choice: false while it shows and after Cancel, true after Continue.
    bool m_isContinue = false;

    void setInfo(QString info) override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_Continue_clicked();
    void on_pushButton_Cancel_clicked();

private:
    Ui_SelfCheckInsertCardDialog *ui = nullptr;
};
