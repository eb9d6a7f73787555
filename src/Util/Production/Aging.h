#pragma once

#include "Analyse/Sample/IAlgorithmApi.h"

#include <QString>

#include <memory>

enum AgingType
{
    NormalTempAging = 0,
    HighTempAging = 1,
};

// The aging run (burn-in): keeps the board sampling for a number of hours with a card inserted
// and watches every record; writes the records to a report file every 90000 steps (30 min)
// and once more at the end.
class Aging
{
public:
    static Aging *getInstance();
    ~Aging();

    // The whole run, blocking: empty when it went through all its steps, "中途拔卡" when the
    // card was pulled, else the fault check's text. Steps without a record count like any other:
    // a board that sends nothing for a while does not end the run; one that sends nothing for
    // more than kMaxSilentSteps ends it with silentText(), and a run that took no record at all
    // fails with noRecordText(): the board was not burnt in.
    QString startAging(AgingType type, int hours);
    void startSample(AgingType type);
    void stopSample(AgingType type);
    void saveRawData(AgingType type, int index);

    // The report file name for a serial number, a time stamp and an index; characters of
    // the serial number outside [A-Za-z0-9_-] become "_".
    static QString fileName(AgingType type, const QString &serial, const QString &stamp, int index);

    // Test fixtures: the record source and fault check the run uses (owned from then on).
    void replaceAlgorithmApi(std::unique_ptr<IAlgorithmApi> api);

    static constexpr int kStepsPerHour = 180000;
    static constexpr int kStepsPerFile = 90000;
    static constexpr int kStepMs = 20;
    // A working board sends a record every 20 ms; its longest pauses (a command re-sent, the
    // link's power cycle after a send failure) last seconds. No record for minutes means the
    // board or its link has died. Counted in steps, the run's own clock.
    static constexpr int kMaxSilentMinutes = 5;
    static constexpr qint64 kMaxSilentSteps = qint64(kMaxSilentMinutes) * 60 * 1000 / kStepMs;

    // The failure texts of a run without records (translated, context QObject).
    static QString silentText();
    static QString noRecordText();

private:
    Aging();

    std::unique_ptr<IAlgorithmApi> m_api;
    QString m_errorText;
};
