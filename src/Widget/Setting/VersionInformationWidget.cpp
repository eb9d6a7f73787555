/*
 * Finds an upgrade package on a USB stick, copies it to a staging folder, checks and unpacks it,
 * shows the versions it carries and hands the unpacked folder to the upgrading dialog. Showing the
 * page starts the search. The copy runs on a pool thread and reports through a shared, locked
 * record, which the page's thread polls while the progress ring runs; the ring's end is also the
 * search's time limit. The path of the unpacked folder is set as the last result of a search, and
 * the upgrade button refuses to work without it. A failed search warns and returns to the
 * maintenance page.
 */
#include "Widget/Setting/VersionInformationWidget.h"

#include "Config/Config.h"
#include "Global/DevVersion.h"
#include "Platform/Platform.h"
#include "Util/file/MVFileInterface.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/Dialog/ProcessBarDialog.h"
#include "Widget/Dialog/UpgradingDialog.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

// Captions stand in the grid's left column and values in the right one. The widgets belong to
// their Qt parents, so deleting this struct frees none of them.
class Ui_VersionInformationWidget
{
public:
    QLabel *label;
    QWidget *layoutWidget;
    QGridLayout *gridLayout;
    QLabel *label_appV;
    QLabel *label_version;
    QLabel *label_mcuV;
    QLabel *label_MCUversion;
    QLabel *label_dsn;
    QLabel *label_SN;
    IconButton *pushButton_back;
    IconButton *pushButton_upgrade;

    void setupUi(QWidget *widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("VersionInformationWidget"));
        widget->resize(800, 1064);
        label = new QLabel(widget);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(74, 31, 641, 40);
        label->setAlignment(Qt::AlignCenter);

        layoutWidget = new QWidget(widget);
        layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
        layoutWidget->setGeometry(60, 160, 680, 300);
        // The grid has to exist before the first call of cell, which adds its label to it.
        gridLayout = new QGridLayout(layoutWidget);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        label_appV = cell(layoutWidget, "label_appV", 0, 0);
        label_version = cell(layoutWidget, "label_version", 0, 1);
        label_mcuV = cell(layoutWidget, "label_mcuV", 1, 0);
        label_MCUversion = cell(layoutWidget, "label_MCUversion", 1, 1);
        label_dsn = cell(layoutWidget, "label_dsn", 2, 0);
        label_SN = cell(layoutWidget, "label_SN", 2, 1);
        // One label is enough to widen the column, because a grid column is at least as wide as
        // its widest minimum.
        label_appV->setMinimumWidth(200);

        pushButton_back = new IconButton(widget);
        pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
        pushButton_back->setGeometry(144, 940, 224, 64);
        pushButton_upgrade = new IconButton(widget);
        pushButton_upgrade->setObjectName(QStringLiteral("pushButton_upgrade"));
        pushButton_upgrade->setGeometry(432, 940, 224, 64);
        retranslateUi(widget);
    }

    // The value labels stay empty here, as their texts come from a search. The buttons get their
    // captions in the page's constructor.
    void retranslateUi(QWidget *widget)
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        label->setText(QCoreApplication::translate("VersionInformationWidget", "版本信息"));
        label_appV->setText(QCoreApplication::translate("VersionInformationWidget", "软件版本"));
        label_mcuV->setText(QCoreApplication::translate("VersionInformationWidget", "底层版本"));
        label_dsn->setText(QCoreApplication::translate("VersionInformationWidget", "SN"));
    }

private:
    QLabel *cell(QWidget *parent, const char *name, int row, int column)
    {
        auto *cell = new QLabel(parent);
        cell->setObjectName(QLatin1String(name));
        cell->setMinimumHeight(64);
        gridLayout->addWidget(cell, row, column);
        return cell;
    }
};

// The state one copy task shares with the page that started it.
struct UpgradeCopy
{
    // Guards the fields below, which the pool thread and the page's thread both use.
    QMutex lock;
    // Starts as true, so the page cannot take a task that is still waiting for a pool thread for a
    // finished one.
    bool running = true;
    // Set by the page when it stops waiting. The task goes on, but then leaves its result out of
    // the record.
    bool abandoned = false;
    // The path of the copy in the staging folder; empty if no package was found or copied.
    QString result;
    bool refused = false; // the staging folder refused the package

    // Takes the lock itself, so it must not be called with the lock held: the mutex is not
    // recursive.
    bool isRunning()
    {
        QMutexLocker locker(&lock);
        return running;
    }
};

namespace {

// The trailing slash is needed, because the destination path is made by appending the file name
// directly.
const char *const kStagingFolder = "/root/MV410/DiskUpgrade/";
const char *const kPackagePrefix = "Hemvia_All_Upgrade";
// The ring's running time in milliseconds, and with it the time the page waits for the copy.
const int kSearchRingMs = 30000;
// The limit for cp and for unzip. It is longer than the ring's 30 seconds, so a copy can outlive
// the search that started it; the abandoned and running flags deal with that.
const int kCommandLimitMs = 120000;
// A copy still counts as running for this long after its result is written.
const int kCopyTailMs = 2000;
// Applied to the start and to the end of the listing separately, so the two waits can add up to a
// minute.
const int kListWaitMs = 30000;

// A stick file name that goes onto a command line: no option look, no control characters.
bool plainName(const QString &name)
{
    // For example, "-r.zip" and a name with a line break are refused. A name with spaces passes,
    // because arguments are handed over as a list and are not split.
    if (name.isEmpty() || name.startsWith('-'))
        return false;
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Gives null if there is no such dialog or it has another type, so callers have to check the
// result.
ProcessBarDialog *progressDialog()
{
    return qobject_cast<ProcessBarDialog *>(DialogSingleton::getInstance()->getDialog(DialogSingleton::ProgressType));
}

void warn(const QString &text)
{
    DialogSingleton::getInstance()->showOkDlg(text, BaseDialog::Warning, true, true);
}

// The device's folder listing, for the log of a failed search.
QString listDevices()
{
    QProcess process;
    if (!Platform::prepare(process, QStringLiteral("ls"), {Platform::path(QStringLiteral("/dev/"))}))
        return QString();
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(kListWaitMs))
        return QString();
    // A listing that hangs is killed and given a short time to end; what it had printed by then is
    // still returned.
    if (!process.waitForFinished(kListWaitMs)) {
        process.kill();
        process.waitForFinished(100);
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

} // namespace

VersionInformationWidget::VersionInformationWidget(QWidget *parent)
    : BaseWidget(parent), ui(new Ui_VersionInformationWidget)
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("VersionInformationWidget"));
    setObjectName(QStringLiteral("VersionInformationWidget"));
    ui->setupUi(this);
    ui->pushButton_back->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                                       QStringLiteral(":/Icon/pushButton_back_click.png"),
                                       QStringLiteral(":/Icon/pushButton_back_grey.png"), QObject::tr("返回"));
    ui->pushButton_upgrade->setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"),
                                          QStringLiteral(":/Icon/pushButton_OK_click.png"),
                                          QStringLiteral(":/Icon/pushButton_OK_grey.png"), QObject::tr("升级"));
    // Comes after setupUi, because the slots are matched to the buttons by the object names given
    // there.
    QMetaObject::connectSlotsByName(this);
}

VersionInformationWidget::~VersionInformationWidget()
{
    delete ui;
}

void VersionInformationWidget::showEvent(QShowEvent *event)
{
    // Values of an earlier search are wiped and the captions hidden, so no version is shown until
    // a package has passed the checks of this search.
    ui->label_MCUversion->clear();
    ui->label_version->clear();
    ui->label_SN->clear();
    ui->label_mcuV->hide();
    ui->label_appV->hide();
    ui->label_dsn->hide();
    // A page that is gone again by then searches nothing: its messages and its return to the
    // menu would land on whatever page shows instead.
    QTimer::singleShot(10, this, [this] {
        if (isVisible())
            showUgradeVersion();
    });
    BaseWidget::showEvent(event);
}

void VersionInformationWidget::hideEvent(QHideEvent *event)
{
    BaseWidget::hideEvent(event);
}

void VersionInformationWidget::on_pushButton_back_clicked()
{
    emit sigSwithPage(DailyMaintenanceWidgetPage, QVariant());
}

// Without the progress dialog nothing is shown and no ring runs; the wait in showUgradeVersion
// then ends at its first poll.
void VersionInformationWidget::showDlg()
{
    ProcessBarDialog *progress = progressDialog();
    if (!progress)
        return;
    progress->setTitle(QObject::tr("正在查找升级包,请稍候..."));
    progress->show();
    progress->startBarAuto(kSearchRingMs);
}

void VersionInformationWidget::hideDlg()
{
    ProcessBarDialog *progress = progressDialog();
    if (!progress)
        return;
    // The ring is moved to its end and left there for a second, so the user sees it complete
    // before it disappears.
    progress->modifyIndex(1.0f);
    Config::msSleep(1000);
    progress->hide();
}

// The common end of a failed search: the ring goes first, then the warning is shown, and the page
// change comes last. Callers that have hidden the ring already pass false for ringToEnd.
void VersionInformationWidget::refuse(const QString &text, bool ringToEnd)
{
    if (ringToEnd)
        hideDlg();
    warn(text);
    emit sigSwithPage(DailyMaintenanceWidgetPage, QVariant());
}

QString VersionInformationWidget::findUpgrageZip()
{
    const QString stick = MVFileInterface::getUdiskPath(2000);
    if (stick.isEmpty())
        return QString();
    QStringList packages;
    // Names are checked before sorting, so a refused file cannot take the first place and hide a
    // usable package.
    for (const QString &file :
         MVFileInterface::findFile(stick, QString::fromLatin1(kPackagePrefix), QStringLiteral("*.zip"), false)) {
        if (plainName(QFileInfo(file).fileName()))
            packages.append(file);
        else
            LOG_INFO("main", QStringLiteral("upgrade file name refused:") +
                                 QString::fromLatin1(file.toUtf8().toPercentEncoding("/_.-")));
    }
    std::sort(packages.begin(), packages.end(), versionSort);
    // The first package in versionSort's order is taken; an empty list gives an empty text, which
    // callers read as not found.
    return packages.value(0);
}

// Runs on a pool thread, so it must not touch widgets. An empty result has two meanings: with
// refused set, the device's storage is at fault; otherwise no package could be read.
QString VersionInformationWidget::copyUpgradeFile(bool *refused)
{
    if (refused)
        *refused = false;
    const QString zip = findUpgrageZip();
    LOG_INFO("main", QStringLiteral("Disk upgrade file path:") + zip);
    if (zip.isEmpty())
        return QString();
    const QString staging = Platform::path(QString::fromLatin1(kStagingFolder));
    QDir().mkpath(staging);
    // What an earlier search left and the storage keeps would lie beside this package.
    if (!MVFileInterface::deleteDirFiles(staging)) {
        LOG_INFO("main", QStringLiteral("upgrade staging folder cannot be emptied"));
        if (refused)
            *refused = true;
        return QString();
    }
    // Only the file name is taken over, so the copy lies directly in the staging folder however
    // deep it was on the stick.
    const QString dest = staging + QFileInfo(zip).fileName();
    LOG_INFO("main", QStringLiteral("Disk toPath:") + dest);
    // The stick's file name is one argument of its own, never split or read as an option.
    if (Config::upzipArgvInThread({{QStringLiteral("cp"), QStringLiteral("--"), zip, dest}}, kCommandLimitMs))
        return dest;
    // Two cases are told apart: if the storage is full, the stick's file can still be read and
    // refused becomes true; if the stick was pulled out, it cannot, and the page reports that no
    // package was found.
    LOG_INFO("main", QStringLiteral("cp %1 failed").arg(dest));
    // The package still there to be read: it is the device's side that refused it.
    if (refused)
        *refused = QFileInfo(zip).isReadable();
    return QString();
}

void VersionInformationWidget::showUgradeVersion()
{
    // Static, so it covers each instance of the page: a call that arrives while a search is still
    // in progress returns at once.
    static bool busy = false;
    if (busy)
        return;
    busy = true;
    // Lowers the flag on whichever return is taken; a path that left it raised would block
    // searches until the program restarts.
    struct Release
    {
        ~Release() { busy = false; }
    } release;

    showDlg();
    // Cleared before anything can fail, so a package from an earlier search cannot be installed
    // after this one has failed.
    m_diskUpgradePath.clear();
    // A copy left running by an earlier search still writes into the staging folder.
    if (m_copy && m_copy->isRunning()) {
        LOG_INFO("main", QStringLiteral("upgrade copy still running, search refused"));
        refuse(QObject::tr("未发现升级文件"));
        return;
    }
    // The task holds its own reference to the record and does not capture the page, so it can
    // finish after the page has given up or been destroyed.
    const QSharedPointer<UpgradeCopy> copy = QSharedPointer<UpgradeCopy>::create();
    m_copy = copy;
    QThreadPool::globalInstance()->start([copy] {
        bool refused = false;
        const QString result = copyUpgradeFile(&refused);
        {
            // The check and the write share one lock, so the page cannot give up between them.
            QMutexLocker locker(&copy->lock);
            if (copy->abandoned) {
                LOG_INFO("main", QStringLiteral("late upgrade copy end ignored:") + result);
            } else {
                copy->result = result;
                copy->refused = refused;
            }
        }
        // The pause is made without the lock, so the page can go on polling. With a 30-second
        // ring, a copy that ends after about 28 seconds is therefore still given up, because
        // running is lowered too late.
        QThread::msleep(kCopyTailMs);
        QMutexLocker locker(&copy->lock);
        copy->running = false;
    });

    ProcessBarDialog *progress = progressDialog();
    while (copy->isRunning()) {
        const int range = progress ? progress->timeoutRange() : 0;
        // An index of 150 in a range of 300 gives 50, and the wait goes on. No dialog or a range
        // of zero counts as 100 and ends the wait, so the loop cannot run without a limit.
        const float per = range > 0 ? float(progress->timeoutIndex()) / float(range) * 100.0f : 100.0f;
        if (per >= 100.0f) {
            LOG_INFO("main", QStringLiteral("per:%1").arg(double(per)));
            {
                // Giving up does not stop the thread. The page keeps the record in m_copy, so the
                // next search can see that the copy is still running.
                QMutexLocker locker(&copy->lock);
                copy->abandoned = true;
            }
            if (progress)
                progress->hide();
            Config::msSleep(100);
            // The ring is hidden already, so refuse must not run it to its end again.
            refuse(QObject::tr("未发现升级文件"), false);
            return;
        }
        Config::msSleep(100);
    }
    QString zip;
    bool refused = false;
    {
        QMutexLocker locker(&copy->lock);
        zip = copy->result;
        refused = copy->refused;
    }
    LOG_INFO("main", QStringLiteral("upgradeFile:") + zip);
    // Tested before the empty path, because a refused package leaves the path empty too and would
    // be reported as not found.
    if (refused) {
        refuse(QObject::tr("仪器存储拒绝了升级包,无法升级"));
        return;
    }
    if (zip.isEmpty()) {
        LOG_INFO("main", QStringLiteral("ugrade file not exist uDisk path:"));
        LOG_INFO("main", QStringLiteral("ls /dev info:") + listDevices());
        refuse(QObject::tr("未发现升级文件"));
        return;
    }
    // The version is judged from the file name, so a package that is too old is turned away before
    // time is spent on unpacking it.
    if (!DevVersion::getInstance().compare(QFileInfo(zip).fileName())) {
        refuse(QObject::tr("升级包版本过低！"));
        return;
    }
    // The package is expected to unpack into a folder of its own name: Hemvia_All_Upgrade_2.zip
    // gives Hemvia_All_Upgrade_2 beside it.
    QString dir = zip;
    dir.remove(QStringLiteral(".zip"), Qt::CaseSensitive);
    LOG_INFO("main", QStringLiteral("diskUpgradePath:") + dir);
    // Up to three tries; what counts afterwards is whether the folder still exists, not what the
    // last try returned.
    for (int attempt = 0; attempt < 3 && QFileInfo::exists(dir); ++attempt) {
        LOG_INFO("main", QStringLiteral("%1 is exist,delete it").arg(dir));
        if (QDir(dir).removeRecursively())
            break;
    }
    if (QFileInfo::exists(dir)) {
        // Unpacked over what the storage keeps, the package would not be its own.
        LOG_INFO("main", QStringLiteral("delete dir %1 failed").arg(dir));
        refuse(QObject::tr("仪器存储拒绝了升级包,无法升级"));
        return;
    }

    if (progress)
        progress->modifyIndex(0.5f);
    Config::msSleep(1000);
    if (progress)
        progress->setTitle(QObject::tr("正在解压升级包,请稍候..."));
    // Links and members that would land outside the staging folder are never unpacked.
    if (!MVFileInterface::zipMembersPlain(zip)) {
        LOG_INFO("main", QStringLiteral("upgrade zip members refused"));
        refuse(QObject::tr("升级包错误"));
        return;
    }
    const QString staging = Platform::path(QString::fromLatin1(kStagingFolder));
    // With -o, unzip overwrites without asking; a question would have nobody to answer it and
    // would hold the search up to the time limit.
    if (!Config::upzipArgvInThread(
            {{QStringLiteral("unzip"), QStringLiteral("-o"), QStringLiteral("-d"), staging, QStringLiteral("--"), zip}},
            kCommandLimitMs)) {
        // A damaged member is unpacked with its wrong bytes: nothing of the package is used.
        LOG_INFO("main", QStringLiteral("unzip failed"));
        // A folder that cannot be removed is just logged, since m_diskUpgradePath is still empty
        // and the button will not use it.
        if (!QDir(dir).removeRecursively())
            LOG_INFO("main", QStringLiteral("delete dir %1 failed").arg(dir));
        refuse(QObject::tr("压缩包解析异常!"));
        return;
    }
    // The application, the MCU image and the MD5 file all have to be found; one missing kind
    // rejects the package.
    const QStringList apps = MVFileInterface::findFile(dir, QStringLiteral("MV410_APP"), QString(), false);
    const QStringList mcus =
        MVFileInterface::findFile(dir, QStringLiteral("MV410_MCU"), QStringLiteral("*.bin"), false);
    const QStringList md5s = MVFileInterface::findFile(dir, QStringLiteral("MD5"), QString(), false);
    if (apps.isEmpty() || mcus.isEmpty() || md5s.isEmpty()) {
        LOG_INFO("main", QStringLiteral("mvFileList.isEmpty() || mcuFileList.isEmpty() || md5FileList.isEmpty()"));
        refuse(QObject::tr("升级包错误"));
        return;
    }
    // The version is what remains of the file name: MV410_APP_1.2 shows 1.2, and below,
    // MV410_MCU_3.4.bin shows 3.4.
    ui->label_version->setText(QFileInfo(apps.first()).fileName().remove(QStringLiteral("MV410_APP_")));
    ui->label_appV->show();
    ui->label_MCUversion->setText(
        QFileInfo(mcus.first()).fileName().remove(QStringLiteral("MV410_MCU_")).remove(QStringLiteral(".bin")));
    ui->label_mcuV->show();
    // The serial number comes from the device's own settings, not from the package.
    ui->label_SN->setText(Config::readIniPara(QStringLiteral("DeviceOption"), QStringLiteral("SNcode"), QString(),
                                              QStringLiteral(INIT_INI_PATH)));
    ui->label_dsn->show();
    // Set after the last check; from here on the upgrade button accepts the package.
    m_diskUpgradePath = dir;
    hideDlg();
}

void VersionInformationWidget::on_pushButton_upgrade_clicked()
{
    if (m_diskUpgradePath.isEmpty()) {
        LOG_INFO("main", QStringLiteral("ugrade file not exist"));
        warn(QObject::tr("升级包异常,无法升级"));
        return;
    }
    // The path has to be set before exec, which returns when the dialog closes; its outcome is
    // then read from the dialog object.
    UpgradingDialog dialog;
    dialog.m_upgradePath = m_diskUpgradePath;
    dialog.exec();
    // The path is kept after a failure, so the user can try again without a new search.
    if (!dialog.m_isUpgradeOk) {
        LOG_INFO("main", QStringLiteral("upgrade failed"));
        return;
    }
    LOG_INFO("main", QStringLiteral("Upgrade success,restart"));
    // The answer 1 reboots the device; with another answer the program runs on and the reboot is
    // left to the user.
    if (DialogSingleton::getInstance()->showInfoDlg(QObject::tr("升级成功，请点击确定按钮重启仪器"),
                                                    QObject::tr("确定"), QObject::tr("取消")) == 1) {
        Config::reboot();
        return;
    }
    LOG_INFO("main", QStringLiteral("upgrade reboot cancel"));
}
