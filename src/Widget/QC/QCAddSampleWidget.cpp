#include "Widget/QC/QCAddSampleWidget.h"

QCAddSampleWidget::QCAddSampleWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("QCAddSampleWidget"));
}
