#include "Widget/QC/QCResultWidget.h"

QCResultWidget::QCResultWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("QCResultWidget"));
}
