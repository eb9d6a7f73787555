#include "Widget/Setting/AdvanceWidget/AdvancedMaintenanceWidget.h"

AdvancedMaintenanceWidget::AdvancedMaintenanceWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("AdvancedMaintenanceWidget"));
}
