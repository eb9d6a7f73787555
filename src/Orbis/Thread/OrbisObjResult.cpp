// The result side of the hub link: reports handed in for upload, the hub's answers to result
// messages and its record requests. The result messages themselves are not sent yet: the
// reports wait in m_reportList, and answers and requests are only logged.

#include "Orbis/Thread/OrbisObj.h"

#include "log/log.h"

#include <QMutexLocker>

void OrbisObj::uploadResult(QList<QSharedPointer<TestReport>> list)
{
    QStringList ids;
    for (const QSharedPointer<TestReport> &report : list)
        ids << (report ? QString::number(report->id) : QStringLiteral("null"));
    LOG_INFO("orbis", QStringLiteral("uploadResult ids:%1").arg(ids.join(QLatin1Char(','))));
    {
        QMutexLocker lock(&m_uploadMutex);
        m_bUploading = true;
        m_reportList = list;
    }
    emit sigUploadResult();
}

QList<QSharedPointer<TestReport>> OrbisObj::pendingReports() const
{
    QMutexLocker lock(&m_uploadMutex);
    return m_reportList;
}

void OrbisObj::slotUploadResult()
{
    QMutexLocker lock(&m_uploadMutex);
    LOG_INFO("orbis", QStringLiteral("Orbis allUploadResultList size:%1").arg(m_reportList.size()));
}

void OrbisObj::slotSendSingleRecord(bool bSendOk)
{
    LOG_INFO("orbis", QStringLiteral("Orbis result reply:%1").arg(bSendOk ? 1 : 0));
}

void OrbisObj::statusReplied() {}

void OrbisObj::slotGetRecord(QDateTime time)
{
    Q_UNUSED(time)
}
