#pragma once

#include "Widget/BaseWidget.h"

// Page 51: MCU parameters.
class McuParamWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit McuParamWidget(QWidget *parent = nullptr);
};
