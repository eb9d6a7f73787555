#include "Widget/Setting/DailyMaintenanceWidget.h"

DailyMaintenanceWidget::DailyMaintenanceWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("DailyMaintenanceWidget"));
}
