/*
 * Runs the measurement of a QC test and shows its progress on a ring. showEvent() schedules
 * startQCTest(), which starts the ticks, the board and the algorithm thread; the result comes back
 * through m_algorithmApi to slotRecTestResult() and on to stopQCTest(), which has the report
 * stored. A result, a pulled card and a hidden page all end the run through m_run, and a result is
 * handled only if takeOutcome() accepts it.
 */
#include "Widget/QC/QCTestingWidget.h"

#include "Analyse/Sample/QCAlgoThread.h"
#include "Database/DbRecords.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "LedBox/LedThreadCtrl.h"
#include "Util/result/ResultInterface.h"
#include "Widget/Detect/DetectTiming.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "log/log.h"

#include <QLabel>

namespace {

ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

} // namespace

QCTestingWidget::QCTestingWidget(QWidget *parent)
    : BaseWidget(parent), m_run(this, QCAlgoThread::getInstance(), [] { QCAlgoThread::getInstance()->stopThread(); },
                                QStringLiteral("QCAlgoThread"), QStringLiteral("QCTestingWidget "),
                                {QCTestResultWidgetPage, QCTestErrorWidgetPage})
{
    setObjectName(QStringLiteral("QCTestingWidget"));
    MeasureRunSupport::buildForm(this, label_2, CircularProgess);
    label_2->setText(tr("正在检测"));
    initFace();

    connect(board(), &ElecFrame::sigPullCard, this, &QCTestingWidget::slotPullCard);
    connect(&m_progressTimer, &QTimer::timeout, this, &QCTestingWidget::onProgressTimeout);
    connect(&m_algorithmApi, &AlgorithmApiImpl::sigAlgorithmEnd, this, &QCTestingWidget::slotRecTestResult);
}

QCTestingWidget::~QCTestingWidget() = default;

void QCTestingWidget::initFace()
{
    MeasureRunSupport::styleRing(CircularProgess);
}

void QCTestingWidget::showEvent(QShowEvent *event)
{
    LOG_INFO("main", "QCTestingWidget::showEvent");
    QTimer::singleShot(10, this, [this] { startQCTest(); });
    BaseWidget::showEvent(event);
}

void QCTestingWidget::hideEvent(QHideEvent *event)
{
    m_progressTimer.stop();
    BaseWidget::hideEvent(event);
}

void QCTestingWidget::startQCTest()
{
    // The page may have been hidden during the 10 ms since showEvent(); then nothing is started.
    if (!isVisible())
        return;
    m_timeCount = 0;
    m_progressTimer.start(DetectTiming::ms(1000));
    setCircleProgressBar(0);
    LedThreadCtrl::getInstance()->ledFrame()->setHorseLEDColor(LedFrame::LampBusy);
    TestVarSingleton::getInstance()->devState = 2;
    // Emptied before the start command, so that samples left from an earlier test are not taken
    // for this one.
    board()->clearDataQueue();
    board()->elecTestStartCmd(255);
    // A refused start leaves nothing to time, so the ticks end again.
    if (!m_run.start([this] { QCAlgoThread::getInstance()->startThread(&m_algorithmApi, 4); }))
        m_progressTimer.stop();
}

void QCTestingWidget::onProgressTimeout()
{
    if (isVisible()) {
        // The count is passed before it is raised, so the first tick draws 0 again and the 121st
        // passes 120.
        setCircleProgressBar(m_timeCount++);
        return;
    }
    m_progressTimer.stop();
    m_run.stopWhileHidden();
}

void QCTestingWidget::setCircleProgressBar(int n)
{
    if (!isVisible())
        return;
    // With n = 65 the ring stands at 50 %. The ticks end at n = 120, about 92.3 %, so time alone
    // does not fill the ring.
    const float x = float(n) / float(kFullRing) * 100.0f;
    CircularProgess->setProgressValue(x);
    CircularProgess->setText(MeasureRunSupport::percentText(n, kFullRing));
    // Stopping the thread does not itself leave the page; that waits for the outcome to reach
    // slotRecTestResult().
    if (n > kStopAfter) {
        LOG_INFO("main", "QCTestingWidget timeCountEnd");
        m_progressTimer.stop();
        QCAlgoThread::getInstance()->stopThread();
    }
}

void QCTestingWidget::slotRecTestResult(const ResutlParam &param)
{
    if (!m_run.takeOutcome())
        return;
    // The lambda runs after this slot has returned, when the referenced param may be gone, so it
    // captures a copy.
    const ResutlParam copy = param;
    QTimer::singleShot(10, this, [this, copy] { stopQCTest(copy); });
}

void QCTestingWidget::stopQCTest(const ResutlParam &param)
{
    LOG_INFO("main", "stopQCTest");
    m_run.finish(param, [](const ResutlParam &result, QString &message) {
        ResultInterface::StoreOutcome outcome = ResultInterface::StoreOutcome::NotFormed;
        const QSharedPointer<QCReport> report = ResultInterface::getInstance()->saveQCResultToDb(result, &outcome);
        message = ResultInterface::storeMessage(outcome);
        // The id becomes the parameter of the result page; without a report finish() gets an
        // invalid QVariant and the message.
        return report ? QVariant(int(report->id)) : QVariant();
    });
}

void QCTestingWidget::slotPullCard()
{
    if (!isVisible())
        return;
    LOG_INFO("main", "QCTestingWidget slotPullCard");
    m_run.pullCard();
}
