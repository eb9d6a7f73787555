#include "Widget/Setting/WiredNetworkWidget.h"

WiredNetworkWidget::WiredNetworkWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("WiredNetworkWidget"));
}
