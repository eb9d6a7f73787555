#include "Widget/Setting/CloudServerTestCloudServerWidget.h"

CloudServerTestCloudServerWidget::CloudServerTestCloudServerWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("CloudServerTestCloudServerWidget"));
}
