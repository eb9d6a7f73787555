#pragma once

#include "Widget/BaseWidget.h"

// Page 47: R&D replay.
class RNDWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit RNDWidget(QWidget *parent = nullptr);
};
