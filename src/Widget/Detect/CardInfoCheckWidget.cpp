#include "Widget/Detect/CardInfoCheckWidget.h"

CardInfoCheckWidget::CardInfoCheckWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("CardInfoCheckWidget"));
}
