#include "Widget/Setting/SystemSettingWidget.h"

SystemSettingWidget::SystemSettingWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("SystemSettingWidget"));
}
