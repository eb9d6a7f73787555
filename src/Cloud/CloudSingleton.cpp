#include "Cloud/CloudSingleton.h"

#include "Config/Config.h"
#include "Global/DevVersion.h"

CloudSingleton *CloudSingleton::getInstance()
{
    static CloudSingleton instance;
    return &instance;
}

CloudSingleton::CloudSingleton()
{
    m_thread.setObjectName(QStringLiteral("CloudThread"));
    m_cloudThread.moveToThread(&m_thread);
}

CloudSingleton::~CloudSingleton()
{
    m_thread.quit();
    m_thread.wait();
}

bool CloudSingleton::initNet(QString &log)
{
    log += QStringLiteral("CloudSingleton::initNet ");
    if (!Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("CloudBussEnable"), true, INIT_INI_PATH)) {
        log += QStringLiteral("bIsCloudBussEnable false ");
        return false;
    }
    log += QStringLiteral("setCloudLinkKit ");
    setCloudLinkKit(&m_callback);
    log += QStringLiteral("startNetWorkControl ");
    startNetWorkControl();
    DevVersion::getInstance().cloudLibVersion = QString::fromStdString(getCloudLinkKitVersions());
    return true;
}
