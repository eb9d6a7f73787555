#pragma once

#include "Analyse/Sample/ResutlParam.h"

#include <QString>
#include <QVariant>

#include <functional>

class BaseWidget;
class CircularProgessBar;
class QLabel;
class QThread;
class QWidget;

// What the patient and QC testing pages share around a measurement run.
namespace MeasureRunSupport {

// How long a run still going at the start of the next one may take to end once asked to stop.
constexpr int kPreviousRunWaitMs = 5000;

// The form of a testing page (800 x 1064, window title "Form"): the title `label_2` centred at
// the top (its text is the page's) and the ring `CircularProgess` in the middle.
void buildForm(QWidget *page, QLabel *&title, CircularProgessBar *&ring);
// Gives a testing page's ring its look (white discs, red arc and text, dashed background arc).
void styleRing(CircularProgessBar *ring);
// The ring text for tick `n` of `total`: the percentage with one decimal, cut to its whole part,
// and "%".
QString percentText(int n, int total);
// A measurement thread still running from an earlier run is asked to stop (`stop`) and waited
// for at most `waitMs`; it then ends its run as usual. Never terminated. `name` heads the log
// lines. False when it is still running after the wait.
bool endPreviousRun(QThread *thread, const std::function<void()> &stop, int waitMs, const QString &name);

} // namespace MeasureRunSupport

// The runs of one testing page (patient or QC) on its measurement thread, handled alike: a run
// still going from before is ended before the next starts, only the outcome of the run in
// progress is taken (once, while the page shows), and a run ends in exactly one of its result
// stored (the result page with the report id), its error code (the error page), or a pulled
// card (the error page with "E015"). The page keeps its ring and ticks.
class MeasureRun
{
public:
    struct Pages
    {
        int result; // the stored report's id, or empty with the message why there is none
        int error;  // the run's error code, or "E015" for a pulled card
    };

    // `thread` runs the page's measurements and `stopThread` asks it to stop; `name` (the
    // thread's) and `logPrefix` (the page's, for the outcome lines) head the log lines.
    MeasureRun(BaseWidget *page, QThread *thread, std::function<void()> stopThread, const QString &name,
               const QString &logPrefix, Pages pages);
    // A run still going ends first: the thread keeps a pointer to the page's host.
    ~MeasureRun();
    MeasureRun(const MeasureRun &) = delete;
    MeasureRun &operator=(const MeasureRun &) = delete;

    // Ends a run still going, then starts one with `startThread`. False, with nothing started,
    // when that run did not end: the board's test is stopped again and, while the page shows,
    // the result page opens empty with the "算法错误" message.
    bool start(const std::function<void()> &startThread);
    // An outcome of the thread arrived: true when it is the run in progress's and the page shows;
    // the run's outcome is then taken and a later one is not.
    bool takeOutcome();
    // The run's outcome: the board's test stopped; then, while the page still shows, the error
    // page with the run's code or, without one, the result page with the id `save` gives, and
    // the message `save` leaves (the storage's refusal, a raw-data file not kept), or the
    // "算法错误" message when it gives neither id nor message.
    void finish(const ResutlParam &param, const std::function<QVariant(const ResutlParam &, QString &)> &save);
    // A pulled card while the page shows ends the run: the board's test and the measurement are
    // stopped and the error page opens with "E015".
    void pullCard();
    // The page is gone while its timer still ticked: the board's test and the measurement stop.
    void stopWhileHidden();

private:
    void algorithmError();

    BaseWidget *m_page;
    QThread *m_thread;
    std::function<void()> m_stopThread;
    QString m_name;
    QString m_logPrefix;
    Pages m_pages;
    // A run of this page whose outcome is still to be taken (false once a pulled card or the
    // outcome ended it).
    bool m_runActive = false;
    // Runs started whose outcome has not arrived yet: an outcome that arrives while a later run
    // is pending belongs to the earlier run.
    int m_pendingOutcomes = 0;
};
