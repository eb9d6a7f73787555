#pragma once

#include "Widget/BaseWidget.h"

// Page 3: Card heating.
class HeatingWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit HeatingWidget(QWidget *parent = nullptr);
};
