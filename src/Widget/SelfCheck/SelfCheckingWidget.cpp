#include "Widget/SelfCheck/SelfCheckingWidget.h"

SelfCheckingWidget::SelfCheckingWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("SelfCheckingWidget"));
}
