#include "Cloud/CloudThread.h"

#include "Config/Config.h"
#include "Platform/Platform.h"
#include "log/log.h"

#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QtConcurrent>

namespace {

struct NtpAttempt
{
    bool ok = false;
    QString output;
};

NtpAttempt runNtpdate(const QString &server)
{
    NtpAttempt attempt;
    QProcess process;
    if (!Platform::prepare(process, QStringLiteral("ntpdate"), {server}))
        return attempt;
    process.start();
    process.waitForStarted(30000);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(100);
    }
    attempt.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    attempt.ok = attempt.output.contains(QLatin1String("adjust time"));
    return attempt;
}

struct UpgradeReports
{
    QMutex mutex;
    QList<CloudThread::UpgradeStatusReport> list;
};

UpgradeReports &upgradeReports()
{
    static UpgradeReports reports;
    return reports;
}

} // namespace

CloudThread::CloudThread(QObject *parent) : QObject(parent) {}

QStringList CloudThread::ntpServers()
{
    return {QStringLiteral("ntp.aliyun.com"), QStringLiteral("ntp.tencent.com"), QStringLiteral("pool.ntp.org"),
            QStringLiteral("time.windows.com")};
}

bool CloudThread::updateTimeFromNtp(QString &log)
{
    log += QStringLiteral("updateTimeFromNtp ");
    for (const QString &server : ntpServers()) {
        QFuture<NtpAttempt> task = QtConcurrent::run(runNtpdate, server);
        while (!task.isFinished())
            Config::msSleep(100);
        const NtpAttempt attempt = task.result();
        log += QStringLiteral("info:%1;").arg(attempt.output);
        if (attempt.ok) {
            log += QStringLiteral("Update time ok ");
            return true;
        }
    }
    log += QStringLiteral("Update time failed ");
    return false;
}

void CloudThread::setUpgradeStatus(const QString &zipName, EM_UpgaradeStatus status, const QString &errInfo)
{
    LOG_INFO(
        "cloud",
        QStringLiteral("setUpgradeStatus zipName:%1 status:%2 errInfo:%3").arg(zipName).arg(int(status)).arg(errInfo));
    UpgradeStatusReport report;
    report.zipName = zipName;
    report.status = int(status);
    report.errInfo = errInfo;
    report.stateTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    {
        UpgradeReports &reports = upgradeReports();
        QMutexLocker lock(&reports.mutex);
        reports.list.append(report);
    }
    Config::sync();
}

QList<CloudThread::UpgradeStatusReport> CloudThread::upgradeStatusReports()
{
    UpgradeReports &reports = upgradeReports();
    QMutexLocker lock(&reports.mutex);
    return reports.list;
}

void CloudThread::clearUpgradeStatusReports()
{
    UpgradeReports &reports = upgradeReports();
    QMutexLocker lock(&reports.mutex);
    reports.list.clear();
}
