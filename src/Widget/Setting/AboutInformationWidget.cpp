#include "Widget/Setting/AboutInformationWidget.h"

AboutInformationWidget::AboutInformationWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("AboutInformationWidget"));
}
