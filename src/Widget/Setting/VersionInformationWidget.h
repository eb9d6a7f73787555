#pragma once

#include "Widget/BaseWidget.h"

#include <QSharedPointer>
#include <QString>

class Ui_VersionInformationWidget;
struct UpgradeCopy;

// Page 44: the software upgrade from a USB stick. Every show looks for the highest upgrade
// package at the top of the stick, copies it into /root/MV410/DiskUpgrade/ on the global thread
// pool (waiting about 30 s at most), checks its version, unpacks it and checks its files, and
// shows the package's application and firmware versions with the device's serial number.
// Upgrade then stages the package through the upgrade dialog and offers a restart.
//
// A copy still running when the page stops waiting keeps its result to itself: the page has
// marked it abandoned and never reads it, and a new search is refused until it has ended.
class VersionInformationWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit VersionInformationWidget(QWidget *parent = nullptr);
    ~VersionInformationWidget() override;

    // The package file on the stick with the highest version, or "" (no stick within 2000 ms,
    // no package). Names that could pass for an option or hold control characters are left out.
    static QString findUpgrageZip();
    // Copies the package into the staging folder: the copy's path, or "" when there is no
    // package or the copy failed. `refused` says whether the staging folder refused it (it
    // cannot be emptied, or the copy failed while the package can still be read).
    static QString copyUpgradeFile(bool *refused = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_back_clicked();
    void on_pushButton_upgrade_clicked();

private:
    void showDlg();
    void hideDlg();
    void showUgradeVersion();
    // Hides the progress dialog, shows `text` and returns to the maintenance menu.
    void refuse(const QString &text, bool ringToEnd = true);

    Ui_VersionInformationWidget *ui;
    QString m_diskUpgradePath;
    QSharedPointer<UpgradeCopy> m_copy;
};
