#pragma once

#include "Widget/BaseWidget.h"

// Page 52: Heat test.
class HeatTestWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit HeatTestWidget(QWidget *parent = nullptr);
};
