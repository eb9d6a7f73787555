#pragma once

#include "DeviceSelfCheckReport.h"

#include <QDateTime>
#include <QString>

#include <memory>

#include <QxOrm.h>

// One fault (an error code with its description) raised by a self-check run; open until a
// later check of the same kind no longer reports its code.
class FaultInfoTable
{
public:
    // Stored as an integer.
    enum FaultLevel
    {
        Stop = 0,
        Warning = 1,
    };

    FaultInfoTable();
    virtual ~FaultInfoTable();

    int fault_id;
    DeviceSelfCheckReport::SelfCheckType checkType;
    QString faultCode;
    QString faultDesc;
    FaultLevel faultLevel;
    QDateTime occurTime;
    QDateTime resolutionTime;
    bool isSolve;
    bool isSendCloud;
    // The report that raised the fault: the column "check_id" holds its key. A fetched
    // fault carries a report with only check_id set.
    std::shared_ptr<DeviceSelfCheckReport> check_id;
};

QX_DECLARE_CLASS(FaultInfoTable)
