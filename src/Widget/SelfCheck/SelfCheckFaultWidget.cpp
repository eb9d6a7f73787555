#include "Widget/SelfCheck/SelfCheckFaultWidget.h"

SelfCheckFaultWidget::SelfCheckFaultWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("SelfCheckFaultWidget"));
}
