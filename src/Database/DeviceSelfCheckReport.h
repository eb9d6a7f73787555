#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

#include <QxOrm.h>

class FaultInfoTable;

// One self-check run and its outcome: a cartridge check, a power-on check, or the error
// code with which a test ended.
class DeviceSelfCheckReport
{
public:
    // The kind of check, stored as an integer.
    enum SelfCheckType
    {
        InsertCardSelfCheck = 0,
        BootSelfCheck = 1,
        TestSelfCheck = 2,
    };

    DeviceSelfCheckReport();
    virtual ~DeviceSelfCheckReport();

    int check_id;
    SelfCheckType checkType;
    QDateTime selfCheckTime;
    bool selfCheckResult;
    QString selfCheckDetail;
    bool isSendCloud;
    // The faults this run raised (their "check_id" column holds this key); never loaded.
    QList<std::shared_ptr<FaultInfoTable>> fault_id;
};

QX_DECLARE_CLASS(DeviceSelfCheckReport)
