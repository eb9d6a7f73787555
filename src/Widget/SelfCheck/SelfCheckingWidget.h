#pragma once

#include "Widget/BaseWidget.h"

#include <QMap>
#include <QString>
#include <QStringList>

class QLabel;
class QMovie;
class QHideEvent;
class QShowEvent;
class Ui_SelfCheckingWidget;

// Page 26: the self-check with the self-check card. Each showing marks the card and camera
// items, sets the lamp busy and starts a card self-check run of its own (which first waits while
// the board still ends a run given up before); only that run's codes are revealed item by item
// (heating, optics, pump, a second apart) and stored as a self-check report of the insert-card
// kind, which also opens and solves faults. A run the board did not stream fails all three
// board items and ends with the board link's fault in a message. A run that was meant to clear
// faults and leaves power-on faults open offers a reboot. A pull while it runs ends on the error page with "E015";
// Back asks before it abandons a run and wants the card out afterwards. Leaving the page gives
// up its run: that run's result is never shown or stored.
class SelfCheckingWidget : public BaseWidget
{
    Q_OBJECT

public:
    enum SelfCheckStatus
    {
        Passed = 0,
        Failed = 1,
        Running = 2,
    };

    explicit SelfCheckingWidget(QWidget *parent = nullptr);
    ~SelfCheckingWidget() override;

    static constexpr int kStartDelayMs = 10;
    static constexpr int kRevealStepMs = 1000;

    // The codes of the card self-check and their texts (translated when the page was built).
    const QMap<QString, QString> &errorCodeMap() const { return m_errCodeMap; }

    static QString rebootQuestion();
    // The number of the self-check run whose result the page waits for; 0 when none.
    int selfCheckRun() const { return m_run; }

public slots:
    void startSelfCheck();
    // The codes of self-check run `run`; taken only while the page shows and waits for that run.
    void slotSelfCheckEnd(QStringList codes, int run);
    void slotPullCard();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_back_clicked();

private:
    void setLabelPixmap(QLabel *label, SelfCheckingWidget::SelfCheckStatus status);
    void checkStartFault();

    Ui_SelfCheckingWidget *ui = nullptr;
    QMovie *m_loadingMovie = nullptr;
    QMap<QString, QString> m_errCodeMap;
    int m_run = 0;     // the run started by this showing, until its result was taken
    int m_showing = 0; // counts the showings, so that a late step knows a later showing's items
};
