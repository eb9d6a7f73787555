#include "Widget/Setting/ExportWidget.h"

ExportWidget::ExportWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("ExportWidget"));
}
