#include "Widget/Review/ResultCheckWidget.h"

ResultCheckWidget::ResultCheckWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("ResultCheckWidget"));
}
