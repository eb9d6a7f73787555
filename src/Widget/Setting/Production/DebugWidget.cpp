#include "Widget/Setting/Production/DebugWidget.h"

DebugWidget::DebugWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("DebugWidget"));
}
