#pragma once

#include "Widget/BaseWidget.h"

// Page 53: Touch calibration.
class ScreenCaliWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit ScreenCaliWidget(QWidget *parent = nullptr);
};
