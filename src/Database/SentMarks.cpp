/*
 * Writes sent marks to the database and keeps the refused ones in memory, one table per link.
 * write tries the database first and holds the mark on a refusal; writeHeld tries the held ones
 * again, and dropTaken uses them to filter a list of reports. One mutex guards the three tables,
 * and it is not held during database calls, so a slow write does not block the other threads.
 */
#include "Database/SentMarks.h"

#include "log/log.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <QxOrm.h>

#include <algorithm>

namespace {

// Indexed by Link, as g_held is: the order must follow the enum, and a new link needs an entry in
// both.
const char *const kColumns[] = {"isSendLis", "isSendOrbis", "isSendCloud"};

QMutex g_mutex;
// Per link: report id -> the mark the storage refused.
QHash<int, bool> g_held[3];

// Writes the mark; on a refusal, whether the report is still there to be marked.
bool writeMark(SentMarks::Link link, int id, bool sent, bool &gone)
{
    gone = false;
    TestReport mark;
    mark.id = id;
    // Setting all three is harmless, because the column list given to update lets only this link's
    // mark through.
    mark.isSendLis = mark.isSendOrbis = mark.isSendCloud = sent;
    const QString column = QLatin1String(kColumns[link]);
    const QSqlError error = qx::dao::update(mark, nullptr, {column});
    if (error.type() == QSqlError::NoError)
        return true;
    qx::QxSqlQuery query(QStringLiteral("WHERE id = :id"));
    query.bind(QStringLiteral(":id"), id);
    // Gone needs a count that succeeded and found 0; if the count fails as well, the report is
    // taken as still there and its mark stays held.
    long count = -1;
    gone = qx::dao::count<TestReport>(count, query).type() == QSqlError::NoError && count == 0;
    LOG_INFO("sql", QStringLiteral("mark %1 id:%2 daoError:").arg(column).arg(id) + error.text() +
                        (gone ? QStringLiteral(" (no such report)") : QString()));
    return false;
}

} // namespace

bool SentMarks::write(Link link, int id, bool sent)
{
    bool gone = false;
    const bool written = writeMark(link, id, sent, gone);
    QMutexLocker lock(&g_mutex);
    if (written || gone) {
        g_held[link].remove(id);
        return true;
    }
    // Replaces an older held mark of the same report, so only the latest value is tried again.
    g_held[link].insert(id, sent);
    LOG_INFO("main",
             QStringLiteral("%1 of report %2 held: the storage refused it").arg(QLatin1String(kColumns[link])).arg(id));
    return false;
}

void SentMarks::writeHeld(Link link)
{
    QHash<int, bool> held;
    {
        QMutexLocker lock(&g_mutex);
        // Works on a copy, so that the lock is free during the writes and other threads can change
        // the table meanwhile.
        held = g_held[link];
    }
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        bool gone = false;
        if (!writeMark(link, it.key(), it.value(), gone) && !gone)
            return; // still refused: the rest waits too
        // The default passed to value() below is the opposite of the mark, so an entry that has
        // already been removed does not compare equal.
        QMutexLocker lock(&g_mutex);
        // A newer mark of the same report may have come meanwhile: that one stays.
        if (g_held[link].value(it.key(), !it.value()) == it.value())
            g_held[link].remove(it.key());
        LOG_INFO("main",
                 QStringLiteral("held %1 of report %2 settled").arg(QLatin1String(kColumns[link])).arg(it.key()));
    }
}

int SentMarks::held(Link link)
{
    QMutexLocker lock(&g_mutex);
    return g_held[link].size();
}

void SentMarks::dropTaken(Link link, QList<QSharedPointer<TestReport>> &reports)
{
    QMutexLocker lock(&g_mutex);
    const QHash<int, bool> &held = g_held[link];
    if (held.isEmpty())
        return;
    reports.erase(std::remove_if(reports.begin(), reports.end(),
                                 [&held](const QSharedPointer<TestReport> &report) {
                                     // Only a mark held as true means taken. A report whose held
                                     // mark is false, or that has none, stays in the list, and so
                                     // does a null pointer.
                                     return report && held.value(report->id, false);
                                 }),
                  reports.end());
}
