#include "Widget/QC/QCTestResultWidget.h"

QCTestResultWidget::QCTestResultWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("QCTestResultWidget"));
}
