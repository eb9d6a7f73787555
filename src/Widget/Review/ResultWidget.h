#pragma once

#include "Widget/BaseWidget.h"

// Page 5: The list of all patient results.
class ResultWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit ResultWidget(QWidget *parent = nullptr);
};
