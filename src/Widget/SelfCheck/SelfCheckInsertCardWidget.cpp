#include "Widget/SelfCheck/SelfCheckInsertCardWidget.h"

SelfCheckInsertCardWidget::SelfCheckInsertCardWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("SelfCheckInsertCardWidget"));
}
