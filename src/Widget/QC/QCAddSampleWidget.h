#pragma once

#include "Widget/BaseWidget.h"

// Page 37: QC run: add the control.
class QCAddSampleWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QCAddSampleWidget(QWidget *parent = nullptr);
};
