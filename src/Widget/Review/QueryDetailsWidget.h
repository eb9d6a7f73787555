#pragma once

#include "Widget/BaseWidget.h"

// Page 42: Result details.
class QueryDetailsWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QueryDetailsWidget(QWidget *parent = nullptr);
};
