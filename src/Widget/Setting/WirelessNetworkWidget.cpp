#include "Widget/Setting/WirelessNetworkWidget.h"

WirelessNetworkWidget::WirelessNetworkWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("WirelessNetworkWidget"));
}
