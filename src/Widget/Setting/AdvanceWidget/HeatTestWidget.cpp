#include "Widget/Setting/AdvanceWidget/HeatTestWidget.h"

HeatTestWidget::HeatTestWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("HeatTestWidget"));
}
