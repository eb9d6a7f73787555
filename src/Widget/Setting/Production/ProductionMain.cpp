#include "Widget/Setting/Production/ProductionMain.h"

ProductionMain::ProductionMain(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("ProductionMain"));
}
