/*
 * Loads the report named by the page parameter, passes it on and shows it. showEvent schedules
 * showTestResult, which reads the database, gives a stored report to the workers and lets the base
 * class fill the panel; the base class calls back showWarnningDlg. hideEvent clears the table and
 * prepares the next sample number.
 */
#include "Widget/Detect/TestResultWidget.h"

#include "Config/Config.h"
#include "Global/TestVarSingleton.h"
#include "Lis/LisThread.h"
#include "Orbis/Thread/OrbisThreadCtrl.h"
#include "SingletonThreads/sound/SpeakerVoiceSingleton.h"
#include "Util/result/ErrorCodeInterface.h"
#include "Widget/Detect/ResultWarningDlg.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "log/log.h"

#include <QTimer>

TestResultWidget::TestResultWidget(QWidget *parent) : TestResultDetailWidget(parent)
{
    setObjectName(QStringLiteral("TestResultWidget"));
    initBtn1();
    m_warningDlg = new ResultWarningDlg(window());
    m_warningDlg->hide();
}

void TestResultWidget::showEvent(QShowEvent *event)
{
    // showTableInfo can return before it reaches showWarnningDlg, so the line is hidden first;
    // otherwise it could remain from an earlier report.
    setWarnningVisable(false);
    QTimer::singleShot(10, this, &TestResultWidget::showTestResult);
    TestResultDetailWidget::showEvent(event);
}

void TestResultWidget::showTestResult()
{
    ErrorCodeInterface::updateDevState();
    SpeakerVoiceSingleton::getInstance()->playSound(SpeakerVoiceThread::SoundInformation, 0);

    auto report = QSharedPointer<TestReport>::create();
    // A missing or non-numeric parameter becomes 0, which skips the database read.
    report->id = m_param.toInt();
    bool found = false;
    if (report->id > 0) {
        const QSqlError error = qx::dao::fetch_by_id(report);
        found = error.type() == QSqlError::NoError;
        if (!found)
            LOG_INFO("main", QStringLiteral("TestResultWidget: report %1 not read:").arg(report->id) + error.text());
    }
    if (!found) {
        // Nothing stored under the parameter: an empty panel, nothing for the workers.
        LOG_INFO("main", QStringLiteral("TestResultWidget: no report for parameter ") + m_param.toString());
        // Starts from a fresh object, so the id set above and anything a failed read left behind
        // are dropped.
        report = QSharedPointer<TestReport>::create();
    } else if (report->id != m_lastHandedId) {
        // Only the last id is remembered: showing 12, 12 and then 13 hands over 12 once and 13
        // once.
        m_lastHandedId = report->id;
        const QList<QSharedPointer<TestReport>> reports{report};
        OrbisThreadCtrl::getInstance()->uploadResult(reports);
        LisThread::getInstance()->sendResultToLis(reports, false);
    }
    showTestInfo(report);
    showTableInfo(report);
}

void TestResultWidget::showWarnningDlg(QStringList results)
{
    const bool found = hasBeyondRange(results);
    // exec returns when the dialog closes; the warning line then stays on the page as a reminder.
    if (found)
        m_warningDlg->exec();
    setWarnningVisable(found);
}

void TestResultWidget::on_pushButton_Finish_clicked()
{
    LOG_INFO("main", QStringLiteral("TestResultWidget::on_pushButton_Finish_clicked"));
    if (TestVarSingleton::getInstance()->cardState != 0) {
        DialogSingleton::getInstance()->showOkDlg(QObject::tr("请拔出已使用的检测卡"), BaseDialog::Warning, true, true);
        return;
    }
    emit sigSwithPage(InsertCardWidgetPage);
}

void TestResultWidget::hideEvent(QHideEvent *event)
{
    // Hiding the dialog also ends an exec still running.
    clearTable();
    newPid();
    m_warningDlg->hide();
    TestResultDetailWidget::hideEvent(event);
}

void TestResultWidget::newPid()
{
    SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
    // The old number is copied before init() resets the sample data, because the next number is
    // derived from it.
    const QString previous = test.pid;
    Config::rememberPreviousPid(previous);
    test.init();
    test.pid = Config::pidAutoNumber(previous, 1);
}
