#pragma once

#include "Widget/BaseWidget.h"

// A tab of the production page: the code-reader check.
class QrcodeChkWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QrcodeChkWidget(QWidget *parent = nullptr);
};
