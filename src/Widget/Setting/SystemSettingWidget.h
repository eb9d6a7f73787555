#pragma once

#include "Widget/BaseWidget.h"

// Page 31: System settings.
class SystemSettingWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit SystemSettingWidget(QWidget *parent = nullptr);
};
