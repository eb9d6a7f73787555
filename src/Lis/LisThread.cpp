#include "Lis/LisThread.h"

#include "log/log.h"

LisThread *LisThread::getInstance()
{
    static LisThread instance;
    return &instance;
}

bool LisThread::sendResultToLis(QList<QSharedPointer<TestReport>> reports, bool isNotify)
{
    QStringList ids;
    for (const QSharedPointer<TestReport> &report : reports)
        ids << (report ? QString::number(report->id) : QStringLiteral("null"));
    LOG_INFO("main", QStringLiteral("sendResultToLis ids:%1 isNotify:%2 connected:%3")
                         .arg(ids.join(QLatin1Char(',')))
                         .arg(isNotify)
                         .arg(m_connected));
    if (!m_connected)
        return false;
    return true;
}
