#pragma once

#include "Widget/BaseWidget.h"

// Page 35: QC run: insert the card.
class QCTestInsertCardWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QCTestInsertCardWidget(QWidget *parent = nullptr);
};
