#pragma once

#include "Widget/BaseWidget.h"

// Page 9: Result of the finished test.
class TestResultWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit TestResultWidget(QWidget *parent = nullptr);
};
