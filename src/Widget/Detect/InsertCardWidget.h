#pragma once

#include "Widget/BaseWidget.h"

// Page 0: Patient test: waiting for a card.
class InsertCardWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit InsertCardWidget(QWidget *parent = nullptr);
};
