#pragma once

#include "Widget/BaseWidget.h"

class IconButton;

// Page 53: touch-screen calibration. After a confirmation the touch calibration file is
// deleted and the device reboots, so that the start script calibrates the screen again.
class ScreenCaliWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit ScreenCaliWidget(QWidget *parent = nullptr);

private slots:
    void on_pushButton_screen_cali_clicked();
    void on_pushButton_back_clicked();

private:
    void setupUi();

    IconButton *pushButton_screen_cali = nullptr;
    IconButton *pushButton_back = nullptr;
};
