/*
 * Copies the source entries to their destinations in list order on the worker thread, stopping at
 * the first failure. The cancel flag is handed down into the copy calls, so cancel() can end one
 * that is under way.
 */
#include "SingletonThreads/Copy/CopyFileThread.h"

#include "Platform/Platform.h"
#include "Util/file/MVFileInterface.h"
#include "log/log.h"

#include <QFileInfo>

CopyFileThread::~CopyFileThread()
{
    cancel();
    wait();
}

void CopyFileThread::setPath(const QStringList &src, const QStringList &dst)
{
    m_src = src;
    m_dst = dst;
}

void CopyFileThread::run()
{
    LOG_INFO("main", QStringLiteral("Copy thread start"));
    m_result = false;
    if (m_src.size() != m_dst.size()) {
        LOG_INFO("main", QStringLiteral("m_src.size() != m_dst.size()"));
        emit sigCopyEnd(false);
        return;
    }
    // An empty list counts as a failure: the loop is skipped and false is reported.
    bool ok = !m_src.isEmpty();
    for (int i = 0; ok && i < m_src.size(); ++i) {
        const QString &src = m_src.at(i);
        const QString &dst = m_dst.at(i);
        if (QFileInfo(Platform::path(src)).isDir()) {
            ok = MVFileInterface::copyDirFile(src, dst, QStringList(), &m_cancel);
            if (!ok)
                LOG_INFO("main", QStringLiteral("Copy dir in thread faild src:%1 dst:%2").arg(src, dst));
        } else {
            ok = MVFileInterface::copyFile(src, dst, &m_cancel);
            if (!ok)
                LOG_INFO("main", QStringLiteral("Copy file in thread faild src:%1 dst:%2").arg(src, dst));
        }
    }
    // Stored before the signal, so a slot running directly in this thread already reads this run's
    // result().
    m_result = ok;
    emit sigCopyEnd(ok);
    LOG_INFO("main", QStringLiteral("Copy thread end"));
}
