#pragma once

#include "Widget/BaseWidget.h"

// Page 17: The access-code page.
class AdvancedMaintenancePasswordWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit AdvancedMaintenancePasswordWidget(QWidget *parent = nullptr);
};
