#include "Widget/Setting/HospitalInformationWidget.h"

HospitalInformationWidget::HospitalInformationWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("HospitalInformationWidget"));
}
