/*
 * Drives the shared speaker service through its public calls and judges it by its traces: the
 * amixer calls recorded in the sandbox and the lines in main.txt. The service is started once and
 * kept for the whole run, and Qt Test runs the slots in the order they are declared. That order
 * matters: requestsBeforeTheCardAreDropped needs a sandbox without sound nodes, and the nodes it
 * creates let the later level and timing tests reach the mixer. The exit test stands apart,
 * running a helper process in a sandbox of its own.
 */
#include "Config/Config.h"
#include "Platform/Platform.h"
#include "SingletonThreads/sound/SpeakerVoiceSingleton.h"
#include "TestSandbox.h"
#include "log/log.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A recorded call is the program and its arguments joined by tabs. The prefix ends in a tab, so
// cutting it off leaves the bare level, such as "31".
const QString kVolumeCall = QStringLiteral("amixer\tcset\tnumid=2,iface=MIXER,name='digital volume'\t");

// Reads the whole log afresh on each call, so it can be polled. A file that can't be opened gives
// an empty array, and a contains() check on it is simply false.
QByteArray mainLog()
{
    QFile file(mv410log::currentLogFolder() + QStringLiteral("/main.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList volumeCalls()
{
    QStringList values;
    for (const QString &line : TestSandbox::current()->calls())
        if (line.startsWith(kVolumeCall))
            values << line.mid(kVolumeCall.size());
    return values;
}

void makeNode(const QString &name)
{
    QFile node(TestSandbox::current()->root() + QStringLiteral("/dev/snd/") + name);
    QVERIFY(node.open(QIODevice::WriteOnly));
}

// Stages a script for a simulated tool, used here to make amixer slow. Calls are still recorded
// while it is in place. Pair it with unstage(), or later tests meet the slow tool too.
void stageScript(const QString &tool, const QByteArray &body)
{
    QFile file(TestSandbox::current()->root() + QStringLiteral("/etc/sim/") + tool);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("#!/bin/sh\n" + body + "\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void unstage(const QString &tool)
{
    QFile::remove(TestSandbox::current()->root() + QStringLiteral("/etc/sim/") + tool);
}

SpeakerVoiceSingleton *sound()
{
    return SpeakerVoiceSingleton::getInstance();
}

} // namespace

class TestSound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        spdlog_init();
        // A level stored in the ini file would change what a request with value 0 plays.
        QFile::remove(Platform::path(INIT_INI_PATH));
        sound()->startThread();
    }

    void everyPromptIsBuiltIn_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("file");
        QTest::newRow("beep") << 0 << true << "/root/MV410/Sound/beep.wav";
        QTest::newRow("error") << 1 << true << "/root/MV410/Sound/error.wav";
        QTest::newRow("fault warning") << 2 << true << "/root/MV410/Sound/faultWarning.WAV";
        QTest::newRow("information") << 3 << true << "/root/MV410/Sound/information.wav";
        QTest::newRow("add sample, Chinese") << 4 << true << "/root/MV410/Sound/AddSample.wav";
        QTest::newRow("add sample, other") << 4 << false << "/root/MV410/Sound/AddSample_ES.wav";
        QTest::newRow("key click") << 5 << false << "/root/MV410/Sound/Keyboard.wav";
    }

    void everyPromptIsBuiltIn()
    {
        QFETCH(int, type);
        QFETCH(bool, chinese);
        QFETCH(QString, file);
        QCOMPARE(SpeakerVoiceThread::soundFile(type, chinese), file);
        // The resource is found by file name alone: /root/MV410/Sound/beep.wav becomes
        // :/Sound/beep.wav.
        QFile builtIn(":/Sound/" + QFileInfo(file).fileName());
        QVERIFY(builtIn.open(QIODevice::ReadOnly));
        // A WAVE file begins with RIFF, a four-byte length and WAVE, so twelve bytes cover both
        // tags. A shorter file fails the check.
        const QByteArray header = builtIn.read(12);
        QVERIFY(header.startsWith("RIFF") && header.endsWith("WAVE"));
    }

    void requestsBeforeTheCardAreDropped()
    {
        sound()->playSound(SpeakerVoiceThread::SoundInformation, 33);
        // Nothing is expected to happen, so there is no event to poll for. The fixed wait gives a
        // wrong reaction time to show up.
        QTest::qWait(700);
        // A card without its capture node does not count either.
        makeNode("controlC0");
        makeNode("pcmC0D0p");
        sound()->playSound(SpeakerVoiceThread::SoundInformation, 34);
        QTest::qWait(1200);
        QVERIFY(!mainLog().contains("Check sound dev ok"));
        QCOMPARE(TestSandbox::current()->calls(), QStringList());

        // Staged before the last node appears, because that node sets the service going. The slow
        // amixer stretches the switching-on phase so that the next request falls inside it.
        stageScript("amixer", "sleep 0.3");
        makeNode("pcmC0D0c");
        QTRY_VERIFY_WITH_TIMEOUT(mainLog().contains("] Check sound dev ok\n"), 5000);
        // Made while the amplifier is being switched on: waits and plays afterwards.
        sound()->playSound(SpeakerVoiceThread::SoundInformation, 31);
        QTRY_COMPARE_WITH_TIMEOUT(volumeCalls(), QStringList{"31"}, 5000);
        unstage("amixer");
        // The full list is compared, so a late replay of request 33 or 34 would fail here. It also
        // fixes the order: three switches first, then the volume. The extra parentheses keep the
        // preprocessor from splitting the list at its commas.
        QCOMPARE(
            TestSandbox::current()->calls(),
            (QStringList{"amixer\tcset\tnumid=15,iface=MIXER,name='Phone Out Mixer LOMIX Switch'\ton",
                         "amixer\tcset\tnumid=16,iface=MIXER,name='Phone Out Mixer ROMIX Switch'\ton",
                         "amixer\tcset\tnumid=48,iface=MIXER,name='Phoneout Speaker Switch'\ton", kVolumeCall + "31"}));
        const QByteArray log = mainLog();
        QVERIFY(log.contains("] SpeakerVoiceThread::startThread \n"));
        // A missing end line gives index -1, which is not greater than the other index, so this
        // checks presence as well as order.
        QVERIFY(log.indexOf("] Sound dev init end\n") > log.indexOf("] Check sound dev ok\n"));
    }

    // Value 0 asks for the stored level, or for a default when no key is stored; any other value
    // takes precedence over the key. Types 1 to 3 use their level unscaled up to 100, while types
    // 4 and 5 are scaled.
    void levels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("mixer"); // empty: the mixer is not touched
        QTest::addColumn<QString>("logged");

        QTest::newRow("information, no keys") << 3 << 0 << "" << 0 << "50"
                                              << "";
        QTest::newRow("beep, no keys") << 0 << 0 << "" << 0 << "50"
                                       << "";
        QTest::newRow("add sample, no keys") << 4 << 0 << "" << 0 << "70"
                                             << "";
        QTest::newRow("key click, no keys") << 5 << 0 << "" << 0 << "70"
                                            << "";
        QTest::newRow("error at VoiceValue 20") << 1 << 0 << "VoiceValue" << 20 << "20"
                                                << "";
        QTest::newRow("fault warning, VoiceValue 0") << 2 << 0 << "VoiceValue" << 0 << ""
                                                     << "Sound value error:0";
        // The rows for types 4 and 5 fit 40 + 0.6 * level with the fraction dropped: 5 gives 43, 9
        // gives 45 (from 45.4) and 99 gives 99. The default of 70 matches a level of 50. Below 5
        // for type 4, or below 10 for type 5, the result is 0 and the mixer is left alone.
        QTest::newRow("add sample, AddVoiceValue 5") << 4 << 0 << "AddVoiceValue" << 5 << "43"
                                                     << "";
        QTest::newRow("add sample, AddVoiceValue 4") << 4 << 0 << "AddVoiceValue" << 4 << ""
                                                     << "Sound value error:0";
        QTest::newRow("key click, KbVoiceValue 9") << 5 << 0 << "KbVoiceValue" << 9 << ""
                                                   << "Sound value error:0";
        QTest::newRow("add sample 9") << 4 << 9 << "" << 0 << "45"
                                      << "";
        QTest::newRow("add sample 99") << 4 << 99 << "" << 0 << "99"
                                       << "";
        QTest::newRow("key click 10") << 5 << 10 << "" << 0 << "46"
                                      << "";
        QTest::newRow("key click 9") << 5 << 9 << "" << 0 << ""
                                     << "Sound value error:0";
        QTest::newRow("key click 100") << 5 << 100 << "" << 0 << "100"
                                       << "";
        // Scaling comes before the limit: 150 becomes 130, which is logged, and the mixer gets
        // 100. The unscaled type in the next row logs 150 itself.
        QTest::newRow("add sample 150") << 4 << 150 << "" << 0 << "100"
                                        << "Sound value error:130";
        QTest::newRow("information 150") << 3 << 150 << "" << 0 << "100"
                                         << "Sound value error:150";
        QTest::newRow("value wins over the stored level") << 3 << 12 << "VoiceValue" << 80 << "12"
                                                          << "";
        QTest::newRow("unknown type") << 7 << 0 << "" << 0 << ""
                                      << "Sound type error:7";
        // With an explicit value no level has to be looked up for the type, so the volume is still
        // set and the unknown type shows up only afterwards.
        QTest::newRow("unknown type with a value") << 7 << 5 << "" << 0 << "5"
                                                   << "soundEff is NULL";
        QTest::newRow("negative type") << -1 << 0 << "" << 0 << ""
                                       << "Sound type error:-1";
    }

    void levels()
    {
        QFETCH(int, type);
        QFETCH(int, value);
        QFETCH(QString, key);
        QFETCH(int, stored);
        QFETCH(QString, mixer);
        QFETCH(QString, logged);
        QFile::remove(Platform::path(INIT_INI_PATH));
        if (!key.isEmpty())
            Config::writeIniPara("SystemSetting", {key}, {stored}, INIT_INI_PATH);
        TestSandbox::current()->clearCalls();
        // The log keeps growing over the rows, so only the part after this offset belongs to the
        // current one.
        const int logStart = mainLog().size();

        sound()->playSound(SpeakerVoiceThread::SoundType(type), value);
        // Requests are served in order, so once 77 reaches the mixer the request under test has
        // been dealt with. This gives rows that expect no mixer call a definite end to wait for.
        // No row may use 77 as its own level.
        sound()->playSound(SpeakerVoiceThread::SoundInformation, 77); // marks the end of the request
        QTRY_VERIFY_WITH_TIMEOUT(volumeCalls().contains("77"), 5000);

        const QStringList expected = mixer.isEmpty() ? QStringList{"77"} : QStringList{mixer, "77"};
        QCOMPARE(volumeCalls(), expected);
        const QByteArray log = mainLog().mid(logStart);
        if (!logged.isEmpty())
            QVERIFY2(log.contains("] " + logged.toUtf8() + "\n"), log);
        else
            QVERIFY2(!log.contains("error"), log);
    }

    // Each amixer run takes two seconds, so a playSound() that waited for the mixer would far
    // exceed the 5 ms allowed per call. The three levels must then arrive complete and in order,
    // which takes several seconds and explains the long timeout.
    void playSoundNeverWaitsForTheMixer()
    {
        QFile::remove(Platform::path(INIT_INI_PATH));
        stageScript("amixer", "sleep 2");
        TestSandbox::current()->clearCalls();
        for (int i = 1; i <= 3; ++i) {
            QElapsedTimer clock;
            clock.start();
            sound()->playSound(SpeakerVoiceThread::SoundInformation, i);
            const qint64 us = clock.nsecsElapsed() / 1000;
            QVERIFY2(us < 5000, qPrintable(QString("%1 us").arg(us)));
        }
        // Served one at a time, in order.
        QTRY_COMPARE_WITH_TIMEOUT(volumeCalls(), (QStringList{"1", "2", "3"}), 15000);
        unstage("amixer");
    }

    void programReturningFromMainExits_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("withCard");
        QTest::newRow("after playing a prompt") << "play" << true;
        QTest::newRow("while waiting for the sound card") << "start" << false;
        QTest::newRow("right after the start") << "start" << true;
    }

    // Checks that a process with the service running can leave main cleanly, whether it has
    // played, is still waiting for a card or has barely started. This needs a separate process,
    // since the service in this one must outlive the test.
    void programReturningFromMainExits()
    {
        QFETCH(QString, mode);
        QFETCH(bool, withCard);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess make;
        make.start(QStringLiteral(MV410_SOURCE_DIR "/sim/make-sysroot"), {dir.path()});
        QVERIFY(make.waitForFinished(30000));
        QCOMPARE(make.exitCode(), 0);
        if (withCard) {
            for (const char *node : {"controlC0", "pcmC0D0p", "pcmC0D0c"}) {
                QFile file(dir.path() + "/dev/snd/" + node);
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }

        QProcess helper;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The helper returns 2 at once when it isn't in a sandbox. Setting the variable on the
        // child alone leaves this process in its own sandbox.
        env.insert("MV410_SYSROOT", dir.path());
        helper.setProcessEnvironment(env);
        // Both output streams are merged so that the shutdown messages are found whichever one
        // they go to.
        helper.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        helper.start(QStringLiteral(SOUND_EXIT_HELPER), {mode});
        QVERIFY(helper.waitForFinished(20000));
        const QByteArray out = helper.readAll();
        QVERIFY2(helper.exitStatus() == QProcess::NormalExit && helper.exitCode() == 0, out);
        // Stricter than the 20 s wait above, so a slow exit is reported with its measured time.
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(out.contains("stopThread") && out.contains("SpeakerVoiceThread::finishThread"), out);

        QFile calls(dir.path() + "/var/log/calls.log");
        QVERIFY(calls.open(QIODevice::ReadOnly));
        const QByteArray recorded = calls.readAll();
        QVERIFY2(!recorded.contains("escape:"), recorded);
        if (mode == "play")
            QVERIFY2(recorded.contains("digital volume"), recorded);
    }
};

MV410_TEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
