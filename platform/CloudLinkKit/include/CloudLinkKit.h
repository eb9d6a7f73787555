#pragma once

// The cloud library's interface as the program uses it (libCloudLinkKit.so).
//
// The library runs the cloud protocol on threads of its own and calls back into the program
// through one object of a class derived from CloudLinkKit. The free functions below are the
// library's entry points; strings crossing the interface are UTF-8 std::string.

#include <string>

#if defined(CLOUDLINKKIT_BUILD)
#define CLOUDLINKKIT_EXPORT __attribute__((visibility("default")))
#else
#define CLOUDLINKKIT_EXPORT
#endif

// Base of the program's callback object. The callback operations are added together with
// the cloud link that implements them.
class CLOUDLINKKIT_EXPORT CloudLinkKit
{
public:
    CloudLinkKit();
    virtual ~CloudLinkKit();
    CloudLinkKit(const CloudLinkKit &) = delete;
    CloudLinkKit &operator=(const CloudLinkKit &) = delete;
};

// Outcome of an upgrade package, reported with the upgrade status (the values the program
// passes).
enum EM_UpgaradeStatus
{
    UPGRADE_INSTALLED = 3,      // installed (empty error text)
    UPGRADE_FAILED = 4,         // failed (error text)
    UPGRADE_FILE_NOT_EXIST = 6, // the package's file was not found
};

// Registers the program's callback object (first call of the cloud start).
CLOUDLINKKIT_EXPORT void setCloudLinkKit(CloudLinkKit *callbacks);
// Starts the library's own supervision of the cellular and other network links.
CLOUDLINKKIT_EXPORT void startNetWorkControl();
// The library's version text.
CLOUDLINKKIT_EXPORT std::string getCloudLinkKitVersions();

// Reachability of the cloud platform, each through one network: true when the platform
// answers. They block until the library knows; they always return.
CLOUDLINKKIT_EXPORT bool getPingState();      // through the 4G modem (cellular)
CLOUDLINKKIT_EXPORT bool getPingWifiState();  // through Wi-Fi
CLOUDLINKKIT_EXPORT bool getPingWiredState(); // through the wired card
