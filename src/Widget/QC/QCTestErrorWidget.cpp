#include "Widget/QC/QCTestErrorWidget.h"

QCTestErrorWidget::QCTestErrorWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("QCTestErrorWidget"));
}
