#include "Widget/QC/QCInputInformationWidget.h"

QCInputInformationWidget::QCInputInformationWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("QCInputInformationWidget"));
}
