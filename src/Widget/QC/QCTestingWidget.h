#pragma once

#include "Widget/BaseWidget.h"

// Page 38: QC run: testing.
class QCTestingWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QCTestingWidget(QWidget *parent = nullptr);
};
