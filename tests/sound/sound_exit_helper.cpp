// Plays one prompt (or only starts the service) and returns from main, for the sound test.
// Runs only inside a device sandbox.
//   sound_exit_helper play     wait for the sound card, play the information prompt, return
//   sound_exit_helper start    start the service and return at once
#include "Config/Config.h"
#include "Platform/Platform.h"
#include "SingletonThreads/sound/SpeakerVoiceSingleton.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (!Platform::isSandbox()) {
        std::fprintf(stderr, "sound_exit_helper: runs only in a device sandbox (MV410_SYSROOT)\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("play");
    SpeakerVoiceSingleton *sound = SpeakerVoiceSingleton::getInstance();
    sound->startThread();
    if (mode == QLatin1String("start"))
        return 0;

    for (int i = 0; i < 100; ++i) {
        sound->playSound(SpeakerVoiceThread::SoundInformation, 0);
        QFile calls(Platform::path(QStringLiteral("/var/log/calls.log")));
        if (calls.open(QIODevice::ReadOnly) && calls.readAll().contains("digital volume"))
            break;
        Config::msSleep(100);
    }
    Config::msSleep(300); // the prompt is under way
    return 0;
}
