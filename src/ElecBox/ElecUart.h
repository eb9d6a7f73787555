#pragma once

#include "ElecBox/ElecFrame.h"
#include "ElecBox/SerialPortObj.h"

#include "CloudLinkKit.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QString>

#include <atomic>

class QTimer;

// The controller-board transport; runs in the link thread. Cuts received bytes into frames
// for the parser (one per 10 ms tick), writes queued frames with their CRC (one per 50 ms
// tick), waits for acknowledgements with re-sends, and power-cycles the board once after a
// send failure, holding every other frame until the board has logged in again and been asked
// for the card state.
class ElecUart : public SerialPortObj
{
    Q_OBJECT

public:
    explicit ElecUart(QObject *parent = nullptr);
    ~ElecUart() override;

    ElecFrame &elecFrame() { return m_elecFrame; }
    void setPortName(const QString &portName);

    // Read from any thread (the boot screen polls them).
    bool isInitOver() const { return m_isInitOver.load(); }
    QString showText() const;

    // Makes waits and re-send loops end at once; called before the thread is asked to quit.
    void requestStop() { m_stopping = true; }
    // Called before the thread is (re)started.
    void clearStop() { m_stopping = false; }

    // The power-cycle pauses (off 2 s, 5 s after the zero bytes, 15 s after switching on;
    // off 3 s and 3 s after a send failure) are multiplied by this factor. 1 (the real times)
    // unless set here or, in a device sandbox only, by MV410_ELEC_PAUSE_SCALE.
    static void setPauseScale(double scale);
    static double pauseScale();

    // Controller firmware upgrade. The staged files lie in /root/MV410/Upgrade/: the image
    // "MV410_MCU.bin" and "MD5" (key MV410_MCU_MD5). [CloudService] isUpgradeOk / ZipName of
    // init.ini mark a package from the cloud, whose outcome is reported there.
    //
    // The image is sent only when the start script installed the package's application whole
    // (UpgradeStaging::applicationInstalled). Before the first transfer of an image, its digest
    // and the firmware version the board reports are kept in init.ini ([DeviceOption]
    // McuUpgradeMd5, McuUpgradeFromVer), with the failed transfers of that image
    // (McuUpgradeFails): a start that finds the same image staged again while the board reports
    // another version has had it installed (the staging could not be emptied, or that start
    // ended first) and does not send it again. A transfer that times out or that the board
    // breaks off keeps the staged files for one more start; a second one drops them.
    static QString upgradeDir();     // "/root/MV410/Upgrade/"
    static QString mcuImagePath();   // upgradeDir() + "MV410_MCU.bin"
    static QString mcuMd5FilePath(); // upgradeDir() + "MD5"
    static constexpr int kUpgradeWaitSeconds = 120;
    static constexpr int kUpgradeAttempts = 2;
    // The largest image the transfer can send within its wait: each chunk takes at least its
    // frame's time on the 115200-baud line and the 50 ms the send tick leaves between frames.
    static qint64 maxSendableImageBytes();

    // How the firmware step of this start ended, for the boot screen (any thread).
    enum class UpgradeOutcome
    {
        None,         // nothing was sent (no image, or one that may not be sent)
        Installed,    // the board took the image
        RetryPending, // the transfer failed; the next start sends the image once more
        GaveUp        // the transfer failed again; the staged upgrade is dropped
    };
    UpgradeOutcome upgradeOutcome() const { return m_upgradeOutcome.load(); }

    // An image is pending and may be installed. Also called on the GUI thread before the
    // link starts (it then reports a missing image or a bad package name of a cloud package).
    bool isUpgradeMcu();
    // The image's MD5 equals the firmware digest of the MD5 file (lower-case, byte for byte).
    bool chkMcuMd5();
    // Reports an outcome of a cloud package and clears [CloudService] isUpgradeOk / ZipName.
    void setCloudStatus(EM_UpgaradeStatus status, const QString &errInfo);

public slots:
    void startThread() override;
    void finishThread();
    void readSerialPort() override;
    void sendDataSlot(QByteArray data, bool retry, quint32 ticket) override;
    void getSendDataTimeout();
    void recUartTimerout();
    void slotSendErr(QByteArray cmd);
    void slotElecUpdating(int index);

protected:
    bool seriaPortInit();
    void restartMcuPower();
    void elecLogin();
    bool mcuLogin();
    void elecUprade();
    void getVersion();
    void getElecParam();
    void sendDataToUart(const QByteArray &frame, bool retry, quint32 ticket);
    void setRecQueue(const QByteArray &frame) { m_recQueue.append(frame); }
    QByteArray getRecQueue() { return m_recQueue.isEmpty() ? QByteArray() : m_recQueue.takeFirst(); }
    void setShowText(const QString &text);

private:
    struct SendEntry
    {
        QByteArray frame; // without CRC
        bool retry = false;
        quint32 ticket = 0;
    };

    void writeFrame(const QByteArray &frame);
    // Empties the staging folder, the image first (nothing else while it stays); false when
    // anything stays.
    bool emptyUpgradeDir();
    // After the board took the image: the staging emptied (or, when it cannot be, the record
    // kept so that the image is not sent again), a cloud package reported installed.
    void upgradeInstalled(bool fromCloud);
    // After a transfer that did not install: kept for one more start, or dropped.
    void upgradeFailed(bool fromCloud, const QString &why);
    static void pause(int ms);
    // The power cycle after a send failure: nothing but its login and then the card-state
    // question is written from switching the board off until both have ended; the frames
    // queued meanwhile stay, in order.
    void errorPowerCycle();
    // Switches the board's power; a partial frame the receive side holds is dropped first
    // (it can never be completed by a board that is switched off or has just started).
    void switchBoardPower(bool on);
    void dropPartialFrame(const QString &why);
    // Index of the queued frame the send tick may write now, -1 for none. While the power
    // cycle holds the queue: a login first, then the card-state question after it.
    int nextSendable() const;
    // Index of the first queued frame of `cmd`, -1 for none.
    int queuedIndex(quint16 cmd) const;
    // The command code of a frame (bytes 4 and 5), 0 for a frame too short to have one.
    static quint16 commandOf(const QByteArray &frame);

    ElecFrame m_elecFrame;
    QTimer *m_sendTimer = nullptr;
    QString m_portName;
    QTimer *m_recTimer = nullptr;
    QList<QByteArray> m_recQueue;
    int m_packCount = 0;
    bool m_isUpdateOver = false;
    bool m_upgrading = false;       // a firmware transfer runs
    bool m_updateBrokenOff = false; // the link gave up on a frame of that transfer
    std::atomic<UpgradeOutcome> m_upgradeOutcome{UpgradeOutcome::None};
    std::atomic<bool> m_isInitOver{false};
    QList<SendEntry> m_sendQueue;
    mutable QMutex m_textMutex;
    QString m_showText;
    bool m_powerCycledOnError = false; // the one power cycle of a run after a send failure
    bool m_sending = false;            // a frame is written or waits for its acknowledgement
    bool m_cyclePending = false;       // the power cycle waits for the send in progress to end
    bool m_holdSend = false;           // the power cycle runs: only login frames go out
    QElapsedTimer m_lastBytes;         // since the last bytes were read from the port
    std::atomic<bool> m_stopping{false};
};
