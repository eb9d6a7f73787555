#pragma once

#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class MV410;
class OKInformationDialog;
class QLabel;
class QSlider;

// The boot screen's form: the status text and the progress slider over the boot logo.
class Ui_BootWidget
{
public:
    QLabel *label_information = nullptr;
    QSlider *progressSlider = nullptr;

    void setupUi(QWidget *BootWidget);
    void retranslateUi(QWidget *BootWidget);
};

// The first window of the program. 100 ms after it shows it brings the device up on the GUI
// thread: kernel check, status lamp, backlight, sound, controller board, main window, boot
// self-check and its outcome; then it hides for good and shows the main window. Every wait is a
// nested event loop, so the progress slider, queued signals and repaints go on meanwhile.
class BootWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BootWidget(QWidget *parent = nullptr);
    ~BootWidget() override;

    // Time since the program started, for the start-up timings. main() starts the clock first
    // thing; without that, the first boot screen built starts it.
    static void startBootClock();
    static qint64 bootClockMs();

    // The kernel image written to the boot partition when the running kernel is older, the
    // partition, and the smallest image accepted.
    static QString kernelImagePath() { return QStringLiteral("/root/MV410/kernel/boot.fex"); }
    static QString bootPartition() { return QStringLiteral("/dev/mmcblk0p6"); }
    static constexpr qint64 kMinKernelSize = 12 * 1024 * 1024;

public slots:
    // The start sequence, once, 100 ms after the show.
    void slotInitModule();
    // One step of the progress slider (every 200 ms).
    void progressSliderChange();
    // The boot self-check's outcome; ignored while the boot screen is hidden.
    void slotSelfCheckEnd(QStringList errCodeList);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // Logs the time to the first frame once.
    void paintEvent(QPaintEvent *event) override;

private slots:
    void slotRecvCode(QString msg);
    void slotScanCodeFail();

private:
    // The steps of the start sequence.
    // True when a new kernel was written and the device reboots (the sequence ends there).
    bool upgradeKernel();
    // The number after "#" in the first word of "uname -v"; 0 when there is none.
    int getKernelVersion();
    void calcBarRange();
    void initProgressSlider();
    void initLed();
    void initBackLignt();
    void initSoundDev();
    void initElec();
    void initUI();
    void bootSelfCheck();
    // A staged upgrade the start script kept without installing it, or a firmware step that did
    // not install, is told with OK before the main window shows.
    void tellUpgradeOutcome();
    // The device serial (init.ini [DeviceOption] SNcode) is one of m_snCodeList, exactly.
    bool isIncludeSNCode();

    void initFace();
    void initScanCode();
    void initErrCodeMap();

    Ui_BootWidget *ui = nullptr;
    QTimer m_progressTimer;
    QStringList m_snCodeList;
    QMap<QString, QString> m_errCodeMap;
    int m_barRange = 0;
    bool m_bSelfCheckEnd = false;
    bool m_firstFrameLogged = false;
    // The boot logo, the window's background; it goes when the boot screen has hidden for good.
    QPixmap m_logo;
    OKInformationDialog *m_okDlg = nullptr;
    MV410 *m_mainWidget = nullptr;
};
