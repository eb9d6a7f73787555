#pragma once

#include "Database/TestReport.h"
#include "Orbis/Thread/LoginInfo.h"
#include "Orbis/Thread/OrbisObj.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QThread>

// The one entry to the Orbis hub link: owns the hub worker thread and the OrbisObj that runs in
// it, starts and stops the link, passes address changes and finished reports on, and relays the
// link's two outward signals into the GUI thread.
class OrbisThreadCtrl : public QObject
{
    Q_OBJECT

public:
    static OrbisThreadCtrl *getInstance();
    ~OrbisThreadCtrl() override;

    // Starts the worker when [AreaConfig] OrbisEn allows it (default true); a running worker
    // stays as it is.
    void startThread(LoginInfo info, bool isAuto, QString ip, int port);
    // Ends the worker; returns once it has closed its sockets and timers.
    void stopThread();
    void resetTcpInfo(bool type, QString ip, int port);
    // Hands the reports to the worker, behind those it has not taken yet; returns at once.
    void uploadResult(QList<QSharedPointer<TestReport>> list);

signals:
    void sigTcpConnected(bool bConnected);
    void sigUploadResultEnd(bool bSuccess);

public:
    QThread m_thread;
    // Lives in m_thread; the hub settings page reads the found address from it (getTcpInfo).
    OrbisObj m_hubObj;

private:
    OrbisThreadCtrl();
    OrbisThreadCtrl(const OrbisThreadCtrl &) = delete;
    OrbisThreadCtrl &operator=(const OrbisThreadCtrl &) = delete;
};
