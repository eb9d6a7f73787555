#pragma once

#include "Widget/BaseWidget.h"

class Ui_PersonaliseWidget;

// Page 32: personalisation. So far it holds the add-sample reminder: on or off and its
// interval (index 0 2.5 minutes, 1 5 minutes, 2 10 minutes), stored as SampleReminder and
// ReminderFrequency of [Personalise] by OK; the add-sample pages read them at every show.
class PersonaliseWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit PersonaliseWidget(QWidget *parent = nullptr);
    ~PersonaliseWidget() override;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_pushButton_back_clicked();
    void on_pushButton_OK_clicked();
    void on_checkBox_remind_toggled(bool checked);

private:
    Ui_PersonaliseWidget *ui;
};
