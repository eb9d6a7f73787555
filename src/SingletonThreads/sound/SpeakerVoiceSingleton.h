#pragma once

#include "SingletonThreads/sound/SpeakerVoiceThread.h"

#include <QObject>
#include <QThread>

// The sound service: one sound thread with its worker. Any thread asks for a prompt with
// getInstance()->playSound(type, value) and never waits for the speaker.
class SpeakerVoiceSingleton : public QObject
{
    Q_OBJECT

public:
    static SpeakerVoiceSingleton *getInstance();

    void startThread();
    // Ends the sound thread and waits for it (also done when the program quits).
    void stopThread();
    bool isRunning() const { return m_thread->isRunning(); }

    void playSound(SpeakerVoiceThread::SoundType type, int value);
    void setSoundValue(int value, bool bPlay);

signals:
    // Every request to play a sound, as it is handed to the sound thread.
    void sigSoundRequested(int type, int value);

private:
    SpeakerVoiceSingleton();
    ~SpeakerVoiceSingleton() override;

    QThread *m_thread;
    SpeakerVoiceThread *m_worker;
};
