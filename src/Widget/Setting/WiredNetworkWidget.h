#pragma once

#include "Widget/BaseWidget.h"

// Page 14: Wired network settings.
class WiredNetworkWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit WiredNetworkWidget(QWidget *parent = nullptr);
};
