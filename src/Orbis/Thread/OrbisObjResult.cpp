// The result side of the hub link: reports handed in for upload go to the hub one per result
// message; a negative answer re-sends the message, an acknowledgement marks the report
// (isSendOrbis); the hub's record requests hand in a selection from the database.
//
// One message at a time: a message starts only once the hub has answered the login, when no
// other message awaits its answer and no heartbeat awaits its reply. A report whose message was in flight when the link
// dropped goes back to the head of the list and is sent again once the hub has taken the next login.

#include "Orbis/Thread/OrbisObj.h"

#include "Config/Config.h"
#include "Database/SentMarks.h"
#include "Orbis/Thread/OrbisRecord.h"
#include "log/log.h"

#include <QMutexLocker>

namespace {

const char *const kLog = "orbis";
// Re-sends of a refused message before it is given up.
constexpr int kMaxRetries = 3;

bool hasId(const QList<QSharedPointer<TestReport>> &list, int id)
{
    for (const QSharedPointer<TestReport> &report : list) {
        if (report && report->id == id)
            return true;
    }
    return false;
}

} // namespace

void OrbisObj::uploadResult(QList<QSharedPointer<TestReport>> list)
{
    QStringList ids;
    for (const QSharedPointer<TestReport> &report : list)
        ids << (report ? QString::number(report->id) : QStringLiteral("null"));
    LOG_INFO(kLog, QStringLiteral("uploadResult ids:%1").arg(ids.join(QLatin1Char(','))));
    {
        // Reports still waiting stay: the new ones join behind them, each report once.
        QMutexLocker lock(&m_uploadMutex);
        m_bUploading = true;
        for (const QSharedPointer<TestReport> &report : list) {
            if (report && !hasId(m_reportList, report->id) && !hasId(m_sentList, report->id))
                m_reportList << report;
        }
    }
    emit sigUploadResult();
}

QList<QSharedPointer<TestReport>> OrbisObj::pendingReports() const
{
    QMutexLocker lock(&m_uploadMutex);
    return m_reportList;
}

void OrbisObj::slotUploadResult()
{
    {
        QMutexLocker lock(&m_uploadMutex);
        LOG_INFO(kLog, QStringLiteral("Orbis allUploadResultList size:%1").arg(m_reportList.size()));
        // The message in flight or the heartbeat awaiting its reply ends first; its answer
        // takes the next report. On a new connection the hub's login reply does.
        if (!m_sentList.isEmpty() || m_bStatusWait || (m_bTcpConnected && !m_bLoggedIn))
            return;
    }
    for (;;) {
        QSharedPointer<TestReport> report;
        bool last = false;
        {
            QMutexLocker lock(&m_uploadMutex);
            if (m_reportList.isEmpty())
                break;
            report = m_reportList.takeFirst();
            last = m_reportList.isEmpty();
        }
        if (!report)
            continue;
        LOG_INFO(kLog, QStringLiteral("result testtime:") + report->testEndDT.toString("yyyy-MM-dd hh:mm:ss"));
        RecordInfom record;
        if (!OrbisRecord::build(*report, record))
            continue;
        RecordInfoList list;
        list.RecordInfo.push_back(std::move(record));
        {
            QMutexLocker lock(&m_uploadMutex);
            m_sentList << report;
        }
        if (last)
            LOG_INFO(kLog, QStringLiteral("allUploadResultList.isEmpty"));
        createJsonAndSend(list);
        return;
    }
    LOG_INFO(kLog, QStringLiteral("Orbis RecordInfo is Empty"));
}

void OrbisObj::createJsonAndSend(RecordInfoList list)
{
    LOG_INFO(kLog, QStringLiteral("Orbis send json size:%1 ").arg(list.RecordInfo.size()));
    const QString id = list.RecordInfo.empty() ? QString() : QString::fromStdString(list.RecordInfo.front().RecordID);
    QByteArray text;
    if (!OrbisRecord::write(list, text)) {
        // Nothing is sent for a record that cannot be written: the report stays unmarked and
        // the batch goes on with the next one.
        LOG_INFO(kLog, QStringLiteral("Orbis report id:%1 not sent: its record cannot be written").arg(id));
        takeSentList();
        continueBatch();
        return;
    }
    // Owner and animal names stay out of the log unless frames are to be dumped.
    LOG_INFO(kLog, QStringLiteral("jsonArray: id:%1 length:%2").arg(id).arg(text.size()) +
                       (m_bFrameDebug ? QStringLiteral(" ") + QString::fromUtf8(text) : QString()));
    LOG_INFO(kLog, QStringLiteral("bodyLen:%1").arg(text.size() + OrbisRecord::HeaderSize));
    const QByteArrayList frames =
        OrbisRecord::frames(text, int(list.RecordInfo.size()), quint64(QDateTime::currentMSecsSinceEpoch()));
    if (m_bTcpConnected) {
        m_retryCount = 0;
        m_retryList = frames;
        LOG_INFO(kLog, QStringLiteral("Send Cmd:0x0%1").arg(3));
        emit sigTcpSend(frames, true);
        return;
    }
    // The link is down: the report waits at the head of the list for the next login.
    emit sigUploadResultEnd(false);
    requeueSent();
}

void OrbisObj::slotSendSingleRecord(bool bSendOk)
{
    bool inFlight = false;
    {
        QMutexLocker lock(&m_uploadMutex);
        inFlight = !m_sentList.isEmpty();
    }
    if (!bSendOk) {
        LOG_INFO(kLog, QStringLiteral("orbis send result failed"));
        const int n = m_retryCount++;
        if (inFlight && n < kMaxRetries) {
            emit sigTcpSend(m_retryList, true);
            return;
        }
        if (inFlight)
            LOG_INFO(kLog, QStringLiteral("Send retry timeout"));
        takeSentList(); // given up, unmarked
    } else {
        for (const QSharedPointer<TestReport> &report : takeSentList())
            markSent(report->id);
    }
    endOfStep();
}

void OrbisObj::endOfStep()
{
    // The heartbeat held back while the message was in flight goes out now; the next report
    // follows its reply.
    if (m_bStatusPending) {
        m_bStatusPending = false;
        sendStatusCmd();
        return;
    }
    continueBatch();
}

void OrbisObj::continueBatch()
{
    bool more = false;
    bool ended = false;
    {
        QMutexLocker lock(&m_uploadMutex);
        if (!m_sentList.isEmpty() || m_bStatusWait)
            return;
        more = !m_reportList.isEmpty();
        if (!more && m_bUploading) {
            m_bUploading = false;
            ended = true;
        }
    }
    if (more)
        emit sigUploadResult();
    else if (ended)
        emit sigUploadResultEnd(true);
}

void OrbisObj::statusReplied()
{
    // A status reply takes no report: only the acknowledgement of a report's own message does.
    m_bStatusWait = false;
    if (SentMarks::held(SentMarks::Orbis) > 0)
        SentMarks::writeHeld(SentMarks::Orbis);
    continueBatch();
}

QList<QSharedPointer<TestReport>> OrbisObj::takeSentList()
{
    QMutexLocker lock(&m_uploadMutex);
    QList<QSharedPointer<TestReport>> sent;
    sent.swap(m_sentList);
    return sent;
}

void OrbisObj::requeueSent()
{
    QMutexLocker lock(&m_uploadMutex);
    if (m_sentList.isEmpty())
        return;
    for (int i = m_sentList.size() - 1; i >= 0; --i) {
        const QSharedPointer<TestReport> report = m_sentList.at(i);
        if (!hasId(m_reportList, report->id))
            m_reportList.prepend(report);
    }
    m_sentList.clear();
    m_bUploading = true;
}

void OrbisObj::markSent(int reportId)
{
    // Only this link's column of the row: the LIS link marks its own column of the same row.
    if (SentMarks::write(SentMarks::Orbis, reportId))
        LOG_INFO(kLog, QStringLiteral("Orbis report id:%1 taken").arg(reportId));
    else
        LOG_INFO(kLog, QStringLiteral("Orbis report id:%1 taken, its mark held: the storage refused it").arg(reportId));
}

void OrbisObj::slotGetRecord(QDateTime time)
{
    const bool invalidToo =
        Config::readIniPara(QStringLiteral("Orbis"), QStringLiteral("bIsUploadInvalid"), false, INIT_INI_PATH);
    LOG_INFO(kLog, invalidToo ? QStringLiteral("Update invalid") : QStringLiteral("Update valid"));
    LOG_INFO(kLog, QStringLiteral("slotGetRecord:") + time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));

    // Reports that ended before the time and the hub has not taken, oldest first.
    SentMarks::writeHeld(SentMarks::Orbis);
    QList<QSharedPointer<TestReport>> before;
    qx::QxSqlQuery first(invalidToo ? QStringLiteral("select * from TestReport WHERE testEndDT < :lastDT And "
                                                     "( isSendOrbis != :bSend OR isSendOrbis is null ) "
                                                     "Order By testEndDT")
                                    : QStringLiteral("select * from TestReport WHERE testEndDT < :lastDT And "
                                                     "( isSendOrbis != :bSend OR isSendOrbis is null ) "
                                                     "And isValid = :bValid Order By testEndDT"));
    first.bind(QStringLiteral(":lastDT"), time);
    first.bind(QStringLiteral(":bSend"), true);
    if (!invalidToo)
        first.bind(QStringLiteral(":bValid"), true);
    QSqlError error = qx::dao::execute_query(first, before);
    if (error.type() != QSqlError::NoError)
        LOG_INFO(kLog, QStringLiteral("daoError:") + error.text());
    SentMarks::dropTaken(SentMarks::Orbis, before); // taken, their marks not written yet
    LOG_INFO(kLog, QStringLiteral("reportList1:%1").arg(before.size()));

    // Every report that ended after it, taken or not, oldest first.
    QList<QSharedPointer<TestReport>> after;
    qx::QxSqlQuery second(invalidToo ? QStringLiteral("WHERE TestReport.testEndDT > :lastDT Order By testEndDT")
                                     : QStringLiteral("WHERE TestReport.testEndDT > :lastDT And isValid = :bValid "
                                                      "Order By testEndDT"));
    second.bind(QStringLiteral(":lastDT"), time);
    if (!invalidToo)
        second.bind(QStringLiteral(":bValid"), true);
    error = qx::dao::fetch_by_query(second, after);
    if (error.type() != QSqlError::NoError)
        LOG_INFO(kLog, QStringLiteral("daoError:") + error.text());
    LOG_INFO(kLog, QStringLiteral("reportList2:%1").arg(after.size()));

    const QList<QSharedPointer<TestReport>> all = before + after;
    LOG_INFO(kLog, QStringLiteral("allReportList:%1").arg(all.size()));
    if (all.isEmpty()) {
        LOG_INFO(kLog, QStringLiteral("Orbis allReportList.isEmpty"));
        return;
    }
    uploadResult(all);
}
