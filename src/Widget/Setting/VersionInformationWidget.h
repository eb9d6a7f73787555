#pragma once

#include "Widget/BaseWidget.h"

// Page 44: Version and USB upgrade.
class VersionInformationWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit VersionInformationWidget(QWidget *parent = nullptr);
};
