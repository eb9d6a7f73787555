#pragma once

#include "Widget/BaseWidget.h"

class QGridLayout;
class QPushButton;

// Page 4: the settings menu, a grid of tiles (three to a row), one per settings or maintenance
// page. Which tiles exist is decided once, when the page is built, from the regional keys.
class SettingWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit SettingWidget(QWidget *parent = nullptr);

private slots:
    void on_pushButton_networkSetting_clicked();
    void on_pushButton_OrbisSetting_clicked();
    void on_pushButton_Lis_clicked();
    void on_pushButton_dailyMaintenance_clicked();
    void on_pushButton_advancedMaintenance_clicked();
    void on_pushButton_systemSetting_clicked();
    void on_pushButton_personalise_clicked();
    void on_pushButton_aboutInformation_clicked();
    void on_pushButton_shutdown_clicked();

private:
    void initFace();
    QPushButton *createPushButton(const QString &text, const QString &iconPath);
    void gridAddWidget(QGridLayout *layout, QPushButton *button);

    int m_row = 0;
    int m_column = 0;
};
