/*
 * Runs an upgrade from the moment the dialog is shown until a closeDialog call hides it. The run
 * clears the staging area, then lets UpgradeStaging check and copy the package, calling back here
 * to accept the file sizes, draw progress and pause. Its result is mapped to a TipType, which
 * decides the success flag and the message.
 */
#include "Widget/Dialog/UpgradingDialog.h"

#include "Config/Config.h"
#include "LedBox/LedThreadCtrl.h"
#include "Util/file/MVFileInterface.h"
#include "Util/file/UpgradeStaging.h"
#include "Util/result/ErrorCodeInterface.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "log/log.h"

#include <QTimer>

// The look is the shared progress dialog's (its object name stays "ProcessBarDialog").
UpgradingDialog::UpgradingDialog(QWidget *parent) : ProcessBarDialog(parent) {}

void UpgradingDialog::showEvent(QShowEvent *event)
{
    LOG_INFO("main", QStringLiteral("UpgradingDialog::showEvent"));
    setTitle(tr("正在升级，请稍侯..."));
    LedThreadCtrl::getInstance()->ledFrame()->setHorseLEDColor(LedFrame::LampBusy);
    // The delay lets the show event finish and the ring appear first, since the run works in this
    // same thread. The call is only queued here, so it comes after the base class has reset the
    // ring.
    QTimer::singleShot(50, this, &UpgradingDialog::upgradeAppAndMcu);
    ProcessBarDialog::showEvent(event);
}

void UpgradingDialog::hideEvent(QHideEvent *event)
{
    LOG_INFO("main", QStringLiteral("UpgradingDialog::hideEvent"));
    // Replaces the busy lamp set in showEvent by the device's real state, whichever way the run
    // ended.
    ErrorCodeInterface::updateDevState();
    ProcessBarDialog::hideEvent(event);
}

void UpgradingDialog::upgradeAppAndMcu()
{
    LOG_INFO("main", QStringLiteral("upgradeAppAndMcu"));
    setBarValue(0);
    Config::msSleep(500);
    m_appFileSize = 0;
    m_mcuFileSize = 0;
    // A file the storage keeps would stay beside the new package: every retry would fail alike.
    if (!UpgradeStaging::clearStaging()) {
        closeDialog(StagingLeftover);
        return;
    }
    LOG_INFO("main", QStringLiteral("upgradePath:") + m_upgradePath);

    UpgradeStaging::StageHooks hooks;
    // The total is set only once both files are accepted, and the step hook divides by it, so
    // accept has to run before the first step.
    hooks.accept = [this](const UpgradeStaging::PackageFiles &files) {
        if (!calcFileSize(files.app, UpgradeStaging::kAppFrameLength, m_appFileSize) ||
            !calcFileSize(files.mcu, UpgradeStaging::kMcuFrameLength, m_mcuFileSize))
            return false;
        m_totalFileSize = m_appFileSize + m_mcuFileSize;
        LOG_INFO("main", QStringLiteral("m_appFileSize:%1").arg(m_appFileSize));
        return true;
    };
    // Steps are measured against both files together: with 300 app frames and 100 MCU frames, step
    // 200 shows 50%.
    hooks.step = [this](int step) {
        const float percent = float(step) / float(m_totalFileSize) * 100.0f;
        LOG_INFO("main", QStringLiteral("Copy barValue:%1").arg(double(percent)));
        setBarValue(percent);
    };
    hooks.pause = [] { Config::msSleep(50); };
    switch (UpgradeStaging::stagePackage(m_upgradePath, hooks)) {
    case UpgradeStaging::StageResult::Staged:
        Config::msSleep(200);
        closeDialog(UpgradeOk);
        return;
    case UpgradeStaging::StageResult::NoFiles:
        closeDialog(NoUpgradeFile);
        return;
    case UpgradeStaging::StageResult::Md5Mismatch:
    case UpgradeStaging::StageResult::PackageError:
        closeDialog(PackageError);
        return;
    case UpgradeStaging::StageResult::CopyFailed:
        upgradeFailed();
        return;
    }
}

bool UpgradingDialog::calcFileSize(QString path, int frameLen, int &frames)
{
    LOG_INFO("main", QStringLiteral("calcFileSize:") + path);
    // The count is written even when the file is refused, so the caller's variable is changed
    // either way.
    frames = UpgradeStaging::frameCount(path, frameLen);
    LOG_INFO("main", QStringLiteral("size: %1").arg(frames));
    return UpgradeStaging::acceptedFrames(frames);
}

void UpgradingDialog::upgradeFailed()
{
    LOG_INFO("main", QStringLiteral("upgradeFailed"));
    // Removes what was copied before the failure, so that no partial package is left in staging.
    UpgradeStaging::clearStaging();
    closeDialog(CopyFailed);
}

void UpgradingDialog::closeDialog(UpgradingDialog::TipType type)
{
    LOG_INFO("main", QStringLiteral("closeDialog type:%1").arg(int(type)));
    hide();
    // Written before the message below is shown, so the flag is already valid while the user reads
    // it.
    m_isUpgradeOk = type == UpgradeOk;
    if (type == UpgradeOk)
        return;
    QString text;
    if (type == CopyFailed)
        text = QObject::tr("升级失败,请重试");
    else if (type == PackageError)
        text = QObject::tr("升级包错误");
    else if (type == StagingLeftover)
        text = QObject::tr("上次升级的文件无法清除,无法升级");
    else
        text = QObject::tr("未发现升级文件");
    DialogSingleton::getInstance()->showOkDlg(text, BaseDialog::Warning, true, true);
}
