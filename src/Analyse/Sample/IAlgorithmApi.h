#pragma once

#include "Analyse/Sample/ChannelParam.h"
#include "Analyse/Sample/ResutlParam.h"
#include "ElecBox/SampleRawData.h"

#include <QList>
#include <QString>
#include <QVariant>

// What a measurement thread needs of the rest of the program: raw records, the per-record fault
// check, stopping one channel, logging, the card's result equations and lot adjustment, and the
// hand-over of the finished run.
class IAlgorithmApi
{
public:
    virtual ~IAlgorithmApi() = default;

    virtual void init() = 0;
    // Refills list with the four channel records of a run, thresholds set.
    virtual void initParam(QList<ChannelParam> &list) = 0;
    virtual void algoLog(QString text) = 0;
    // The next raw record, false (record untouched) when none is waiting. Never waits.
    virtual bool getRawData(SampleRawData &record) = 0;
    virtual bool getSubRefRange(QString subItem, QString &text) = 0;
    virtual bool getSubLimit(QString subItem, QString &text) = 0;
    virtual bool getSubUint(QString subItem, QString &text) = 0;
    // Per-channel values in, the card's results out (empty and false when they cannot be formed).
    virtual bool calcEquResult(QList<double> &values) = 0;
    // The outcome of the run, once at its end.
    virtual void calcResultEnd(ResutlParam param) = 0;
    // Corrects the PT result (position 1) for the card lot.
    virtual void adjResult(QVariant cardLot, QList<double> &results) = 0;
    // Stops one channel (0-based) of the running test on the board.
    virtual bool stopTestChannel(int channel) = 0;
    // A fault code for the record, empty when all is well.
    virtual QString checkError(SampleRawData record) = 0;
    // A fault code when the board's record stream broke during the live run (see
    // RecordStreamWatch), empty while it is whole. Asked also while no record waits.
    virtual QString checkRecordStream() { return QString(); }
};
