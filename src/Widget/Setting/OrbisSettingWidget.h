#pragma once

#include "Widget/BaseWidget.h"

// Page 16: Result-hub link settings.
class OrbisSettingWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit OrbisSettingWidget(QWidget *parent = nullptr);
};
