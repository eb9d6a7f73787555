#include "Cloud/CloudThread.h"

#include "Config/Config.h"
#include "Platform/Platform.h"
#include "log/log.h"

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
