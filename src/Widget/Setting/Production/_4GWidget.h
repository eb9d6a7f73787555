#pragma once

#include "Widget/BaseWidget.h"

// A tab of the production page: the 4G modem check.
class _4GWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit _4GWidget(QWidget *parent = nullptr);
};
