#pragma once

#include "Widget/BaseWidget.h"

// Page 10: Test error.
class TestErrorWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit TestErrorWidget(QWidget *parent = nullptr);
};
