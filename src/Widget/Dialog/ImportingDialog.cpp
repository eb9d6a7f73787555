/*
 * Starts one of two import workers when shown, displays its progress and ends in a message or a
 * reboot. The signals of both workers go to the same slots, which do not ask who sent them;
 * importType has to be set before the dialog is shown, since showEvent() picks the worker by it.
 * Progress goes from slotBarRange() through slotExporting() to the ring, and slotImportMsg()
 * closes the run.
 */
#include "Widget/Dialog/ImportingDialog.h"

#include "Config/Config.h"
#include "SingletonThreads/Copy/ImportFileThread.h"
#include "SingletonThreads/Copy/InstallCodeThread.h"
#include "Widget/Dialog/DialogForm.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "log/log.h"

#include <QFrame>
#include <QLabel>

ImportingDialog::ImportingDialog(QWidget *parent) : BaseDialog(parent)
{
    frame = DialogForm::setupDialog(this, QStringLiteral("ImportingDialog"), QString(), QRect(120, 384, 560, 513));
    label_2 = DialogForm::titleLabel(frame, QStringLiteral("label_2"), QRect(20, 30, 520, 56));
    label_2->setText(tr("正在导入"));
    circularProgress = DialogForm::progressRing(frame, QRect(130, 110, 300, 300));
    label_3 = DialogForm::messageLabel(frame, QStringLiteral("label_3"), QRect(10, 425, 540, 80));
    label_3->setText(tr("请勿断电或插拔U盘"));

    ImportFileThread *data = ImportFileThread::getInstance();
    connect(data, &ImportFileThread::sigBarRange, this, &ImportingDialog::slotBarRange);
    connect(data, &ImportFileThread::sigImporting, this, &ImportingDialog::slotExporting);
    connect(data, &ImportFileThread::sigImportMsg, this, &ImportingDialog::slotImportMsg);
    InstallCodeThread *code = InstallCodeThread::getInstance();
    connect(code, &InstallCodeThread::sigBarRange, this, &ImportingDialog::slotBarRange);
    connect(code, &InstallCodeThread::sigImporting, this, &ImportingDialog::slotExporting);
    connect(code, &InstallCodeThread::sigImportMsg, this, &ImportingDialog::slotImportMsg);
}

void ImportingDialog::slotBarRange(int range)
{
    if (isHidden())
        return;
    LOG_INFO("main", QStringLiteral("ImportingDialog::slotBarRange:%1").arg(range));
    // Kept across showings; steps that arrive before a new count are measured against the old one.
    barRange = range;
}

void ImportingDialog::slotExporting(int index)
{
    if (isHidden())
        return;
    // Step 3 of 4 gives 3 x 99 / 4 = 74.25, so 100 is left to slotImportMsg(). Without a positive
    // range the ring shows 99.
    const float value = barRange > 0 ? float(index) * 99.0f / float(barRange) : 99.0f;
    LOG_INFO("main", QStringLiteral("ImportingDialog::slotExporting:") + QString::number(value, 'g', 6));
    setCircleProgressBar(value);
}

void ImportingDialog::setCircleProgressBar(float value)
{
    LOG_INFO("main", QStringLiteral("ImportingDialog::setCircleProgressBar value: ") + QString::number(value, 'g', 6));
    DialogForm::showRingValue(circularProgress, value);
}

void ImportingDialog::slotImportMsg(int type, QString msg)
{
    if (isHidden())
        return;
    setCircleProgressBar(100);
    Config::msSleep(200);
    if (type != 0) {
        hide();
        DialogSingleton::getInstance()->showOkDlg(msg, BaseDialog::Warning, true, true);
        return;
    }
    // Success holds the full ring for 200 + 1000 ms, hides it, then waits another 1000 ms after
    // showing the message before the reboot. A failure has returned above and does not reach the
    // reboot.
    Config::msSleep(1000);
    hide();
    DialogSingleton::getInstance()->showOkDlg(msg, BaseDialog::Success, false, false);
    Config::msSleep(1000);
    Config::reboot();
}

void ImportingDialog::showEvent(QShowEvent *event)
{
    LOG_INFO("main", QStringLiteral("ImportingDialog::showEvent"));
    // The ring is zeroed before the worker starts, so the reset cannot wipe out its first
    // progress.
    setCircleProgressBar(0);
    if (importType != 0)
        InstallCodeThread::getInstance()->startThread();
    else
        ImportFileThread::getInstance()->startThread();
    BaseDialog::showEvent(event);
}

void ImportingDialog::hideEvent(QHideEvent *event)
{
    LOG_INFO("main", QStringLiteral("ImportingDialog::hideEvent"));
    BaseDialog::hideEvent(event);
}
