#pragma once

#include "Database/FaultInfoTable.h"

#include <CloudLinkKit.h>

#include "Database/TestReport.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

// The program's side of the cloud library: the callbacks the library calls, on threads of its
// own. They take no lock and touch no widget; the database is reached through the ORM (each
// thread its own connection), the ini files and commands directly. Every operation of the
// library's callback class is overridden here, in the library's slot order.
class CloudLinkKitImpl : public CloudLinkKit
{
public:
    CloudLinkKitImpl();
    ~CloudLinkKitImpl() override;

    // Who the device is: type 8 and the serial number.
    bool getLoginData(LoginData &data) override;
    // Production date, software version, hospital texts.
    bool getDevInfoData(DevInfoData &data) override;
    // The device state and the faults not reported yet, which count as reported from here on.
    bool getStatusInfoData(StatusInfoData &data) override;
    // The library's acknowledgement of a fault report: changes nothing.
    void updateFaultReportStatus(int id, bool ok) override;

    bool getReportResultIdList(std::string dt, std::list<int> &ids) override;
    bool getReportResultData(int id, std::string &json) override;
    void updateResultReportStatus(int id, bool sent) override;
    bool getQuorvelLogFile(std::string a, std::string b, std::string c, LogFileUploadInfo &info) override;
    bool getLogFile(std::string fileId, std::vector<std::string> paths, LogFileUploadInfo &info) override;
    bool deleteLogFile(std::string path, std::string name) override;
    bool setUpdateFileDownloadState(std::string fileName, std::string &errorText) override;
    void getReportResultUrl(std::string &url) override;
    bool getIsDownloadItemFileState(ItemFileInfo info, std::string &errorInfo) override;
    bool updateItemFileToDatebase(std::string itemFileName, std::string releaseDate, std::string &errorInfo) override;
    bool notifyUpgradeTaskOver(std::string filePath, EM_UpgradeTaskOverType type, std::string &errorInfo) override;

    // The cloud's document of one stored report (compact JSON in UTF-8); empty when the
    // report's per-sub-item lists do not match.
    std::string resultDataToJson(QSharedPointer<TestReport> report);

    // The faults not reported to the cloud yet, newest first (empty on a database error).
    QList<QSharedPointer<FaultInfoTable>> getNotUploadFault();

    // Stages a downloaded software package (from notifyUpgradeTaskOver, on the thread pool).
    bool handleCloudUpgradeFile(QString filePath, QString &errorText);
    // Installs a downloaded card-lot code package (from updateItemFileToDatebase, on the pool).
    bool installQRCode(QString itemFileName, QString releaseDate, QString &errorText);
    // Reads and checks a card-lot code file; `code` is the decoded code.
    bool chkQRCodeFile(QString datFile, QString &code);
    bool getDatabaseItemList();

    // A fault code as the cloud numbers it: "E001.1" -> 11, "E013" -> 13 (0 when not a number).
    static int faultCodeNumber(const QString &faultCode);
};
