#pragma once

#include "Widget/BaseWidget.h"

struct AreaConfig;
class Ui_SystemTimeWidget;

// Page 50: the regional configuration. Shows group [AreaConfig] of init.ini read-only and
// imports a regional package ("AreaConfig_*.zip") from the USB stick, which writes the whole
// group and reboots the device.
class SystemTimeWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit SystemTimeWidget(QWidget *parent = nullptr);
    ~SystemTimeWidget() override;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_pushButton_back_clicked();
    void on_pushButton_import_clicked();

private:
    void initUI();
    void showConfig(const AreaConfig &cfg);

    Ui_SystemTimeWidget *ui;
};
