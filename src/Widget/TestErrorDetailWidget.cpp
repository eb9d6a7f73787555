#include "Widget/TestErrorDetailWidget.h"

TestErrorDetailWidget::TestErrorDetailWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("TestErrorDetailWidget"));
}
