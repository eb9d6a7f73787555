#pragma once

#include "Widget/BaseWidget.h"

// Page 12: Result query conditions.
class QueryWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QueryWidget(QWidget *parent = nullptr);
};
