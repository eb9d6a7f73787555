#include "Widget/Setting/Production/ScreenCaliWidget.h"

ScreenCaliWidget::ScreenCaliWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("ScreenCaliWidget"));
}
