#include "Widget/Detect/InputPidWidget.h"

InputPidWidget::InputPidWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("InputPidWidget"));
}
