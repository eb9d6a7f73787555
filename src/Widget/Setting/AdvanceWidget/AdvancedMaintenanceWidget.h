#pragma once

#include "Widget/BaseWidget.h"

// Page 28: The advanced maintenance menu.
class AdvancedMaintenanceWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit AdvancedMaintenanceWidget(QWidget *parent = nullptr);
};
