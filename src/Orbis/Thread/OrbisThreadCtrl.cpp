#include "Orbis/Thread/OrbisThreadCtrl.h"

#include "log/log.h"

#include <QMetaObject>
#include <QMutexLocker>

OrbisThreadCtrl *OrbisThreadCtrl::getInstance()
{
    static OrbisThreadCtrl instance;
    return &instance;
}

void OrbisThreadCtrl::uploadResult(QList<QSharedPointer<TestReport>> reports)
{
    QStringList ids;
    for (const QSharedPointer<TestReport> &report : reports)
        ids << (report ? QString::number(report->id) : QStringLiteral("null"));
    LOG_INFO("orbis", QStringLiteral("uploadResult ids:%1").arg(ids.join(QLatin1Char(','))));
    LOG_INFO("main", QStringLiteral("OrbisThreadCtrl::uploadResult ids:%1").arg(ids.join(QLatin1Char(','))));
    {
        QMutexLocker lock(&m_mutex);
        m_pending = reports;
        m_busy = true;
    }
    QMetaObject::invokeMethod(this, &OrbisThreadCtrl::sigUploadResult, Qt::QueuedConnection);
}

QList<QSharedPointer<TestReport>> OrbisThreadCtrl::takePendingResults()
{
    QMutexLocker lock(&m_mutex);
    QList<QSharedPointer<TestReport>> reports;
    reports.swap(m_pending);
    m_busy = false;
    return reports;
}

bool OrbisThreadCtrl::isBusy() const
{
    QMutexLocker lock(&m_mutex);
    return m_busy;
}
