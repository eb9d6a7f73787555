#include "Cloud/CloudSingleton.h"

#include "Config/Config.h"
#include "Global/DevVersion.h"
#include "log/log.h"

#include <QCoreApplication>

CloudSingleton *CloudSingleton::getInstance()
{
    static CloudSingleton instance;
    return &instance;
}

CloudSingleton::CloudSingleton()
{
    m_thread.setObjectName(QStringLiteral("CloudThread"));
    connect(&m_thread, &QThread::started, &m_cloudThread, &CloudThread::startThread);
    m_cloudThread.moveToThread(&m_thread);
}

CloudSingleton::~CloudSingleton()
{
    stopThread();
}

void CloudSingleton::stopThread()
{
    if (!m_thread.isRunning())
        return;
    m_thread.requestInterruption();
    m_thread.quit();
    if (m_thread.wait(kStopWaitMs))
        return;
    // Last resort at the end of the program: a thread that does not come back must not turn
    // the exit into an abort.
    LOG_INFO("cloud", QStringLiteral("CloudThread did not stop"));
    m_thread.terminate();
    m_thread.wait(1000);
}

bool CloudSingleton::initNet(QString &text)
{
    text += QStringLiteral("CloudSingleton::initNet ");
    if (!Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("CloudBussEnable"), true, INIT_INI_PATH)) {
        text += QStringLiteral("bIsCloudBussEnable false ");
        return false;
    }
    text += QStringLiteral("setCloudLinkKit ");
    setCloudLinkKit(&m_callback);
    text += QStringLiteral("startNetWorkControl ");
    startNetWorkControl();
    DevVersion::getInstance().cloudLibVersion = QString::fromUtf8(getCloudLinkKitVersions().c_str());
    return true;
}

bool CloudSingleton::initYum(int type, QString ip, QString port)
{
    LOG_INFO("cloud", QStringLiteral("CloudSingleton::initYum"));
    LOG_INFO("cloud", QStringLiteral("Cloud server type:%1 ip:%2 port:%3").arg(type).arg(ip, port));
    if (Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("CloudBussEnable"), true, INIT_INI_PATH)) {
        const int serviceType =
            Config::readIniPara(QStringLiteral("CloudService"), QStringLiteral("ServiceType"), 0, INIT_INI_PATH);
        LOG_INFO("cloud", QStringLiteral("setYunServerPlatform:type:%1;ip:%2;port:%3").arg(serviceType).arg(ip, port));
        setYunServerPlatform(static_cast<unsigned char>(serviceType), ip.toUtf8().toStdString(),
                             port.toUtf8().toStdString());
        LOG_INFO("cloud", QStringLiteral("startHttpBusiness"));
        startHttpBusiness();
    }
    if (!m_thread.isRunning() && QCoreApplication::instance()) {
        // The end of the program stops the thread while the application still exists: at the
        // quit, or (a program that never runs its event loop, such as a test) when the
        // application object goes. Its tasks use the global thread pool, which is gone after it.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &CloudSingleton::stopThread,
                Qt::UniqueConnection);
        static bool postRoutineAdded = false;
        if (!postRoutineAdded) {
            postRoutineAdded = true;
            qAddPostRoutine([] { CloudSingleton::getInstance()->stopThread(); });
        }
    }
    m_thread.start(QThread::InheritPriority);
    return true;
}
