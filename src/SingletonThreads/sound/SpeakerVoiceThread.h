#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

#include <atomic>

class QSoundEffect;

// The sound worker. It lives in the sound thread: it waits for the sound card, switches the
// speaker amplifier on, loads the prompts and then plays requests one at a time.
class SpeakerVoiceThread : public QObject
{
    Q_OBJECT

public:
    enum SoundType
    {
        SoundBeep = 0,
        SoundError = 1,
        SoundFaultWarning = 2,
        SoundInformation = 3,
        SoundAddSample = 4,
        SoundKeyboard = 5,
    };
    Q_ENUM(SoundType)

    SpeakerVoiceThread();
    ~SpeakerVoiceThread() override;

    // Callable from any thread; return at once. Requests made before the sound card has been
    // found are dropped. value 0 plays at the configured level of the type.
    void playSound(SoundType type, int value);
    void setSoundValue(int value, bool bPlay);

    bool isReady() const { return m_ready; }
    // The device path of a prompt (type 4 by the language in use).
    static QString soundFile(int type, bool chinese);

signals:
    void sigSetValue(int value, bool bPlay);
    void sigPlaySound(int type, int value);

public slots:
    void startThread();
    void finishThread();
    void slotSetSoundValue(int value, bool bPlay);
    void slotPlaySound(int type, int value);

private:
    bool checkSoundDevice();
    void initSound();
    void runCmdList(const QStringList &programs, const QList<QStringList> &arguments);
    void setVolume(int n);
    void releaseEffects();

    std::atomic<bool> m_ready{false};
    QMap<int, QSoundEffect *> m_effects;
};
