#pragma once

#include "Database/DeviceSelfCheckReport.h"
#include "Database/FaultInfoTable.h"
#include "DetectFixture.h"

#include <QDateTime>
#include <QLabel>
#include <QMovie>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <QxOrm.h>

#include <memory>

// Helpers of the self-check page tests: the sandbox's database through the sqlite3 tool (the
// end-of-test pages' helper), stored faults and reports, and what a self-check item's status label shows.
namespace selfcheck {

using detectend::sqlite;

inline void clearRecords()
{
    sqlite("delete from FaultInfoTable; delete from DeviceSelfCheckReport;");
}

// An open fault of kind `type`, `minutesAgo` old.
inline void openFault(int type, const QString &code, const QString &desc = QStringLiteral("desc"), int minutesAgo = 0)
{
    auto fault = std::make_shared<FaultInfoTable>();
    fault->checkType = DeviceSelfCheckReport::SelfCheckType(type);
    fault->faultCode = code;
    fault->faultDesc = desc;
    fault->faultLevel = FaultInfoTable::Stop;
    fault->occurTime = QDateTime::currentDateTime().addSecs(-60 * minutesAgo);
    fault->isSolve = false;
    fault->isSendCloud = false;
    const QSqlError error = qx::dao::insert(fault);
    if (error.type() != QSqlError::NoError)
        qWarning() << "fault insert failed" << error.text();
}

// A stored report of kind `type`, `minutesAgo` old; its key.
inline int storeReport(int type, bool passed, int minutesAgo)
{
    auto report = std::make_shared<DeviceSelfCheckReport>();
    report->checkType = DeviceSelfCheckReport::SelfCheckType(type);
    report->selfCheckTime = QDateTime::currentDateTime().addSecs(-60 * minutesAgo);
    report->selfCheckResult = passed;
    report->selfCheckDetail = passed ? QString() : QStringLiteral("E002.2:x;");
    report->isSendCloud = false;
    const QSqlError error = qx::dao::insert(report);
    if (error.type() != QSqlError::NoError)
        qWarning() << "report insert failed" << error.text();
    return report->check_id;
}

// "passed", "failed", "running" or "" (nothing shown) for an item's status label.
inline QString itemStatus(const QLabel *label)
{
    if (label->movie())
        return QStringLiteral("running");
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    if (shown.isNull())
        return QString();
    const QImage image = shown.toImage().convertToFormat(QImage::Format_ARGB32);
    if (image == QPixmap(":/Icon/selfCheck_Passed.png").toImage().convertToFormat(QImage::Format_ARGB32))
        return QStringLiteral("passed");
    if (image == QPixmap(":/Icon/selfCheck_Failed.png").toImage().convertToFormat(QImage::Format_ARGB32))
        return QStringLiteral("failed");
    return QStringLiteral("?");
}

} // namespace selfcheck
