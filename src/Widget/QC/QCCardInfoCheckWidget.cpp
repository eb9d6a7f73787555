#include "Widget/QC/QCCardInfoCheckWidget.h"

QCCardInfoCheckWidget::QCCardInfoCheckWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("QCCardInfoCheckWidget"));
}
