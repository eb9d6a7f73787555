/*
 * A QTimer in the cloud thread drives the work: a tick runs the time sync, then the night step,
 * and the timer starts again only after both. Waits are nested event loops, so other slots can run
 * in the middle of a tick. What must outlast a restart is kept in init.ini, while the function
 * statics live as long as the process. An interruption request on the running thread cuts the NTP
 * wait short and keeps the timer off.
 */
#include "Cloud/CloudThread.h"

#include "Config/Config.h"
#include "Global/DeviceClock.h"
#include "Global/TestVarSingleton.h"
#include "Platform/Platform.h"
#include "log/log.h"

#include <QDateTime>
#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>

namespace {

const char *const kDateFormat = "yyyy-MM-dd";
const char *const kTimeFormat = "yyyy-MM-dd hh:mm:ss";

struct NtpAttempt
{
    bool ok = false;
    QString output;
};

// Runs in a pool thread, so its blocking waits hold up no event loop. A command that cannot be
// prepared gives the default attempt: not ok, no output.
NtpAttempt runNtpdate(const QString &server)
{
    NtpAttempt attempt;
    QProcess process;
    if (!Platform::prepare(process, QStringLiteral("ntpdate"), {server}))
        return attempt;
    process.start(QIODevice::ReadWrite);
    process.waitForStarted(30000);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(100);
    }
    QByteArray output = process.readAllStandardOutput();
    const int nul = output.indexOf('\0');
    if (nul >= 0)
        output.truncate(nul);
    attempt.output = QString::fromLocal8Bit(output);
    // The verdict rests on the text, not on the exit code, so a run that printed nothing counts as
    // failed.
    attempt.ok = attempt.output.contains(QLatin1String("adjust time"));
    return attempt;
}

QString cloudKey(const char *key, const QString &fallback = QString())
{
    return Config::readIniPara(QStringLiteral("CloudService"), QLatin1String(key), fallback,
                               QStringLiteral(INIT_INI_PATH));
}

bool cloudFlag(const char *group, const char *key, bool fallback)
{
    return Config::readIniPara(QLatin1String(group), QLatin1String(key), fallback, QStringLiteral(INIT_INI_PATH));
}

bool interrupted()
{
    return QThread::currentThread()->isInterruptionRequested();
}

} // namespace

CloudThread::CloudThread(QObject *parent) : QObject(parent) {}

QStringList CloudThread::ntpServers()
{
    // Four public time servers by address (no name lookup needed), tried in this order.
    return {QStringLiteral("203.107.6.88"), QStringLiteral("162.159.200.1"), QStringLiteral("216.239.35.0"),
            QStringLiteral("129.6.15.28")};
}

void CloudThread::startThread()
{
    LOG_INFO("cloud", QStringLiteral("CloudThread::startThread"));
    init();
    // This nested loop delivers the ticks. QThread::quit ends it, and finishThread then deletes
    // the timer in the thread that created it.
    QEventLoop loop;
    loop.exec();
    finishThread();
}

void CloudThread::init()
{
    // Created here and not in the constructor, so that the timer belongs to the cloud thread: Qt
    // timers must be started and stopped in their own thread.
    m_timer = new QTimer;
    connect(m_timer, &QTimer::timeout, this, &CloudThread::taskOnTimeOut);
    m_timer->start(kTickMs);
}

void CloudThread::finishThread()
{
    LOG_INFO("cloud", QStringLiteral("CloudThread::finishThread"));
    if (m_timer) {
        m_timer->stop();
        delete m_timer;
        m_timer = nullptr;
    }
}

void CloudThread::taskOnTimeOut()
{
    // A tick waits in nested event loops (NTP); the timer stays off meanwhile so that ticks
    // never overlap, and the next one comes a whole period after this one has returned.
    if (m_inTick)
        return;
    m_inTick = true;
    // False when the slot is called without init; such a call must not start a timer.
    const bool timed = m_timer && m_timer->isActive();
    if (timed)
        m_timer->stop();
    updateTimeTask();
    restartToUpgrade();
    addStaticRoute();
    disable4GIP6();
    // m_timer is checked again because the nested loops above can let finishThread run, which
    // deletes it.
    if (timed && m_timer && !interrupted())
        m_timer->start(kTickMs);
    m_inTick = false;
}

void CloudThread::updateTimeTask()
{
    static bool bIsSetTime = false;
    if (!cloudFlag("AreaConfig", "TimeSync", true) || bIsSetTime)
        return;
    QString text;
    if (updateTimeFromNtp(text))
        bIsSetTime = true;
    LOG_INFO("cloud", QStringLiteral("setTimeLog:") + text);
}

bool CloudThread::updateTimeFromNtp(QString &text)
{
    text += QStringLiteral("updateTimeFromNtp ");
    for (const QString &server : ntpServers()) {
        QFuture<NtpAttempt> task = QtConcurrent::run(runNtpdate, server);
        while (!task.isFinished() && !interrupted())
            Config::msSleep(100);
        // task.result() would block until ntpdate ends, so an unfinished task is left to the pool.
        if (!task.isFinished())
            break; // the program is ending
        const NtpAttempt attempt = task.result();
        text += QStringLiteral("info:%1;").arg(attempt.output);
        if (attempt.ok) {
            text += QStringLiteral("Update time ok ");
            return true;
        }
    }
    text += QStringLiteral("Update time failed ");
    return false;
}

void CloudThread::restartToUpgrade()
{
    static int timeTisk = 0;
    const QDateTime now = DeviceClock::now();
    const int hour = now.time().hour();
    if (hour < 3 || hour > 4 || TestVarSingleton::getInstance()->devState == 2) {
        timeTisk = 0;
        return;
    }
    // The eleventh tick in a row inside the window acts: ten ticks raise the count from 0 to 10
    // and the next one passes, about 100 s after the first at the earliest. Leaving the window or
    // devState 2 starts the count again.
    if (timeTisk <= 9) {
        ++timeTisk;
        return;
    }
    timeTisk = 0;

    if (cloudFlag("CloudService", "isUpgradeOk", false)) {
        // One reboot per staged package: when its firmware step keeps failing, the flag stays
        // set, and the device must not reboot again and again.
        const QString zipName = cloudKey("ZipName");
        // With neither name stored both are empty and equal, so a set flag alone does not reboot.
        if (zipName != cloudKey("RebootZipName")) {
            Config::writeIniPara(QStringLiteral("CloudService"), {QStringLiteral("RebootZipName")}, {zipName},
                                 QStringLiteral(INIT_INI_PATH));
            LOG_INFO("cloud", QStringLiteral("Reboot to upgrade ") + zipName);
            Config::reboot();
            return;
        }
        LOG_INFO("cloud", QStringLiteral("Rebooted for %1 before, no reboot").arg(zipName));
    }

    // A missing or unreadable date parses to an invalid QDate, which differs from today, so the
    // log is then reset.
    const QDate last = QDate::fromString(cloudKey("ResetLogDate"), QLatin1String(kDateFormat));
    if (last == now.date())
        return;
    LOG_INFO("cloud", QStringLiteral("Reset log"));
    spdlog_deinit();
    Config::msSleep(1000);
    spdlog_init();
    // Must follow spdlog_init, because writeIniPara itself logs through Config::sync.
    Config::writeIniPara(QStringLiteral("CloudService"), {QStringLiteral("ResetLogDate")},
                         {DeviceClock::now().date().toString(QLatin1String(kDateFormat))},
                         QStringLiteral(INIT_INI_PATH));
}

void CloudThread::addStaticRoute() {}

void CloudThread::disable4GIP6() {}

void CloudThread::setUpgradeStatus(const QString &zipName, EM_UpgaradeStatus status, const QString &errInfo)
{
    LOG_INFO(
        "cloud",
        QStringLiteral("setUpgradeStatus zipName:%1 status:%2 errInfo:%3").arg(zipName).arg(int(status)).arg(errInfo));
    UpgradeStateInfo info;
    info.status = int(status);
    info.errInfo = errInfo.toUtf8().toStdString();
    info.stateTime = QDateTime::currentDateTime().toString(QLatin1String(kTimeFormat)).toUtf8().toStdString();
    setUpdateStatus(zipName.toUtf8().toStdString(), info);
    Config::sync();
}

bool CloudThread::updateCurTime(QString &text)
{
    const QString clock = QString::fromUtf8(getCurrentTime().c_str());
    text += QStringLiteral("Cloud dtStr:") + clock;
    // Expects text such as 24/05/17,08:30:15+32. The first part becomes 2024/05/17, the second is
    // cut to its first 8 characters, 08:30:15, which drops the suffix. Without a comma between two
    // parts nothing is set.
    const QStringList parts = clock.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return false;
    const QDate date = QDate::fromString(QStringLiteral("20") + parts[0], QStringLiteral("yyyy/MM/dd"));
    const QTime time = QTime::fromString(parts[1].left(8), QStringLiteral("hh:mm:ss"));
    const bool ok = Config::saveTimeToRtc(QDateTime(date, time));
    text += ok ? QStringLiteral("Set time ok") : QStringLiteral("Set time false");
    return ok;
}
