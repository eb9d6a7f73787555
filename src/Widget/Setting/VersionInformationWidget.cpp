#include "Widget/Setting/VersionInformationWidget.h"

VersionInformationWidget::VersionInformationWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("VersionInformationWidget"));
}
