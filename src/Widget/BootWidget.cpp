/*
 * Shows the boot screen and brings the instrument up behind it, from the kernel check through
 * lamps, backlight, sound, MCU board and main window to the self-check. slotInitModule runs these
 * steps in order in the GUI thread; their waits go through Config::msSleep, which keeps events
 * flowing, so the progress bar moves and signals arrive in the middle of a step. The self-check
 * verdict comes back that way: slotSelfCheckEnd sets the flag that bootSelfCheck waits for, then
 * stores and shows the error codes. The self-check and camera slots act only while this window is
 * visible, so hiding it ends their part.
 */
#include "Widget/BootWidget.h"

#include "Config/Config.h"
#include "Database/DeviceSelfCheckReport.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/DevVersion.h"
#include "Global/TestVarSingleton.h"
#include "LedBox/LedThreadCtrl.h"
#include "Platform/Platform.h"
#include "SingletonThreads/Camera/QRCodeSingleton.h"
#include "SingletonThreads/SelfCheck/SelfCheckThread.h"
#include "SingletonThreads/sound/SpeakerVoiceSingleton.h"
#include "Util/file/UpgradeStaging.h"
#include "Util/result/ErrorCodeInterface.h"
#include "Widget/Dialog/OKInformationDialog.h"
#include "Widget/MV410.h"
#include "Widget/WidgetStyle.h"
#include "Widget/WindowMemory.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QPalette>
#include <QProcess>
#include <QShowEvent>
#include <QSlider>

namespace {

constexpr int kElecWaits = 601;     // of 200 ms: 120.2 s
constexpr int kUiWaits = 61;        // of 1000 ms
constexpr int kSelfCheckWaits = 30; // of 1000 ms

void bootLog(const QString &text)
{
    LOG_INFO("main", text);
}

// A function-local static is built on first use, so the clock can be started however early the
// program asks for it. It stays invalid until then.
QElapsedTimer &bootClock()
{
    static QElapsedTimer clock;
    return clock;
}

} // namespace

// ---- form --------------------------------------------------------------------------------

void Ui_BootWidget::setupUi(QWidget *BootWidget)
{
    if (BootWidget->objectName().isEmpty())
        BootWidget->setObjectName(QStringLiteral("BootWidget"));
    BootWidget->resize(800, 1280);

    label_information = new QLabel(BootWidget);
    label_information->setObjectName(QStringLiteral("label_information"));
    label_information->setGeometry(QRect(120, 1040, 571, 61));

    progressSlider = new QSlider(BootWidget);
    progressSlider->setObjectName(QStringLiteral("progressSlider"));
    progressSlider->setGeometry(QRect(110, 1145, 581, 20));
    progressSlider->setOrientation(Qt::Horizontal);

    retranslateUi(BootWidget);
    QMetaObject::connectSlotsByName(BootWidget);
}

void Ui_BootWidget::retranslateUi(QWidget *BootWidget)
{
    BootWidget->setWindowTitle(QStringLiteral("Form"));
    label_information->setText(QCoreApplication::translate("BootWidget", "设备正在初始化，请等待..."));
}

// ---- construction ------------------------------------------------------------------------

BootWidget::BootWidget(QWidget *parent) : QWidget(parent), ui(new Ui_BootWidget)
{
    startBootClock();
    WidgetStyle::ensureApplicationStyleSheet();
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    WindowMemory::releaseWhenHidden(this, [this] { destroy(true, false); });

    // Serial numbers with two exemptions: slotSelfCheckEnd drops the heating code E001.7 from
    // their verdict, and the camera slots log no E001.4 for them.
    m_snCodeList =
        QStringList{QStringLiteral("60000EK00001"), QStringLiteral("60000EK00002"), QStringLiteral("60000EK00003"),
                    QStringLiteral("60000EK00004"), QStringLiteral("60000EK00005"), QStringLiteral("60000EK00006"),
                    QStringLiteral("60000EK00007"), QStringLiteral("60000EK00008"), QStringLiteral("60000EK00009"),
                    QStringLiteral("60000EK00010"), QStringLiteral("202211210021"), QStringLiteral("202211230024"),
                    QStringLiteral("202211230025"), QStringLiteral("212211230026")};
    initErrCodeMap();
    initFace();
    initScanCode();

    m_okDlg = new OKInformationDialog(this);
    m_okDlg->hide();
    connect(SelfCheckThread::getInstance(), &SelfCheckThread::sigSelfCheckEnd, this, &BootWidget::slotSelfCheckEnd);
}

BootWidget::~BootWidget()
{
    // Ends the board thread that initElec started. The label and the slider are children of this
    // widget and go with it, so only the form object needs an explicit delete.
    ElecThreadCtrl::getInstance()->stopThread();
    m_progressTimer.stop();
    delete ui;
}

void BootWidget::startBootClock()
{
    // Later calls leave a running clock alone, so the logged times count from the earliest call
    // and not from this widget's construction.
    if (!bootClock().isValid())
        bootClock().start();
}

qint64 BootWidget::bootClockMs()
{
    return bootClock().isValid() ? bootClock().elapsed() : 0;
}

// Texts for the self-check codes, used both for the stored report and for the dialog. The dialog
// looks them up by the exact code; a code without an entry has an empty text, and its line then
// ends at the colon.
void BootWidget::initErrCodeMap()
{
    m_errCodeMap.insert(QStringLiteral("E001.1"), QObject::tr("泵组件电压异常"));
    m_errCodeMap.insert(QStringLiteral("E001.2"), QObject::tr("光学组件采样差值异常"));
    m_errCodeMap.insert(QStringLiteral("E001.3"), QObject::tr("开机压力异常"));
    m_errCodeMap.insert(QStringLiteral("E001.4"), QObject::tr("内置二维码解码错误"));
    m_errCodeMap.insert(QStringLiteral("E001.5"), QObject::tr("上下位机通讯异常"));
    m_errCodeMap.insert(QStringLiteral("E001.6"), QObject::tr("状态灯通讯异常"));
    m_errCodeMap.insert(QStringLiteral("E001.7"), QObject::tr("加热组件获取温度超出范围"));
    m_errCodeMap.insert(QStringLiteral("E001.8"), QObject::tr("读取环境参数错误"));
}

void BootWidget::initFace()
{
    // A regional configuration package may have installed its own logo.
    const QString regional = Platform::path(QStringLiteral("/root/MV410/logo/bootlogo.bmp"));
    QImage logo;
    // The built-in logo steps in both when no regional file exists and when that file cannot be
    // decoded.
    if (!QFileInfo::exists(regional) || !logo.load(regional))
        logo.load(QStringLiteral(":/Icon/20230302/bootlogo.bmp"));
    // Not through the pixmap cache: the logo goes with the boot screen.
    m_logo = QPixmap::fromImage(logo);
    // The logo is painted as a background brush of it would tile it (paintEvent); the palette
    // keeps that brush's colour and no copy of the picture (a style keeps the palette it found).
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::black));
    setPalette(pal);
    // Qt fills the window with the black brush before paintEvent runs, so the screen stays black
    // where no logo covers it or when neither picture could be loaded.
    setAutoFillBackground(true);
}

void BootWidget::initScanCode()
{
    connect(QRCodeSingleton::getInstance(), &QRCodeSingleton::sigSendCode, this, &BootWidget::slotRecvCode);
    connect(QRCodeSingleton::getInstance(), &QRCodeSingleton::sigScanCodeFail, this, &BootWidget::slotScanCodeFail);
}

// ---- events ------------------------------------------------------------------------------

void BootWidget::showEvent(QShowEvent *event)
{
    // The delay lets the first frame reach the screen before the start sequence takes over the
    // thread. Each show event schedules a whole sequence, so show this window once per start.
    QTimer::singleShot(100, this, &BootWidget::slotInitModule);
    QWidget::showEvent(event);
}

void BootWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
}

void BootWidget::paintEvent(QPaintEvent *event)
{
    if (!m_logo.isNull()) {
        // As the background fills a window from a picture brush: tiled from the window's corner.
        QPainter painter(this);
        const QRect area = event->region().boundingRect();
        painter.setClipRegion(event->region());
        // The offset ties the picture to the window's corner. A repaint that begins at (110,
        // 1145), where the slider lies, begins at that same pixel of a screen-sized logo, so
        // partial repaints join without a seam.
        painter.drawTiledPixmap(area, m_logo, area.topLeft());
    }
    QWidget::paintEvent(event);
    if (!m_firstFrameLogged) {
        m_firstFrameLogged = true;
        bootLog(QStringLiteral("boot first frame after %1 ms").arg(bootClockMs()));
    }
}

// ---- the start sequence ------------------------------------------------------------------

void BootWidget::slotInitModule()
{
    TestVarSingleton::getInstance()->devState = 1;
    // True means the new kernel is written and a reboot was requested, so no device is started any
    // more. In the other cases, failed writes included, the start goes on with the present kernel.
    if (upgradeKernel())
        return;
    // The range has to be known before initProgressSlider applies it. Further down, bootSelfCheck
    // relies on the lamp and board threads that initLed and initElec start.
    calcBarRange();
    initProgressSlider();
    initLed();
    initBackLignt();
    initSoundDev();
    initElec();
    initUI();
    bootSelfCheck();
    tellUpgradeOutcome();

    bootLog(QStringLiteral("MV410 show"));
    // Hiding has to wait until bootSelfCheck is through, because slotSelfCheckEnd ignores a
    // verdict that arrives while this window is hidden.
    hide();
    // Hidden for good: the screen-sized logo goes (the window's picture went as it hid).
    m_logo = QPixmap();
    if (m_mainWidget) {
        m_mainWidget->show();
        bootLog(QStringLiteral("main window shown after %1 ms").arg(bootClockMs()));
    }
}

// Takes the build number from the first word of "uname -v": "#17 SMP PREEMPT" gives "#17", then
// 17. A tool that fails or a first word that is no number gives 0, which upgradeKernel treats like
// any other version below 17.
int BootWidget::getKernelVersion()
{
    QProcess process;
    QByteArray output;
    if (Platform::prepare(process, QStringLiteral("uname"), {QStringLiteral("-v")})) {
        process.start();
        if (process.waitForStarted(30000))
            process.waitForFinished(30000);
        output = process.readAllStandardOutput();
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    const int nul = output.indexOf('\0');
    if (nul >= 0)
        output.truncate(nul);
    const QString info = QString::fromLocal8Bit(output);
    bootLog(QStringLiteral("kernel info:") + info);

    const QStringList parts = info.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (parts.isEmpty())
        return 0;
    QString first = parts.first();
    first.remove(QLatin1Char('#'));
    bool ok = false;
    const int version = first.toInt(&ok, 10);
    return ok ? version : 0;
}

bool BootWidget::upgradeKernel()
{
    const int version = getKernelVersion();
    bootLog(QStringLiteral("getKernelVersion:%1").arg(version));
    DevVersion::getInstance().kernelVersion = QString::number(version);
    if (version > 16) {
        bootLog(QStringLiteral("kVersion >= 17"));
        return false;
    }

    const QFileInfo image(Platform::path(kernelImagePath()));
    if (!image.exists()) {
        bootLog(QStringLiteral("kernel file not exists"));
        return false;
    }
    // The size is checked before dd opens the boot partition, so a too short image leaves the
    // present kernel untouched.
    if (image.size() < kMinKernelSize) {
        bootLog(QStringLiteral("kernel file size < 12M size:%1").arg(image.size()));
        return false;
    }

    bootLog(QStringLiteral("upgradeKernel"));
    // dd as a program with its arguments (no shell); the device is rebooted only after it wrote
    // the whole image and the file systems were flushed.
    QProcess dd;
    const QStringList args = {QStringLiteral("if=") + Platform::path(kernelImagePath()),
                              QStringLiteral("of=") + Platform::path(bootPartition()), QStringLiteral("bs=512")};
    if (!Platform::prepare(dd, QStringLiteral("dd"), args)) {
        bootLog(QStringLiteral("upgradeKernel dd refused"));
        return false;
    }
    dd.setProcessChannelMode(QProcess::ForwardedChannels);
    dd.start();
    // Neither wait has a time limit: stopping dd part-way would leave the boot partition half
    // written. These waits run no event loop, so the progress bar and the window stand still
    // meanwhile.
    if (!dd.waitForStarted(-1)) {
        bootLog(QStringLiteral("upgradeKernel dd not started: ") + dd.errorString());
        return false;
    }
    dd.waitForFinished(-1);
    // An exit code means nothing after a crash, so the exit status is tested first and a crash is
    // logged as -1.
    if (dd.exitStatus() != QProcess::NormalExit || dd.exitCode() != 0) {
        bootLog(QStringLiteral("upgradeKernel dd failed, exit code:%1, no reboot")
                    .arg(dd.exitStatus() == QProcess::NormalExit ? dd.exitCode() : -1));
        return false;
    }
    Config::sync();
    Config::reboot();
    // Holds the start sequence here while the system goes down.
    Config::msSleep(10000);
    return true;
}

// Counts the bar in timer steps of 200 ms. The usual 225 steps last 45 s; a pending MCU upgrade
// makes it 725 steps, or 145 s.
void BootWidget::calcBarRange()
{
    m_barRange = 175 + 50;
    if (ElecThreadCtrl::getInstance()->elecUart()->isUpgradeMcu())
        m_barRange += 500;
    bootLog(QStringLiteral("m_barRange:%1").arg(m_barRange));
}

void BootWidget::initProgressSlider()
{
    ui->progressSlider->setRange(0, m_barRange);
    ui->progressSlider->setValue(0);
    // The unique connection keeps a repeated call from adding a second step to each tick.
    connect(&m_progressTimer, &QTimer::timeout, this, &BootWidget::progressSliderChange, Qt::UniqueConnection);
    m_progressTimer.start(200);
}

// The bar follows time, not real progress: one step per tick until it is full. When another step
// sets it to its maximum early, the next tick finds it full and stops the timer.
void BootWidget::progressSliderChange()
{
    const int value = ui->progressSlider->value();
    if (value < ui->progressSlider->maximum()) {
        ui->progressSlider->setValue(value + 1);
    } else {
        bootLog(QStringLiteral("progressTimer max"));
        m_progressTimer.stop();
    }
}

void BootWidget::initLed()
{
    LedThreadCtrl::getInstance()->startThread(QStringLiteral("/dev/ttyS3"));
    // Gives the lamp thread a second to come up before its first command.
    Config::msSleep(1000);
    LedThreadCtrl::getInstance()->ledFrame()->setHorseLEDColor(LedFrame::LampBoot);
}

void BootWidget::initBackLignt()
{
    bootLog(QStringLiteral("initBackLignt"));
    const int light = Config::readIniPara(QStringLiteral("SystemSetting"), QStringLiteral("LightValue"), 100,
                                          QStringLiteral(INIT_INI_PATH));
    Config::setLightToLinux(light);
}

void BootWidget::initSoundDev()
{
    bootLog(QStringLiteral("initSoundDev"));
    SpeakerVoiceSingleton::getInstance()->startThread();
}

void BootWidget::initElec()
{
    bootLog(QStringLiteral("initElec"));
    ElecThreadCtrl::getInstance()->startThread(QStringLiteral("/dev/ttyS5"));
    ElecUart *link = ElecThreadCtrl::getInstance()->elecUart();
    int waits = 0;
    while (!link->isInitOver()) {
        // A timeout does not stop the boot. If the board stays silent, slotSelfCheckEnd finds its
        // version empty and reports E001.5.
        if (waits >= kElecWaits) {
            bootLog(QStringLiteral("Elec Init timeout"));
            break;
        }
        const QString text = link->showText();
        // An empty text means no news from the board, so the label keeps its last message.
        if (!text.isEmpty())
            ui->label_information->setText(text);
        Config::msSleep(200);
        ++waits;
    }
    ui->label_information->setText(QObject::tr("设备正在初始化，请等待..."));
    // This short wait runs events, so the restored text is painted before the main window's
    // construction occupies the thread.
    Config::msSleep(100);
    bootLog(QStringLiteral("Elec Init End"));
}

void BootWidget::initUI()
{
    bootLog(QStringLiteral("initUI"));
    m_mainWidget = new MV410(this);
    int waits = 0;
    // If construction has already finished the set-up, no second is spent here. After 61 s the
    // boot goes on with the window as it is, and slotInitModule still shows it.
    while (!m_mainWidget->m_bInitEnd) {
        if (waits >= kUiWaits) {
            bootLog(QStringLiteral("UI Init timeout"));
            break;
        }
        Config::msSleep(1000);
        ++waits;
    }
    bootLog(QStringLiteral("UI Init End"));
}

void BootWidget::bootSelfCheck()
{
    LOG_INFO("elec", QStringLiteral("bootSelfCheck"));
    // The board is asked before cardState is read, so the decision rests on the state at this
    // moment. With a card inserted the self-check is left out, and this boot stores no report.
    ElecThreadCtrl::getInstance()->elecFrame()->checkCardStateCmd();
    if (TestVarSingleton::getInstance()->cardState != 0) {
        ui->progressSlider->setValue(ui->progressSlider->maximum());
        Config::msSleep(1000);
        bootLog(QStringLiteral("Insert card,no boot selfcheck"));
        return;
    }

    // Cleared before the run starts; clearing it later could wipe out a verdict that had already
    // arrived.
    m_bSelfCheckEnd = false;
    SelfCheckThread *thread = SelfCheckThread::getInstance();
    const int run = thread->startSelfCheck(SelfCheckThread::BootSelfCheck);
    // The verdict is the boot's to show and store: past the usual wait, a run still under way (a
    // board that streams without end is given up only after the thread's longest wait) is
    // waited for. Asked before each sleep, a run no longer under way has its verdict queued.
    for (int waits = 1;; ++waits) {
        const bool inProgress = thread->isInProgress(run);
        Config::msSleep(1000);
        // The slot runs inside the sleep above, dialog included, so when the flag is seen here the
        // operator has already closed the error message.
        if (m_bSelfCheckEnd)
            return;
        // A run that ends early without a verdict is still given the full 30 rounds. Beyond that,
        // if it ends during round 34, that round still counts it as in progress; round 35 sees it
        // ended, sleeps once more for a queued verdict and then gives up.
        if (waits >= kSelfCheckWaits && !inProgress)
            break;
        if (waits == kSelfCheckWaits)
            bootLog(QStringLiteral("Boot self check still runs, waiting for its verdict"));
    }
    bootLog(QStringLiteral("Boot self check failed"));
}

// Gathers the news of a kept upgrade and of the MCU upgrade into one dialog, a line for each,
// since both can apply to the same boot. Outcomes other than a pending retry or a final failure
// add nothing, and without news no dialog opens. exec holds the start until the operator closes
// it, before the main window appears.
void BootWidget::tellUpgradeOutcome()
{
    QStringList texts;
    if (UpgradeStaging::upgradeKept())
        texts << QObject::tr("升级未能安装,仪器仍为原版本,下次开机将重试");
    switch (ElecThreadCtrl::getInstance()->elecUart()->upgradeOutcome()) {
    case ElecUart::UpgradeOutcome::RetryPending:
        texts << QObject::tr("底层升级未完成,下次开机将重试");
        break;
    case ElecUart::UpgradeOutcome::GaveUp:
        texts << QObject::tr("底层升级失败,请重新升级");
        break;
    default:
        break;
    }
    if (texts.isEmpty())
        return;
    bootLog(QStringLiteral("upgrade told: ") + texts.join(QLatin1Char(' ')));
    m_okDlg->setInfo(texts.join(QLatin1Char('\n')));
    m_okDlg->exec();
}

// Reads the serial number from the ini file at each call, so a changed number counts without a
// restart. The match is exact, letter case included.
bool BootWidget::isIncludeSNCode()
{
    const QString sn = Config::readIniPara(QStringLiteral("DeviceOption"), QStringLiteral("SNcode"), QString(),
                                           QStringLiteral(INIT_INI_PATH));
    return m_snCodeList.contains(sn, Qt::CaseSensitive);
}

void BootWidget::slotSelfCheckEnd(QStringList errCodeList)
{
    // The self-check thread also serves the self-check page later on.
    if (!isVisible())
        return;
    bootLog(QStringLiteral("BootWidget::slotSelfCheckEnd"));
    m_bSelfCheckEnd = true;

    const QString mcuVer = ElecThreadCtrl::getInstance()->elecFrame()->mcuVersion();
    const QString ledVer = LedThreadCtrl::getInstance()->ledFrame()->getLEDVersion();
    bootLog(QStringLiteral("mcuVer ") + mcuVer);
    bootLog(QStringLiteral("ledVer ") + ledVer);
    // The version checks come before the exemption, the storing and the message, so the codes they
    // add are treated like those of the self-check itself.
    if (mcuVer.isEmpty()) {
        bootLog(QStringLiteral("mcu E001.5"));
        // A silent board's self-check has failed with the same link fault already.
        if (!errCodeList.contains(QStringLiteral("E001.5")))
            errCodeList.append(QStringLiteral("E001.5"));
    }
    if (ledVer.isEmpty()) {
        bootLog(QStringLiteral("led E001.6"));
        errCodeList.append(QStringLiteral("E001.6"));
    }

    if (isIncludeSNCode()) {
        const QString sn = Config::readIniPara(QStringLiteral("DeviceOption"), QStringLiteral("SNcode"), QString(),
                                               QStringLiteral(INIT_INI_PATH));
        // Runs from the end because removeAt shifts the entries behind it. With E001.2, E001.7,
        // E001.7, index 2 goes, then index 1, and index 0 is still the entry not yet looked at.
        for (int i = errCodeList.size() - 1; i >= 0; --i) {
            if (errCodeList.at(i).contains(QLatin1String("E001.7"))) {
                bootLog(QStringLiteral("%1 waived for serial %2").arg(errCodeList.at(i), sn));
                errCodeList.removeAt(i);
            }
        }
    }

    // Stored before the dialog opens, so switching off while the message is showing does not lose
    // the report. An empty list is stored too and records a run without errors.
    const bool stored =
        ErrorCodeInterface::saveSelfCheckToDb(DeviceSelfCheckReport::BootSelfCheck, errCodeList, m_errCodeMap);

    QString message;
    for (const QString &code : errCodeList)
        message += code + QLatin1Char(':') + m_errCodeMap.value(code) + QLatin1Char('\n');
    // A failed store adds its own line, so the dialog opens even when the self-check found no
    // error.
    if (!stored)
        message += ErrorCodeInterface::notStoredText() + QLatin1Char('\n');

    ui->progressSlider->setValue(ui->progressSlider->maximum());
    // Lets the full bar be painted before the dialog covers the screen.
    Config::msSleep(1000);
    if (!message.isEmpty()) {
        m_okDlg->setInfo(message);
        m_okDlg->exec();
    }
}

// ---- camera check (no scan is started at boot) -------------------------------------------

void BootWidget::slotRecvCode(QString msg)
{
    // The connection lasts as long as this widget, so codes scanned after the boot screen has gone
    // still arrive and are dropped here.
    if (!isVisible())
        return;
    bootLog(QStringLiteral("slotRecvCode ") + msg);
    // The outcome goes to the log alone; E001.4 is not added to the self-check's codes from here.
    if (msg == QLatin1String("VarloMedtrix"))
        bootLog(QStringLiteral("usb camera is ok"));
    else if (!isIncludeSNCode())
        bootLog(QStringLiteral("usb camera is bad E001.4"));
}

void BootWidget::slotScanCodeFail()
{
    if (!isVisible())
        return;
    if (!isIncludeSNCode())
        bootLog(QStringLiteral("usb camera is bad E001.4"));
}
