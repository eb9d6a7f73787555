#pragma once

#include "Analyse/Sample/AlgorithmApiImpl.h"
#include "Analyse/Sample/ResutlParam.h"
#include "Widget/BaseWidget.h"
#include "Widget/Detect/MeasureRunSupport.h"

#include <QTimer>

class CircularProgessBar;
class QHideEvent;
class QLabel;
class QShowEvent;

// Page 38 of a QC run: the measurement. Shortly after the page shows, the lamp and the device
// go busy, the board's sample queue is emptied, the test started and the QC measurement run on
// four channels. A 1 s tick fills the ring (130 ticks) and stops the measurement past tick 119;
// the run's outcome stops the board's test and either stores the QC report and opens the QC
// result page with its id, or opens the QC error page with the run's code. A pulled card stops
// everything and opens the QC error page with "E015".
class QCTestingWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QCTestingWidget(QWidget *parent = nullptr);
    ~QCTestingWidget() override;

    static constexpr int kFullRing = 130;
    static constexpr int kStopAfter = 119;

public slots:
    void slotPullCard();
    void onProgressTimeout();
    void slotRecTestResult(const ResutlParam &param);
    void stopQCTest(const ResutlParam &param);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void initFace();
    void startQCTest();
    void setCircleProgressBar(int n);

    QLabel *label_2;
    CircularProgessBar *CircularProgess;
    int m_timeCount = 0;
    QTimer m_progressTimer;
    AlgorithmApiImpl m_algorithmApi;
    MeasureRun m_run; // after the host: a run still going ends before the host goes
};
