#pragma once

#include "Widget/BaseWidget.h"

// Page 7: Add fresh whole blood.
class AddSampleWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit AddSampleWidget(QWidget *parent = nullptr);
};
