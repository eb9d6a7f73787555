#pragma once

#include "Widget/BaseWidget.h"

// Page 33: About the device.
class AboutInformationWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit AboutInformationWidget(QWidget *parent = nullptr);
};
