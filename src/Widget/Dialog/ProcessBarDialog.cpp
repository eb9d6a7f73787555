/*
 * Draws a percentage on a ring, set directly or driven by a 100 ms timer. The timed run is a step
 * index moving towards a step count; onBarTimeout turns the two into a percentage and passes it to
 * setBarValue, the one place that touches the ring's value. Hiding the dialog stops the timer but
 * leaves index and count.
 */
#include "Widget/Dialog/ProcessBarDialog.h"

#include "Widget/Dialog/DialogForm.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "log/log.h"

#include <QFrame>
#include <QLabel>

ProcessBarDialog::ProcessBarDialog(QWidget *parent) : BaseDialog(parent)
{
    frame = DialogForm::setupDialog(
        this, QStringLiteral("ProcessBarDialog"),
        QStringLiteral("background: #FFFFFF;border-radius: 20px;background-color: rgba(0,0, 0,60)"),
        QRect(120, 384, 560, 513));
    circularProgress = new CircularProgessBar(frame);
    circularProgress->setObjectName(QStringLiteral("circularProgress"));
    circularProgress->setGeometry(130, 150, 300, 300);
    label_title = DialogForm::messageLabel(frame, QStringLiteral("label_title"), QRect(38, 30, 481, 101));

    circularProgress->setCircleBrush(QBrush(QColor(QStringLiteral("#FFFFFF"))),
                                     QBrush(QColor(QStringLiteral("#FFFFFF"))));
    circularProgress->setArcPenBrush(QBrush(QColor(QStringLiteral("#BE3731"))));
    // No family of its own: the application's font (the embedded face of the language).
    QFont font;
    font.setPointSize(56);
    circularProgress->setTextProperty(QColor(QStringLiteral("#BE3731")), font);
    circularProgress->setArcPenDashPattern({0.13, 0.86}, true, QBrush(QColor(QStringLiteral("#F8E1E0"))));
    circularProgress->setCircleRatio(1.0, 1.0, 0.912);

    connect(&m_timer, &QTimer::timeout, this, &ProcessBarDialog::onBarTimeout);
}

void ProcessBarDialog::setTitle(QString title)
{
    label_title->setText(title);
}

void ProcessBarDialog::setBarValue(float percent)
{
    LOG_INFO("main", QStringLiteral("setBarValue:") + QString::number(percent, 'g', 6));
    circularProgress->setProgressValue(double(percent));
    // The text is cut, not rounded: 99.9 shows as 99%, so 100% appears only at the real end.
    circularProgress->setText(QStringLiteral("%1%").arg(int(percent)));
    // Paints at once instead of waiting for the event loop, so progress is visible while the
    // caller keeps the thread busy.
    circularProgress->repaint();
}

void ProcessBarDialog::startBarAuto(int ms)
{
    // Whole steps only: 250 ms gives 2 steps.
    m_timeoutRange = ms / 100;
    m_timeoutIndex = 0;
    LOG_INFO("main", QStringLiteral("m_timeoutIndex:%1").arg(m_timeoutIndex));
    LOG_INFO("main", QStringLiteral("m_timeoutRange:%1").arg(m_timeoutRange));
    m_timer.start(100);
}

void ProcessBarDialog::modifyIndex(float fraction)
{
    // With 50 steps and a fraction of 0.5 the index becomes 25, and the call below moves it to 26,
    // which shows 52%.
    m_timeoutIndex = int(float(m_timeoutRange) * fraction);
    onBarTimeout();
}

void ProcessBarDialog::onBarTimeout()
{
    // The timer stops one tick after the last step: with 2 steps the ticks show 50%, 100% and 100%
    // again.
    if (m_timeoutIndex < m_timeoutRange)
        ++m_timeoutIndex;
    else
        m_timer.stop();
    // A range of 0 (less than 100 ms asked for) counts as done.
    const float percent = m_timeoutRange > 0 ? float(m_timeoutIndex) / float(m_timeoutRange) * 100.0f : 100.0f;
    setBarValue(percent);
}

void ProcessBarDialog::showEvent(QShowEvent *event)
{
    setBarValue(0);
    BaseDialog::showEvent(event);
}

void ProcessBarDialog::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    BaseDialog::hideEvent(event);
}
