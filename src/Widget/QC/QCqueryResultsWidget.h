#pragma once

#include "Widget/BaseWidget.h"

// Page 22: QC query results.
class QCqueryResultsWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QCqueryResultsWidget(QWidget *parent = nullptr);
};
