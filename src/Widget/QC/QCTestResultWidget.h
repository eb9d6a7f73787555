#pragma once

#include "Widget/BaseWidget.h"

// Page 39: QC run: result.
class QCTestResultWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QCTestResultWidget(QWidget *parent = nullptr);
};
