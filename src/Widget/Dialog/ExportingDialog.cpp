/*
 * Shows the progress of the export thread and keeps its result for the caller. The constructor
 * connects the thread's signals, and showEvent() resets the flags and starts the thread.
 * slotBarRange() then delivers the step count, slotExporting() turns each step into a ring value,
 * and slotExportEnd() stores the result and hides the dialog. A step count of 0 ends the run
 * straight away.
 */
#include "Widget/Dialog/ExportingDialog.h"

#include "Config/Config.h"
#include "SingletonThreads/Copy/ExportFileThread.h"
#include "Widget/Dialog/DialogForm.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "log/log.h"

#include <QFrame>
#include <QLabel>

ExportingDialog::ExportingDialog(QWidget *parent) : BaseDialog(parent)
{
    frame = DialogForm::setupDialog(this, QStringLiteral("ExportingDialog"), QString(), QRect(120, 384, 560, 513));
    circularProgress = DialogForm::progressRing(frame, QRect(130, 110, 300, 300));
    label_2 = DialogForm::titleLabel(frame, QStringLiteral("label_2"), QRect(53, 30, 451, 56));
    label_2->setText(tr("正在导出"));
    label_3 = DialogForm::messageLabel(frame, QStringLiteral("label_3"), QRect(53, 439, 451, 51));
    label_3->setText(tr("正在导出，请稍候..."));

    ExportFileThread *thread = ExportFileThread::getInstance();
    connect(thread, &ExportFileThread::sigBarRange, this, &ExportingDialog::slotBarRange);
    connect(thread, &ExportFileThread::sigExporting, this, &ExportingDialog::slotExporting);
    connect(thread, &ExportFileThread::sigExportEnd, this, &ExportingDialog::slotExportEnd);
}

void ExportingDialog::closeFaceSlot()
{
    LOG_INFO("main", QStringLiteral("ExportingDialog::closeFaceSlot "));
    // Closing does not stop the thread. If the export is still running, m_isExportEnded stays
    // false, and an end signal that arrives while hidden is dropped.
    close();
}

void ExportingDialog::setCircleProgressBar(float value)
{
    LOG_INFO("main",
             QStringLiteral("ExportingDialog::setCircleProgressBar value == ") + QString::number(value, 'g', 6));
    DialogForm::showRingValue(circularProgress, value);
}

void ExportingDialog::slotExporting(int index)
{
    if (isHidden())
        return;
    LOG_INFO("main", QStringLiteral("index=%1").arg(index));
    LOG_INFO("main", QStringLiteral("m_allBarRange=%1").arg(m_allBarRange));
    // Step 5 of 20 gives 5 x 99 / 20 = 24.75. A range of 0 or less gives 99 and avoids a division
    // by zero.
    const float value = m_allBarRange > 0 ? float(index) * 99.0f / float(m_allBarRange) : 99.0f;
    LOG_INFO("main", QStringLiteral("newValue=") + QString::number(value, 'g', 6));
    setCircleProgressBar(value);
}

void ExportingDialog::slotBarRange(int range)
{
    LOG_INFO("main", QStringLiteral("barRange %1").arg(range));
    m_allBarRange = range;
    if (range == 0) {
        m_resultText = QObject::tr("无可用数据");
        // Read before hide(), which would make it false; a count arriving while the dialog is
        // already hidden does not mark an export as ended.
        m_isExportEnded = isVisible();
        hide();
    }
}

void ExportingDialog::slotExportEnd(int type)
{
    if (!isVisible())
        return;
    setCircleProgressBar(100);
    Config::msSleep(200);
    if (type == 0) {
        m_isExportOk = true;
        m_resultText = QObject::tr("导出数据成功");
    } else {
        m_resultText = QObject::tr("数据导出失败");
    }
    m_isExportEnded = true;
    hide();
}

void ExportingDialog::showEvent(QShowEvent *event)
{
    LOG_INFO("main", QStringLiteral("ExportingDialog::showEvent"));
    // Reset before the thread starts, so that its result cannot be overwritten. m_resultText keeps
    // its old text, which is why m_isExportEnded has to be checked before reading it.
    m_isExportOk = false;
    m_isExportEnded = false;
    setCircleProgressBar(0);
    ExportFileThread::getInstance()->startExport();
    BaseDialog::showEvent(event);
}

void ExportingDialog::hideEvent(QHideEvent *event)
{
    LOG_INFO("main", QStringLiteral("ExportingDialog::hideEvent"));
    BaseDialog::hideEvent(event);
}
