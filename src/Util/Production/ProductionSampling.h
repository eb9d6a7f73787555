#pragma once

#include "ElecBox/SampleRawData.h"

#include <QList>
#include <QString>

// The production screens speak Chinese only: their texts are not translated.
//
// What the production procedures share: fresh single records from the controller board, the
// per-channel pressure means of a run, and the run's report file.
namespace ProductionSampling {

// The text of a board that does not answer a record request.
QString noAnswerText();

// Prints a step text and logs it on "main".
void say(const QString &text);

// One fresh record: drops what the queue holds, asks the board for one record and takes the
// last that arrives. False, with `err` set, when none arrives within 3 s.
bool getDevRawData(SampleRawData &record, QString &err);
// `count` fresh records, 100 ms apart. False, with `err` set, when the board stops answering.
bool collectRecords(int count, QList<SampleRawData> &records, QString &err);
// The mean pressure of each of the five channels over `records` (logged "ch<i> preAvg:<mean>").
QList<float> channelMeans(const QList<SampleRawData> &records);
// "压力超出范围" when one of the first five values lies outside -limit..limit (bounds pass),
// else empty.
QString pressureLimitText(const QList<float> &values, float limit);

// Writes every record of the run (the link's whole-test list) to
// selfCheckFile/Production/<prefix>Pass|Fail_<yyyyMMdd_hhmmss>.csv and returns the path.
QString saveReport(const QString &prefix, bool pass);

} // namespace ProductionSampling
