#pragma once

#include "Database/DeviceSelfCheckReport.h"
#include "Database/FaultInfoTable.h"
#include "ElecBox/SampleRawData.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

// The program's fault functions: static, no state of their own.
//
// Fault bookkeeping: every self-check run is stored as a DeviceSelfCheckReport; each new code of a
// report that has a text opens one FaultInfoTable row (never a second while one is open), and a
// later report of a covering kind that no longer lists a code solves it (a cartridge check solves
// kinds 0 and 2, a power-on check kind 1, a test error nothing). The device state of
// TestVarSingleton and the status lamp follow the faults still open. These run on the GUI thread;
// isDevStateOk and openFaultList also on other threads (cloud callbacks, status bar). A database
// error while the faults are read changes nothing in that call: no fault is opened or solved and
// the device state is kept.
//
// The verdict does not wait for the storage: a report that it refuses (any part of it: the report,
// its trim, the faults it solves or opens are stored in one transaction) is held for the running
// program, counts as stored for every question about open faults, and is written, held reports
// in their order, as soon as the storage takes it: at the next report or device-state refresh,
// and every 10 s meanwhile.
class ErrorCodeInterface
{
public:
    using SelfCheckType = DeviceSelfCheckReport::SelfCheckType;

    // Stores a report of kind `type` with its codes ("code:text;" for codes holding "E0", else
    // "code;"; failed when one holds "E0"), trims the table to 90 at 100 reports, opens and
    // solves faults and refreshes the device state. False when the storage refused it: it is
    // then held (see above) and the caller tells the operator (notStoredText).
    static bool saveSelfCheckToDb(SelfCheckType type, QStringList codes, QMap<QString, QString> texts);
    // What the operator is told when a self-check record could not be stored (translated).
    static QString notStoredText();
    // Reports held because the storage refused them.
    static int heldReports();
    // Writes the held reports, oldest first, while the storage takes them; true when none is left.
    static bool writeHeldReports();
    // The open faults, newest first, as the held reports leave them: the table's open rows, less
    // those a held report solves, and the faults the held reports open (not stored: fault_id 0).
    // False when the table could not be read (the held reports' faults are there all the same).
    static bool openFaultList(QList<std::shared_ptr<FaultInfoTable>> &faults);
    // Solves what the report's kind covers and opens a fault for each listed code that has a text
    // in `texts` and no open fault yet.
    static void saveErrCodeToDb(QStringList codes, QMap<QString, QString> texts,
                                std::shared_ptr<DeviceSelfCheckReport> report);
    // saveErrCodeToDb at `time` (opened and solved then); false when the storage refused a part.
    static bool recordFaults(const QStringList &codes, const QMap<QString, QString> &texts,
                             const std::shared_ptr<DeviceSelfCheckReport> &report, const QDateTime &time);
    // Solves the open faults that a report of kind `type` covers and that `codes` no longer lists.
    static void solveFault(SelfCheckType type, QStringList codes);
    // True when no fault of that kind is open.
    static bool checkFaultCode(SelfCheckType type);
    // True when no fault of kind 0, 1 or 2 is open.
    static bool isDevStateOk();
    // Device state 1 (ready) or 3 (fault) from the open faults, and the lamp ready or fault.
    static void updateDevState();
    // True when the newest test-error report is older than the newest cartridge check.
    static bool checkTestingFaultCode();

    // Raw-data fault tests on the five newest records of a list (oldest first). A fault needs the
    // same pump, LED or channel out of range in all five; fewer than five records are no fault.
    // Pure functions, callable from any thread; the caller turns a fault into its own code.

    // A pump voltage above 12.0 V.
    static bool isPumpVotFault(QList<SampleRawData> records);
    // An LED reading below low or above high (the bounds themselves are in range).
    static bool isLedFault(QList<SampleRawData> records, int low, int high);
    // A channel pressure beyond 2900 Pa either way.
    static bool isPressureFault(QList<SampleRawData> records);

private:
    // 1 when a fault of the kind is open, 0 when none, -1 when the faults could not be read.
    static int openFaults(SelfCheckType type);
    // Like isDevStateOk; -1 when the faults could not be read and none is known to be open.
    static int devStateOk();
    // updateDevState without offering the held reports to the storage first.
    static void refreshDevState();
    // While reports are held, offers them to the storage again in 10 s (GUI thread).
    static void armRetry();
    // False when the faults to solve could not be read or saved (nothing is solved then).
    static bool solveCovered(SelfCheckType type, const QStringList &codes, const QDateTime &time);
    // Sets the status lamp (1 boot, 2 ready, 3 busy, 4 fault).
    static void setStatusLamp(int status);
};
