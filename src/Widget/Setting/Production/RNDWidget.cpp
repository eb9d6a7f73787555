#include "Widget/Setting/Production/RNDWidget.h"

RNDWidget::RNDWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("RNDWidget"));
}
