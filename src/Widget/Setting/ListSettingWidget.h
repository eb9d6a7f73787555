#pragma once

#include "Widget/BaseWidget.h"

// Page 58: LIS link settings.
class ListSettingWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit ListSettingWidget(QWidget *parent = nullptr);
};
