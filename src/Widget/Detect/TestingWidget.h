#pragma once

#include "Analyse/Sample/AlgorithmApiImpl.h"
#include "Analyse/Sample/ResutlParam.h"
#include "Widget/BaseWidget.h"
#include "Widget/Detect/MeasureRunSupport.h"

#include <QTimer>

class CircularProgessBar;
class QLabel;

// Page 8: the measurement of a patient test. 10 ms after the page shows it clears the board's
// sample queue, starts the board's test and the four-channel measurement with the page's own
// host; a 1 s tick fills the ring over 360 ticks and stops the measurement at tick 350. The run
// ends in exactly one outcome: its result stored (page 9 with the report id; empty, with the
// "算法错误" message when no result can be formed or the storage's message when it refuses the
// report), its error code (page 10), or a pulled card (page 10 with "E015").
class TestingWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit TestingWidget(QWidget *parent = nullptr);
    ~TestingWidget() override;

public slots:
    void slotRecTestResult(const ResutlParam &param);
    void slotPullCard();
    void onProgressTimeout();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void initFace();
    void startSampleTest();
    void setCircleProgressBar(int n);
    void stopSampleTest(const ResutlParam &param);

    QLabel *label_2;
    CircularProgessBar *CircularProgess;
    const int m_totalTime = 360;
    int m_timeCount = 0;
    QTimer m_progressTimer;
    AlgorithmApiImpl m_algorithmApi;
    MeasureRun m_run; // after the host: a run still going ends before the host goes
};
