#include "Widget/Setting/ListSettingWidget.h"

ListSettingWidget::ListSettingWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("ListSettingWidget"));
}
