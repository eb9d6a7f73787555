#pragma once

#include "Widget/BaseWidget.h"

// Page 19: Data export.
class ExportWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit ExportWidget(QWidget *parent = nullptr);
};
