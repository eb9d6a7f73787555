#pragma once

#include "Widget/BaseWidget.h"

// Page 27: Open faults.
class SelfCheckFaultWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit SelfCheckFaultWidget(QWidget *parent = nullptr);
};
