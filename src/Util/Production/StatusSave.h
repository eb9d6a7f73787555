#pragma once

#include <QMutex>
#include <QString>
#include <QtGlobal>

// The production status record: one byte per factory step (0 not run, 1 passed, 2 failed) and
// the measured values of the check tab, as signed 16-bit little-endian numbers. Stored as exactly
// these 92 bytes in /root/MV410/initFile/ProStatus.dat.
#pragma pack(push, 1)
struct ProductionStatus
{
    quint8 pressureCali;
    quint8 ntcCali;
    quint8 ledCali;
    quint8 pumpPeriodCali;
    quint8 pressureNormalChk;
    quint8 pressureHighChk;
    quint8 ntcChk;
    quint8 ledChk;
    quint8 pumpPeriodChk;
    quint8 colorChk;
    quint8 touchChk;
    quint8 cameraChk;
    quint8 codeLabelChk;
    quint8 agingNormal;
    quint8 agingHigh;
    qint16 normalPressure[5]; // Pa x 100, channels 1..5
    qint16 normalTemp;        // degrees C x 100
    qint16 highPressure[5];
    qint16 highTemp;
    qint16 ntcTemp;
    qint16 ledValue[10];  // LEDs 1..10, unscaled
    quint8 unused1[12];   // kept as the file held them
    qint16 pumpPeriod[4]; // seconds x 100, channels 1..4
    quint8 unused2[2];    // kept as the file held them
    quint8 codeReader[9]; // left, right, up, down, centred, low density, high density, big, extra big
};
#pragma pack(pop)
static_assert(sizeof(ProductionStatus) == 92, "the production status file holds 92 bytes");

// The process-wide production status record: loaded from its file at the first use, stored
// whole by the production pages after every step.
class StatusSave
{
public:
    static StatusSave *getInstance();

    ProductionStatus getProStatus();
    // Makes `status` the current record and stores it; false unless all 92 bytes reached the
    // file (the old file is then left as it was).
    bool saveProStatus(ProductionStatus status);

    // A measured value as the record keeps it: x 100, truncated toward zero, saturated to the
    // 16-bit range.
    static qint16 scaledValue(double value);
    static QString filePath();

    // Loads the file into the current record (done once by the constructor; tests load again).
    void readStatusFile();

private:
    StatusSave();

    QMutex m_mutex;
    ProductionStatus m_status;
};
