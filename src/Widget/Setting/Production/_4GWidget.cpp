#include "Widget/Setting/Production/_4GWidget.h"

_4GWidget::_4GWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("_4GWidget"));
}
