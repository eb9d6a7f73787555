#pragma once

#include "Widget/BaseWidget.h"

class Ui_DailyMaintenanceWidget;

// Page 18: the daily maintenance menu: the USB upgrade (once a stick is found), data export, the
// QC record list and the self-check with the self-check card, and Back to the settings menu.
class DailyMaintenanceWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit DailyMaintenanceWidget(QWidget *parent = nullptr);
    ~DailyMaintenanceWidget() override;

private slots:
    void on_pushButton_back_clicked();
    void on_pushButton_export_clicked();
    void on_pushButton_qc_clicked();
    void on_pushButton_cali_clicked();
    void on_pushButton_upgrade_clicked();

private:
    void initFace();

    Ui_DailyMaintenanceWidget *ui;
};
