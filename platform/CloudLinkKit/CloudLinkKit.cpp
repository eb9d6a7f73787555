#include "CloudLinkKit.h"
#include "CloudLinkKitSim.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<bool> pingResult[3] = {{false}, {false}, {false}};
std::atomic<int> pingCount[3] = {{0}, {0}, {0}};
std::atomic<int> pingDelayMs{0};
std::atomic<CloudLinkKit *> callbackObject{nullptr};
std::atomic<bool> networkControl{false};
const char *const kLibraryVersion = "CloudLinkKit-sim 1.0.0";

bool answerPing(CloudLinkKitSim::Network network)
{
    pingCount[network].fetch_add(1);
    const int delay = pingDelayMs.load();
    if (delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    return pingResult[network].load();
}

} // namespace

CloudLinkKit::CloudLinkKit() = default;
CloudLinkKit::~CloudLinkKit() = default;

void setCloudLinkKit(CloudLinkKit *callbacks)
{
    callbackObject = callbacks;
}

void startNetWorkControl()
{
    networkControl = true;
}

std::string getCloudLinkKitVersions()
{
    return kLibraryVersion;
}

bool getPingState()
{
    return answerPing(CloudLinkKitSim::Cellular);
}

bool getPingWifiState()
{
    return answerPing(CloudLinkKitSim::Wifi);
}

bool getPingWiredState()
{
    return answerPing(CloudLinkKitSim::Wired);
}

namespace CloudLinkKitSim {

void setPingResults(bool cellular, bool wifi, bool wired)
{
    pingResult[Cellular] = cellular;
    pingResult[Wifi] = wifi;
    pingResult[Wired] = wired;
}

void setPingDelayMs(int ms)
{
    pingDelayMs = ms < 0 ? 0 : ms;
}

int pingCalls(Network network)
{
    return pingCount[network].load();
}

CloudLinkKit *registeredCallbacks()
{
    return callbackObject.load();
}

bool networkControlStarted()
{
    return networkControl.load();
}

void reset()
{
    callbackObject = nullptr;
    networkControl = false;
    setPingResults(false, false, false);
    setPingDelayMs(0);
    for (auto &count : pingCount)
        count = 0;
}

} // namespace CloudLinkKitSim
