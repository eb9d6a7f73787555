#include "Widget/Setting/Production/QrcodeChkWidget.h"

QrcodeChkWidget::QrcodeChkWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("QrcodeChkWidget"));
}
