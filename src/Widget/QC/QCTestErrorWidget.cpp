/*
 * Reuses the test error page unchanged under its own object name.
 */
#include "Widget/QC/QCTestErrorWidget.h"

QCTestErrorWidget::QCTestErrorWidget(QWidget *parent) : TestErrorWidget(parent)
{
    setObjectName(QStringLiteral("QCTestErrorWidget"));
}
