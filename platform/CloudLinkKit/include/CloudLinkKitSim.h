#pragma once

#include "CloudLinkKit.h"

// Steering of the stand-in library, for tests and simulations only (the device's library
// has none of this). Every setting holds for the whole process until changed or reset().
namespace CloudLinkKitSim {

enum Network
{
    Cellular = 0,
    Wifi = 1,
    Wired = 2,
};

// The answers of getPingState / getPingWifiState / getPingWiredState (all false at start:
// no platform reachable).
CLOUDLINKKIT_EXPORT void setPingResults(bool cellular, bool wifi, bool wired);
// How long each reachability call takes before it answers (0 at start).
CLOUDLINKKIT_EXPORT void setPingDelayMs(int ms);
// How often the reachability call of `network` has been made since the last reset().
CLOUDLINKKIT_EXPORT int pingCalls(Network network);
// The callback object registered last (null before), and whether the network control runs.
CLOUDLINKKIT_EXPORT CloudLinkKit *registeredCallbacks();
CLOUDLINKKIT_EXPORT bool networkControlStarted();

// Back to the start state.
CLOUDLINKKIT_EXPORT void reset();

} // namespace CloudLinkKitSim
