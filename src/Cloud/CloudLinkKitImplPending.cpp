// The callbacks of the cloud link that are not built yet: each logs its call and answers with
// a refusal that changes nothing on the device. Their real forms replace them one by one.
#include "Cloud/CloudLinkKitImpl.h"

#include "log/log.h"

namespace {

void notAvailable(const char *callback)
{
    LOG_INFO("cloud", QStringLiteral("%1 not available").arg(QLatin1String(callback)));
}

const char *const kNotAvailable = "Not available";

} // namespace

bool CloudLinkKitImpl::getQuorvelLogFile(std::string, std::string, std::string, LogFileUploadInfo &)
{
    notAvailable("getQuorvelLogFile");
    return false;
}

bool CloudLinkKitImpl::getLogFile(std::string, std::vector<std::string>, LogFileUploadInfo &info)
{
    notAvailable("getLogFile");
    info.isOk = false;
    return false;
}

bool CloudLinkKitImpl::deleteLogFile(std::string, std::string)
{
    notAvailable("deleteLogFile");
    return false;
}

bool CloudLinkKitImpl::setUpdateFileDownloadState(std::string, std::string &errorText)
{
    notAvailable("setUpdateFileDownloadState");
    errorText = kNotAvailable;
    return false;
}

bool CloudLinkKitImpl::getIsDownloadItemFileState(ItemFileInfo, std::string &errorInfo)
{
    notAvailable("getIsDownloadItemFileState");
    errorInfo = kNotAvailable;
    return false;
}

bool CloudLinkKitImpl::updateItemFileToDatebase(std::string, std::string, std::string &errorInfo)
{
    notAvailable("updateItemFileToDatebase");
    errorInfo = kNotAvailable;
    return false;
}

bool CloudLinkKitImpl::notifyUpgradeTaskOver(std::string, EM_UpgradeTaskOverType, std::string &errorInfo)
{
    notAvailable("notifyUpgradeTaskOver");
    errorInfo = kNotAvailable;
    return false;
}
