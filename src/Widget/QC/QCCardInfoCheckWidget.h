#pragma once

#include "Widget/BaseWidget.h"

// Page 55: QC run: card check.
class QCCardInfoCheckWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QCCardInfoCheckWidget(QWidget *parent = nullptr);
};
