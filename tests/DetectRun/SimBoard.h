#pragma once

// The program's board links to the board simulator of the test's sandbox.

#include "BoardSim.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "LedBox/LedThreadCtrl.h"

#include <QJsonObject>
#include <QStringList>
#include <QtTest>

namespace detectrig {

inline ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

// Starts the simulator and the controller link (and the lamp link when asked); true once the
// controller link has finished its start-up.
inline bool startBoards(BoardSim &sim, bool lamp)
{
    ElecUart::setPauseScale(0.05); // the link's start-up waits, shortened
    if (!sim.start({"--no-record-log"}) || !sim.ok("bootdelay 50"))
        return false;
    if (lamp)
        LedThreadCtrl::getInstance()->startThread("/dev/ttyS3");
    ElecThreadCtrl::getInstance()->startThread("/dev/ttyS5");
    return QTest::qWaitFor([] { return ElecThreadCtrl::getInstance()->elecUart()->isInitOver(); }, 30000);
}

inline void stopBoards(BoardSim &sim, bool lamp)
{
    ElecThreadCtrl::getInstance()->stopThread();
    if (lamp)
        LedThreadCtrl::getInstance()->stopThread();
    sim.stop();
}

// An intact frame the simulator received from the program: its time, line and spaced hex.
struct RxFrame
{
    double time = 0;
    QString port;
    QString cmd;
    QString hex;
};

inline QList<RxFrame> received(const BoardSim &sim, int since, const QString &port, const QStringList &cmds)
{
    QList<RxFrame> frames;
    for (const QJsonObject &e : sim.frameLog(since)) {
        if (e.value("port").toString() != port || e.value("dir").toString() != "rx" || e.value("error").toBool())
            continue;
        if (!cmds.isEmpty() && !cmds.contains(e.value("cmd").toString()))
            continue;
        frames.append({e.value("time").toDouble(), port, e.value("cmd").toString(), e.value("hex").toString()});
    }
    return frames;
}

inline QStringList hexes(const QList<RxFrame> &frames)
{
    QStringList out;
    for (const RxFrame &f : frames)
        out.append(f.hex);
    return out;
}

} // namespace detectrig
