#pragma once

#include <QStringList>
#include <QThread>

#include <atomic>

// Copies files and folder trees in a worker thread (see Config::copyInThread): entry i of the
// sources goes to entry i of the destinations; a folder is copied with its tree.
class CopyFileThread : public QThread
{
    Q_OBJECT

public:
    CopyFileThread() = default;
    ~CopyFileThread() override;

    void setPath(const QStringList &src, const QStringList &dst);
    // Stops the copy from another thread; the file being copied is left as it was.
    void cancel() { m_cancel = true; }
    // Whether every copy succeeded (valid once the thread has ended).
    bool result() const { return m_result; }

    QStringList m_src;
    QStringList m_dst;

signals:
    void sigCopyEnd(bool ok);

protected:
    void run() override;

private:
    std::atomic<bool> m_cancel{false};
    bool m_result = false;
};
