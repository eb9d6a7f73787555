/*
 * Runs one patient measurement and shows its progress. startSampleTest starts the board and the
 * algorithm thread, and a timer then moves the ring. The result signal and a pulled card are both
 * passed to m_run, whose takeOutcome decides whether a result still counts. The stored report's id
 * becomes the parameter of the next page.
 */
#include "Widget/Detect/TestingWidget.h"

#include "Analyse/Sample/SampleAlgoThread.h"
#include "Database/DbRecords.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "LedBox/LedThreadCtrl.h"
#include "Util/result/ResultInterface.h"
#include "Widget/Detect/DetectTiming.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "log/log.h"

#include <QDateTime>
#include <QLabel>

namespace {

ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

} // namespace

TestingWidget::TestingWidget(QWidget *parent)
    : BaseWidget(parent),
      m_run(this, SampleAlgoThread::getInstance(), [] { SampleAlgoThread::getInstance()->stopThread(); },
            QStringLiteral("SampleAlgoThread"), QString(), {TestResultWidgetPage, TestErrorWidgetPage})
{
    setObjectName(QStringLiteral("TestingWidget"));
    // Has to come first: label_2 and CircularProgess have no value before this call, and both are
    // used right after it.
    MeasureRunSupport::buildForm(this, label_2, CircularProgess);
    label_2->setText(tr("正在检测"));

    connect(&m_algorithmApi, &AlgorithmApiImpl::sigAlgorithmEnd, this, &TestingWidget::slotRecTestResult);
    connect(board(), &ElecFrame::sigPullCard, this, &TestingWidget::slotPullCard);
    connect(&m_progressTimer, &QTimer::timeout, this, &TestingWidget::onProgressTimeout);
    initFace();
}

TestingWidget::~TestingWidget() = default;

void TestingWidget::initFace()
{
    MeasureRunSupport::styleRing(CircularProgess);
}

void TestingWidget::showEvent(QShowEvent *event)
{
    LOG_INFO("main", "TestingWidget::showEvent");
    QTimer::singleShot(10, this, [this] { startSampleTest(); });
    BaseWidget::showEvent(event);
}

void TestingWidget::hideEvent(QHideEvent *event)
{
    m_progressTimer.stop();
    // A count of 0 only resets the ring; it is below the stop limit, so the thread is not touched.
    setCircleProgressBar(0);
    BaseWidget::hideEvent(event);
}

void TestingWidget::startSampleTest()
{
    m_timeCount = 0;
    m_progressTimer.start(DetectTiming::ms(1000));
    setCircleProgressBar(0);
    TestVarSingleton *var = TestVarSingleton::getInstance();
    var->sampleVar.testStartDT = QDateTime::currentDateTime();
    LedThreadCtrl::getInstance()->ledFrame()->setHorseLEDColor(LedFrame::LampBusy);
    var->devState = 2;
    // Cleared before the start command, so samples queued earlier do not mix with those of this
    // run.
    board()->clearDataQueue();
    board()->elecTestStartCmd(255);
    // If the run does not start, the timer must stop too, or the ring would advance without a
    // measurement.
    if (!m_run.start([this] { SampleAlgoThread::getInstance()->startThread(&m_algorithmApi, 4, false); }))
        m_progressTimer.stop();
}

void TestingWidget::onProgressTimeout()
{
    if (isVisible()) {
        // The count is shown before it is raised, so the first tick still shows 0.
        setCircleProgressBar(m_timeCount++);
        return;
    }
    // hideEvent already stops the timer. This branch serves a page hidden within the 10 ms before
    // startSampleTest, which then starts the timer on a hidden page.
    m_progressTimer.stop();
    m_run.stopWhileHidden();
}

void TestingWidget::setCircleProgressBar(int n)
{
    // Divided as floats, since whole numbers would give 0 until the end: 90 of 360 gives 25.
    const float x = float(n) / float(m_totalTime) * 100.0f;
    CircularProgess->setProgressValue(x);
    CircularProgess->setText(MeasureRunSupport::percentText(n, m_totalTime));
    // 360 - 10 = 350, so the ring stops at about 97.2 per cent. Stopping the timer keeps later
    // ticks from repeating this.
    if (n >= m_totalTime - 10) {
        LOG_INFO("main", "TestingWidget timeCountEnd");
        m_progressTimer.stop();
        SampleAlgoThread::getInstance()->stopThread();
    }
}

void TestingWidget::slotRecTestResult(const ResutlParam &param)
{
    if (!m_run.takeOutcome())
        return;
    // The lambda runs after this slot has returned, when the reference may no longer be valid, so
    // it carries a copy.
    const ResutlParam copy = param;
    QTimer::singleShot(10, this, [this, copy] { stopSampleTest(copy); });
}

void TestingWidget::stopSampleTest(const ResutlParam &param)
{
    LOG_INFO("main", "TestingWidget stopSampleTest");
    m_run.finish(param, [](const ResutlParam &result, QString &message) {
        ResultInterface::StoreOutcome outcome = ResultInterface::StoreOutcome::NotFormed;
        const QSharedPointer<TestReport> report = ResultInterface::getInstance()->saveTestResultToDb(result, &outcome);
        message = ResultInterface::storeMessage(outcome);
        // Without a report the parameter is an empty QVariant, which TestResultWidget reads as id
        // 0 and shows as an empty panel.
        return report ? QVariant(int(report->id)) : QVariant();
    });
}

void TestingWidget::slotPullCard()
{
    // The connection lasts as long as the page, so the signal also arrives while other pages are
    // showing.
    if (!isVisible())
        return;
    LOG_INFO("main", "TestingWidget slotPullCard");
    m_run.pullCard();
}
