#pragma once

#include "Cloud/CloudLinkKitImpl.h"
#include "Cloud/CloudThread.h"

#include <QObject>
#include <QString>
#include <QThread>

// The process-wide cloud link: the callback object given to the cloud library, the cloud task
// object and the thread it lives in (started by initYum). When the application quits, the
// thread is asked to stop and waited for, so that the task object tidies up.
class CloudSingleton : public QObject
{
public:
    static CloudSingleton *getInstance();
    ~CloudSingleton() override;

    // Registers the callbacks and starts the library's network control unless [AreaConfig]
    // CloudBussEnable is false. Appends its progress words to `text`.
    bool initNet(QString &text);
    // Selects the cloud platform ([CloudService] ServiceType; `type` is only logged) and
    // starts the library's business unless the cloud is switched off, then starts the cloud
    // thread. Always true.
    bool initYum(int type, QString ip, QString port);

    CloudThread *cloudThread() { return &m_cloudThread; }
    CloudLinkKitImpl *callback() { return &m_callback; }

    // How long the end of the program waits for the cloud thread.
    static const int kStopWaitMs = 5000;

private:
    CloudSingleton();
    void stopThread();

    CloudLinkKitImpl m_callback;
    CloudThread m_cloudThread;
    QThread m_thread;
};
