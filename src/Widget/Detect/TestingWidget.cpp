#include "Widget/Detect/TestingWidget.h"

TestingWidget::TestingWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("TestingWidget"));
}
