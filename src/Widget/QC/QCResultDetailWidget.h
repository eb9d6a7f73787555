#pragma once

#include "Widget/BaseWidget.h"

// Page 43: QC record detail.
class QCResultDetailWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QCResultDetailWidget(QWidget *parent = nullptr);
};
