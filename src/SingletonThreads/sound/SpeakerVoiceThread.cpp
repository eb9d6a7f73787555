/*
 * Waits for the sound device to appear, loads one effect per prompt and then plays requests in
 * turn, setting the mixer level through amixer before each. startThread() occupies the sound
 * thread from the device check through initSound() and an event loop to finishThread().
 * playSound() and setSoundValue() run on the caller's thread and merely emit signals, which reach
 * the slots through the sound thread's queue because the worker lives there.
 */
#include "SingletonThreads/sound/SpeakerVoiceThread.h"

#include "Util/Language/MultiLanguage.h"

#include "Config/Config.h"
#include "Platform/Platform.h"
#include "log/log.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

namespace {

const int kStartLimitMs = 30000;
const int kFinishLimitMs = 30000;
const int kWaitSliceMs = 50;

bool stopRequested()
{
    return QThread::currentThread()->isInterruptionRequested();
}

// The user-interface language in use is Chinese ([DeviceOption] CurLan, 0 = Chinese).
bool isChineseLanguage()
{
    return MultiLanguage::getInstance()->isChnLanguage();
}

// A prompt the device keeps in its sound folder wins; otherwise the program's own copy.
QUrl soundSource(const QString &devicePath)
{
    const QString mapped = Platform::path(devicePath);
    if (QFileInfo::exists(mapped))
        return QUrl::fromLocalFile(mapped);
    // The program's copy is found by file name alone: a path ending in beep.wav gives
    // qrc:/Sound/beep.wav.
    return QUrl(QStringLiteral("qrc:/Sound/") + QFileInfo(devicePath).fileName());
}

// The mixer value for a level: the add-sample and key-click prompts map their level onto the
// upper part of the mixer range and fall silent below their cut-off.
int mixerValue(int type, int level)
{
    if (type == SpeakerVoiceThread::SoundAddSample || type == SpeakerVoiceThread::SoundKeyboard) {
        const int cutOff = type == SpeakerVoiceThread::SoundAddSample ? 5 : 10;
        if (level < cutOff)
            return 0;
        // Maps 0..100 onto 40..100: level 50 becomes 0.5, then 30, then 70. A level of 120 gives
        // 112, which slotPlaySound() caps at 100.
        float value = float(level);
        value = value / 100.0f;
        value = value * 60.0f;
        value = value + 40.0f;
        return int(value);
    }
    return level;
}

} // namespace

SpeakerVoiceThread::SpeakerVoiceThread()
{
    // The connection type is chosen at each emit, so connecting here, before the worker is moved
    // to its thread, still gives queued calls later.
    connect(this, &SpeakerVoiceThread::sigSetValue, this, &SpeakerVoiceThread::slotSetSoundValue);
    connect(this, &SpeakerVoiceThread::sigPlaySound, this, &SpeakerVoiceThread::slotPlaySound);
}

SpeakerVoiceThread::~SpeakerVoiceThread()
{
    releaseEffects();
}

QString SpeakerVoiceThread::soundFile(int type, bool chinese)
{
    switch (type) {
    case SoundBeep:
        return QStringLiteral("/root/MV410/Sound/beep.wav");
    case SoundError:
        return QStringLiteral("/root/MV410/Sound/error.wav");
    case SoundFaultWarning:
        return QStringLiteral("/root/MV410/Sound/faultWarning.WAV");
    case SoundInformation:
        return QStringLiteral("/root/MV410/Sound/information.wav");
    case SoundAddSample:
        return chinese ? QStringLiteral("/root/MV410/Sound/AddSample.wav")
                       : QStringLiteral("/root/MV410/Sound/AddSample_ES.wav");
    case SoundKeyboard:
        return QStringLiteral("/root/MV410/Sound/Keyboard.wav");
    default:
        return QString();
    }
}

// Requests made before the device is found are dropped, not kept for later; those made while
// initSound() runs wait in the queue until the event loop starts.
void SpeakerVoiceThread::playSound(SoundType type, int value)
{
    if (m_ready)
        emit sigPlaySound(int(type), value);
}

void SpeakerVoiceThread::setSoundValue(int value, bool bPlay)
{
    if (m_ready)
        emit sigSetValue(value, bPlay);
}

void SpeakerVoiceThread::startThread()
{
    LOG_INFO("main", "SpeakerVoiceThread::startThread ");
    if (checkSoundDevice()) {
        initSound();
        // Serves the queued requests until the thread is told to quit (a quit that came
        // earlier makes this return at once).
        QEventLoop loop;
        loop.exec();
    }
    finishThread();
}

void SpeakerVoiceThread::finishThread()
{
    LOG_INFO("main", "SpeakerVoiceThread::finishThread ");
    // The effects belong to the sound thread; they are let go while it still runs.
    releaseEffects();
}

void SpeakerVoiceThread::slotSetSoundValue(int value, bool bPlay)
{
    Q_UNUSED(value)
    Q_UNUSED(bPlay)
}

// Tries again after half a second, without a limit on rounds, until card 0 lists its control,
// playback and capture nodes. A failed ls leaves the text empty and counts as not found; false
// comes back only on a requested stop.
bool SpeakerVoiceThread::checkSoundDevice()
{
    const QString folder = Platform::path(QStringLiteral("/dev/snd"));
    while (!stopRequested()) {
        QProcess process;
        process.setProcessChannelMode(QProcess::SeparateChannels);
        QString text;
        if (Platform::prepare(process, QStringLiteral("ls"), {folder})) {
            process.start(QIODevice::ReadWrite);
            if (process.waitForStarted(kStartLimitMs)) {
                process.waitForFinished(kFinishLimitMs);
                text = QString::fromLocal8Bit(process.readAllStandardOutput());
            }
        }
        if (text.contains(QLatin1String("controlC0")) && text.contains(QLatin1String("pcmC0D0p")) &&
            text.contains(QLatin1String("pcmC0D0c"))) {
            LOG_INFO("main", "Check sound dev ok");
            m_ready = true;
            return true;
        }
        Config::msSleep(500);
    }
    return false;
}

// Runs the commands one after another, the i-th program with the i-th argument list; lists of
// different sizes run nothing. A command that cannot be prepared is skipped, and one still running
// after 30 s or at a stop request is killed.
void SpeakerVoiceThread::runCmdList(const QStringList &programs, const QList<QStringList> &arguments)
{
    if (programs.size() != arguments.size()) {
        LOG_INFO("main", "cmd args error");
        return;
    }
    for (int i = 0; i < programs.size(); ++i) {
        QProcess process;
        if (!Platform::prepare(process, programs.at(i), arguments.at(i)))
            continue;
        process.start(QIODevice::ReadWrite);
        // Waits in slices so that a quit of the program need not sit out a hanging tool.
        QElapsedTimer clock;
        clock.start();
        while (process.state() != QProcess::NotRunning && clock.elapsed() < kFinishLimitMs && !stopRequested())
            process.waitForFinished(kWaitSliceMs);
        if (process.state() != QProcess::NotRunning) {
            LOG_INFO("main", "kill pro");
            process.kill();
            process.waitForFinished(20);
        }
    }
}

void SpeakerVoiceThread::initSound()
{
    const QString amixer = QStringLiteral("amixer");
    const QString cset = QStringLiteral("cset");
    const QString on = QStringLiteral("on");
    runCmdList({amixer, amixer, amixer},
               {{cset, QStringLiteral("numid=15,iface=MIXER,name='Phone Out Mixer LOMIX Switch'"), on},
                {cset, QStringLiteral("numid=16,iface=MIXER,name='Phone Out Mixer ROMIX Switch'"), on},
                {cset, QStringLiteral("numid=48,iface=MIXER,name='Phoneout Speaker Switch'"), on}});

    // Inserting over an old entry would not delete its effect, so the old ones go first.
    releaseEffects();
    const bool chinese = isChineseLanguage();
    // Walks the enum as a gapless range, so a new type needs a place between these two and a file
    // in soundFile(). The language was read once above: a later change does not swap the
    // add-sample prompt until initSound() runs again.
    for (int type = SoundBeep; type <= SoundKeyboard; ++type) {
        auto *effect = new QSoundEffect;
        effect->setSource(soundSource(soundFile(type, chinese)));
        effect->setLoopCount(0);
        effect->setVolume(0.9);
        m_effects.insert(type, effect);
    }
    LOG_INFO("main", "Sound dev init end");
}

void SpeakerVoiceThread::setVolume(int n)
{
    runCmdList(
        {QStringLiteral("amixer")},
        {{QStringLiteral("cset"), QStringLiteral("numid=2,iface=MIXER,name='digital volume'"), QString::number(n)}});
}

void SpeakerVoiceThread::slotPlaySound(int type, int value)
{
    // A new request cuts off whatever is playing, even if it then turns out silent itself.
    for (QSoundEffect *effect : qAsConst(m_effects))
        effect->stop();

    int level = value;
    // 0 asks for the stored level of the prompt's group, or 50 when none is stored. A stored 0
    // ends below without a sound.
    if (value == 0) {
        QString key;
        if (type >= SoundBeep && type <= SoundInformation)
            key = QStringLiteral("VoiceValue");
        else if (type == SoundAddSample)
            key = QStringLiteral("AddVoiceValue");
        else if (type == SoundKeyboard)
            key = QStringLiteral("KbVoiceValue");
        if (key.isEmpty()) {
            LOG_INFO("main", QStringLiteral("Sound type error:%1").arg(type));
            return;
        }
        level = Config::readIniPara(QStringLiteral("SystemSetting"), key, 50, QStringLiteral(INIT_INI_PATH));
    }

    int n = mixerValue(type, level);
    if (n > 100) {
        LOG_INFO("main", QStringLiteral("Sound value error:%1").arg(n));
        n = 100;
    }
    // Also reached by a level under a cut-off, such as key-click level 9, which maps to 0; the
    // mixer then stays as it was.
    if (n < 1) {
        LOG_INFO("main", QStringLiteral("Sound value error:%1").arg(n));
        return;
    }
    setVolume(n);

    QSoundEffect *effect = m_effects.value(type, nullptr);
    if (effect)
        effect->play();
    else
        LOG_INFO("main", "soundEff is NULL");
}

// Emptying the map lets this run twice: after finishThread() has released the effects, the
// destructor finds none left to delete.
void SpeakerVoiceThread::releaseEffects()
{
    for (QSoundEffect *effect : qAsConst(m_effects)) {
        effect->stop();
        delete effect;
    }
    m_effects.clear();
}
