#pragma once

#include "Widget/BaseWidget.h"

// Page 50: Regional configuration.
class SystemTimeWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit SystemTimeWidget(QWidget *parent = nullptr);
};
