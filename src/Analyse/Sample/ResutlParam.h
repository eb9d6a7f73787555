#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// The outcome of one measurement run, patient or QC, copied at every hand-over.
struct ResutlParam
{
    // The real-time fault code that ended the run; empty when none. With a code both lists are empty.
    QString errorCode;
    // One value per result position, -1.0 for none. After a live patient run these are the card's
    // results (equations and lot adjustment applied; empty when the equations could not be applied),
    // otherwise the per-channel values of the measurement in channel order.
    QList<double> chResults;
    // Per channel: 0, or the channel error code 1 to 3.
    QList<int> chErrCodes;
};

Q_DECLARE_METATYPE(ResutlParam)
