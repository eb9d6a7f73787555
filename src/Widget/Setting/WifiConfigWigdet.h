#pragma once

#include "Widget/BaseWidget.h"

// Page 57: The Wi-Fi feature switch.
class WifiConfigWigdet : public BaseWidget
{
    Q_OBJECT

public:
    explicit WifiConfigWigdet(QWidget *parent = nullptr);
};
