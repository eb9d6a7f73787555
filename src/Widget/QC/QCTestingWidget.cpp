#include "Widget/QC/QCTestingWidget.h"

QCTestingWidget::QCTestingWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("QCTestingWidget"));
}
