#pragma once

#include <QString>

// What a heater report hands to the pages that registered a heater callback.
struct WidgetParam
{
    QString heatStatus;  // heater status in decimal
    QString temperature; // degrees C with two decimals
};
