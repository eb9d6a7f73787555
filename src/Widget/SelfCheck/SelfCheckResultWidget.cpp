#include "Widget/SelfCheck/SelfCheckResultWidget.h"

SelfCheckResultWidget::SelfCheckResultWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("SelfCheckResultWidget"));
}
