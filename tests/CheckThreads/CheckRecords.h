#pragma once

#include "ElecBox/SampleRawData.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QStringList>

// Raw records for the check threads' tests: five channels, five pumps, eleven LEDs.
namespace checkrec {

inline SampleRawData record(int status, int pwm1, double pressure = 0.0, int led = 3000, double volts = 5.0,
                            double heat = 25.0)
{
    SampleRawData r;
    r.status = status;
    for (int ch = 0; ch < 5; ++ch) {
        r.pressureList.append(qMakePair(ch, pressure));
        r.pwmList.append(ch == 0 ? pwm1 : 1400);
        r.statusList.append(1);
        r.pumpVolList.append(volts);
    }
    for (int j = 0; j < 11; ++j)
        r.ledList.append(led);
    r.heatTemp = heat;
    return r;
}

inline QList<SampleRawData> repeated(const SampleRawData &r, int count)
{
    QList<SampleRawData> list;
    for (int i = 0; i < count; ++i)
        list.append(r);
    return list;
}

// The command code of a frame the program hands to the link (7B 02, length, command, ...).
inline quint16 command(const QByteArray &frame)
{
    return frame.size() < 6 ? 0 : quint16((quint8(frame.at(4)) << 8) | quint8(frame.at(5)));
}

// The check CSV files in a folder whose names end in "_<kind>.csv".
inline QStringList checkFiles(const QString &folder, const QString &kind)
{
    return QDir(folder).entryList({QStringLiteral("*_") + kind + QStringLiteral(".csv")}, QDir::Files, QDir::Name);
}

inline void clearFolder(const QString &folder)
{
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files))
        dir.remove(name);
}

} // namespace checkrec
