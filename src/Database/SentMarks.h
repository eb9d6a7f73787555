#pragma once

#include "Database/TestReport.h"

#include <QList>
#include <QSharedPointer>

// The result links' sent marks of a report (TestReport's isSendLis, isSendOrbis, isSendCloud),
// each written into its own column only. A mark that the storage refuses is held for the running
// program: the link counts the report as taken, so that it does not send it again while the
// mark cannot be written, and the mark is written when the storage takes it again (the link
// offers the held marks again at its own pace). Any thread; the database calls run on the
// caller's connection.
class SentMarks
{
public:
    enum Link
    {
        Lis,
        Orbis,
        Cloud,
    };

    // Writes `sent` into the link's column of report `id`; held when the storage refuses it.
    // True when written (or the report is gone: there is nothing to mark).
    static bool write(Link link, int id, bool sent = true);
    // Writes the link's held marks; those still refused stay held.
    static void writeHeld(Link link);
    // Marks of the link held now.
    static int held(Link link);
    // Drops from `reports` those the link has taken while their mark is held.
    static void dropTaken(Link link, QList<QSharedPointer<TestReport>> &reports);

private:
    SentMarks() = delete;
};
