#include "Widget/QC/QCTestInsertCardWidget.h"

QCTestInsertCardWidget::QCTestInsertCardWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("QCTestInsertCardWidget"));
}
