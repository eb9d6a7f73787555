#include "Widget/Setting/AdvanceWidget/McuParamWidget.h"

McuParamWidget::McuParamWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("McuParamWidget"));
}
