#pragma once

#include "Widget/Detect/AddSamplePage.h"

// Page 7: adding a fresh sample, any sample type but anticoagulated whole blood (see
// AddSamplePage).
class AddSampleWidget : public AddSamplePage
{
    Q_OBJECT

public:
    explicit AddSampleWidget(QWidget *parent = nullptr);
};
