#pragma once

#include "Widget/BaseWidget.h"

// Page 20: The QC record list.
class QCResultWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QCResultWidget(QWidget *parent = nullptr);
};
