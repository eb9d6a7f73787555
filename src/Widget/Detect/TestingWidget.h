#pragma once

#include "Widget/BaseWidget.h"

// Page 8: Test running.
class TestingWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit TestingWidget(QWidget *parent = nullptr);
};
