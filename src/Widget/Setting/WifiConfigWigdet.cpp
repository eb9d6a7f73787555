#include "Widget/Setting/WifiConfigWigdet.h"

WifiConfigWigdet::WifiConfigWigdet(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("WifiConfigWigdet"));
}
