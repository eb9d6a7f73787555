#pragma once

#include "Widget/BaseWidget.h"

// Page 2: Sample number and animal data.
class InputPidWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit InputPidWidget(QWidget *parent = nullptr);
};
