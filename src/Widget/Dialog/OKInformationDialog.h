#pragma once

#include "Widget/BaseDialog.h"

class IconButton;
class QFrame;
class QLabel;

// The shared message: a text with a warning or success sign and an OK button that can be
// hidden.
class OKInformationDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit OKInformationDialog(QWidget *parent = nullptr);

    void setInfo(QString info) override;
    void setBtnVisible(bool visible);
    // 0 the warning sign, any other value the success sign.
    void setIconType(BaseDialog::DlgType type) override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_OK_clicked();

private:
    QFrame *frame;
    IconButton *pushButton_OK;
    QLabel *label_Message;
    QLabel *label_icon;
};
