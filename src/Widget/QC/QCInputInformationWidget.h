#pragma once

#include "Widget/BaseWidget.h"

// Page 23: QC lot and target limits.
class QCInputInformationWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QCInputInformationWidget(QWidget *parent = nullptr);
};
