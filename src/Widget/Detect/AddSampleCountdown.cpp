/*
 * Runs a one-second count that drives a spoken prompt, a progress ring and a time-out. start reads
 * the settings and zeroes the count; the timer then passes each value through onTick to
 * setCircleProgressBar, which does all the work for that value. The count ends at the time-out or
 * when stop is called, and a later start begins again from 0.
 */
#include "Widget/Detect/AddSampleCountdown.h"

#include "Config/Config.h"
#include "SingletonThreads/sound/SpeakerVoiceSingleton.h"
#include "Widget/Detect/DetectTiming.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "log/log.h"

#include <QCoreApplication>

AddSampleCountdown::AddSampleCountdown(const QString &logName, QObject *parent) : QObject(parent), m_logName(logName)
{
    connect(&m_timer, &QTimer::timeout, this, &AddSampleCountdown::onTick);
}

void AddSampleCountdown::setRing(CircularProgessBar *ring)
{
    m_ring = ring;
    // A null ring is accepted: the count then runs without a display, as setProgressbarText checks
    // for it too.
    if (!ring)
        return;
    QConicalGradient gradient;
    gradient.setAngle(90);
    gradient.setColorAt(0, QColor(QStringLiteral("#E66E67")));
    gradient.setColorAt(1, QColor(QStringLiteral("#CF4F49")));
    ring->setArcPenGradient(gradient, true);
    ring->setCircleBrush(QBrush(QColor(255, 255, 255, 0)), QBrush(QColor(0, 0, 0, 0)));
    ring->setCircleRatio(1.0, 1.0, 0.875);
    ring->setEndPointCircle(true);
}

void AddSampleCountdown::start(FirstTick first)
{
    m_first = first;
    m_timeCount = 0;
    // Comes before any tick, since tick 0 already tests the reminder settings.
    circleProgressShow();
    if (first == FirstTickAtOnce) {
        setCircleProgressBar(m_timeCount++);
        m_timer.start(DetectTiming::ms(1000));
    } else {
        m_timer.start(DetectTiming::ms(100));
    }
}

void AddSampleCountdown::stop()
{
    m_timer.stop();
}

void AddSampleCountdown::circleProgressShow()
{
    const QString ini = QStringLiteral(INIT_INI_PATH);
    m_bIsReminder = Config::readIniPara(QStringLiteral("Personalise"), QStringLiteral("SampleReminder"), true, ini);
    m_reminderFre = reminderSeconds(
        Config::readIniPara(QStringLiteral("Personalise"), QStringLiteral("ReminderFrequency"), 0, ini));
    LOG_INFO("main", QStringLiteral("m_bIsReminder:%1;m_reminderFre:%2").arg(m_bIsReminder ? 1 : 0).arg(m_reminderFre));
}

void AddSampleCountdown::onTick()
{
    // Every tick after the first comes a second after the one before.
    m_timer.setInterval(DetectTiming::ms(1000));
    setCircleProgressBar(m_timeCount++);
}

void AddSampleCountdown::setCircleProgressBar(int value)
{
    if (value % 10 == 0)
        LOG_INFO("main", m_logName + QStringLiteral("::setCircleProgressBar value == ") + QString::number(value));
    // reminderSeconds never gives 0, so the modulo always has a divisor. At 600 the prompts fall
    // on ticks 0, 600 and 1200.
    if (m_bIsReminder && value % m_reminderFre == 0)
        SpeakerVoiceSingleton::getInstance()->playSound(SpeakerVoiceThread::SoundAddSample, 0);
    setProgressbarText(m_totalTime - value);
    if (value >= m_totalTime - 10) {
        // Stopped before the modal dialog, whose own event loop would otherwise deliver further
        // ticks and open more dialogs.
        m_timer.stop();
        DialogSingleton::getInstance()->showOkDlg(timeoutMessage(), BaseDialog::Warning, true, true);
        emit sigTimedOut();
    }
}

void AddSampleCountdown::setProgressbarText(int secs)
{
    if (!m_ring)
        return;
    // The cast avoids integer division: 900 seconds left gives 50, the last 10 about 0.56.
    m_ring->setProgressValue(double(secs) / m_totalTime * 100);
    m_ring->setText(countdownText(secs, m_totalTime));
}

QString AddSampleCountdown::countdownText(int secs, int total)
{
    QString time;
    // The full time has its own case because the blank-padded fields below would show 1800 as "30:
    // 0"; 1790 reads "29:50".
    if (secs == total)
        time = QStringLiteral("%1:00").arg(total / 60, 2, 10, QLatin1Char(' '));
    else
        time = QStringLiteral("%1:%2").arg(secs / 60, 2, 10, QLatin1Char(' ')).arg(secs % 60, 2, 10, QLatin1Char(' '));
    return time + QLatin1Char('\n') + QCoreApplication::translate("QObject", "倒计时");
}

int AddSampleCountdown::reminderSeconds(int frequency)
{
    switch (frequency) {
    case 1:
        return 300;
    case 2:
        return 600;
    // Also taken for 0, the default passed when the setting is read.
    default:
        return 150;
    }
}

QString AddSampleCountdown::timeoutMessage()
{
    return QStringLiteral("E011:") + QCoreApplication::translate("QObject", "加样超时，请拔卡重试或更换检测卡");
}
