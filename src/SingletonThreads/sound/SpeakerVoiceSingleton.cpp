/*
 * Owns the sound thread and its worker and passes requests from other threads on to the worker.
 * The worker's startThread() runs on the new thread as soon as that starts and stays there until
 * stopThread(). The worker is deleted after the thread has ended.
 */
#include "SingletonThreads/sound/SpeakerVoiceSingleton.h"

#include "log/log.h"

#include <QCoreApplication>

namespace {

// The sound thread is ended while the application object still exists.
void stopSoundAtExit()
{
    SpeakerVoiceSingleton *sound = SpeakerVoiceSingleton::getInstance();
    if (sound->isRunning())
        sound->stopThread();
}

} // namespace

SpeakerVoiceSingleton *SpeakerVoiceSingleton::getInstance()
{
    static SpeakerVoiceSingleton instance;
    return &instance;
}

SpeakerVoiceSingleton::SpeakerVoiceSingleton() : m_thread(new QThread), m_worker(new SpeakerVoiceThread)
{
    Q_INIT_RESOURCE(sound);
    m_thread->setObjectName(QStringLiteral("sound"));
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::started, m_worker, &SpeakerVoiceThread::startThread);
    qAddPostRoutine(stopSoundAtExit);
}

SpeakerVoiceSingleton::~SpeakerVoiceSingleton()
{
    if (m_thread->isRunning())
        stopThread();
    delete m_worker;
    delete m_thread;
}

void SpeakerVoiceSingleton::startThread()
{
    LOG_INFO("main", "startThread");
    m_thread->start(QThread::InheritPriority);
}

void SpeakerVoiceSingleton::stopThread()
{
    LOG_INFO("main", "stopThread");
    // Both calls are needed: the worker's search for the sound device polls the interruption flag,
    // while its event loop reacts to quit() alone.
    m_thread->requestInterruption();
    m_thread->quit();
    m_thread->wait();
}

void SpeakerVoiceSingleton::playSound(SpeakerVoiceThread::SoundType type, int value)
{
    // Sent even when the worker then drops the request.
    emit sigSoundRequested(int(type), value);
    m_worker->playSound(type, value);
}

void SpeakerVoiceSingleton::setSoundValue(int value, bool bPlay)
{
    m_worker->setSoundValue(value, bPlay);
}
