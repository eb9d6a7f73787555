#pragma once

// The cloud library's interface as the program uses it (libCloudLinkKit.so).
//
// The library runs the cloud protocol on threads of its own and calls back into the program
// through one object of a class derived from CloudLinkKit. The free functions below are the
// library's entry points; strings crossing the interface are UTF-8 std::string.

#include <list>
#include <string>
#include <utility>
#include <vector>

#if defined(CLOUDLINKKIT_BUILD)
#define CLOUDLINKKIT_EXPORT __attribute__((visibility("default")))
#else
#define CLOUDLINKKIT_EXPORT
#endif

// Who the device is (asked when the library logs in).
struct LoginData
{
    int deviceType = 0;
    std::string serialNumber;
};

// Device information shown by the platform.
struct DevInfoData
{
    std::string productDate;                                    // "yyyyMMdd"
    std::list<std::pair<std::string, std::string>> versionList; // (part, version)
    std::string hospitalName;
    std::string hospitalTelephone;
    std::string hospitalAddress;
    std::list<double> numberList;
};

// One fault in a status record.
struct CloudFaultItem
{
    int state = 0; // 1 still open, 0 solved
    int code = 0;
    std::string occurTime;   // "yyyy-MM-dd hh:mm:ss"
    std::string resolveTime; // "yyyy-MM-dd hh:mm:ss", empty while open
};

// The device's state with the faults not reported before.
struct StatusInfoData
{
    int deviceStatus = 0; // 0 ready, 1 an open fault exists
    std::list<CloudFaultItem> faultList;
};

// Outcome of an upgrade package, reported with the upgrade status (the values the program
// passes).
enum EM_UpgaradeStatus
{
    UPGRADE_INSTALLED = 3,      // installed (empty error text)
    UPGRADE_FAILED = 4,         // failed (error text)
    UPGRADE_FILE_NOT_EXIST = 6, // the package's file was not found
};

// The upgrade status record handed over with setUpdateStatus.
struct UpgradeStateInfo
{
    int status = 0; // an EM_UpgaradeStatus value
    std::string errInfo;
    std::string stateTime; // "yyyy-MM-dd hh:mm:ss"
};

// How a download task of an upgrade package ended.
enum EM_UpgradeTaskOverType
{
    UPGRADE_TASK_FAILED = 0,
    UPGRADE_TASK_TIMEOUT = 1,
    UPGRADE_TASK_CANCELLED = 2,
    UPGRADE_TASK_DOWNLOADED = 3, // the package is on the device
};

// A card-lot code package the platform offers.
struct ItemFileInfo
{
    std::string fileName;
    std::string m_version;
    std::string m_kitName;
    std::string m_kitBatchNumber; // "Code" followed by the card lot
    std::string m_releaseDate;    // "yyyy-MM-dd"
    int m_updateStatus = 0;
};

// Where a log archive for upload lies.
struct LogFileUploadInfo
{
    std::string fileName;
    std::string filePath; // folder, with the closing "/"
    bool isOk = false;
};

// Base of the program's callback object. The library calls these from threads of its own;
// the answers of this base are refusals that change nothing.
class CLOUDLINKKIT_EXPORT CloudLinkKit
{
public:
    CloudLinkKit();
    virtual ~CloudLinkKit();
    CloudLinkKit(const CloudLinkKit &) = delete;
    CloudLinkKit &operator=(const CloudLinkKit &) = delete;

    virtual bool getLoginData(LoginData &data);
    virtual bool getDevInfoData(DevInfoData &data);
    virtual bool getStatusInfoData(StatusInfoData &data);
    virtual void updateFaultReportStatus(int id, bool ok);
    // dt: "yyyyMMddhhmmss" or empty.
    virtual bool getReportResultIdList(std::string dt, std::list<int> &ids);
    virtual bool getReportResultData(int id, std::string &json);
    virtual void updateResultReportStatus(int id, bool sent);
    virtual bool getQuorvelLogFile(std::string a, std::string b, std::string c, LogFileUploadInfo &info);
    virtual bool getLogFile(std::string fileId, std::vector<std::string> paths, LogFileUploadInfo &info);
    virtual bool deleteLogFile(std::string path, std::string name);
    virtual bool setUpdateFileDownloadState(std::string fileName, std::string &errorText);
    virtual void getReportResultUrl(std::string &url);
    virtual bool getIsDownloadItemFileState(ItemFileInfo info, std::string &errorInfo);
    virtual bool updateItemFileToDatebase(std::string itemFileName, std::string releaseDate, std::string &errorInfo);
    virtual bool notifyUpgradeTaskOver(std::string filePath, EM_UpgradeTaskOverType type, std::string &errorInfo);
};

// Registers the program's callback object (first call of the cloud start).
CLOUDLINKKIT_EXPORT void setCloudLinkKit(CloudLinkKit *callbacks);
// Starts the library's own supervision of the cellular and other network links.
CLOUDLINKKIT_EXPORT void startNetWorkControl();
// The library's version text.
CLOUDLINKKIT_EXPORT std::string getCloudLinkKitVersions();
// Chooses the cloud platform: its type, server address and port.
CLOUDLINKKIT_EXPORT void setYunServerPlatform(unsigned char type, std::string ip, std::string port);
// Starts the business with the platform (login, status, reports, packages).
CLOUDLINKKIT_EXPORT void startHttpBusiness();
// Reports the outcome of an upgrade package to the platform.
CLOUDLINKKIT_EXPORT void setUpdateStatus(std::string packageName, UpgradeStateInfo info);
// The network's clock: "yy/MM/dd,hh:mm:ss", more may follow.
CLOUDLINKKIT_EXPORT std::string getCurrentTime();
// The 4G signal: reading starts and stops; the last value read (0 or less: none).
CLOUDLINKKIT_EXPORT void startRead4gSignal();
CLOUDLINKKIT_EXPORT void stopRead4gSignal();
CLOUDLINKKIT_EXPORT int getSignalValue();

// Reachability of the cloud platform, each through one network: true when the platform
// answers. They block until the library knows; they always return.
CLOUDLINKKIT_EXPORT bool getPingState();      // through the 4G modem (cellular)
CLOUDLINKKIT_EXPORT bool getPingWifiState();  // through Wi-Fi
CLOUDLINKKIT_EXPORT bool getPingWiredState(); // through the wired card
