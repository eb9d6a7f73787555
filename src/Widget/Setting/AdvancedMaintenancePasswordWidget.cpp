#include "Widget/Setting/AdvancedMaintenancePasswordWidget.h"

AdvancedMaintenancePasswordWidget::AdvancedMaintenancePasswordWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("AdvancedMaintenancePasswordWidget"));
}
