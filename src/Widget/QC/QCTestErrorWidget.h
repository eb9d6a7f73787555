#pragma once

#include "Widget/BaseWidget.h"

// Page 56: QC run: error.
class QCTestErrorWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QCTestErrorWidget(QWidget *parent = nullptr);
};
