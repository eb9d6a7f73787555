#include "CloudLinkKitJson.h"

#include <QJsonArray>
#include <QJsonValue>

#include <functional>
#include <map>

namespace {

using Out = QJsonObject;
using Call = std::function<QJsonValue(CloudLinkKit *, const QJsonObject &, Out &)>;

std::string text(const QJsonObject &args, const char *key)
{
    return args.value(QLatin1String(key)).toString().toStdString();
}

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

QJsonObject logInfo(const LogFileUploadInfo &info)
{
    QJsonObject o;
    o[QStringLiteral("fileName")] = q(info.fileName);
    o[QStringLiteral("filePath")] = q(info.filePath);
    o[QStringLiteral("isOk")] = info.isOk;
    return o;
}

const std::map<QString, Call> &calls()
{
    static const std::map<QString, Call> table = {
        {QStringLiteral("getLoginData"),
         [](CloudLinkKit *c, const QJsonObject &, Out &out) -> QJsonValue {
             LoginData data;
             const bool r = c->getLoginData(data);
             out[QStringLiteral("deviceType")] = data.deviceType;
             out[QStringLiteral("serialNumber")] = q(data.serialNumber);
             return r;
         }},
        {QStringLiteral("getDevInfoData"),
         [](CloudLinkKit *c, const QJsonObject &, Out &out) -> QJsonValue {
             DevInfoData data;
             const bool r = c->getDevInfoData(data);
             out[QStringLiteral("productDate")] = q(data.productDate);
             QJsonArray versions;
             for (const auto &pair : data.versionList)
                 versions.append(QJsonArray{q(pair.first), q(pair.second)});
             out[QStringLiteral("versionList")] = versions;
             out[QStringLiteral("hospitalName")] = q(data.hospitalName);
             out[QStringLiteral("hospitalTelephone")] = q(data.hospitalTelephone);
             out[QStringLiteral("hospitalAddress")] = q(data.hospitalAddress);
             QJsonArray numbers;
             for (double n : data.numberList)
                 numbers.append(n);
             out[QStringLiteral("numberList")] = numbers;
             return r;
         }},
        {QStringLiteral("getStatusInfoData"),
         [](CloudLinkKit *c, const QJsonObject &, Out &out) -> QJsonValue {
             StatusInfoData data;
             const bool r = c->getStatusInfoData(data);
             out[QStringLiteral("deviceStatus")] = data.deviceStatus;
             QJsonArray faults;
             for (const CloudFaultItem &item : data.faultList) {
                 QJsonObject f;
                 f[QStringLiteral("state")] = item.state;
                 f[QStringLiteral("code")] = item.code;
                 f[QStringLiteral("occurTime")] = q(item.occurTime);
                 f[QStringLiteral("resolveTime")] = q(item.resolveTime);
                 faults.append(f);
             }
             out[QStringLiteral("faultList")] = faults;
             return r;
         }},
        {QStringLiteral("updateFaultReportStatus"),
         [](CloudLinkKit *c, const QJsonObject &a, Out &) -> QJsonValue {
             c->updateFaultReportStatus(a.value(QLatin1String("id")).toInt(), a.value(QLatin1String("ok")).toBool());
             return QJsonValue::Null;
         }},
        {QStringLiteral("getReportResultIdList"),
         [](CloudLinkKit *c, const QJsonObject &a, Out &out) -> QJsonValue {
             std::list<int> ids;
             const bool r = c->getReportResultIdList(text(a, "dt"), ids);
             QJsonArray list;
             for (int id : ids)
                 list.append(id);
             out[QStringLiteral("ids")] = list;
             return r;
         }},
        {QStringLiteral("getReportResultData"),
         [](CloudLinkKit *c, const QJsonObject &a, Out &out) -> QJsonValue {
             std::string json;
             const bool r = c->getReportResultData(a.value(QLatin1String("id")).toInt(), json);
             out[QStringLiteral("json")] = q(json);
             return r;
         }},
        {QStringLiteral("updateResultReportStatus"),
         [](CloudLinkKit *c, const QJsonObject &a, Out &) -> QJsonValue {
             c->updateResultReportStatus(a.value(QLatin1String("id")).toInt(), a.value(QLatin1String("sent")).toBool());
             return QJsonValue::Null;
         }},
        {QStringLiteral("getQuorvelLogFile"),
         [](CloudLinkKit *c, const QJsonObject &a, Out &out) -> QJsonValue {
             LogFileUploadInfo info;
             const bool r = c->getQuorvelLogFile(text(a, "a"), text(a, "b"), text(a, "c"), info);
             out[QStringLiteral("info")] = logInfo(info);
             return r;
         }},
        {QStringLiteral("getLogFile"),
         [](CloudLinkKit *c, const QJsonObject &a, Out &out) -> QJsonValue {
             std::vector<std::string> paths;
             for (const QJsonValue &p : a.value(QLatin1String("paths")).toArray())
                 paths.push_back(p.toString().toStdString());
             LogFileUploadInfo info;
             const bool r = c->getLogFile(text(a, "fileId"), paths, info);
             out[QStringLiteral("info")] = logInfo(info);
             return r;
         }},
        {QStringLiteral("deleteLogFile"),
         [](CloudLinkKit *c, const QJsonObject &a, Out &) -> QJsonValue {
             return c->deleteLogFile(text(a, "path"), text(a, "name"));
         }},
        {QStringLiteral("setUpdateFileDownloadState"),
         [](CloudLinkKit *c, const QJsonObject &a, Out &out) -> QJsonValue {
             std::string error;
             const bool r = c->setUpdateFileDownloadState(text(a, "fileName"), error);
             out[QStringLiteral("errorText")] = q(error);
             return r;
         }},
        {QStringLiteral("getReportResultUrl"),
         [](CloudLinkKit *c, const QJsonObject &, Out &out) -> QJsonValue {
             std::string url;
             c->getReportResultUrl(url);
             out[QStringLiteral("url")] = q(url);
             return QJsonValue::Null;
         }},
        {QStringLiteral("getIsDownloadItemFileState"),
         [](CloudLinkKit *c, const QJsonObject &a, Out &out) -> QJsonValue {
             ItemFileInfo info;
             info.fileName = text(a, "fileName");
             info.m_version = text(a, "m_version");
             info.m_kitName = text(a, "m_kitName");
             info.m_kitBatchNumber = text(a, "m_kitBatchNumber");
             info.m_releaseDate = text(a, "m_releaseDate");
             info.m_updateStatus = a.value(QLatin1String("m_updateStatus")).toInt();
             std::string error;
             const bool r = c->getIsDownloadItemFileState(info, error);
             out[QStringLiteral("errorInfo")] = q(error);
             return r;
         }},
        {QStringLiteral("updateItemFileToDatebase"),
         [](CloudLinkKit *c, const QJsonObject &a, Out &out) -> QJsonValue {
             std::string error;
             const bool r = c->updateItemFileToDatebase(text(a, "itemFileName"), text(a, "releaseDate"), error);
             out[QStringLiteral("errorInfo")] = q(error);
             return r;
         }},
        {QStringLiteral("notifyUpgradeTaskOver"),
         [](CloudLinkKit *c, const QJsonObject &a, Out &out) -> QJsonValue {
             std::string error;
             const auto type = EM_UpgradeTaskOverType(a.value(QLatin1String("type")).toInt(UPGRADE_TASK_DOWNLOADED));
             const bool r = c->notifyUpgradeTaskOver(text(a, "filePath"), type, error);
             out[QStringLiteral("errorInfo")] = q(error);
             return r;
         }},
    };
    return table;
}

} // namespace

namespace CloudLinkKitJson {

QJsonObject invoke(CloudLinkKit *callbacks, const QString &name, const QJsonObject &args)
{
    QJsonObject answer;
    const auto found = calls().find(name);
    if (found == calls().end() || !callbacks) {
        answer[QStringLiteral("ok")] = false;
        answer[QStringLiteral("error")] =
            callbacks ? QStringLiteral("unknown callback: ") + name : QStringLiteral("no callback object registered");
        return answer;
    }
    Out out;
    const QJsonValue result = found->second(callbacks, args, out);
    answer[QStringLiteral("ok")] = true;
    answer[QStringLiteral("result")] = result;
    answer[QStringLiteral("out")] = out;
    recordCallback(name, args, answer);
    return answer;
}

QStringList callbackNames()
{
    QStringList names;
    for (const auto &entry : calls())
        names << entry.first;
    return names;
}

} // namespace CloudLinkKitJson
