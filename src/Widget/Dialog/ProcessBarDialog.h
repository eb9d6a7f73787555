#pragma once

#include "Widget/BaseDialog.h"

#include <QTimer>

class CircularProgessBar;
class QFrame;
class QLabel;

// The shared progress dialog: a title over a progress ring, set step by step (setBarValue,
// modifyIndex) or advancing by itself in 100 ms steps (startBarAuto). It has no button: its
// owner hides it.
class ProcessBarDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit ProcessBarDialog(QWidget *parent = nullptr);

    void setTitle(QString title);
    void setBarValue(float percent);
    // 100 % after `ms` (rounded down to 100 ms steps).
    void startBarAuto(int ms);
    // Jumps to `fraction` of the run and takes one more step.
    void modifyIndex(float fraction);
    // The ring's current step and its number of steps (the last startBarAuto).
    int timeoutIndex() const { return m_timeoutIndex; }
    int timeoutRange() const { return m_timeoutRange; }

public slots:
    void onBarTimeout();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    QFrame *frame;
    CircularProgessBar *circularProgress;
    QLabel *label_title;

private:
    QTimer m_timer;
    int m_timeoutIndex = 0;
    int m_timeoutRange = 0;
};
