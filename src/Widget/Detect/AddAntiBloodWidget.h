#pragma once

#include "Widget/Detect/AddSamplePage.h"

// Page 6: adding an anticoagulated whole-blood sample (see AddSamplePage).
class AddAntiBloodWidget : public AddSamplePage
{
    Q_OBJECT

public:
    explicit AddAntiBloodWidget(QWidget *parent = nullptr);
};
