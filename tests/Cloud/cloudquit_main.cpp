// A program of the tests: the cloud link started as the program starts it (registration, the
// cloud service page's start with its thread), then the application quits. Sandbox only.
#include "Cloud/CloudSingleton.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("MV410_SYSROOT")) {
        std::fprintf(stderr, "mv410-cloudquit runs only in a device sandbox\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    spdlog_init();
    QString text;
    CloudSingleton::getInstance()->initNet(text);
    CloudSingleton::getInstance()->initYum(1, QStringLiteral("127.0.0.1"), QString());
    const int quitAfterMs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 500;
    QTimer::singleShot(quitAfterMs, &app, &QCoreApplication::quit);
    return app.exec();
}
