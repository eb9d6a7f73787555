#pragma once

#include "Widget/Dialog/ProcessBarDialog.h"

#include <QString>

// Verifies an unpacked upgrade package (m_upgradePath) and stages it in /root/MV410/Upgrade/
// for the next start, with the progress on the ring: showing the dialog sets the lamp busy and
// starts the run 50 ms later; every ending hides the dialog (the lamp returns to ready or
// fault), sets m_isUpgradeOk and, for a failure, shows its message. The caller exec()s it
// and reads m_isUpgradeOk.
class UpgradingDialog : public ProcessBarDialog
{
    Q_OBJECT

public:
    enum TipType
    {
        UpgradeOk = 0,
        CopyFailed = 1,
        PackageError = 2,
        NoUpgradeFile = 3,
        StagingLeftover = 4, // what an earlier upgrade left cannot be removed
    };

    explicit UpgradingDialog(QWidget *parent = nullptr);

    int m_appFileSize = 0;
    int m_mcuFileSize = 0;
    int m_totalFileSize = 0;
    QString m_upgradePath;
    bool m_isUpgradeOk = false;

    void closeDialog(UpgradingDialog::TipType type);
    void upgradeFailed();
    // The file's size in frames of `frameLen`; false when it is too small for a package file.
    bool calcFileSize(QString path, int frameLen, int &frames);

public slots:
    void upgradeAppAndMcu();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};
