#pragma once

#include "Widget/BaseWidget.h"

// Page 25: Self-check records.
class SelfCheckResultWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit SelfCheckResultWidget(QWidget *parent = nullptr);
};
