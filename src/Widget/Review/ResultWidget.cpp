#include "Widget/Review/ResultWidget.h"

ResultWidget::ResultWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("ResultWidget"));
}
