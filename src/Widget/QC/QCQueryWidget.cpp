#include "Widget/QC/QCQueryWidget.h"

QCQueryWidget::QCQueryWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("QCQueryWidget"));
}
