#include "Widget/Setting/SettingWidget.h"

SettingWidget::SettingWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("SettingWidget"));
}
