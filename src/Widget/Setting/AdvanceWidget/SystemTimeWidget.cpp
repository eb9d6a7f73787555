#include "Widget/Setting/AdvanceWidget/SystemTimeWidget.h"

SystemTimeWidget::SystemTimeWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("SystemTimeWidget"));
}
