// The callbacks of the cloud link that are not built yet: each logs its call and answers with
// a refusal that changes nothing on the device. Their real forms replace them one by one.
#include "Cloud/CloudLinkKitImpl.h"

#include "log/log.h"

namespace {

void notAvailable(const char *callback)
{
    LOG_INFO("cloud", QStringLiteral("%1 not available").arg(QLatin1String(callback)));
}

} // namespace

bool CloudLinkKitImpl::getReportResultIdList(std::string, std::list<int> &)
{
    notAvailable("getReportResultIdList");
    return false;
}

bool CloudLinkKitImpl::getReportResultData(int, std::string &)
{
    notAvailable("getReportResultData");
    return false;
}

void CloudLinkKitImpl::updateResultReportStatus(int, bool)
{
    notAvailable("updateResultReportStatus");
}

void CloudLinkKitImpl::getReportResultUrl(std::string &)
{
    notAvailable("getReportResultUrl");
}
