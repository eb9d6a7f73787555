#pragma once

#include "Widget/BaseWidget.h"

// Page 15: Wireless network settings.
class WirelessNetworkWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit WirelessNetworkWidget(QWidget *parent = nullptr);
};
