#pragma once

#include "CloudLinkKit.h"

#include <functional>
#include <string>

// Steering of the stand-in library, for tests and simulations only (the device's library
// has none of this). Every setting holds for the whole process until changed or reset().
//
// In a sandbox (MV410_SYSROOT) the library records every call into it as one JSON line in
// var/log/cloudlinkkit.jsonl and takes commands on the unix socket var/run/cloudlinkkit.sock
// (the CLI beside it: mv410-cloudctl). The platform mode, switched on by etc/sim/cloudlinkkit.conf
// ("platform=on", "period_ms=N") or by setPlatformMode, polls the program like the cloud
// does once startHttpBusiness has run, and keeps what it received in var/cloud/.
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

// The answers of getCloudLinkKitVersions, getSignalValue and getCurrentTime (an empty clock
// text: the machine's local time, "yy/MM/dd,hh:mm:ss+00").
CLOUDLINKKIT_EXPORT void setVersionText(const std::string &text);
CLOUDLINKKIT_EXPORT void setSignalValue(int value);
CLOUDLINKKIT_EXPORT void setCurrentTimeText(const std::string &text);
// Whether the platform mode takes the reports in (the default) or turns each one down: a refused
// report is kept in var/cloud/refused.jsonl and reported back as not sent.
CLOUDLINKKIT_EXPORT void setReportsAccepted(bool accepted);

// Runs `job` with the registered callback object (may be null) on the library's own callback
// thread and waits for it.
CLOUDLINKKIT_EXPORT void runOnLibraryThread(const std::function<void(CloudLinkKit *)> &job);
// Calls the callback `name` on the library's thread with the arguments of the JSON object
// `argsJson` and answers a JSON object: {"ok":true,"result":...,"out":{...}} or
// {"ok":false,"error":"..."}.
CLOUDLINKKIT_EXPORT std::string callCallback(const std::string &name, const std::string &argsJson);
// Runs one control command line as the socket does; answers one JSON line.
CLOUDLINKKIT_EXPORT std::string command(const std::string &line);

// The platform mode; periodMs is the status interval (60000 by default).
CLOUDLINKKIT_EXPORT void setPlatformMode(bool on, int periodMs = 60000);
// Completed polling rounds of the platform mode since the last reset().
CLOUDLINKKIT_EXPORT int platformRounds();

// The call record file ("" outside a sandbox).
CLOUDLINKKIT_EXPORT std::string callRecordPath();

// Back to the start state (the call record file is kept; the platform mode stops).
CLOUDLINKKIT_EXPORT void reset();

} // namespace CloudLinkKitSim
