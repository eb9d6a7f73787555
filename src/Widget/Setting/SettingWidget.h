#pragma once

#include "Widget/BaseWidget.h"

// Page 4: The settings menu.
class SettingWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit SettingWidget(QWidget *parent = nullptr);
};
