#pragma once

#include "Widget/BaseWidget.h"

// Page 18: The daily maintenance menu.
class DailyMaintenanceWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit DailyMaintenanceWidget(QWidget *parent = nullptr);
};
