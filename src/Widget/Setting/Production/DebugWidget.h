#pragma once

#include "Widget/BaseWidget.h"

// Page 48: The production device page.
class DebugWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit DebugWidget(QWidget *parent = nullptr);
};
