#pragma once

#include <QString>

// The version texts the program shows and reports, and the rules for upgrade packages
// ("Hemvia_All_Upgrade_V3.0.06.02.zip") and the start script.
class DevVersion
{
public:
    static DevVersion &getInstance();

    const QString softwareVersion = QStringLiteral("V3.0.06.02");
    // The cloud library's version text (set by the cloud start; empty while it is off).
    QString cloudLibVersion;
    // The running kernel's version number (set by the boot screen's kernel check).
    QString kernelVersion;

    // Whether an upgrade package may be installed: its major digit (the second character after
    // the package prefix) is above 2. The running version takes no part.
    bool compare(const QString &upgradeName) const;
    // Stages <folder>/rootfs as /root/MV410/Upgrade/rootfs for the start script, without a
    // start script of its own. False when the copy failed (the partial tree is then removed);
    // true also when the package has no rootfs folder (nothing is staged).
    bool upgradeRootfs(const QString &folder) const;
    // Replaces the installed start script by the built-in one (":/Resource/Shell/<name>") when
    // the installed one is missing or its version line ("#V1.0.10", line 2) is older. The new
    // script is written beside the old and renamed over it. True when it was replaced.
    bool upgradeShellFile(const QString &resourceName, const QString &installedPath) const;

    // Makes the built-in shell scripts reachable as resources (the core library is static).
    static void initResources();

private:
    DevVersion() = default;
};

// Upgrade package order: true when `a` has the higher version (a sort puts the highest first).
bool versionSort(const QString &a, const QString &b);
