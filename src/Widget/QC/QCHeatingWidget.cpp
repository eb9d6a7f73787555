#include "Widget/QC/QCHeatingWidget.h"

QCHeatingWidget::QCHeatingWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("QCHeatingWidget"));
}
