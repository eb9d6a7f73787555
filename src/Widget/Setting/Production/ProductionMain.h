#pragma once

#include "Widget/BaseWidget.h"

// Page 54: The production page.
class ProductionMain : public BaseWidget
{
    Q_OBJECT

public:
    explicit ProductionMain(QWidget *parent = nullptr);
};
