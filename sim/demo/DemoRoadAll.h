#pragma once

class QObject;

// The whole analyser in one unattended road (MV410_DEMO_ROAD=all); see DemoRoads.h.
namespace DemoRoadAll {

// Starts the road on a thread of its own; `guiContext` lives on the GUI thread.
void start(QObject *guiContext);

} // namespace DemoRoadAll
