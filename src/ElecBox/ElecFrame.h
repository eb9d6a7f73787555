#pragma once

#include "ElecBox/ElecParam.h"
#include "ElecBox/SampleRawData.h"
#include "ElecBox/SerialPortObj.h"
#include "ElecBox/WidgetParam.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>

struct Ack;

// The protocol object of the controller board: builds every frame sent to the board, judges
// and handles every frame received from it, and keeps what the board answered or reported.
// Commands may be called from any thread; they reach the link through sendDataSig.
// parseFrame runs on the link thread only.
class ElecFrame : public QObject
{
    Q_OBJECT

public:
    enum ElecCommand : quint16
    {
        CmdLogin = 0xCD01,
        CmdVersion = 0xCD02,
        CmdHWSelfCheck = 0xCD03,
        CmdCardReport = 0xCD0A,
        CmdCardState = 0xCD0B,
        CmdCheckCard = 0xCD0C,
        CmdHeatStart = 0xCD0D,
        CmdHeatReport = 0xCD0E,
        CmdTestStart = 0xCD11,
        CmdTestStop = 0xCD14,
        CmdSampleData = 0xCD16,
        CmdSampleStop = 0xCD17,
        CmdGetParam = 0xCD20,
        CmdSetParam = 0xCD21,
        CmdUpdateStart = 0xCD30,
        CmdUpdateReady = 0xCD31,
        CmdUpdateTran = 0xCD32,
        CmdUpdateReport = 0xCD33,
        CmdMcuText = 0xCD40,
        CmdGetThParam = 0xCD50,
        CmdGetSample = 0xCD60,
    };

    // Heater callback slots.
    enum WidgetOPType
    {
        SampleHeatWidget = 1, // patient-test heating page
        QCHeatWidget = 2,     // QC heating page
        HeatTestWidget = 3,   // heat-test page
    };

    // Status byte of the frames the program sends.
    static constexpr quint8 kRequest = 0xFF;
    static constexpr int kSampleRecordSize = 69;

    explicit ElecFrame(QObject *parent = nullptr);
    ~ElecFrame() override;

    // 7B 02, length 6 + payload size, command, payload (beginning with the status byte).
    // Big-endian; without CRC (the link appends it).
    static QByteArray pack(ElecCommand cmd, const QByteArray &payload);

    // Commands. Those that wait return whether the board accepted their own frame in time;
    // the others return true once the frame is handed over.
    bool loginCmd();
    bool verionCmd();
    bool elecHWSelfCheckCmd(int type);

    // The board's verdict on a command whose caller waits for it and takes a refusal as an
    // answer: a refused frame is then not written again (and never ends as a send failure).
    struct CmdAnswer
    {
        enum Kind
        {
            NoAnswer,
            Accepted,
            Refused,
        };
        Kind kind = NoAnswer;
        int status = 0;       // the status of a refusal (1..254)
        int queuedBefore = 0; // records waiting in the sample queue when the answer came
        // Copies of the frame the link had written when the verdict came: more than 1 when
        // the verdict answers a re-sent copy (the answer to the first was lost or never came).
        int copies = 0;
        // Records came after the link wrote the first copy and before it wrote it again: the
        // board took the first copy and streams its run (only with more than one copy).
        bool firstCopyTaken = false;
        int queuedAtFirstCopy = 0; // records waiting in the sample queue then (not the run's)
    };
    // The self-check command of elecHWSelfCheckCmd, waiting up to `timeoutMs` for the board's
    // verdict: accepted (the run's records follow), refused (a busy board runs nothing for this
    // copy; when it refuses a re-sent copy, it may be running the first one) or none (also when
    // `giveUp` says so first). For a worker thread: it waits in plain sleeps, serving no events,
    // so that it also ends where no event loop runs any more (program exit).
    CmdAnswer elecHWSelfCheckCmdAndWait(int type, int timeoutMs, const std::function<bool()> &giveUp = {});
    bool checkCardStateCmd();
    bool elecCheckCardCmd();
    bool elecHeatStartCmd(quint8 mode, int target);
    bool elecTestStartCmd(int n);
    bool elecTestStopCmd(int n);
    bool elecSampleStopCmd();
    bool getElecParamCmd();
    bool setElecParamCmd(bool bIsSave, const QList<QPair<McuParamId, qint32>> &params);
    bool elecUpdateStartCmd(int value);
    bool elecUpdateTranCmd(int index);
    bool getElecThParamCmd();
    bool getSampleDataCmd();
    // Ends a test run: sample stop, 200 ms, test stop of the whole run.
    void stopMcuTest();

    // Judges one cut frame and handles it; `ack` is the link's acknowledgement record.
    void parseFrame(const QByteArray &frame, Ack &ack);

    // The link's record of the frame written last with retry (its command, the frame with
    // its CRC, the ticket of a caller that waits for it).
    void setInFlight(quint16 cmd, const QByteArray &frameWithCrc, quint32 ticket = 0);
    // The link wrote the frame in flight once more, as its re-send.
    void noteResent();
    quint16 curCmd() const { return m_curCmd; }
    QByteArray lastSendData() const { return m_lastSendData; }

    // Sample records.
    void parseSampleData(const QByteArray &data);
    void setDataToQueue(SampleRawData record);
    bool getDataFromQueue(SampleRawData &record);
    void clearDataQueue();
    QList<SampleRawData> testDataList() const; // a copy of the whole-test list
    int dataQueueSize() const;
    // Sample records the board has sent since the program started (any thread); it stands
    // still while the board streams nothing.
    quint32 sampleRecords() const { return m_sampleRecords.load(); }
    static double adValueToPresure(quint16 ad);
    static double adValueToVot(quint16 pwm, quint16 a, quint16 b);

    // Heater callbacks.
    void AddWidgetOPCallback(WidgetOPType op, std::function<void(WidgetParam)> fn);
    void CallFuntion(WidgetOPType op, const WidgetParam &param);

    // Parameter blocks: consistent copies of the last block received.
    ElecParam elecParam() const;
    ElecThParam elecThParam() const;
    // Parameter blocks received since the program started (any thread).
    quint32 paramBlocks() const { return m_paramBlocks.load(); }
    void prinfElecParam();
    void prinfElecThParam();
    void checkMcuParam() {}

    QString mcuVersion() const;
    int heatState() const { return m_heatState.load(); }

    // Times the board has started over since the program started: switched off by the link,
    // asking for a login, or accepting one. A run whose board started over has lost its
    // records. Any thread.
    quint32 boardRestarts() const { return m_boardRestarts.load(); }
    void noteBoardRestart(const QString &why);

    // A board that has started over reports nothing about a card that went or came while it
    // was off. Once it has accepted a login again, this asks it for the card state without
    // waiting (link thread only; the parser cannot wait); the answer to this very question is
    // then taken as the card report the board could not send. The link's power cycle after a
    // send failure calls it; the parser calls it itself after a login the board asked for.
    // Answered, refused or given up, the question is over; a later card-state answer (the boot
    // screen's) is only the card state.
    void askCardStateAfterRestart();
    // The link gave up on the frame of `ticket` after its re-sends. True when the frame's owner
    // drops it itself (the card-state question after a restart: logged, the card state kept),
    // so that the link's handling of a send failure, its power cycle, is not for it. Link
    // thread.
    bool frameGivenUp(quint32 ticket);
    bool ackFlag() const { return m_ackFlag.load(); }

    // Firmware image being sent (filled by the upgrade).
    void setUpdateImage(const QByteArray &imageWithCrc, int totalPack);
    // Loads the firmware image at `path` (a ".bin" file of at least kMinImageSize bytes) and
    // appends its CRC; the chunk count, 0 when the image is rejected (nothing is then kept).
    int setElecUpdateFile(const QString &path);
    // Appends the CRC of `data` (zero padded to whole words for the CRC only), most
    // significant byte first.
    static void calcFileCrc(QByteArray &data);
    int totalPack() const { return m_totalPack; }
    static constexpr int kMinImageSize = 51200;
    static constexpr int kChunkSize = 1024;

    std::atomic<bool> m_ackFlag{false};

signals:
    void sendDataSig(QByteArray frame, bool retry, quint32 ticket = 0);
    void sigInsertCard();
    void sigPullCard();
    void sigElecUpdating(int per);

private:
    using CmdData = SerialPortObj::FrameFields;

    // What a waiting caller learns of its frame (under m_stateMutex).
    struct Awaited
    {
        bool answered = false;
        bool takesRefusal = false;
        int refusal = 0;
        int queued = 0;
        int copies = 0;
        bool firstCopyTaken = false;
        int queuedAtFirstCopy = 0;
    };

    bool sendCmd(ElecCommand cmd, const QByteArray &data);
    bool sendCmdAndWait(ElecCommand cmd, const QByteArray &data, int timeoutMs);
    // How a caller waits: event-processing sleeps of 100 ms (Config::msSleep), or plain 20 ms
    // sleeps of a worker thread.
    enum class WaitKind
    {
        ServingEvents,
        Plain,
    };
    // Hands the frame over with a fresh ticket, waits up to `timeoutMs` for its answer (or, with
    // `takesRefusal`, its refusal) unless `giveUp` says so first, and returns what came.
    Awaited sendAndAwait(ElecCommand cmd, const QByteArray &data, int timeoutMs, bool takesRefusal, WaitKind wait,
                         const std::function<bool()> &giveUp = {});
    quint32 newTicket();
    // A refusal of the frame in flight whose owner takes it as its answer: noted, and the
    // link's wait ends (link thread).
    bool takeRefusal(const CmdData &c, Ack &ack);
    QByteArray loginPayload() const;
    void close(const CmdData &c);
    void replyToReport(const CmdData &c);
    void handleLogin(const CmdData &c, Ack &ack);
    void handleAnswer(const CmdData &c);
    void handleVersion(const CmdData &c);
    void handleCardReport(const CmdData &c);
    void handleCardState(const CmdData &c);
    // sigInsertCard at once, or sigPullCard 100 ms later, as a card report gives them.
    void signalCardReport(int status);
    void handleHeatReport(const CmdData &c);
    void handleMcuText(const CmdData &c);
    void handleParamBlock(const CmdData &c);
    void handleSample(const CmdData &c);
    void handleUpdateFrame(const CmdData &c);

    // In flight (link thread only).
    quint16 m_curCmd = 0;
    QByteArray m_lastSendData;
    quint32 m_curTicket = 0;
    int m_curCopies = 0;              // copies of it written
    quint32 m_recordsAtFirstCopy = 0; // sample records received when its first copy was written
    quint32 m_recordsAtResend = 0;    // ... and when it was first written again
    int m_queuedAtFirstCopy = 0;      // records in the sample queue when its first copy was written
    QByteArray m_lastCmd;             // frame (without CRC) to send again after a board-requested login
    bool m_loginRequested = false;    // the board asked for a login: it has started over
    quint32 m_restartTicket = 0;      // the card-state question after a restart, until it is over

    // Firmware upgrade.
    int m_totalPack = 0;
    int m_lastFrameIndex = 0;
    QByteArray elecUpdateData;

    mutable std::mutex m_callbackMutex;
    std::function<void(WidgetParam)> m_widgetCallbacks[3];

    QList<SampleRawData> m_dataQueue;
    QList<SampleRawData> m_testDataList;
    mutable std::mutex m_dataMutex; // guards both lists

    mutable std::mutex m_stateMutex; // the version text, the parameter blocks, the tickets
    QString m_mcuVersion;
    ElecParam m_elecParam;
    ElecThParam m_elecThParam;
    std::atomic<int> m_heatState{0};
    std::atomic<quint32> m_paramBlocks{0};
    std::atomic<quint32> m_boardRestarts{0};
    std::atomic<quint32> m_sampleRecords{0};

    // Callers waiting for the answer of their own frame, by ticket.
    std::atomic<quint32> m_nextTicket{0};
    QHash<quint32, Awaited> m_awaited;
};
