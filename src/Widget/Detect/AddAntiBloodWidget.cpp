#include "Widget/Detect/AddAntiBloodWidget.h"

AddAntiBloodWidget::AddAntiBloodWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("AddAntiBloodWidget"));
}
