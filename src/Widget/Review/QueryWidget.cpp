#include "Widget/Review/QueryWidget.h"

QueryWidget::QueryWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("QueryWidget"));
}
