#pragma once

#include "BoardSim.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"

#include <QJsonObject>
#include <QStringList>
#include <QtTest>

// The program's controller-board link to the board simulator on the sandbox's ttyS5.
namespace simlink {

inline ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

// Starts the simulator and the link; true once the link has finished its start-up.
inline bool start(BoardSim &sim)
{
    ElecUart::setPauseScale(0.05); // the link's start-up waits, shortened
    if (!sim.start({"--no-record-log"}) || !sim.ok("bootdelay 50"))
        return false;
    ElecThreadCtrl::getInstance()->startThread("/dev/ttyS5");
    return QTest::qWaitFor([] { return ElecThreadCtrl::getInstance()->elecUart()->isInitOver(); }, 30000);
}

inline void stop(BoardSim &sim)
{
    ElecThreadCtrl::getInstance()->stopThread();
    sim.stop();
}

// The intact frames of the controller line the simulator received, as spaced hex, in order.
inline QStringList received(const BoardSim &sim, int since, const QStringList &cmds)
{
    QStringList frames;
    for (const QJsonObject &e : sim.frameLog(since)) {
        if (e.value("port").toString() != "ttyS5" || e.value("dir").toString() != "rx" || e.value("error").toBool())
            continue;
        if (cmds.contains(e.value("cmd").toString()))
            frames.append(e.value("hex").toString());
    }
    return frames;
}

} // namespace simlink
