#include "Widget/Detect/InsertCardWidget.h"

InsertCardWidget::InsertCardWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("InsertCardWidget"));
}
