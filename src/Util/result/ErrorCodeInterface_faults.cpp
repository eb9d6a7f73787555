// Self-check reports, fault records and the device state.

#include "Util/result/ErrorCodeInterface.h"

#include "Database/DeleteOlderResult.h"
#include "Database/FaultInfoTable.h"
#include "Global/TestVarSingleton.h"
#include "log/log.h"

#include <QDateTime>

#include <QxOrm.h>

namespace {

using FaultPtr = std::shared_ptr<FaultInfoTable>;
using FaultList = QList<FaultPtr>;

// Fetches the faults a query selects; false (logged) when the database reported an error.
bool fetchFaults(const qx::QxSqlQuery &query, FaultList &faults)
{
    const QSqlError error = qx::dao::fetch_by_query(query, faults);
    if (error.type() != QSqlError::NoError) {
        LOG_INFO("sql", QStringLiteral("fetch_by_query Error:") + error.text());
        return false;
    }
    return true;
}

FaultInfoTable::FaultLevel levelOf(const QString &code)
{
    return code == QLatin1String("E001.6") || code == QLatin1String("E001.8") ? FaultInfoTable::Warning
                                                                              : FaultInfoTable::Stop;
}

} // namespace

void ErrorCodeInterface::saveSelfCheckToDb(SelfCheckType type, QStringList codes, QMap<QString, QString> texts)
{
    LOG_INFO("main", QStringLiteral("saveSelfCheckToDb checkType:%1").arg(int(type)));
    QString detail;
    bool passed = true;
    for (const QString &code : codes) {
        LOG_INFO("main", QStringLiteral("errCode:") + code);
        if (code.contains(QLatin1String("E0"))) {
            detail += code + QLatin1Char(':') + texts.value(code) + QLatin1Char(';');
            passed = false;
        } else {
            detail += code + QLatin1Char(';');
        }
    }

    auto report = std::make_shared<DeviceSelfCheckReport>();
    report->checkType = type;
    report->selfCheckTime = QDateTime::currentDateTime();
    report->selfCheckDetail = detail;
    report->selfCheckResult = passed;
    report->isSendCloud = false;
    const QSqlError error = qx::dao::insert(report);
    if (error.type() != QSqlError::NoError)
        LOG_INFO("sql", QStringLiteral("insert DeviceSelfCheckReport daoError:") + error.text());

    deleteOlderResult<DeviceSelfCheckReport>(100, qx::QxSqlQuery(QStringLiteral("ORDER BY selfCheckTime")));
    saveErrCodeToDb(codes, texts, report);
    updateDevState();
}

void ErrorCodeInterface::saveErrCodeToDb(QStringList codes, QMap<QString, QString> texts,
                                         std::shared_ptr<DeviceSelfCheckReport> report)
{
    LOG_INFO("main", QStringLiteral("saveErrCodeToDb"));
    if (!report)
        return;
    if (!solveCovered(report->checkType, codes)) {
        LOG_INFO("main", QStringLiteral("saveErrCodeToDb: faults unreadable, none opened"));
        return;
    }

    FaultList newFaults;
    for (const QString &code : codes) {
        LOG_INFO("main", QStringLiteral("eCode:%1").arg(code));
        qx::QxSqlQuery query(
            QStringLiteral("WHERE FaultInfoTable.faultCode = :faultCode AND FaultInfoTable.isSolve = :isSolve"));
        query.bind(QStringLiteral(":faultCode"), code);
        query.bind(QStringLiteral(":isSolve"), false);
        FaultList open;
        if (!fetchFaults(query, open)) {
            // Not knowing whether the code is open, opening it could give it a second row.
            LOG_INFO("main", QStringLiteral("saveErrCodeToDb: faults unreadable, none opened"));
            return;
        }
        if (!open.isEmpty()) {
            LOG_INFO("main", QStringLiteral("eCode %1 is exist").arg(code));
            continue;
        }
        const QString text = texts.value(code);
        if (text.isEmpty())
            continue;
        LOG_INFO("main", QStringLiteral("Save codeDec:%1").arg(text));
        auto fault = std::make_shared<FaultInfoTable>();
        fault->checkType = report->checkType;
        fault->faultCode = code;
        fault->faultDesc = QString(text).remove(code + QLatin1Char(':'), Qt::CaseSensitive);
        fault->faultLevel = levelOf(code);
        fault->occurTime = QDateTime::currentDateTime();
        fault->resolutionTime = fault->occurTime;
        fault->isSolve = false;
        fault->isSendCloud = false;
        fault->check_id = report;
        newFaults.append(fault);
    }
    if (!newFaults.isEmpty()) {
        const QSqlError error = qx::dao::insert(newFaults);
        if (error.type() != QSqlError::NoError)
            LOG_INFO("sql", QStringLiteral("insert FaultInfoTable daoError:") + error.text());
    }
}

void ErrorCodeInterface::solveFault(SelfCheckType type, QStringList codes)
{
    solveCovered(type, codes);
}

bool ErrorCodeInterface::solveCovered(SelfCheckType type, const QStringList &codes)
{
    qx::QxSqlQuery query;
    if (type == DeviceSelfCheckReport::InsertCardSelfCheck) {
        query = qx::QxSqlQuery(QStringLiteral("WHERE ( FaultInfoTable.checkType = :checkType1 OR "
                                              "FaultInfoTable.checkType = :checkType2 ) AND "
                                              "FaultInfoTable.isSolve = :isSolve"));
        query.bind(QStringLiteral(":checkType1"), int(DeviceSelfCheckReport::InsertCardSelfCheck));
        query.bind(QStringLiteral(":checkType2"), int(DeviceSelfCheckReport::TestSelfCheck));
        query.bind(QStringLiteral(":isSolve"), false);
    } else if (type == DeviceSelfCheckReport::BootSelfCheck) {
        query = qx::QxSqlQuery(
            QStringLiteral("WHERE FaultInfoTable.checkType = :checkType AND FaultInfoTable.isSolve = :isSolve"));
        query.bind(QStringLiteral(":checkType"), int(DeviceSelfCheckReport::BootSelfCheck));
        query.bind(QStringLiteral(":isSolve"), false);
    } else {
        return true; // a test error solves nothing
    }
    LOG_INFO("main", QStringLiteral("sql:") + query.query());

    FaultList faults;
    if (!fetchFaults(query, faults))
        return false;
    for (const FaultPtr &fault : faults) {
        if (codes.contains(fault->faultCode, Qt::CaseSensitive))
            continue;
        LOG_INFO("main", QStringLiteral("solve ") + fault->faultCode);
        fault->isSolve = true;
        fault->isSendCloud = false;
        fault->resolutionTime = QDateTime::currentDateTime();
    }
    if (!faults.isEmpty()) {
        const QSqlError error = qx::dao::save(faults);
        if (error.type() != QSqlError::NoError)
            LOG_INFO("sql", QStringLiteral("save FaultInfoTable daoError:") + error.text());
    }
    return true;
}

int ErrorCodeInterface::openFaults(SelfCheckType type)
{
    LOG_INFO("main", QStringLiteral("SelfCheckType:%1").arg(int(type)));
    qx::QxSqlQuery query(
        QStringLiteral("WHERE FaultInfoTable.checkType = :checkType AND FaultInfoTable.isSolve = :isSolve"));
    query.bind(QStringLiteral(":checkType"), int(type));
    query.bind(QStringLiteral(":isSolve"), false);
    FaultList faults;
    if (!fetchFaults(query, faults))
        return -1;
    if (faults.isEmpty()) {
        LOG_INFO("main", QStringLiteral("StateInfo::NORMAL"));
        return 0;
    }
    LOG_INFO("main", QStringLiteral("StateInfo::FAULT"));
    return 1;
}

bool ErrorCodeInterface::checkFaultCode(SelfCheckType type)
{
    // An unreadable fault table counts as no fault here, as a plain question would answer.
    return openFaults(type) != 1;
}

int ErrorCodeInterface::devStateOk()
{
    for (SelfCheckType type : {DeviceSelfCheckReport::InsertCardSelfCheck, DeviceSelfCheckReport::BootSelfCheck,
                               DeviceSelfCheckReport::TestSelfCheck}) {
        const int open = openFaults(type);
        if (open != 0)
            return open < 0 ? -1 : 0;
    }
    return 1;
}

bool ErrorCodeInterface::isDevStateOk()
{
    const int ok = devStateOk();
    if (ok < 0) // unknown: answer from the state last derived
        return TestVarSingleton::getInstance()->devState.load() != 3;
    return ok == 1;
}

void ErrorCodeInterface::updateDevState()
{
    TestVarSingleton *test = TestVarSingleton::getInstance();
    const int ok = devStateOk();
    if (ok < 0) {
        LOG_INFO("main",
                 QStringLiteral("updateDevState: faults unreadable, device state kept:%1").arg(test->devState.load()));
        return;
    }
    test->devState = ok == 1 ? 1 : 3;
    setStatusLamp(test->devState.load() == 3 ? 4 : 2);
}

bool ErrorCodeInterface::checkTestingFaultCode()
{
    LOG_INFO("main", QStringLiteral("checkTestingFaultCode"));
    auto newest = [](SelfCheckType type, std::shared_ptr<DeviceSelfCheckReport> &report) {
        qx::QxSqlQuery query(QStringLiteral(
            "WHERE DeviceSelfCheckReport.checkType = :checkType ORDER BY DeviceSelfCheckReport.check_id"));
        query.bind(QStringLiteral(":checkType"), int(type));
        QList<std::shared_ptr<DeviceSelfCheckReport>> reports;
        const QSqlError error = qx::dao::fetch_by_query(query, reports);
        if (error.type() != QSqlError::NoError)
            LOG_INFO("sql", QStringLiteral("fetch_by_query Error:") + error.text());
        if (reports.isEmpty())
            return false;
        report = reports.last();
        return true;
    };
    std::shared_ptr<DeviceSelfCheckReport> testing;
    if (!newest(DeviceSelfCheckReport::TestSelfCheck, testing)) {
        LOG_INFO("main", QStringLiteral("checkTestingList.isEmpty()"));
        return true;
    }
    std::shared_ptr<DeviceSelfCheckReport> card;
    if (!newest(DeviceSelfCheckReport::InsertCardSelfCheck, card)) {
        LOG_INFO("main", QStringLiteral("checkCardList.isEmpty()"));
        return false;
    }
    if (testing->selfCheckTime < card->selfCheckTime) {
        LOG_INFO("main", QStringLiteral("StateInfo::NORMAL"));
        return true;
    }
    LOG_INFO("main", QStringLiteral("StateInfo::FAULT"));
    return false;
}
