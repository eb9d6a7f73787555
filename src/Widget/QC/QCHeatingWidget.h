#pragma once

#include "Widget/BaseWidget.h"

// Page 36: QC run: heating.
class QCHeatingWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QCHeatingWidget(QWidget *parent = nullptr);
};
