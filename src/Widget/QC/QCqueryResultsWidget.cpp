#include "Widget/QC/QCqueryResultsWidget.h"

QCqueryResultsWidget::QCqueryResultsWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("QCqueryResultsWidget"));
}
