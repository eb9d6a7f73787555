#include "Widget/Setting/PersonaliseWidget.h"

PersonaliseWidget::PersonaliseWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("PersonaliseWidget"));
}
