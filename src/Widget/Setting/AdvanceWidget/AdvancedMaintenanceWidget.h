#pragma once

#include "Widget/BaseWidget.h"

#include <QPointer>

class ImportingDialog;
class ImportSelectDialog;
class Ui_AdvancedMaintenanceWidget;

// Page 28: the advanced maintenance menu behind the access codes. At the basic level (page
// parameter 0) it offers the cloud service test, the factory reset, the screen calibration and
// the USB import; at the full level (1, also the level it is built with) the MCU parameter
// view, the heat test and the regional configuration as well. A switch here without a
// parameter keeps the level. The page assumes nothing about its parent: the production page
// hosts an instance of its own as a tab.
class AdvancedMaintenanceWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit AdvancedMaintenanceWidget(QWidget *parent = nullptr);
    ~AdvancedMaintenanceWidget() override;

    int level() const { return m_level; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // Shorter than a page (as a tab of the production page): the tiles shrink so that the
    // third row, its text at the bottom, still shows.
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void on_pushButton_back_clicked();
    void on_pushButton_cloudServerTest_clicked();
    void on_pushButton_resetFactorySetting_clicked();
    void on_pushButton_screen_cali_clicked();
    void on_pushButton_import_clicked();
    void on_pushButton_mcu_param_clicked();
    void on_pushButton_heat_test_clicked();
    void on_pushButton_personal_config_clicked();

private:
    void initFace();
    void showLevel();

    int m_level = 1;
    Ui_AdvancedMaintenanceWidget *ui;
    // Made with the page's own parent; deleted with the page when there is none.
    QPointer<ImportingDialog> m_importingDialog;
    QPointer<ImportSelectDialog> m_importSelectDialog;
};
