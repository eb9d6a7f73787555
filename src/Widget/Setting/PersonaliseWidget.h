#pragma once

#include "Widget/BaseWidget.h"

// Page 32: Personalisation.
class PersonaliseWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit PersonaliseWidget(QWidget *parent = nullptr);
};
