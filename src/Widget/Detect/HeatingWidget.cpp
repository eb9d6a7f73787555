#include "Widget/Detect/HeatingWidget.h"

HeatingWidget::HeatingWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("HeatingWidget"));
}
