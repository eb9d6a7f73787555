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
    QTimer::singleShot(50, this, &UpgradingDialog::upgradeAppAndMcu);
    ProcessBarDialog::showEvent(event);
}

void UpgradingDialog::hideEvent(QHideEvent *event)
{
    LOG_INFO("main", QStringLiteral("UpgradingDialog::hideEvent"));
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
    UpgradeStaging::clearStaging();
    LOG_INFO("main", QStringLiteral("upgradePath:") + m_upgradePath);

    UpgradeStaging::PackageFiles files;
    if (!UpgradeStaging::findPackageFiles(m_upgradePath, files)) {
        LOG_INFO("main", QStringLiteral("mvFileList.isEmpty() || mcuFileList.isEmpty() || md5FileList.isEmpty()"));
        closeDialog(NoUpgradeFile);
        return;
    }
    // The digests staged are the package's own, checked against both files first.
    QByteArray appMd5;
    QByteArray mcuMd5;
    if (!MVFileInterface::chkUpgradeMd5(m_upgradePath) || !UpgradeStaging::readDigests(files.md5, appMd5, mcuMd5)) {
        closeDialog(PackageError);
        return;
    }
    if (!calcFileSize(files.app, UpgradeStaging::kAppFrameLength, m_appFileSize))
        return;
    if (!calcFileSize(files.mcu, UpgradeStaging::kMcuFrameLength, m_mcuFileSize))
        return;
    m_totalFileSize = m_appFileSize + m_mcuFileSize;
    LOG_INFO("main", QStringLiteral("m_appFileSize:%1").arg(m_appFileSize));

    int index = 0;
    LOG_INFO("main", QStringLiteral("MV410 App upgrade start"));
    const QString staging = UpgradeStaging::stagingFolder();
    const QString stagedApp = staging + QStringLiteral("MV410");
    const QString stagedMcu = staging + QStringLiteral("MV410_MCU.bin");
    if (!copyUpgradeFile(files.app, stagedApp, UpgradeStaging::kAppFrameLength, index))
        return;
    if (!copyUpgradeFile(files.mcu, stagedMcu, UpgradeStaging::kMcuFrameLength, index))
        return;
    if (MVFileInterface::getFileMd5(stagedApp) != appMd5 || MVFileInterface::getFileMd5(stagedMcu) != mcuMd5) {
        LOG_INFO("main", QStringLiteral("staged md5 != package md5"));
        upgradeFailed();
        return;
    }
    if (!UpgradeStaging::stageRootfs(m_upgradePath)) {
        LOG_INFO("main", QStringLiteral("stage rootfs failed"));
        upgradeFailed();
        return;
    }
    if (!UpgradeStaging::writeMd5File(appMd5, mcuMd5)) {
        LOG_INFO("main", QStringLiteral("write md5 failed"));
        upgradeFailed();
        return;
    }
    Config::msSleep(200);
    closeDialog(UpgradeOk);
}

bool UpgradingDialog::calcFileSize(QString path, int frameLen, int &frames)
{
    LOG_INFO("main", QStringLiteral("calcFileSize:") + path);
    frames = UpgradeStaging::frameCount(path, frameLen);
    LOG_INFO("main", QStringLiteral("size: %1").arg(frames));
    if (!UpgradeStaging::acceptedFrames(frames)) {
        closeDialog(PackageError);
        return false;
    }
    return true;
}

bool UpgradingDialog::copyFileInBar(const QString &from, const QString &to, int frameLen, int &index)
{
    LOG_INFO("main", QStringLiteral("copyFileInBar frameLen %1 startIndex %2").arg(frameLen).arg(index));
    return UpgradeStaging::copyInChunks(
        from, to, frameLen, index,
        [this](int step) {
            const float percent = float(step) / float(m_totalFileSize) * 100.0f;
            LOG_INFO("main", QStringLiteral("Copy barValue:%1").arg(double(percent)));
            setBarValue(percent);
        },
        [] { Config::msSleep(50); });
}

bool UpgradingDialog::copyUpgradeFile(QString from, QString to, int frameLen, int &index)
{
    LOG_INFO("main", QStringLiteral("copyUpgradeFile from %1 to %2").arg(from, to));
    if (!copyFileInBar(from, to, frameLen, index)) {
        upgradeFailed();
        return false;
    }
    LOG_INFO("main", QStringLiteral("Copy end, check file"));
    if (!UpgradeStaging::sameContent(from, to)) {
        LOG_INFO("main", QStringLiteral("fromData != toData"));
        upgradeFailed();
        return false;
    }
    return true;
}

void UpgradingDialog::upgradeFailed()
{
    LOG_INFO("main", QStringLiteral("upgradeFailed"));
    UpgradeStaging::clearStaging();
    closeDialog(CopyFailed);
}

void UpgradingDialog::closeDialog(UpgradingDialog::TipType type)
{
    LOG_INFO("main", QStringLiteral("closeDialog type:%1").arg(int(type)));
    hide();
    m_isUpgradeOk = type == UpgradeOk;
    if (type == UpgradeOk)
        return;
    QString text;
    if (type == CopyFailed)
        text = QObject::tr("升级失败,请重试");
    else if (type == PackageError)
        text = QObject::tr("升级包错误");
    else
        text = QObject::tr("未发现升级文件");
    DialogSingleton::getInstance()->showOkDlg(text, BaseDialog::Warning, true, true);
}
