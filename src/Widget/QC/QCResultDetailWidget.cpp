#include "Widget/QC/QCResultDetailWidget.h"

QCResultDetailWidget::QCResultDetailWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("QCResultDetailWidget"));
}
