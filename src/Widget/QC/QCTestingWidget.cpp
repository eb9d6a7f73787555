#include "Widget/QC/QCTestingWidget.h"

#include "Analyse/Sample/QCAlgoThread.h"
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
#include <QLabel>

namespace {

ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

} // namespace

QCTestingWidget::QCTestingWidget(QWidget *parent) : BaseWidget(parent)
{
    setObjectName(QStringLiteral("QCTestingWidget"));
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
    initFace();

    connect(board(), &ElecFrame::sigPullCard, this, &QCTestingWidget::slotPullCard);
    connect(&m_progressTimer, &QTimer::timeout, this, &QCTestingWidget::onProgressTimeout);
    connect(&m_algorithmApi, &AlgorithmApiImpl::sigAlgorithmEnd, this, &QCTestingWidget::slotRecTestResult);
}

QCTestingWidget::~QCTestingWidget()
{
    // The measurement thread keeps a pointer to this page's host: a run still going ends first.
    QCAlgoThread *thread = QCAlgoThread::getInstance();
    if (m_pendingOutcomes > 0 && thread->isRunning()) {
        thread->stopThread();
        thread->wait();
    }
}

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
    if (!isVisible())
        return;
    m_timeCount = 0;
    m_progressTimer.start(DetectTiming::ms(1000));
    setCircleProgressBar(0);
    LedThreadCtrl::getInstance()->ledFrame()->setHorseLEDColor(LedFrame::LampBusy);
    TestVarSingleton::getInstance()->devState = 2;
    board()->clearDataQueue();
    board()->elecTestStartCmd(255);

    QCAlgoThread *thread = QCAlgoThread::getInstance();
    if (!MeasureRunSupport::endPreviousRun(
            thread, [thread] { thread->stopThread(); }, MeasureRunSupport::kPreviousRunWaitMs,
            QStringLiteral("QCAlgoThread"))) {
        // Never started over a run that does not end: the board's test is stopped again and the
        // operator told.
        m_progressTimer.stop();
        m_runActive = false;
        board()->stopMcuTest();
        if (!isVisible())
            return;
        emit sigSwithPage(QCTestResultWidgetPage, QVariant());
        DialogSingleton::getInstance()->showOkDlg(QCoreApplication::translate("QObject", "算法错误"),
                                                  BaseDialog::Warning, true, true);
        return;
    }
    LOG_INFO("main", QStringLiteral("chCount:%1").arg(4));
    m_runActive = true;
    ++m_pendingOutcomes;
    thread->startThread(&m_algorithmApi, 4);
}

void QCTestingWidget::onProgressTimeout()
{
    if (isVisible()) {
        setCircleProgressBar(m_timeCount++);
        return;
    }
    m_progressTimer.stop();
    board()->stopMcuTest();
    QCAlgoThread::getInstance()->stopThread();
}

void QCTestingWidget::setCircleProgressBar(int n)
{
    if (!isVisible())
        return;
    const float x = float(n) / float(kFullRing) * 100.0f;
    CircularProgess->setProgressValue(x);
    CircularProgess->setText(MeasureRunSupport::percentText(n, kFullRing));
    if (n > kStopAfter) {
        LOG_INFO("main", "QCTestingWidget timeCountEnd");
        m_progressTimer.stop();
        QCAlgoThread::getInstance()->stopThread();
    }
}

void QCTestingWidget::slotRecTestResult(const ResutlParam &param)
{
    if (m_pendingOutcomes > 0)
        --m_pendingOutcomes;
    if (!isVisible()) {
        LOG_INFO("main", "QCTestingWidget slotRecTestResult win is hide");
        return;
    }
    if (m_pendingOutcomes > 0 || !m_runActive) {
        LOG_INFO("main", "QCTestingWidget slotRecTestResult not of the run in progress");
        return;
    }
    m_runActive = false;
    const ResutlParam copy = param;
    QTimer::singleShot(10, this, [this, copy] { stopQCTest(copy); });
}

void QCTestingWidget::stopQCTest(const ResutlParam &param)
{
    LOG_INFO("main", "stopQCTest");
    board()->stopMcuTest();
    if (!isVisible())
        return;
    if (!param.errorCode.isEmpty()) {
        emit sigSwithPage(QCTestErrorWidgetPage, param.errorCode);
        return;
    }
    const QSharedPointer<QCReport> report = ResultInterface::getInstance()->saveQCResultToDb(param);
    if (report) {
        emit sigSwithPage(QCTestResultWidgetPage, int(report->id));
        return;
    }
    emit sigSwithPage(QCTestResultWidgetPage, QVariant());
    DialogSingleton::getInstance()->showOkDlg(QCoreApplication::translate("QObject", "算法错误"), BaseDialog::Warning,
                                              true, true);
}

void QCTestingWidget::slotPullCard()
{
    if (!isVisible())
        return;
    LOG_INFO("main", "QCTestingWidget slotPullCard");
    m_runActive = false;
    board()->stopMcuTest();
    QCAlgoThread::getInstance()->stopThread();
    emit sigSwithPage(QCTestErrorWidgetPage, QStringLiteral("E015"));
}
