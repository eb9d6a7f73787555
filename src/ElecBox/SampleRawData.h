#pragma once

#include <QList>
#include <QPair>

// One raw sample of the controller board: five channel pressures with their sample index,
// pump drive, optical readings, channel states, pump voltages and temperatures.
struct SampleRawData
{
    int status = 0;                         // the board's stage number
    QList<QPair<int, double>> pressureList; // channels 1..5: (sample index, pressure in Pa)
    QList<int> pwmList;                     // pump drive, channels 1..5
    QList<int> ledList;                     // LED 1..11
    QList<int> statusList;                  // channel state bytes 1..5
    QList<double> pumpVolList;              // pump voltage values 1..5
    double heatTemp = 0.0;                  // heater, degrees C
    int envTemp = 0;                        // environment temperature byte
    int airPressure = 0;
    double ds18b20Temp = 0.0; // DS18B20 sensor, degrees C
};
