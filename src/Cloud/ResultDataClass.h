/*
 * Plain value records nest into one tree: a ResultDataClass holds one sample, one test and a list
 * of parameter entries, and the AIGC_JSON_HELPER line in each class opens its members to the JSON
 * conversion.
 */
#pragma once

// The records of the result document the cloud library uploads for one patient report. Member
// names are the document's keys; their order is the order in the document.

#include "JsonHelper/JsonHelper.h"

#include <list>
#include <string>

class SampleInfoClass
{
public:
    std::string SampleNum;
    std::string PetName;
    int PetSex = 0;
    std::string PetAge;
    std::string OwnerName;
    std::string AnimalType;
    std::string AnimalVarieties;
    // The conversion sees just the names listed here, so a new member has to be added to this list
    // as well as declared.
    AIGC_JSON_HELPER(SampleNum, PetName, PetSex, PetAge, OwnerName, AnimalType, AnimalVarieties)
};

class TestInfoClass
{
public:
    int TestResultID = 0;
    std::string SampType;
    std::string TestTime;
    std::string KitNum;
    std::string KitName;
    std::string KitBatchNum;
    std::string KitFullName;
    std::string QRCode;
    int IsValidity = 0;
    int ExpiredDay = 0;
    bool invalidReportView = false;
    AIGC_JSON_HELPER(TestResultID, SampType, TestTime, KitNum, KitName, KitBatchNum, KitFullName, QRCode, IsValidity,
                     ExpiredDay, invalidReportView)
};

class ResultParameterClass
{
public:
    std::string ItemAbbr;
    std::string ItemFullName;
    std::string Unit;
    std::string ReferenceRange;
    std::string UpperLimit;
    std::string LowerLimit;
    // Result and limits are text, so they keep the digits and signs they were filled with.
    std::string Result;
    std::string ResultTip;
    // An entry that leaves this unset goes out as 1, not 0.
    int TestType = 1;
    float Tagging = 0.0f;
    AIGC_JSON_HELPER(ItemAbbr, ItemFullName, Unit, ReferenceRange, UpperLimit, LowerLimit, Result, ResultTip, TestType,
                     Tagging)
};

class ResultDataClass
{
public:
    SampleInfoClass SampleInfo;
    TestInfoClass TestInfo;
    std::list<ResultParameterClass> ItemInfo;
    AIGC_JSON_HELPER(SampleInfo, TestInfo, ItemInfo)
};
