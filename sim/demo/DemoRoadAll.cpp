// The runner of the whole road: started inside the program by the demo's start-up hook, it runs
// the stretches one after the other on a thread of its own and ends the program with the road's
// exit code. A stretch that restarts the program (the first-start wizard) hands over to the
// started program through a state file in the picture folder, so the road and the numbering of
// its pictures go on there.
//
// Files in the picture folder: road.log (every "demo: " line of every program of the road),
// road.state (the next stretch, the pictures taken, the start), road.exit (the exit code once
// the road ended: 0 done, 1 a step failed, 2 time-out).
#include "DemoRoadAll.h"

#include "DemoMemory.h"
#include "DemoRoads.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QThread>

#include <thread>
#include <unistd.h>

namespace {

struct RoadState
{
    int next = 0;
    int pictures = 0;
    qint64 startedMs = 0;
};

QString statePath(const DemoOperator &op)
{
    return op.pictureFolder() + QStringLiteral("/road.state");
}

RoadState readState(const DemoOperator &op)
{
    RoadState state;
    QSettings file(statePath(op), QSettings::IniFormat);
    state.next = file.value(QStringLiteral("next"), 0).toInt();
    state.pictures = file.value(QStringLiteral("pictures"), 0).toInt();
    state.startedMs = file.value(QStringLiteral("started"), 0).toLongLong();
    return state;
}

void writeState(const DemoOperator &op, const RoadState &state)
{
    QSettings file(statePath(op), QSettings::IniFormat);
    file.setValue(QStringLiteral("next"), state.next);
    file.setValue(QStringLiteral("pictures"), state.pictures);
    file.setValue(QStringLiteral("started"), state.startedMs);
    file.sync();
}

void writeExit(const DemoOperator &op, int code)
{
    QFile file(op.pictureFolder() + QStringLiteral("/road.exit"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray::number(code) + '\n');
}

void endProgram(DemoOperator &op, int code)
{
    writeExit(op, code);
    op.post([code] { QCoreApplication::exit(code); });
}

// The stretches asked for, as indexes of the road.
QList<int> chosen()
{
    const QStringList names = qEnvironmentVariable("MV410_DEMO_STRETCHES").split(',', Qt::SkipEmptyParts);
    QList<int> out;
    for (int i = 0; i < DemoRoads::stretches().size(); ++i) {
        const DemoRoads::Stretch &stretch = DemoRoads::stretches().at(i);
        if (names.contains(QLatin1String(stretch.name)) || (names.isEmpty() && !stretch.onlyWhenNamed))
            out.append(i);
    }
    return out;
}

void runRoad(DemoOperator *op)
{
    RoadState state = readState(*op);
    if (state.startedMs == 0)
        state.startedMs = QDateTime::currentMSecsSinceEpoch();
    op->setPictureCount(state.pictures);

    // The whole road has one time limit, also across a restart.
    const int limitS = qEnvironmentVariableIntValue("MV410_DEMO_TIMEOUT") > 0
                           ? qEnvironmentVariableIntValue("MV410_DEMO_TIMEOUT")
                           : 600;
    const qint64 leftMs = state.startedMs + limitS * 1000LL - QDateTime::currentMSecsSinceEpoch();
    std::thread([op, leftMs] {
        QThread::msleep(ulong(qMax<qint64>(leftMs, 0)));
        DemoOperator::say(QStringLiteral("time-out: the road did not end in time"));
        writeExit(*op, 2);
        _exit(2);
    }).detach();

    const QList<int> road = chosen();
    for (int i : road) {
        if (i < state.next)
            continue;
        const DemoRoads::Stretch &stretch = DemoRoads::stretches().at(i);
        DemoOperator::say(QStringLiteral("stretch %1").arg(QLatin1String(stretch.name)));
        DemoOperator::say(QStringLiteral("at %1 s of the road")
                              .arg((QDateTime::currentMSecsSinceEpoch() - state.startedMs) / 1000.0, 0, 'f', 1));
        try {
            stretch.run(*op);
        } catch (const DemoFailure &failure) {
            DemoOperator::say(QStringLiteral("failed in %1: %2").arg(QLatin1String(stretch.name), failure.why));
            endProgram(*op, 1);
            return;
        }
        DemoOperator::say(DemoMemory::line(QStringLiteral("after stretch %1").arg(QLatin1String(stretch.name))));
        state.next = i + 1;
        state.pictures = op->pictureCount();
        writeState(*op, state);
        if (stretch.restarts) {
            DemoOperator::say(QStringLiteral("the program restarts; the road goes on in the started program"));
            return;
        }
    }
    DemoOperator::say(QStringLiteral("road done: %1 pictures in %2, %3 s")
                          .arg(op->pictureCount())
                          .arg(op->pictureFolder())
                          .arg((QDateTime::currentMSecsSinceEpoch() - state.startedMs) / 1000.0, 0, 'f', 1));
    endProgram(*op, 0);
}

} // namespace

const QList<DemoRoads::Stretch> &DemoRoads::stretches()
{
    static const QList<Stretch> road{
        {"wizard", firstStart, true},        {"boot", boot, false},         {"patient", patientTest, false},
        {"review", review, false},           {"qc", qcRun, false},          {"selfcheck", selfCheck, false},
        {"settings", settings, false},       {"service", service, false},   {"keyboards", keyboards, false},
        {"production", production, false},   {"shutdown", shutdown, false}, {"import", importData, true, true},
        {"imported", imported, false, true},
    };
    return road;
}

void DemoRoadAll::start(QObject *guiContext)
{
    // Lives as long as the program (held here): the road's thread may still use it at the exit.
    static DemoOperator *road = nullptr;
    road = new DemoOperator(guiContext);
    std::thread(runRoad, road).detach();
}
