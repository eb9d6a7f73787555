/*
 * Runs one measurement at a time for a testing page and decides which outcome may change the page.
 * A run goes through start, takeOutcome and finish, and pullCard cuts it short. m_pendingOutcomes
 * and m_runActive together tell a late outcome of an earlier run from the current one, which
 * relies on each started run reporting through takeOutcome exactly once.
 */
#include "Widget/Detect/MeasureRunSupport.h"

#include "ElecBox/ElecThreadCtrl.h"
#include "Widget/BaseWidget.h"
#include "Widget/Dialog/DialogForm.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QLabel>
#include <QThread>

namespace {

ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

} // namespace

namespace MeasureRunSupport {

void buildForm(QWidget *page, QLabel *&title, CircularProgessBar *&ring)
{
    page->setWindowTitle(QStringLiteral("Form"));
    page->resize(800, 1064);
    title = new QLabel(page);
    title->setObjectName(QStringLiteral("label_2"));
    title->setGeometry(81, 32, 631, 50);
    title->setAlignment(Qt::AlignCenter);
    ring = new CircularProgessBar(page);
    ring->setObjectName(QStringLiteral("CircularProgess"));
    ring->setGeometry(195, 278, 410, 410);
}

void styleRing(CircularProgessBar *ring)
{
    DialogForm::styleRing(ring);
}

// Rounds to one decimal, then replaces the point and the decimal: 1 of 3 gives 33.3 and then 33%.
// Rounding comes first, so 2999 of 3000 (99.97) already reads 100%. total must not be 0.
QString percentText(int n, int total)
{
    const float x = float(n) / float(total) * 100.0f;
    QString text = QString::number(x, 'f', 1);
    text.replace(text.size() - 2, 2, QStringLiteral("%"));
    return text;
}

bool endPreviousRun(QThread *thread, const std::function<void()> &stop, int waitMs, const QString &name)
{
    if (!thread->isRunning())
        return true;
    LOG_INFO("main", name + QStringLiteral(" still running: asked to stop"));
    stop();
    // Blocks the calling thread until the run ends or the time is up.
    if (thread->wait(unsigned(waitMs))) {
        LOG_INFO("main", name + QStringLiteral(" ended"));
        return true;
    }
    LOG_INFO("main", name + QStringLiteral(" still running after %1 ms").arg(waitMs));
    return false;
}

} // namespace MeasureRunSupport

MeasureRun::MeasureRun(BaseWidget *page, QThread *thread, std::function<void()> stopThread, const QString &name,
                       const QString &logPrefix, Pages pages)
    : m_page(page), m_thread(thread), m_stopThread(std::move(stopThread)), m_name(name), m_logPrefix(logPrefix),
      m_pages(pages)
{
}

MeasureRun::~MeasureRun()
{
    if (m_pendingOutcomes > 0 && m_thread->isRunning()) {
        m_stopThread();
        // No time limit here, unlike in start: destruction lasts as long as the thread takes to
        // end.
        m_thread->wait();
    }
}

bool MeasureRun::start(const std::function<void()> &startThread)
{
    if (!MeasureRunSupport::endPreviousRun(m_thread, m_stopThread, MeasureRunSupport::kPreviousRunWaitMs, m_name)) {
        // Never started over a run that does not end: the board's test is stopped again and the
        // operator told.
        m_runActive = false;
        board()->stopMcuTest();
        if (m_page->isVisible()) {
            emit m_page->sigSwithPage(m_pages.result, QVariant());
            algorithmError();
        }
        return false;
    }
    LOG_INFO("main", QStringLiteral("chCount:%1").arg(4));
    // Both are set before the thread starts, so an outcome that comes at once is already counted.
    m_runActive = true;
    ++m_pendingOutcomes;
    startThread();
    return true;
}

bool MeasureRun::takeOutcome()
{
    // Counted before any return, so an outcome dropped on a hidden page is still ticked off. If
    // run 1 is unreported when run 2 starts, the count is 2; run 1's late outcome makes it 1 and
    // is refused, run 2's makes it 0 and is taken.
    if (m_pendingOutcomes > 0)
        --m_pendingOutcomes;
    if (!m_page->isVisible()) {
        LOG_INFO("main", m_logPrefix + QStringLiteral("slotRecTestResult win is hide"));
        return false;
    }
    if (m_pendingOutcomes > 0 || !m_runActive) {
        LOG_INFO("main", m_logPrefix + QStringLiteral("slotRecTestResult not of the run in progress"));
        return false;
    }
    m_runActive = false;
    return true;
}

void MeasureRun::finish(const ResutlParam &param, const std::function<QVariant(const ResutlParam &, QString &)> &save)
{
    // Precedes the visibility test, so the board's test is stopped for a hidden page too.
    board()->stopMcuTest();
    if (!m_page->isVisible())
        return;
    if (!param.errorCode.isEmpty()) {
        emit m_page->sigSwithPage(m_pages.error, param.errorCode);
        return;
    }
    QString message;
    const QVariant id = save(param, message);
    emit m_page->sigSwithPage(m_pages.result, id);
    if (!message.isEmpty())
        DialogSingleton::getInstance()->showOkDlg(message, BaseDialog::Warning, true, true);
    else if (!id.isValid())
        algorithmError();
}

void MeasureRun::pullCard()
{
    // Cleared first, so an outcome the stopped thread still delivers is refused by takeOutcome.
    m_runActive = false;
    board()->stopMcuTest();
    m_stopThread();
    emit m_page->sigSwithPage(m_pages.error, QStringLiteral("E015"));
}

void MeasureRun::stopWhileHidden()
{
    board()->stopMcuTest();
    m_stopThread();
}

void MeasureRun::algorithmError()
{
    DialogSingleton::getInstance()->showOkDlg(QCoreApplication::translate("QObject", "算法错误"), BaseDialog::Warning,
                                              true, true);
}
