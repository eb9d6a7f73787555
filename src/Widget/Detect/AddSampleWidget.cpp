#include "Widget/Detect/AddSampleWidget.h"

AddSampleWidget::AddSampleWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("AddSampleWidget"));
}
