#include "Widget/Setting/OrbisSettingWidget.h"

OrbisSettingWidget::OrbisSettingWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("OrbisSettingWidget"));
}
