#pragma once

#include "Widget/BaseWidget.h"

// Page 40: Self-check card.
class SelfCheckInsertCardWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit SelfCheckInsertCardWidget(QWidget *parent = nullptr);
};
