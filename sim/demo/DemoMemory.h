#pragma once

#include <QFile>
#include <QString>

// The program's memory as the kernel counts it (/proc/self/status), for the "demo: memory" lines
// that bench_memory reads: resident now (anonymous, file-backed and shared parts) and the
// largest resident size so far.
namespace DemoMemory {

// "memory MOMENT: VmRSS 91.2 MB (anon 40.1, file 50.3, shmem 0.8), VmHWM 95.0 MB"
inline QString line(const QString &moment)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("memory %1: unknown").arg(moment);
    double rss = 0, anon = 0, file = 0, shmem = 0, hwm = 0;
    for (const QByteArray &row : status.readAll().split('\n')) {
        const int colon = row.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray key = row.left(colon);
        const double mb = row.mid(colon + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
        if (key == "VmRSS")
            rss = mb;
        else if (key == "RssAnon")
            anon = mb;
        else if (key == "RssFile")
            file = mb;
        else if (key == "RssShmem")
            shmem = mb;
        else if (key == "VmHWM")
            hwm = mb;
    }
    return QStringLiteral("memory %1: VmRSS %2 MB (anon %3, file %4, shmem %5), VmHWM %6 MB")
        .arg(moment)
        .arg(rss, 0, 'f', 1)
        .arg(anon, 0, 'f', 1)
        .arg(file, 0, 'f', 1)
        .arg(shmem, 0, 'f', 1)
        .arg(hwm, 0, 'f', 1);
}

} // namespace DemoMemory
