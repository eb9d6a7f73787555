#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class CircularProgessBar;

// The count of an add-sample page (patient or QC): a 1 s tick towards the add-sample time-out of
// 1800 s, reported as "E011" at tick 1790, with the add-sample prompt at the first tick and then
// every 150, 300 or 600 ticks as the personal settings say, and the (hidden) countdown ring.
class AddSampleCountdown : public QObject
{
    Q_OBJECT

public:
    enum FirstTick
    {
        // The first tick comes 100 ms after start and passes 0; each later one 1 s after the last.
        FirstTickAfter100ms,
        // Tick 0 is handled within start; tick k comes k seconds later.
        FirstTickAtOnce,
    };

    // `logName` heads the tick's log line ("<logName>::setCircleProgressBar value == ").
    explicit AddSampleCountdown(const QString &logName, QObject *parent = nullptr);

    // Gives the ring the add-sample look; the count sets its value and text at each tick.
    void setRing(CircularProgessBar *ring);
    // A fresh count from 0 with the reminder settings read again.
    void start(FirstTick first);
    void stop();
    bool isActive() const { return m_timer.isActive(); }

    // Reads SampleReminder and ReminderFrequency (group Personalise) and logs them.
    void circleProgressShow();
    void setCircleProgressBar(int value);
    void setProgressbarText(int secs);

    // The ring text for `secs` left of `total`: minutes and seconds in two-character fields
    // padded with blanks, a line break and the translated "倒计时".
    static QString countdownText(int secs, int total);
    // The reminder interval in seconds for a ReminderFrequency value.
    static int reminderSeconds(int frequency);
    // "E011:" and the translated add-sample time-out text (shared context).
    static QString timeoutMessage();

    int timeCount() const { return m_timeCount; }
    int totalTime() const { return m_totalTime; }
    bool isReminder() const { return m_bIsReminder; }
    int reminderFre() const { return m_reminderFre; }

signals:
    // Tick 1790: the time-out message has been shown modal and has closed.
    void sigTimedOut();

private:
    void onTick();

    QString m_logName;
    CircularProgessBar *m_ring = nullptr;
    QTimer m_timer;
    FirstTick m_first = FirstTickAfter100ms;
    int m_timeCount = 0;
    const int m_totalTime = 1800;
    bool m_bIsReminder = true;
    int m_reminderFre = 150;
};
