#pragma once

#include "Widget/BaseWidget.h"

// Page 29: Cloud service settings.
class CloudServerTestCloudServerWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit CloudServerTestCloudServerWidget(QWidget *parent = nullptr);
};
