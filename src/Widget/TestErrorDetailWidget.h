#pragma once

#include "Widget/BaseWidget.h"

// Page 11: Detail of a stored error result.
class TestErrorDetailWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit TestErrorDetailWidget(QWidget *parent = nullptr);
};
