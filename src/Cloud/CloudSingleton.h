#pragma once

#include "Cloud/CloudCallback.h"
#include "Cloud/CloudThread.h"

#include <QString>
#include <QThread>

// The process-wide cloud link: the callback object given to the cloud library and the cloud
// task object on a thread of its own (not started by construction).
class CloudSingleton
{
public:
    static CloudSingleton *getInstance();
    ~CloudSingleton();

    // Starts the library's network control unless [AreaConfig] CloudBussEnable is false.
    // Appends its progress words to `log`.
    bool initNet(QString &log);

    CloudThread *cloudThread() { return &m_cloudThread; }
    CloudCallback *callback() { return &m_callback; }

private:
    CloudSingleton();

    CloudCallback m_callback;
    CloudThread m_cloudThread;
    QThread m_thread;
};
