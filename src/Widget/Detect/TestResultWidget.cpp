#include "Widget/Detect/TestResultWidget.h"

TestResultWidget::TestResultWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("TestResultWidget"));
}
