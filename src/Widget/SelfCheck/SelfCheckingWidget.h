#pragma once

#include "Widget/BaseWidget.h"

// Page 26: Self-check running.
class SelfCheckingWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit SelfCheckingWidget(QWidget *parent = nullptr);
};
