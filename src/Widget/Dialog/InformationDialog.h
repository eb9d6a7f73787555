#pragma once

#include "Widget/BaseDialog.h"

class IconButton;
class QFrame;
class QLabel;

// The shared question: a message with OK and Cancel. The result flag is true only when OK
// ended the dialog; every showing resets it.
class InformationDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit InformationDialog(QWidget *parent = nullptr);

    void setInfo(QString info) override;
    void setBtnText(QString okText, QString cancelText);
    bool result() const { return m_result; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    QFrame *frame;
    IconButton *pushButton_Cancel;
    IconButton *pushButton_OK;
    QLabel *label_Message;
    QLabel *label_2;
    bool m_result = false;
};
