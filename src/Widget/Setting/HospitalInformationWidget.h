#pragma once

#include "Widget/BaseWidget.h"

class Ui_HospitalInformationWidget;

// Page 30: the hospital information form (name, address, telephone, logo, doctor list). It lays
// the fields out and loads and stores nothing; Back returns to the settings menu.
class HospitalInformationWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit HospitalInformationWidget(QWidget *parent = nullptr);
    ~HospitalInformationWidget() override;

private slots:
    void on_pushButton_back_clicked();

private:
    Ui_HospitalInformationWidget *ui;
};
