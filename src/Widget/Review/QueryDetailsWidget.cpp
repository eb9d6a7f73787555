#include "Widget/Review/QueryDetailsWidget.h"

QueryDetailsWidget::QueryDetailsWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("QueryDetailsWidget"));
}
