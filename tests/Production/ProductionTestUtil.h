#pragma once

#include "BoardSim.h"
#include "Platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// What the production procedure tests share: the run's report files and the frames the board
// simulator received.
namespace productiontest {

inline QString reportFolder()
{
    return Platform::path("/root/MV410/selfCheckFile/Production/");
}

inline QStringList reports(const QString &prefix)
{
    return QDir(reportFolder()).entryList({prefix + "*.csv"}, QDir::Files, QDir::Name);
}

inline void clearReports()
{
    for (const QString &name : reports(QString()))
        QFile::remove(reportFolder() + name);
}

// Received frames of one command on the controller line (hex text), since log entry `since`.
inline QStringList boardFrames(BoardSim &sim, int since, const QString &cmd)
{
    QStringList frames;
    for (const QJsonObject &e : sim.frameLog(since))
        if (e.value("dir").toString() == "rx" && e.value("cmd").toString() == cmd)
            frames << e.value("hex").toString();
    return frames;
}

} // namespace productiontest

#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "Global/TestVarSingleton.h"

#include <QtTest>

namespace productiontest {

// The board simulator started and the controller link up, its pauses shortened.
inline bool startBoardLink(BoardSim &sim)
{
    ElecUart::setPauseScale(0.05);
    if (!sim.start() || !sim.ok("bootdelay 50"))
        return false;
    ElecThreadCtrl::getInstance()->startThread("/dev/ttyS5");
    return QTest::qWaitFor([] { return ElecThreadCtrl::getInstance()->elecUart()->isInitOver(); }, 30000);
}

// A hot, steady heater that reports every 100 ms, LEDs that read 100 times their current (30:
// 3000), no failure modes and a card in the slot (false when the simulator refused a command).
inline bool prepareHotBoard(BoardSim &sim)
{
    const QStringList commands{"fail off",
                               "heater stuck off",
                               "heater reports on",
                               "heater period 0.1",
                               "heater temp 37.5",
                               "heater bias 0",
                               "heater noise 0",
                               "led model on",
                               "led script off",
                               "led gain 100 100 100 100 100 100 100 100 100 100",
                               "led cur 30 30 30 30 30 30 30 30 30 30",
                               "card state 1 report"};
    for (const QString &command : commands)
        if (!sim.ok(command))
            return false;
    return QTest::qWaitFor([] { return TestVarSingleton::getInstance()->cardState == 1; }, 5000);
}

// A heater that never gets ready and sends no more reports: true once the program has answered
// every heater report sent so far, so none that says "ready" is still on its way.
inline bool quietHeater(BoardSim &sim)
{
    if (!sim.ok("heater stuck 30") || !sim.ok("heater reports off"))
        return false;
    return QTest::qWaitFor(
        [&sim] {
            int reports = 0, replies = 0;
            for (const QJsonObject &e : sim.frameLog())
                if (e.value("cmd").toString() == "CD0E")
                    e.value("dir").toString() == "tx" ? ++reports : ++replies;
            return reports == replies;
        },
        5000);
}

} // namespace productiontest
