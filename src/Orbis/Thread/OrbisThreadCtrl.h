#pragma once

#include "Database/TestReport.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>

// The controller of the hub worker: hands reports to the worker that uploads them to the
// Orbis hub. uploadResult returns at once; the worker takes the waiting list when it is
// signalled.
//
// The hub link is not in place yet: the list waits here for the worker, which is built behind
// this interface (it connects to sigUploadResult and takes the list with takePendingResults).
class OrbisThreadCtrl : public QObject
{
    Q_OBJECT

public:
    static OrbisThreadCtrl *getInstance();

    // Replaces the list still waiting for the worker, marks the worker busy and signals it
    // (queued); no result.
    void uploadResult(QList<QSharedPointer<TestReport>> reports);
    // The waiting list, handed to the worker; empties it and clears the busy mark.
    QList<QSharedPointer<TestReport>> takePendingResults();
    bool isBusy() const;

signals:
    void sigUploadResult();

private:
    OrbisThreadCtrl() = default;
    OrbisThreadCtrl(const OrbisThreadCtrl &) = delete;
    OrbisThreadCtrl &operator=(const OrbisThreadCtrl &) = delete;

    mutable QMutex m_mutex;
    QList<QSharedPointer<TestReport>> m_pending;
    bool m_busy = false;
};
