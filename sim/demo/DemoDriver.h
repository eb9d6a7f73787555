#pragma once

#include <QDate>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

class QWidget;

// The operator of one patient test: started by the Qt start-up hook inside the program, it
// waits for the main window, inserts a four-item card with set clotting times through the
// board simulator, fills the sample input with an animal (a dog unless told), starts the test, waits for the result,
// pulls the card and presses Finish; then it opens the review, the report's details and back,
// and queries the report by its sample number. Every page it sees is saved as a PNG picture.
//
// Settings (environment): MV410_DEMO_SHOTS the folder of the pictures (default
// <sysroot>/var/demo), MV410_DEMO_TIMEOUT seconds before it gives up (default 170),
// MV410_DEMO_CLOT the four clotting times (default "35.0 18.0 10.0 20.0"), MV410_DEMO_ANIMAL the
// animal chosen on the sample input: cat, dog (the default), horse or other.
// Exit code of the program: 0 the test ended on the result page, Finish returned to the
// insert-card page and the review pages listed the report (1 when they did not); 1 the test ended on the error page; 2
// time-out; 3 a simulator failure.
//
// MV410_DEMO_ROAD=selfcheck runs the self-check with the self-check card in place of the patient
// test: settings, daily maintenance, self-check, the card inserted through the simulator, the
// result, the card pulled, Back; then the fault list and the self-check records are pictured.
// Exit code 0 when Back returned to daily maintenance and both lists showed.
//
// MV410_DEMO_PLAN runs several tests one after the other instead, one line each:
// "label|before|seconds|commands|after": the simulator commands `before` (separated by ';')
// are sent before the card goes in; `seconds` after the testing page shows, `commands`; as soon as the test has
// ended, on the result or the error page, the steps `after`, one after the other: simulator commands (a "card pull"
// among them takes the card out), "wait S" (seconds), "waitfor CMD" (until the board simulator has received CMD more
// often than when the page showed, at most 30 s) and "finish with card in" (Finish tapped with the card still in: the
// page must stay and its message ask for the card, answered with OK). Then the card is pulled unless a step did, and
// once the card state reads it out (at most 20 s later) Finish is tapped on either page. Each end is printed as
// "demo: test N LABEL ended CODE at unix T" (CODE "result" or the error code, T the time the page showed). Exit code
// 0 once every test has ended and Finish returned to the insert-card page.
class DemoDriver : public QObject
{
    Q_OBJECT

public:
    explicit DemoDriver(QObject *parent);

    // The four-item card (aPTT = t, PT = t, FIB = e^3 / t, TT = t; a cat's FIB from its TT2 group,
    // e^3 / t of channel 4) made `daysAgo` days ago.
    static QString cardCode(const QDate &made);
    // The animal kind of MV410_DEMO_ANIMAL (EAnimalType), the dog when it names none; its name.
    static int animal();
    static QString animalName(int kind);
    // The self-check card: project 99, no calibration groups.
    static QString selfCheckCardCode(const QDate &made);

private:
    void step();
    void finish(int code, const QString &why);
    QWidget *mainWindow() const;
    QWidget *currentPage() const;
    void shoot(QWidget *window, const QString &name);
    bool click(QWidget *page, const char *button);
    bool sim(const QString &command);
    void printResult();
    // After the test: Review, Details and Back, Query by the sample number. True when the
    // step was the review's.
    bool reviewStep(QWidget *window, QWidget *page, int number);
    // A "demo: " line on standard output.
    static void sayLine(const QString &line);
    void selfCheckStep(QWidget *page, int number);
    void printSelfCheckReport();
    void switchFrom(QWidget *page, int number, const QVariant &param = QVariant());

    struct PlanStep
    {
        QString label;
        QStringList before;
        double delay = 0;
        QStringList commands;
        QStringList after;
    };
    void endOfTest(const QString &code);
    void nextTest();
    // On the result or error page of a test of the plan: the card out, then Finish.
    void planEndStep(QWidget *page);
    // Taps the page's visible Finish button through the window system (posted: a message it
    // opens runs its own event loop); false when there is none.
    bool tapFinish(QWidget *page);
    // The plan's steps after a test, on a thread of their own (DemoPlanEnd.cpp).
    void startAfterSteps(const QStringList &steps);

    QList<PlanStep> m_plan;
    int m_planAt = 0;
    bool m_injected = false;
    bool m_ended = false;
    bool m_afterRunning = false; // the steps after the test run
    bool m_cardOutSeen = false;
    qint64 m_pageShownUnix = 0; // ms since the epoch
    QElapsedTimer m_sincePull;
    QTimer m_tick;
    QElapsedTimer m_clock;
    QElapsedTimer m_onPage;
    QString m_shots;
    QString m_page;
    QStringList m_seen;
    int m_shotCount = 0;
    int m_timeoutMs = 170000;
    QStringList m_clot;
    bool m_bootShot = false;
    bool m_cardIn = false;
    bool m_inputDone = false;
    bool m_started = false;
    bool m_resultShown = false;
    bool m_pulled = false;
    bool m_finishing = false;
    enum ReviewState
    {
        ReviewStart,
        ReviewList,
        ReviewDetails,
        ReviewBack,
        ReviewQuery,
        ReviewResults,
        ReviewDone
    };
    ReviewState m_review = ReviewStart;
    QString m_reviewPid;
    bool m_selfCheckRoad = false;
    bool m_selfCheckDone = false;
    bool m_faultsSeen = false;
};
