#include "Widget/Detect/TestingWidget.h"

#include "Analyse/Sample/SampleAlgoThread.h"
#include "Database/DbRecords.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "LedBox/LedThreadCtrl.h"
#include "Util/result/ResultInterface.h"
#include "Widget/Detect/DetectTiming.h"
#include "Widget/Detect/MeasureRunSupport.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>

namespace {

ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

} // namespace

TestingWidget::TestingWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("TestingWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(800, 1064);
    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(81, 32, 631, 50);
    label_2->setAlignment(Qt::AlignCenter);
    label_2->setText(tr("正在检测"));
    CircularProgess = new CircularProgessBar(this);
    CircularProgess->setObjectName(QStringLiteral("CircularProgess"));
    CircularProgess->setGeometry(195, 278, 410, 410);

    connect(&m_algorithmApi, &AlgorithmApiImpl::sigAlgorithmEnd, this, &TestingWidget::slotRecTestResult);
    connect(board(), &ElecFrame::sigPullCard, this, &TestingWidget::slotPullCard);
    connect(&m_progressTimer, &QTimer::timeout, this, &TestingWidget::onProgressTimeout);
    initFace();
}

TestingWidget::~TestingWidget()
{
    // The measurement thread keeps a pointer to this page's host: a run still going ends first.
    SampleAlgoThread *thread = SampleAlgoThread::getInstance();
    if (m_pendingOutcomes > 0 && thread->isRunning()) {
        thread->stopThread();
        thread->wait();
    }
}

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
    board()->clearDataQueue();
    board()->elecTestStartCmd(255);

    SampleAlgoThread *thread = SampleAlgoThread::getInstance();
    if (!MeasureRunSupport::endPreviousRun(
            thread, [thread] { thread->stopThread(); }, MeasureRunSupport::kPreviousRunWaitMs,
            QStringLiteral("SampleAlgoThread"))) {
        // Never started over a run that does not end: the board's test is stopped again and the
        // operator told.
        m_progressTimer.stop();
        m_runActive = false;
        board()->stopMcuTest();
        if (!isVisible())
            return;
        emit sigSwithPage(TestErrorWidgetPage, QVariant());
        DialogSingleton::getInstance()->showOkDlg(QCoreApplication::translate("QObject", "算法错误"),
                                                  BaseDialog::Warning, true, true);
        return;
    }
    LOG_INFO("main", QStringLiteral("chCount:%1").arg(4));
    m_runActive = true;
    ++m_pendingOutcomes;
    thread->startThread(&m_algorithmApi, 4, false);
}

void TestingWidget::onProgressTimeout()
{
    if (isVisible()) {
        setCircleProgressBar(m_timeCount++);
        return;
    }
    m_progressTimer.stop();
    board()->stopMcuTest();
    SampleAlgoThread::getInstance()->stopThread();
}

void TestingWidget::setCircleProgressBar(int n)
{
    const float x = float(n) / float(m_totalTime) * 100.0f;
    CircularProgess->setProgressValue(x);
    CircularProgess->setText(MeasureRunSupport::percentText(n, m_totalTime));
    if (n >= m_totalTime - 10) {
        LOG_INFO("main", "TestingWidget timeCountEnd");
        m_progressTimer.stop();
        SampleAlgoThread::getInstance()->stopThread();
    }
}

void TestingWidget::slotRecTestResult(const ResutlParam &param)
{
    if (m_pendingOutcomes > 0)
        --m_pendingOutcomes;
    if (!isVisible()) {
        LOG_INFO("main", "slotRecTestResult win is hide");
        return;
    }
    if (m_pendingOutcomes > 0 || !m_runActive) {
        LOG_INFO("main", "slotRecTestResult not of the run in progress");
        return;
    }
    m_runActive = false;
    const ResutlParam copy = param;
    QTimer::singleShot(10, this, [this, copy] { stopSampleTest(copy); });
}

void TestingWidget::stopSampleTest(const ResutlParam &param)
{
    LOG_INFO("main", "TestingWidget stopSampleTest");
    board()->stopMcuTest();
    if (!isVisible())
        return;
    if (!param.errorCode.isEmpty()) {
        emit sigSwithPage(TestErrorWidgetPage, param.errorCode);
        return;
    }
    const QSharedPointer<TestReport> report = ResultInterface::getInstance()->saveTestResultToDb(param);
    if (report) {
        emit sigSwithPage(TestResultWidgetPage, int(report->id));
        return;
    }
    emit sigSwithPage(TestResultWidgetPage, QVariant());
    DialogSingleton::getInstance()->showOkDlg(QCoreApplication::translate("QObject", "算法错误"), BaseDialog::Warning,
                                              true, true);
}

void TestingWidget::slotPullCard()
{
    if (!isVisible())
        return;
    LOG_INFO("main", "TestingWidget slotPullCard");
    m_runActive = false;
    board()->stopMcuTest();
    SampleAlgoThread::getInstance()->stopThread();
    emit sigSwithPage(TestErrorWidgetPage, QStringLiteral("E015"));
}
