/*
 * Answers the cloud library's requests for the device's identity, its details and its state,
 * filling the structures the library passes in. Texts come from two ini files, the device options
 * and the hospital information, and faults from the database. Only getStatusInfoData changes
 * stored data: it hands over the faults that getNotUploadFault finds and marks them as sent in the
 * same call.
 */
#include "Cloud/CloudLinkKitImpl.h"

#include "Config/Config.h"
#include "Global/DevVersion.h"
#include "Util/result/ErrorCodeInterface.h"
#include "log/log.h"

#include <QDate>

namespace {

const char *const kTimeFormat = "yyyy-MM-dd hh:mm:ss";
const char *const kHospitalIni = "/root/MV410/initFile/hospitalInformation.ini";

std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

QString deviceOption(const char *key)
{
    return Config::readIniPara(QStringLiteral("DeviceOption"), QLatin1String(key), QString(),
                               QStringLiteral(INIT_INI_PATH));
}

QString hospital(const char *key)
{
    return Config::readIniPara(QStringLiteral("HospitalInformation"), QLatin1String(key), QString(),
                               QLatin1String(kHospitalIni));
}

} // namespace

CloudLinkKitImpl::CloudLinkKitImpl() = default;
CloudLinkKitImpl::~CloudLinkKitImpl() = default;

bool CloudLinkKitImpl::getLoginData(LoginData &data)
{
    const QString serial = deviceOption("SNcode");
    LOG_INFO("cloud", QStringLiteral("getLoginData:") + serial);
    data.deviceType = 8;
    data.serialNumber = utf8(serial);
    return true;
}

bool CloudLinkKitImpl::getDevInfoData(DevInfoData &data)
{
    LOG_INFO("cloud", QStringLiteral("getDevInfoData"));
    const QString name = hospital("HospitalName");
    const QString address = hospital("Address");
    const QString telephone = hospital("TelephoneNumber");
    const QString productDate = deviceOption("ProductDate");
    LOG_INFO("cloud", QStringLiteral("HospitalName:") + name);
    LOG_INFO("cloud", QStringLiteral("HospitalAddress:") + address);
    LOG_INFO("cloud", QStringLiteral("HospitalTelephoneNumber:") + telephone);
    LOG_INFO("cloud", QStringLiteral("ProduteDate:") + productDate);
    // The stored "2023/05/09" goes out as "20230509"; a missing or malformed date goes out as an
    // empty string.
    const QDate date = QDate::fromString(productDate, QStringLiteral("yyyy/MM/dd"));
    data.productDate = date.isValid() ? utf8(date.toString(QStringLiteral("yyyyMMdd"))) : std::string();
    // Entries are appended here and to numberList, so data should arrive with both lists empty.
    data.versionList.emplace_back("App", utf8(DevVersion::getInstance().softwareVersion));
    data.hospitalName = utf8(name);
    data.hospitalTelephone = utf8(telephone);
    data.hospitalAddress = utf8(address);
    data.numberList.push_back(10.2);
    return true;
}

int CloudLinkKitImpl::faultCodeNumber(const QString &faultCode)
{
    QString digits = faultCode;
    // "E001.1" becomes "0011", and base 10 drops the leading zeros. The removal is case-sensitive,
    // so "e013" is no number and gives 0.
    digits.remove(QLatin1Char('E')).remove(QLatin1Char('.'));
    bool ok = false;
    const int code = digits.toInt(&ok, 10);
    return ok ? code : 0;
}

QList<QSharedPointer<FaultInfoTable>> CloudLinkKitImpl::getNotUploadFault()
{
    QList<QSharedPointer<FaultInfoTable>> faults;
    qx::QxSqlQuery query(QStringLiteral("WHERE isSendCloud = :isSendCloud ORDER BY occurTime DESC"));
    query.bind(QStringLiteral(":isSendCloud"), false);
    const QSqlError error = qx::dao::fetch_by_query(query, faults);
    if (error.type() != QSqlError::NoError) {
        LOG_INFO("sql", QStringLiteral("fetch_by_query Error:") + error.text());
        // Drops rows fetched before the error. The caller sees the same empty list as when nothing
        // is pending, and then reports the state without faults.
        faults.clear();
    }
    return faults;
}

bool CloudLinkKitImpl::getStatusInfoData(StatusInfoData &data)
{
    LOG_INFO("cloud", QStringLiteral("getStatusInfoData"));
    data.deviceStatus = ErrorCodeInterface::isDevStateOk() ? 0 : 1;
    QList<QSharedPointer<FaultInfoTable>> faults = getNotUploadFault();
    if (faults.isEmpty())
        return true;
    for (const QSharedPointer<FaultInfoTable> &fault : faults) {
        LOG_INFO("cloud", QStringLiteral("Cloud upload ") + fault->faultCode);
        CloudFaultItem item;
        item.code = faultCodeNumber(fault->faultCode);
        item.occurTime = utf8(fault->occurTime.toString(QLatin1String(kTimeFormat)));
        if (fault->isSolve) {
            LOG_INFO("cloud", fault->faultCode + QStringLiteral(" is solve"));
            item.state = 0;
            // Only a solved fault (state 0) gets a resolve time; for an open one (state 1) the
            // field is left as constructed.
            item.resolveTime = utf8(fault->resolutionTime.toString(QLatin1String(kTimeFormat)));
        } else {
            item.state = 1;
        }
        data.faultList.push_back(item);
        // Changes only the object in memory until the save after the loop writes all the rows. The
        // query picks rows where this flag is false, so a marked fault is not handed over again
        // while the flag stays set, even if it is solved later.
        fault->isSendCloud = true;
    }
    qx::dao::save(faults);
    return true;
}

void CloudLinkKitImpl::updateFaultReportStatus(int id, bool ok)
{
    Q_UNUSED(id)
    Q_UNUSED(ok)
}
