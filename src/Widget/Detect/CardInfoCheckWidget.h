#pragma once

#include "Widget/BaseWidget.h"

// Page 1: Card check: code scan, lot and expiry, cartridge check.
class CardInfoCheckWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit CardInfoCheckWidget(QWidget *parent = nullptr);
};
