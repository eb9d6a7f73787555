#pragma once

#include "Widget/BaseWidget.h"

// Page 6: Add anticoagulated whole blood.
class AddAntiBloodWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit AddAntiBloodWidget(QWidget *parent = nullptr);
};
