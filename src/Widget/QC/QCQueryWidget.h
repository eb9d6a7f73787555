#pragma once

#include "Widget/BaseWidget.h"

// Page 21: QC query conditions.
class QCQueryWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QCQueryWidget(QWidget *parent = nullptr);
};
