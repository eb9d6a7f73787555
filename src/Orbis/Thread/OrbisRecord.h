#pragma once

#include "Database/TestReport.h"
#include "JsonHelper/JsonHelper.h"

#include <QByteArray>
#include <QByteArrayList>

#include <list>
#include <string>

// The records that carry a report to the Orbis hub as JSON. Texts are UTF-8 bytes; every member
// is written, in the order of its record's declaration, under its own name.

// Each field list stays as written.
// clang-format off

// One reported sub-item (or the one entry of an invalid report).
struct ResultParameter
{
    std::string ItemAbbr;
    std::string ItemFullName;
    float UpperLimit = 0.0f;
    float LowerLimit = 0.0f;
    std::string Result;
    int ResultTip = 0;
    float Tagging = 0.0f;
    std::string Unit;
    std::string ReferenceRange;
    AIGC_JSON_HELPER(ItemAbbr, ItemFullName, UpperLimit,LowerLimit, Result, ResultTip, Tagging, Unit, ReferenceRange)
};

// The sample and the patient of a report.
struct SampleInfom
{
    std::string SampleNumber;
    std::string Name;
    std::string PetType;
    int PetGender = 0;
    std::string PetAge;
    std::string OwnerName;
    std::string Kit;
    int Effectiveness = 0;
    std::string TestType;
    std::string DetectionTime;
    AIGC_JSON_HELPER(SampleNumber, Name, PetType, PetGender,PetAge,OwnerName,Kit,Effectiveness, TestType, DetectionTime)
};

// One report.
struct RecordInfom
{
    std::string RecordID;
    SampleInfom SampleInfo;
    std::list<ResultParameter> ResultParameters;
    AIGC_JSON_HELPER(RecordID, SampleInfo, ResultParameters)
};

// The records of one result message; only its array reaches the hub.
struct RecordInfoList
{
    std::list<RecordInfom> RecordInfo;
    AIGC_JSON_HELPER(RecordInfo)
};

// clang-format on

namespace OrbisRecord {

enum : int
{
    // Result message: the command, a zero byte, 20 reserved zero bytes, the record count.
    HeaderSize = 23,
};

// The record of one report; false (logged) when its result, range or slider lists are shorter
// than its sub-item list. The report is not changed.
bool build(const TestReport &report, RecordInfom &record);
// The records as the bare JSON array the hub takes (UTF-8); false (text untouched) when they
// cannot be written.
bool write(RecordInfoList &list, QByteArray &text);
// The frames of a result message of `count` records with this record text: the header and the
// text cut into 1024-byte frame payloads, numbered from 1, all stamped with `sendTime`.
QByteArrayList frames(const QByteArray &text, int count, quint64 sendTime);

} // namespace OrbisRecord
