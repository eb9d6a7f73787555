// Self-check reports, fault records and the device state.

#include "Util/result/ErrorCodeInterface.h"

#include "Database/DeleteOlderResult.h"
#include "Database/FaultInfoTable.h"
#include "Global/TestVarSingleton.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlQuery>
#include <QTimer>

#include <QxOrm.h>

#include <algorithm>

namespace {

using FaultPtr = std::shared_ptr<FaultInfoTable>;
using FaultList = QList<FaultPtr>;
using SelfCheckType = DeviceSelfCheckReport::SelfCheckType;

// How often held reports are offered to the storage again while nothing else does it.
constexpr int kRetryMs = 10000;

// One self-check run as it is stored: its kind, codes and texts, and the moment it ended.
struct CheckRun
{
    SelfCheckType type = DeviceSelfCheckReport::InsertCardSelfCheck;
    QStringList codes;
    QMap<QString, QString> texts;
    QDateTime time;
    QString detail;
    bool passed = true;
};

// The runs the storage refused, oldest first: held for the running program and written in
// this order once it takes them again. Written on the GUI thread, read from any.
QMutex g_heldMutex;
QList<CheckRun> g_held;
bool g_retryArmed = false;
// The open faults stored when the first of the held runs came (read just before it), for as
// long as the table cannot be read meanwhile: nothing can change them while the storage
// refuses the runs.
FaultList g_heldBase;
bool g_heldBaseRead = false;

QList<CheckRun> heldRuns()
{
    QMutexLocker lock(&g_heldMutex);
    return g_held;
}

// A write transaction on the calling thread's connection: the report, its trim, the faults it
// solves and those it opens are stored together or not at all.
class StoreTransaction
{
public:
    bool begin()
    {
        QSqlQuery q(qx::QxSqlDatabase::getDatabase());
        m_active = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        if (!m_active)
            LOG_INFO("sql", QStringLiteral("begin daoError:") + q.lastError().text());
        return m_active;
    }
    bool commit()
    {
        QSqlQuery q(qx::QxSqlDatabase::getDatabase());
        if (q.exec(QStringLiteral("COMMIT"))) {
            m_active = false;
            return true;
        }
        LOG_INFO("sql", QStringLiteral("commit daoError:") + q.lastError().text());
        return false;
    }
    ~StoreTransaction()
    {
        if (!m_active)
            return;
        QSqlQuery q(qx::QxSqlDatabase::getDatabase());
        q.exec(QStringLiteral("ROLLBACK"));
    }

private:
    bool m_active = false;
};

bool logged(const QSqlError &error, const QString &what)
{
    if (error.type() == QSqlError::NoError)
        return true;
    LOG_INFO("sql", what + QStringLiteral(" daoError:") + error.text());
    return false;
}

// Whether a report of kind `report` solves open faults of kind `fault`.
bool covers(SelfCheckType report, int fault)
{
    if (report == DeviceSelfCheckReport::InsertCardSelfCheck)
        return fault == DeviceSelfCheckReport::InsertCardSelfCheck || fault == DeviceSelfCheckReport::TestSelfCheck;
    if (report == DeviceSelfCheckReport::BootSelfCheck)
        return fault == DeviceSelfCheckReport::BootSelfCheck;
    return false;
}

// Every open fault, newest first.
qx::QxSqlQuery openQuery()
{
    qx::QxSqlQuery query(QStringLiteral("WHERE isSolve = :isSolve ORDER BY occurTime DESC"));
    query.bind(QStringLiteral(":isSolve"), false);
    return query;
}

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

// The fault a report opens for `code` with its text, at `time`.
FaultPtr newFault(const QString &code, const QString &text, SelfCheckType type, const QDateTime &time)
{
    auto fault = std::make_shared<FaultInfoTable>();
    fault->checkType = type;
    fault->faultCode = code;
    fault->faultDesc = QString(text).remove(code + QLatin1Char(':'), Qt::CaseSensitive);
    fault->faultLevel = levelOf(code);
    fault->occurTime = time;
    fault->resolutionTime = time;
    fault->isSolve = false;
    fault->isSendCloud = false;
    return fault;
}

// The open faults `open` as the held runs leave them, by the rules of storing them: each run
// first solves what its kind covers and it no longer lists, then opens its listed codes that
// have a text and are not open (judged on the faults before the run).
FaultList applyHeld(FaultList open, const QList<CheckRun> &held)
{
    for (const CheckRun &run : held) {
        open.erase(std::remove_if(open.begin(), open.end(),
                                  [&run](const FaultPtr &fault) {
                                      return covers(run.type, fault->checkType) &&
                                             !run.codes.contains(fault->faultCode, Qt::CaseSensitive);
                                  }),
                   open.end());
        FaultList opened;
        for (const QString &code : run.codes) {
            const bool isOpen = std::any_of(open.begin(), open.end(),
                                            [&code](const FaultPtr &fault) { return fault->faultCode == code; });
            const QString text = run.texts.value(code);
            if (!isOpen && !text.isEmpty())
                opened.append(newFault(code, text, run.type, run.time));
        }
        open += opened;
    }
    std::stable_sort(open.begin(), open.end(),
                     [](const FaultPtr &a, const FaultPtr &b) { return a->occurTime > b->occurTime; });
    return open;
}

// Stores a run whole in one transaction: its report, the trim of the reports, the faults it
// solves and those it opens. False (nothing stored) when the storage refused any of it.
bool storeRun(const CheckRun &run)
{
    StoreTransaction transaction;
    if (!transaction.begin())
        return false;
    auto report = std::make_shared<DeviceSelfCheckReport>();
    report->checkType = run.type;
    report->selfCheckTime = run.time;
    report->selfCheckDetail = run.detail;
    report->selfCheckResult = run.passed;
    report->isSendCloud = false;
    if (!logged(qx::dao::insert(report), QStringLiteral("insert DeviceSelfCheckReport")))
        return false;
    deleteOlderResult<DeviceSelfCheckReport>(100, qx::QxSqlQuery(QStringLiteral("ORDER BY selfCheckTime")));
    return ErrorCodeInterface::recordFaults(run.codes, run.texts, report, run.time) && transaction.commit();
}

} // namespace

bool ErrorCodeInterface::saveSelfCheckToDb(SelfCheckType type, QStringList codes, QMap<QString, QString> texts)
{
    LOG_INFO("main", QStringLiteral("saveSelfCheckToDb checkType:%1").arg(int(type)));
    CheckRun run;
    run.type = type;
    run.codes = codes;
    run.texts = texts;
    run.time = QDateTime::currentDateTime();
    for (const QString &code : codes) {
        LOG_INFO("main", QStringLiteral("errCode:") + code);
        if (code.contains(QLatin1String("E0"))) {
            run.detail += code + QLatin1Char(':') + texts.value(code) + QLatin1Char(';');
            run.passed = false;
        } else {
            run.detail += code + QLatin1Char(';');
        }
    }

    // After the runs held before it: the faults follow the runs in their order. The open faults
    // are read first: a refused write can leave the table unreadable until the storage is back.
    const bool noneHeld = writeHeldReports();
    FaultList base;
    const bool baseRead = noneHeld && fetchFaults(openQuery(), base);
    const bool stored = noneHeld && storeRun(run);
    if (!stored) {
        LOG_INFO("main", QStringLiteral("saveSelfCheckToDb: not stored, held until the storage takes it"));
        QMutexLocker lock(&g_heldMutex);
        if (noneHeld) {
            g_heldBase = base;
            g_heldBaseRead = baseRead;
        }
        g_held.append(run);
    }
    refreshDevState();
    armRetry();
    return stored;
}

QString ErrorCodeInterface::notStoredText()
{
    return QCoreApplication::translate("QObject", "自检记录未能保存：存储空间已满或拒绝写入");
}

int ErrorCodeInterface::heldReports()
{
    QMutexLocker lock(&g_heldMutex);
    return g_held.size();
}

bool ErrorCodeInterface::writeHeldReports()
{
    for (;;) {
        CheckRun first;
        {
            QMutexLocker lock(&g_heldMutex);
            if (g_held.isEmpty())
                return true;
            first = g_held.first();
        }
        if (!storeRun(first))
            return false;
        LOG_INFO("main", QStringLiteral("held self-check report of %1 stored")
                             .arg(first.time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"))));
        QMutexLocker lock(&g_heldMutex);
        g_held.removeFirst();
        if (g_held.isEmpty()) {
            g_heldBase.clear();
            g_heldBaseRead = false;
        }
    }
}

void ErrorCodeInterface::armRetry()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || heldReports() == 0)
        return;
    {
        QMutexLocker lock(&g_heldMutex);
        if (g_retryArmed)
            return;
        g_retryArmed = true;
    }
    QTimer::singleShot(kRetryMs, app, [] {
        {
            QMutexLocker lock(&g_heldMutex);
            g_retryArmed = false;
        }
        const int before = heldReports();
        writeHeldReports();
        // The state follows what was stored, unless a run keeps the device busy: the run's pages
        // refresh it at its end.
        if (heldReports() != before && TestVarSingleton::getInstance()->devState.load() != 2)
            refreshDevState();
        armRetry();
    });
}

bool ErrorCodeInterface::openFaultList(QList<std::shared_ptr<FaultInfoTable>> &faults)
{
    FaultList open;
    bool read = fetchFaults(openQuery(), open);
    QList<CheckRun> held;
    {
        QMutexLocker lock(&g_heldMutex);
        held = g_held;
        if (!read && !held.isEmpty() && g_heldBaseRead) {
            open = g_heldBase;
            read = true;
        }
    }
    faults = applyHeld(open, held);
    return read;
}

void ErrorCodeInterface::saveErrCodeToDb(QStringList codes, QMap<QString, QString> texts,
                                         std::shared_ptr<DeviceSelfCheckReport> report)
{
    recordFaults(codes, texts, report, QDateTime::currentDateTime());
}

bool ErrorCodeInterface::recordFaults(const QStringList &codes, const QMap<QString, QString> &texts,
                                      const std::shared_ptr<DeviceSelfCheckReport> &report, const QDateTime &time)
{
    LOG_INFO("main", QStringLiteral("saveErrCodeToDb"));
    if (!report)
        return true;
    if (!solveCovered(report->checkType, codes, time)) {
        LOG_INFO("main", QStringLiteral("saveErrCodeToDb: faults unreadable or not saved, none opened"));
        return false;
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
            return false;
        }
        if (!open.isEmpty()) {
            LOG_INFO("main", QStringLiteral("eCode %1 is exist").arg(code));
            continue;
        }
        const QString text = texts.value(code);
        if (text.isEmpty())
            continue;
        LOG_INFO("main", QStringLiteral("Save codeDec:%1").arg(text));
        FaultPtr fault = newFault(code, text, report->checkType, time);
        fault->check_id = report;
        newFaults.append(fault);
    }
    return newFaults.isEmpty() || logged(qx::dao::insert(newFaults), QStringLiteral("insert FaultInfoTable"));
}

void ErrorCodeInterface::solveFault(SelfCheckType type, QStringList codes)
{
    solveCovered(type, codes, QDateTime::currentDateTime());
}

bool ErrorCodeInterface::solveCovered(SelfCheckType type, const QStringList &codes, const QDateTime &time)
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
        fault->resolutionTime = time;
    }
    return faults.isEmpty() || logged(qx::dao::save(faults), QStringLiteral("save FaultInfoTable"));
}

int ErrorCodeInterface::openFaults(SelfCheckType type)
{
    LOG_INFO("main", QStringLiteral("SelfCheckType:%1").arg(int(type)));
    const QList<CheckRun> held = heldRuns();
    FaultList faults;
    if (held.isEmpty()) {
        qx::QxSqlQuery query(
            QStringLiteral("WHERE FaultInfoTable.checkType = :checkType AND FaultInfoTable.isSolve = :isSolve"));
        query.bind(QStringLiteral(":checkType"), int(type));
        query.bind(QStringLiteral(":isSolve"), false);
        if (!fetchFaults(query, faults))
            return -1;
    } else {
        // The runs the storage has not taken yet count as stored. Unread, a kind is known from
        // them alone once one of them covers it: that run settled every fault of the kind.
        FaultList all;
        const bool read = openFaultList(all);
        for (const FaultPtr &fault : qAsConst(all))
            if (fault->checkType == type)
                faults.append(fault);
        const bool known = read || std::any_of(held.begin(), held.end(),
                                               [type](const CheckRun &run) { return covers(run.type, type); });
        if (!known && faults.isEmpty())
            return -1;
    }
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
    int unknown = 0;
    for (SelfCheckType type : {DeviceSelfCheckReport::InsertCardSelfCheck, DeviceSelfCheckReport::BootSelfCheck,
                               DeviceSelfCheckReport::TestSelfCheck}) {
        const int open = openFaults(type);
        if (open == 1)
            return 0;
        if (open < 0)
            unknown = -1;
    }
    return unknown < 0 ? -1 : 1;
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
    writeHeldReports();
    refreshDevState();
    armRetry();
}

void ErrorCodeInterface::refreshDevState()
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
