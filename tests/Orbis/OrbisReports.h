#pragma once

#include "Database/TestReport.h"
#include "Orbis/Thread/OrbisThreadCtrl.h"
#include "ProgramRun.h"

#include <QDateTime>
#include <QSharedPointer>
#include <QString>

// Reports for the hub link's tests: stored as a finished test stores them, and the hub's mark
// read back with sqlite3.
namespace {

using ReportPtr = QSharedPointer<TestReport>;

OrbisThreadCtrl *ctrl()
{
    return OrbisThreadCtrl::getInstance();
}

// The hub's mark of a report as sqlite3 reads it: "1", "0" or "" (NULL).
QString mark(const ReportPtr &r)
{
    return ProgramRun::sqlite(QString("select isSendOrbis from TestReport where id = %1").arg(r->id)).value(0);
}

// A stored two-item report (an invalid one holds the error code).
ReportPtr storeReport(const QString &pid, const QDateTime &end = QDateTime::currentDateTime(), bool valid = true)
{
    auto r = ReportPtr::create();
    r->pid = pid;
    r->animalType = "Dog";
    r->animalName = "Rex";
    r->animalSexual = "雄性";
    r->animalAge = "3";
    r->ownerName = "Owner Wu";
    r->sampleType = "全血";
    r->itemName = "aPTT/PT";
    r->itemShortName = "凝血二项";
    r->testEndDT = end;
    r->subItemName = "aPTT;PT";
    r->testResult = valid ? "30.0s;12.5s" : "E011";
    r->referenceRange = valid ? "20.0~40.0;8.0~12.0" : "";
    r->sliderValue = valid ? "50.00;60.00" : "";
    r->visible = true;
    r->isValid = valid;
    r->isError = !valid;
    const QSqlError e = qx::dao::insert(r);
    if (e.type() != QSqlError::NoError)
        qWarning() << "insert" << e.text();
    return r;
}

} // namespace
