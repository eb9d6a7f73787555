#include "Widget/TestErrorWidget.h"

TestErrorWidget::TestErrorWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("TestErrorWidget"));
}
