#pragma once

#include "Widget/BaseWidget.h"

// Page 30: The hospital information form.
class HospitalInformationWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit HospitalInformationWidget(QWidget *parent = nullptr);
};
