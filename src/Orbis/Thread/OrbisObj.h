#pragma once

#include "Database/TestReport.h"
#include "Orbis/Thread/LoginInfo.h"
#include "Orbis/Thread/OrbisRecord.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QByteArrayList>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class QTcpSocket;
class QTimer;
class QUdpSocket;

// The analyser's side of the link to the Orbis result hub. It lives in the hub worker thread
// (OrbisThreadCtrl), where its sockets, timers and slots run: it finds the hub by its UDP
// announcement (automatic mode) or takes a set address (manual mode), keeps a TCP connection
// to it (a try every 10 s), logs in, keeps the link alive with status heartbeats, writes frames
// at least 100 ms apart and reads, checks and dispatches the hub's frames.
//
// Frame: 7E 7A, send time (ms since the epoch, 8 bytes), total packets, packet number, payload
// length (each 2 bytes, at most 1024), the payload XORed with 0x3D, and the CRC-16/MODBUS of the
// scrambled payload, high byte first. All numbers are big-endian.
class OrbisObj : public QObject
{
    Q_OBJECT

public:
    enum : int
    {
        HeaderSize = 16,
        FrameOverhead = 18, // header and CRC
        MaxPayload = 1024,
    };
    static constexpr unsigned char PayloadKey = 0x3D;
    static constexpr quint16 UdpPort = 52055;

    explicit OrbisObj(QObject *parent = nullptr);
    ~OrbisObj() override;

    // --- Frame codec (no state) ---
    // The frame of the `len` payload bytes at `data` (scrambled in place in the caller's buffer).
    static QByteArray packetCmd(char *data, int len, int total, int number);
    // The same with the send time given (ms since the epoch).
    static QByteArray packetCmd(char *data, int len, int total, int number, quint64 sendTime);
    // Head 7E 7A and a payload length of at most 1024 in the 16 header bytes at `frame`; `len`
    // gets the length field also when the header is refused.
    static bool isCmdValid(const char *frame, int &len);
    // `count` = payload length + 2: the two bytes behind the payload are the CRC, high byte first.
    static bool checkCRC16(const char *payload, int count);
    static quint16 CRC16(const char *data, unsigned short len);
    // XOR with the payload key, in place; both scrambles and unscrambles.
    static void encryption(char *data, int len);
    static QString arrayToIp(const unsigned char *bytes);
    // The hub's address from an announcement datagram; false (logged) unless its header and
    // length are right (its command byte and CRC are not looked at).
    static bool readAnnouncement(QByteArray datagram, QString &ip, int &port);

    // The receive path on bytes read from the connection: resynchronisation, checks, dispatch.
    void receiveBytes(const QByteArray &bytes);

    // --- Called on the GUI thread ---
    void setLoginInfo(LoginInfo info);                // before the worker starts
    void setTcpInfo(bool type, QString ip, int port); // before the worker starts
    void resetTcpInfo(bool type, QString ip, int port);
    // The hub's address while the connection is up; an empty ip (port untouched) otherwise.
    void getTcpInfo(QString &ip, int &port);
    // Hands reports to the worker for upload, behind those not yet taken (each report once);
    // returns at once. Also called in the worker by a record request.
    void uploadResult(QList<QSharedPointer<TestReport>> list);
    // The reports handed in and not yet taken by the worker.
    QList<QSharedPointer<TestReport>> pendingReports() const;

signals:
    void sigResetTcpInfo(bool type, QString ip, int port);
    void sigTcpConnect(QString ip, int port);
    void sigTcpSend(QByteArrayList sendList, bool bRetry);
    void sigUploadResult();
    void sigGetRecord(QDateTime time);
    void sigSendSingleRecord(bool);
    void sigTcpConnected(bool bConnected);
    void sigUploadResultEnd(bool bSuccess);

public slots:
    void startThread();
    void udpReceived();
    void tcpConnectedSlot();
    void tcpDisconnectedSlot();
    void tcpsocketErrorSlot(QAbstractSocket::SocketError error);
    void slotReadTcp();
    void slotTcpSend(QByteArrayList sendDataList, bool bWait);
    void upStatusTimeout();
    void slotUploadResult();
    void slotGetRecord(QDateTime time);
    void slotSendSingleRecord(bool bSendOk);
    void slotTcpConnect(QString ip, int port);
    void slotResetTcpInfo(bool type, QString ip, int port);

private:
    void finishThread();
    void udpInit();
    void udpUnInit();
    void tcpInit();
    void tcpUnInit();
    void connectTimeout();
    void login();
    // The login of this connection was not answered (or too shortly) in time: closed, to be
    // made again by the reconnect tick.
    void loginTimeout();
    // How long a login may go unanswered: as long as the heartbeat lets the hub be silent
    // (TcpCycle and KeepTime of the last login reply), or half a reconnect period while no
    // login reply has told the heartbeat.
    int loginWaitMs() const;
    void sendStatusCmd();
    void handleFrame(const QByteArray &payload);
    void handleLoginReply(const QByteArray &payload);
    void handleRecordRequest(const QByteArray &payload);
    // Any status reply (any byte 1, or too short): the heartbeat's wait ends and the batch goes
    // on; no report is marked.
    void statusReplied();
    // The record text, the message's frames and their sending (or the report back to the list
    // when the link is down).
    void createJsonAndSend(RecordInfoList list);
    // After an answer to a message: the held-back heartbeat first, else the next report.
    void endOfStep();
    // The next report, or the end of the batch, unless a message or a heartbeat awaits its answer.
    void continueBatch();
    QList<QSharedPointer<TestReport>> takeSentList();
    // The report of the message in flight back to the head of the list, unmarked.
    void requeueSent();
    void markSent(int reportId);
    void closeConnection();
    // The connection went down: flag, heartbeat and receive poll stop.
    void linkDown();
    void setHubAddress(const QString &ip, int port);
    void setConnected(bool connected);
    void writeQueuedFrames();
    QString frameSummary(const QByteArray &frame) const;

    int m_udpPort = UdpPort;
    QUdpSocket *m_udpSocket = nullptr;
    bool m_bTcpConnected = false;
    QTcpSocket *m_tcpSocket = nullptr;
    QTimer *m_readTimer = nullptr;
    QByteArray m_recvBuffer;
    LoginInfo m_loginInfo;
    QTimer *m_statusTimer = nullptr;
    QList<QSharedPointer<TestReport>> m_reportList;
    QList<QSharedPointer<TestReport>> m_sentList;
    bool m_bUploading = false;
    bool m_bWaitReply = false;
    bool m_bStatusPending = false;
    // A status frame went out and its reply has not come: no result message starts meanwhile.
    bool m_bStatusWait = false;
    // The hub answered the login of this connection: results may go.
    bool m_bLoggedIn = false;
    bool m_bIsAuto = true;
    QString m_hubIp;
    int m_hubPort = 0;
    int m_missCount = 0;
    int m_missLimit = 0;
    QList<QByteArray> m_retryList;
    int m_retryCount = 0;
    QTimer *m_reconnectTimer = nullptr;
    // Runs from the login until the hub's login reply.
    QTimer *m_loginTimer = nullptr;

    // The connection flag and the hub address, read on the GUI thread (getTcpInfo).
    mutable QMutex m_infoMutex;
    // The reports waiting and in flight and the batch flag, shared with the GUI thread
    // (uploadResult).
    mutable QMutex m_uploadMutex;
    // Frames waiting to be written, in order, at least 100 ms apart.
    QByteArrayList m_sendQueue;
    bool m_bWriting = false;
    QElapsedTimer m_lastWrite;
    bool m_bReading = false;
    // [Orbis] FrameDebug: frame dumps carry the frame bytes too.
    bool m_bFrameDebug = false;
};
