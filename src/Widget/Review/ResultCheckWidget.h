#pragma once

#include "Widget/BaseWidget.h"

// Page 13: Filtered patient results.
class ResultCheckWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit ResultCheckWidget(QWidget *parent = nullptr);
};
