/*
 * Packs commands for the board into frames and takes apart the frames that come back. Commands
 * leave through sendDataSig, and setInFlight must name the frame being written before its answer
 * reaches parseFrame. parseFrame sorts frames into logins, reports, refusals and answers; the
 * handlers store what arrived and then call close, which marks the waiting command's ticket in
 * m_awaited. sendAndAwait polls that entry. m_stateMutex guards the awaited entries, the parameter
 * blocks and the version text, m_dataMutex the sample lists and m_callbackMutex the heater
 * callbacks.
 */
#include "ElecBox/ElecFrame.h"

#include <QtEndian>

#include "Config/Config.h"
#include "ElecBox/SerialPortObj.h"
#include "Global/TestVarSingleton.h"
#include "log/log.h"

#include <QDateTime>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <cstring>

#define ELEC_LOG(text) LOG_INFO("elec", (text))

namespace {

// Most significant byte first whatever the host's byte order: 300 (0x012C) is appended as 01 2C.
void appendBe16(QByteArray &out, quint16 v)
{
    out.append(char(v >> 8));
    out.append(char(v & 0xFF));
}

void appendBe32(QByteArray &out, quint32 v)
{
    out.append(char(v >> 24));
    out.append(char((v >> 16) & 0xFF));
    out.append(char((v >> 8) & 0xFF));
    out.append(char(v & 0xFF));
}

// UTF-8 text up to its first NUL byte.
QString textUpToNul(const QByteArray &bytes)
{
    // Without a NUL the whole array is the text.
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

// The board's own texts go into our log files: control characters are shown, not obeyed.
QString escapeControls(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Backslashes are doubled as well, so a real line break (shown as \n) stays distinct from a
    // backslash followed by the letter n. Codes without a short form appear as two hex digits:
    // 0x1B becomes \x1b.
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\n')
            out += QLatin1String("\\n");
        else if (u == '\r')
            out += QLatin1String("\\r");
        else if (u == '\t')
            out += QLatin1String("\\t");
        else if (u < 0x20 || u == 0x7F)
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else if (u == '\\')
            out += QLatin1String("\\\\");
        else
            out += c;
    }
    return out;
}

} // namespace

// The order is that of the 16-bit values in ElecThParam: prinfElecThParam prints name i beside
// value i, so a field moved in one place only gets the wrong label in the log.
const char *const ElecThParam::kFieldNames[ElecThParam::kFieldCount] = {
    "c_come_pd_slope",     "c_leave_pd_slope",  "c_fast_adj_v",      "c_air_ps_th",       "c_null_card_pd_low",
    "c_null_card_pd_high", "c_null_card_ps",    "c_base_pwm_value",  "s1_pwm_start",      "s1_pwm_sum",
    "s1_pwm_offset",       "s1_pwm_cycle",      "s2_pwm_sum",        "s2_pwm_offset",     "s2_pwm_cycle",
    "s2_sample_ps",        "s3_pwm_sum",        "s3_pwm_offset",     "s3_pwm_cycle",      "s3_sample_ps",
    "s3_ch1_pump_delay",   "s3_ch2_pump_delay", "s3_ch3_pump_delay", "s3_ch4_pump_delay", "s4_pwm_sum",
    "s4_pwm_offset",       "s4_pwm_cycle",      "s4_sample_ps",      "s4_led9_points",    "s5_ps_lower",
    "s5_ps_upper",         "s5_inside_ps_ref",  "s5_pwm_lower",      "s5_pwm_upper",      "s5_pwm_extend_v",
    "s5_pwm_sum",
};

ElecFrame::ElecFrame(QObject *parent) : QObject(parent)
{
    // Until the board has sent its blocks, elecParam() and elecThParam() return zeros.
    std::memset(&m_elecParam, 0, sizeof m_elecParam);
    std::memset(&m_elecThParam, 0, sizeof m_elecThParam);
}

ElecFrame::~ElecFrame() = default;

// The six header bytes are 0x7B, 0x02, a 16-bit length and the 16-bit command. The length counts
// header and payload but not the CRC, so a one-byte payload gives 7. Four more bytes are reserved
// for the CRC, which is not added here. The length field limits the payload to 65529 bytes.
QByteArray ElecFrame::pack(ElecCommand cmd, const QByteArray &payload)
{
    QByteArray frame;
    frame.reserve(6 + payload.size() + 4);
    frame.append(char(0x7B));
    frame.append(char(0x02));
    appendBe16(frame, quint16(6 + payload.size()));
    appendBe16(frame, quint16(cmd));
    frame.append(payload);
    return frame;
}

// ---- commands --------------------------------------------------------------------------

bool ElecFrame::sendCmd(ElecCommand cmd, const QByteArray &data)
{
    // The payload of a command starts with the kRequest byte, then the data. No ticket is attached
    // and nothing is waited for: true means that the frame was handed on, not that the board
    // accepted it.
    QByteArray payload;
    payload.reserve(1 + data.size());
    payload.append(char(kRequest));
    payload.append(data);
    emit sendDataSig(pack(cmd, payload), true);
    m_ackFlag = false;
    return true;
}

// Ticket 0 stands for "nobody waits" in m_curTicket and "no question open" in m_restartTicket, so
// it is skipped when the counter wraps round.
quint32 ElecFrame::newTicket()
{
    quint32 ticket = ++m_nextTicket;
    if (ticket == 0)
        ticket = ++m_nextTicket;
    return ticket;
}

// Sends a command under a new ticket and polls its entry until the parser marks it answered or
// refused, the time is up or giveUp returns true. An entry returned with neither mark means one of
// the last two. WaitKind::Plain blocks the calling thread, so the answer can be seen only if it is
// parsed on another one.
ElecFrame::Awaited ElecFrame::sendAndAwait(ElecCommand cmd, const QByteArray &data, int timeoutMs, bool takesRefusal,
                                           WaitKind wait, const std::function<bool()> &giveUp)
{
    const quint32 ticket = newTicket();
    {
        // The entry must exist before the frame goes out: close and takeRefusal look the ticket
        // up, and an answer that finds no entry is lost to this caller.
        std::lock_guard<std::mutex> lock(m_stateMutex);
        Awaited entry;
        entry.takesRefusal = takesRefusal;
        m_awaited.insert(ticket, entry);
    }
    QByteArray payload;
    payload.append(char(kRequest));
    payload.append(data);
    emit sendDataSig(pack(cmd, payload), true, ticket);
    m_ackFlag = false;

    auto current = [this, ticket] {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        return m_awaited.value(ticket);
    };
    // Serving events at the pace of Config::waitUntilFlag (100 ms), or in plain 20 ms sleeps.
    const int stepMs = wait == WaitKind::ServingEvents ? 100 : 20;
    Awaited seen = current();
    // Time is counted in steps, not by a clock: 3000 ms are 30 steps of 100 ms or 150 steps of 20
    // ms. A timeout shorter than one step does not wait at all. giveUp is asked before each sleep,
    // so it takes effect within about one step.
    for (int i = 0; !seen.answered && seen.refusal == 0 && i < timeoutMs / stepMs && !(giveUp && giveUp()); ++i) {
        if (wait == WaitKind::ServingEvents)
            Config::msSleep(unsigned(stepMs));
        else
            QThread::msleep(ulong(stepMs));
        seen = current();
    }
    // The entry goes whatever the outcome, so m_awaited does not grow; an answer that comes later
    // finds no entry and is ignored.
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_awaited.remove(ticket);
    return seen;
}

// Refusals are not taken here: takeRefusal turns them down, and the wait runs on until an answer
// or the timeout. False therefore does not tell a refusal from silence.
bool ElecFrame::sendCmdAndWait(ElecCommand cmd, const QByteArray &data, int timeoutMs)
{
    return sendAndAwait(cmd, data, timeoutMs, false, WaitKind::ServingEvents).answered;
}

// Six bytes of local time, with the year counted from 2000, so 2030 travels as 30.
QByteArray ElecFrame::loginPayload() const
{
    const QDateTime now = QDateTime::currentDateTime();
    QByteArray data;
    data.append(char((now.date().year() - 2000) & 0xFF));
    data.append(char(now.date().month()));
    data.append(char(now.date().day()));
    data.append(char(now.time().hour()));
    data.append(char(now.time().minute()));
    data.append(char(now.time().second()));
    return data;
}

bool ElecFrame::loginCmd()
{
    return sendCmdAndWait(CmdLogin, loginPayload(), 3000);
}

bool ElecFrame::verionCmd()
{
    return sendCmdAndWait(CmdVersion, QByteArray(), 2000);
}

bool ElecFrame::elecHWSelfCheckCmd(int type)
{
    return sendCmd(CmdHWSelfCheck, QByteArray(1, char(type & 0xFF)));
}

// An acceptance wins over a refusal. If neither came, kind keeps its default value, which is how
// the caller recognises a timeout or its own giveUp.
ElecFrame::CmdAnswer ElecFrame::elecHWSelfCheckCmdAndWait(int type, int timeoutMs, const std::function<bool()> &giveUp)
{
    const Awaited seen =
        sendAndAwait(CmdHWSelfCheck, QByteArray(1, char(type & 0xFF)), timeoutMs, true, WaitKind::Plain, giveUp);
    CmdAnswer answer;
    if (seen.answered) {
        answer.kind = CmdAnswer::Accepted;
        answer.queuedBefore = seen.queued;
    } else if (seen.refusal != 0) {
        answer.kind = CmdAnswer::Refused;
        answer.status = seen.refusal;
        answer.firstCopyTaken = seen.firstCopyTaken;
        answer.queuedAtFirstCopy = seen.queuedAtFirstCopy;
    }
    answer.copies = seen.copies;
    return answer;
}

bool ElecFrame::checkCardStateCmd()
{
    ELEC_LOG(QStringLiteral("ElecFrame::checkCardStateCmd "));
    return sendCmdAndWait(CmdCardState, QByteArray(), 2000);
}

bool ElecFrame::elecCheckCardCmd()
{
    return sendCmd(CmdCheckCard, QByteArray());
}

bool ElecFrame::elecHeatStartCmd(quint8 mode, int target)
{
    // The requested mode counts as the heater state at once, before the board has confirmed
    // anything; the next heat report overwrites it.
    m_heatState = int(mode);
    QByteArray data;
    data.append(char(mode));
    // Only the low 16 bits of target travel, high byte first: 3750 goes out as 0E A6.
    data.append(char((target >> 8) & 0xFF));
    data.append(char(target & 0xFF));
    return sendCmd(CmdHeatStart, data);
}

bool ElecFrame::elecTestStartCmd(int n)
{
    ELEC_LOG(QStringLiteral("elecTestStartCmd"));
    return sendCmd(CmdTestStart, QByteArray(1, char(n & 0xFF)));
}

bool ElecFrame::elecTestStopCmd(int n)
{
    return sendCmd(CmdTestStop, QByteArray(1, char(n & 0xFF)));
}

bool ElecFrame::elecSampleStopCmd()
{
    ELEC_LOG(QStringLiteral("elecSampleStopCmd"));
    return sendCmd(CmdSampleStop, QByteArray());
}

bool ElecFrame::getElecParamCmd()
{
    ELEC_LOG(QStringLiteral("ElecFrame::getElecParamCmd "));
    return sendCmd(CmdGetParam, QByteArray());
}

bool ElecFrame::getElecThParamCmd()
{
    return sendCmd(CmdGetThParam, QByteArray());
}

bool ElecFrame::setElecParamCmd(bool bIsSave, const QList<QPair<McuParamId, qint32>> &params)
{
    ELEC_LOG(QStringLiteral("ElecFrame::setElecParamCmd bIsSave:%1").arg(bIsSave ? 1 : 0));
    if (params.size() > 255) {
        // The pair count travels in one byte.
        ELEC_LOG(QStringLiteral("setElecParamCmd too many params:%1").arg(params.size()));
        return false;
    }
    // The layout is the save flag, the pair count, then five bytes for each pair: the id and a
    // big-endian 32-bit value. Two pairs make 12 bytes. Negative values travel in two's
    // complement, -1 as FF FF FF FF.
    QByteArray data;
    data.reserve(2 + 5 * params.size());
    data.append(char(bIsSave ? 1 : 0));
    data.append(char(params.size()));
    for (const auto &pair : params) {
        data.append(char(quint8(pair.first)));
        appendBe32(data, quint32(pair.second));
    }
    return sendCmd(CmdSetParam, data);
}

bool ElecFrame::elecUpdateStartCmd(int value)
{
    return sendCmd(CmdUpdateStart, QByteArray(1, char(value & 0xFF)));
}

// Sends the next chunk of the image. The index is only a label: the bytes come from the front of
// elecUpdateData and are removed once packed, so calls must run through the indexes in order,
// without repeats. With three packets, calls 0, 1 and 2 send data; call 3 finds the buffer empty,
// signals 3 as the final progress and sends nothing.
bool ElecFrame::elecUpdateTranCmd(int index)
{
    if (elecUpdateData.isEmpty()) {
        ELEC_LOG(QStringLiteral("elecUpdateData is Empty"));
        emit sigElecUpdating(m_totalPack);
        return true;
    }
    emit sigElecUpdating(index);
    QByteArray data;
    appendBe16(data, quint16(m_totalPack));
    appendBe16(data, quint16(index));
    data.append(elecUpdateData.left(kChunkSize));
    elecUpdateData.remove(0, kChunkSize);
    return sendCmd(CmdUpdateTran, data);
}

bool ElecFrame::getSampleDataCmd()
{
    return sendCmd(CmdGetSample, QByteArray());
}

// Sampling is stopped first and the test 200 ms later. Neither answer is awaited, so a return from
// here does not prove that the board has stopped.
void ElecFrame::stopMcuTest()
{
    elecSampleStopCmd();
    Config::msSleep(200);
    elecTestStopCmd(255);
}

// The two values belong together: totalPack is written into each packet and signalled as the final
// progress, so it has to match the size of the image including its CRC.
void ElecFrame::setUpdateImage(const QByteArray &imageWithCrc, int totalPack)
{
    elecUpdateData = imageWithCrc;
    m_totalPack = totalPack;
}

// The CRC covers the file's own bytes and is then appended to them, so data grows by four bytes.
void ElecFrame::calcFileCrc(QByteArray &data)
{
    const quint32 crc = SerialPortObj::crc32Bytes(data.constData(), data.size());
    ELEC_LOG(QStringLiteral("mcu upgrade file crc32:%1").arg(crc, 0, 16));
    appendBe32(data, crc);
}

// Loads an upgrade image and returns its number of packets, or 0 on failure. The old image is
// cleared first, so that after a failure elecUpdateTranCmd has nothing left to send.
int ElecFrame::setElecUpdateFile(const QString &path)
{
    setUpdateImage(QByteArray(), 0);
    if (path.isEmpty()) {
        ELEC_LOG(QStringLiteral("Update filename is Empty"));
        return 0;
    }
    // The suffix must be lower case: a name ending in ".BIN" is refused.
    if (!path.endsWith(QLatin1String(".bin"), Qt::CaseSensitive)) {
        ELEC_LOG(QStringLiteral("Update filename error"));
        return 0;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ELEC_LOG(QStringLiteral("Can not open ") + path);
        return 0;
    }
    QByteArray data = file.readAll();
    ELEC_LOG(QStringLiteral("elecUpdateData size = %1").arg(data.size()));
    // Checked before the CRC is appended, so the minimum applies to the file alone.
    if (data.size() < kMinImageSize) {
        ELEC_LOG(QStringLiteral("Bin file size too small"));
        return 0;
    }
    calcFileCrc(data);
    ELEC_LOG(QStringLiteral("elecUpdateData crc32 file size = %1").arg(data.size()));
    // Rounds up, with the CRC included: 2 * kChunkSize bytes make 2 packets, one byte more makes
    // 3.
    const int packs = data.size() / kChunkSize + (data.size() % kChunkSize ? 1 : 0);
    setUpdateImage(data, packs);
    return packs;
}

// A restart seen through the board's login request is counted at the request and again at the
// acceptance, and an accepted loginCmd counts too. The counter shows that something happened since
// an earlier reading, not how many restarts there were.
void ElecFrame::noteBoardRestart(const QString &why)
{
    const quint32 count = ++m_boardRestarts;
    ELEC_LOG(QStringLiteral("board restart %1: %2").arg(count).arg(why));
}

void ElecFrame::askCardStateAfterRestart()
{
    // This ticket has no entry in m_awaited because nobody waits for it. It is stored before the
    // frame is sent, so that handleCardState, takeRefusal and frameGivenUp can recognise the
    // question when it ends.
    m_restartTicket = newTicket();
    ELEC_LOG(QStringLiteral("ElecFrame::checkCardStateCmd after the board's restart, card state now:%1")
                 .arg(TestVarSingleton::getInstance()->cardState.load()));
    emit sendDataSig(pack(CmdCardState, QByteArray(1, char(kRequest))), true, m_restartTicket);
    m_ackFlag = false;
}

// Returns true only when the dropped frame was the card question asked after a restart. The test
// for 0 is needed because frames without a ticket carry 0, and m_restartTicket is 0 too while no
// question is open.
bool ElecFrame::frameGivenUp(quint32 ticket)
{
    if (ticket == 0 || ticket != m_restartTicket)
        return false;
    m_restartTicket = 0;
    ELEC_LOG(QStringLiteral("card state after the board's restart not answered, dropped, card state kept:%1")
                 .arg(TestVarSingleton::getInstance()->cardState.load()));
    return true;
}

// Returns true when the refusal settles the frame in flight. False leaves ack untouched, so the
// link goes on waiting and parseFrame passes the frame to its handler.
bool ElecFrame::takeRefusal(const CmdData &c, Ack &ack)
{
    // Status 0 is an answer and 255 is not taken as a refusal. A damaged frame, another command or
    // a frame without a ticket has no owner to inform.
    if (!c.intact || c.status < 1 || c.status > 254 || c.cmd != m_curCmd || m_curTicket == 0)
        return false;
    if (m_curTicket == m_restartTicket) {
        m_restartTicket = 0;
        ELEC_LOG(QStringLiteral("card state after the board's restart refused (status %1), dropped, card state kept:%2")
                     .arg(c.status)
                     .arg(TestVarSingleton::getInstance()->cardState.load()));
    } else {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        auto it = m_awaited.find(m_curTicket);
        if (it == m_awaited.end() || !it.value().takesRefusal)
            return false;
        Awaited &awaited = it.value();
        awaited.refusal = c.status;
        awaited.copies = m_curCopies;
        // A refusal of the first re-sent copy comes, on the one ordered line, after every record
        // the board sent before it got that copy: records by then mean it runs the first copy
        // (it was quiet before it). Counted at the re-send, records still on their way when the
        // program is slow would be missed. For a later copy the run may be the second copy's.
        const quint32 recordsSinceFirstCopy =
            (m_curCopies == 2 ? m_sampleRecords.load() : m_recordsAtResend) - m_recordsAtFirstCopy;
        // Example: 40 records at the first copy, 40 at the re-send and 43 when the refusal of copy
        // 2 is parsed give 3, so the first copy was taken. For a refusal of copy 3 the count at
        // the re-send is used, 40 - 40 = 0, and the flag stays false. With a single copy it is
        // false in any case.
        awaited.firstCopyTaken = m_curCopies > 1 && recordsSinceFirstCopy != 0;
        awaited.queuedAtFirstCopy = m_queuedAtFirstCopy;
        ELEC_LOG(QStringLiteral("elec cmd:0x%1 refused, status:%2").arg(c.cmd, 4, 16).arg(c.status));
        if (m_curCopies > 1)
            ELEC_LOG(QStringLiteral("the refusal answers copy %1; records since the first copy:%2")
                         .arg(m_curCopies)
                         .arg(recordsSinceFirstCopy));
    }
    // Its owner has its answer: the frame is not written again.
    ack.state = 0;
    return true;
}

// Starts the bookkeeping for the first copy of a frame. It has to run before the answer is parsed,
// because parseFrame, close and takeRefusal match against m_curCmd and m_curTicket. Re-sent copies
// go through noteResent instead; calling this again would reset the copy count and the record
// marks.
void ElecFrame::setInFlight(quint16 cmd, const QByteArray &frameWithCrc, quint32 ticket)
{
    m_curCmd = cmd;
    m_lastSendData = frameWithCrc;
    m_curTicket = ticket;
    m_curCopies = 1;
    m_recordsAtFirstCopy = m_recordsAtResend = m_sampleRecords.load();
    m_queuedAtFirstCopy = dataQueueSize();
}

void ElecFrame::noteResent()
{
    // Tested before the increment, so only the first re-send sets the mark; later copies leave it
    // as it was.
    if (m_curCopies == 1)
        m_recordsAtResend = m_sampleRecords.load();
    ++m_curCopies;
}

// ---- parser ----------------------------------------------------------------------------

void ElecFrame::parseFrame(const QByteArray &frame, Ack &ack)
{
    const CmdData c = SerialPortObj::splitFrame(frame);

    // Logins are taken out before the status is looked at, because handleLogin itself tells the
    // board's request, a refusal and an acceptance apart.
    if (c.cmd == CmdLogin) {
        handleLogin(c, ack);
        return;
    }
    if (c.status != 0) {
        if (takeRefusal(c, ack))
            return;
        // A report, or a refusal of the command in flight: the handler, and the link's wait
        // goes on (a refusal is written again; a report answers nothing).
        switch (c.cmd) {
        case CmdCardReport:
            handleCardReport(c);
            break;
        case CmdHeatReport:
            handleHeatReport(c);
            break;
        case CmdSampleData:
        case CmdGetSample:
            handleSample(c);
            break;
        case CmdMcuText:
            handleMcuText(c);
            break;
        case CmdGetParam:
        case CmdGetThParam:
            handleParamBlock(c);
            break;
        case CmdUpdateReady:
        case CmdUpdateTran:
        case CmdUpdateReport:
            handleUpdateFrame(c);
            break;
        case CmdVersion:
            handleVersion(c);
            break;
        case CmdCardState:
            handleCardState(c);
            break;
        default:
            break;
        }
        return;
    }
    // A late answer to an earlier command is dropped here; otherwise it would end the wait of the
    // frame now in flight.
    if (c.cmd != m_curCmd) {
        ELEC_LOG(QStringLiteral("elec cur cmd:0x%1;cmd:0x%2").arg(m_curCmd, 4, 16).arg(c.cmd, 4, 16));
        return;
    }
    // The answer to the frame in flight: an intact one ends the link's wait.
    if (!c.error)
        ack.state = 0;
    handleAnswer(c);
}

// Handles answers with status 0. The handlers call close themselves after storing their data, so a
// waiting command wakes only when the new values can be read. Commands without data of their own
// are closed in the default branch.
void ElecFrame::handleAnswer(const CmdData &c)
{
    switch (c.cmd) {
    case CmdVersion:
        handleVersion(c);
        break;
    case CmdCardState:
        handleCardState(c);
        break;
    case CmdSampleData:
    case CmdGetSample:
        handleSample(c);
        break;
    case CmdGetParam:
    case CmdGetThParam:
        handleParamBlock(c);
        break;
    case CmdCardReport:
        handleCardReport(c);
        break;
    case CmdHeatReport:
        handleHeatReport(c);
        break;
    case CmdMcuText:
        handleMcuText(c);
        break;
    case CmdUpdateReady:
    case CmdUpdateTran:
    case CmdUpdateReport:
        handleUpdateFrame(c);
        break;
    default: // generic answers
        if (!c.error)
            close(c);
        break;
    }
}

void ElecFrame::close(const CmdData &c)
{
    // Only an answer (status 0) to the frame in flight settles a waiting command.
    if (c.status != 0 || c.cmd != m_curCmd)
        return;
    m_ackFlag = true;
    if (m_curTicket != 0) {
        // Read before m_stateMutex is taken, so that m_dataMutex is never locked inside it and no
        // lock order has to be kept. The number tells the waiting command how many records were
        // queued when its answer came.
        const int queued = dataQueueSize();
        std::lock_guard<std::mutex> lock(m_stateMutex);
        auto it = m_awaited.find(m_curTicket);
        // The entry is missing when the sender has already stopped waiting.
        if (it != m_awaited.end()) {
            it.value().answered = true;
            it.value().queued = queued;
            it.value().copies = m_curCopies;
        }
    }
}

// Echoes the report's command with one byte, 0 for a good frame and 1 for a damaged one. The
// report handlers call it before they test c.error, so that the board hears of a damaged report
// too.
void ElecFrame::replyToReport(const CmdData &c)
{
    emit sendDataSig(pack(ElecCommand(c.cmd), QByteArray(1, char(c.error ? 1 : 0))), false);
}

// Handles three cases: a refused or damaged login, a login request from the board, and the
// acceptance of a login sent from here. On a request the frame last in flight is kept in m_lastCmd
// without its four CRC bytes, so that it can be sent through sendDataSig like a freshly packed
// one; it stays empty if there was no such frame.
void ElecFrame::handleLogin(const CmdData &c, Ack &ack)
{
    if (c.error) {
        if (c.status >= 1 && c.status <= 254)
            ELEC_LOG(QStringLiteral("login refused, status:%1").arg(c.status));
        return;
    }
    if (c.status == kRequest) {
        // The board asks for a login: queue one (not waited for here, the parser must not
        // block) and send the last frame again once the board has accepted it.
        m_lastCmd = m_lastSendData.size() > 4 ? m_lastSendData.left(m_lastSendData.size() - 4) : QByteArray();
        ELEC_LOG(QStringLiteral("mcu login request"));
        noteBoardRestart(QStringLiteral("login request"));
        m_loginRequested = true;
        sendCmd(CmdLogin, loginPayload());
        return;
    }
    // A first byte other than 0 is a refusal and leaves ack untouched; an empty payload counts as
    // accepted.
    if (!c.baData.isEmpty() && c.baData.at(0) != 0) {
        ELEC_LOG(QStringLiteral("login refused:%1").arg(quint8(c.baData.at(0))));
        return;
    }
    if (c.cmd == m_curCmd)
        ack.state = 0;
    noteBoardRestart(QStringLiteral("login accepted"));
    if (!m_lastCmd.isEmpty()) {
        emit sendDataSig(m_lastCmd, false);
        m_lastCmd.clear();
    }
    // Only a login the board asked for leads to the card question. After a plain loginCmd the flag
    // is false and the card state is left alone.
    if (m_loginRequested) {
        m_loginRequested = false;
        askCardStateAfterRestart();
    }
    close(c);
}

// The payload is four texts, each behind a length byte, in the order serial number, elecHW, MCU
// version, elecPW. The bytes 02 'A' 'B' 01 'C' give "AB" and "C" and leave the other two empty. A
// length that runs past the end is cut by mid().
void ElecFrame::handleVersion(const CmdData &c)
{
    if (c.error)
        return;
    const QByteArray &d = c.baData;
    QString texts[4];
    int pos = 0;
    for (QString &text : texts) {
        if (pos >= d.size())
            break;
        const int len = quint8(d.at(pos++));
        text = textUpToNul(d.mid(pos, len));
        pos += len;
    }
    ELEC_LOG(QStringLiteral("elecHW:") + texts[1]);
    ELEC_LOG(QStringLiteral("elecPW:") + texts[3]);
    ELEC_LOG(QStringLiteral("m_mcuVersion:") + texts[2]);
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_mcuVersion = texts[2];
    }
    ELEC_LOG(QStringLiteral("elecSN:") + texts[0]);
    close(c);
}

void ElecFrame::handleCardReport(const CmdData &c)
{
    replyToReport(c);
    if (c.error)
        return;
    const int status = c.baData.isEmpty() ? 0 : quint8(c.baData.at(0));
    ELEC_LOG(QStringLiteral("Card status:%1;").arg(status));
    // Stored before the signal is sent, so that a slot reading cardState finds the new value.
    TestVarSingleton::getInstance()->cardState = status;
    signalCardReport(status);
    close(c);
}

// An insertion is signalled at once, a removal 100 ms later from this object's event loop. With
// this object as the timer's context, the delayed signal is dropped if the object is destroyed
// first.
void ElecFrame::signalCardReport(int status)
{
    if (status != 0)
        emit sigInsertCard();
    else
        QTimer::singleShot(100, Qt::PreciseTimer, this, [this] { emit sigPullCard(); });
}

void ElecFrame::handleCardState(const CmdData &c)
{
    if (c.error)
        return;
    const int status = c.baData.isEmpty() ? 0 : quint8(c.baData.at(0));
    ELEC_LOG(QStringLiteral("Card status:%1;").arg(status));
    // exchange returns the old state in the same step that stores the new one. A change from 1 to
    // 0 is signalled as a removal below; 1 to 2 is not signalled, since a card is present in both.
    const int before = TestVarSingleton::getInstance()->cardState.exchange(status);
    if (m_restartTicket != 0 && m_curTicket == m_restartTicket) {
        m_restartTicket = 0;
        ELEC_LOG(QStringLiteral("card state after the board's restart:%1, was:%2").arg(status).arg(before));
        // A card that went or came while the board was off: the pages hear of it as from a
        // report. The card check's verdict (2, 3) on a card still in is not a change.
        if ((before != 0) != (status != 0))
            signalCardReport(status);
    }
    close(c);
}

void ElecFrame::handleHeatReport(const CmdData &c)
{
    replyToReport(c);
    if (c.error)
        return;
    const QByteArray &d = c.baData;
    const int status = d.isEmpty() ? 0 : quint8(d.at(0));
    float temp = 0.0f;
    if (d.size() >= 2) {
        // The temperature comes in hundredths, high byte first: 0E A6 is 3750, so 37.50. A missing
        // low byte counts as 0.
        const int high = quint8(d.at(1));
        const int low = d.size() >= 3 ? quint8(d.at(2)) : 0;
        temp = float(high * 256 + low) / 100.0f;
    }
    ELEC_LOG(QStringLiteral("Heater status:%1;temp:%2").arg(status).arg(double(temp)));
    if (status == 2) {
        ELEC_LOG(QStringLiteral("Stop upload temp"));
        elecHeatStartCmd(2, 3750);
    }
    m_heatState = status;
    const WidgetParam param{QString::number(status), QString::number(double(temp), 'f', 2)};
    // The callbacks run right here on the parser's thread, so a slow one holds up the frames
    // behind it.
    CallFuntion(SampleHeatWidget, param);
    CallFuntion(QCHeatWidget, param);
    CallFuntion(HeatTestWidget, param);
    close(c);
}

void ElecFrame::handleMcuText(const CmdData &c)
{
    const QByteArray &d = c.baData;
    if (d.isEmpty())
        return;
    // The first byte gives the length of the text; if it promises more than has arrived, mid()
    // returns what is there.
    const int len = quint8(d.at(0));
    LOG_INFO("mcu", escapeControls(textUpToNul(d.mid(1, len))));
    close(c);
}

void ElecFrame::handleSample(const CmdData &c)
{
    if (c.error) {
        ELEC_LOG(QStringLiteral("Rec NCK"));
        return;
    }
    if (c.baData.size() < kSampleRecordSize) {
        ELEC_LOG(QStringLiteral("sample record too short:%1").arg(c.baData.size()));
        return;
    }
    parseSampleData(c.baData);
    // Counted only after the record is in the queue; damaged and short ones are left out.
    // takeRefusal judges from this count whether the board is already sampling.
    ++m_sampleRecords;
    close(c);
}

// Stores a parameter block of either kind. The two leading bytes hold a length that is only
// logged; whether the block is accepted depends on the bytes really received.
void ElecFrame::handleParamBlock(const CmdData &c)
{
    if (c.error)
        return;
    const bool th = c.cmd == CmdGetThParam;
    const QByteArray &d = c.baData;
    if (d.size() < 2) {
        ELEC_LOG(QStringLiteral("eCmdData.baData.size() < 2"));
        return;
    }
    ELEC_LOG(QString::fromLatin1(th ? "th paramLen:%1" : "paramLen:%1").arg(qFromBigEndian<quint16>(d.constData())));
    const int blockSize = d.size() - 2;
    if (blockSize == 0) {
        ELEC_LOG(QString::fromLatin1(th ? "th paramArray isEmpty" : "paramArray isEmpty"));
        return;
    }
    const int need = th ? int(sizeof(ElecThParam)) : int(sizeof(ElecParam));
    if (blockSize < need) {
        // A short block would leave the stored one half old, half new: keep the old one.
        ELEC_LOG(QString::fromLatin1(th ? "th paramArray too short:%1" : "paramArray too short:%1").arg(blockSize));
        return;
    }
    {
        // The bytes are copied as they come, without the big-endian conversion used for other
        // numbers, so the structs must match the board's block byte for byte.
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (th)
            std::memcpy(&m_elecThParam, d.constData() + 2, sizeof m_elecThParam);
        else
            std::memcpy(&m_elecParam, d.constData() + 2, sizeof m_elecParam);
    }
    // Raised after the copy, so whoever sees the count change finds the new block already stored.
    if (!th)
        ++m_paramBlocks;
    // This must stay outside the locked section: both print methods take m_stateMutex again
    // through their getters, and a std::mutex locked twice by one thread deadlocks.
    if (th) {
        prinfElecThParam();
    } else {
        prinfElecParam();
        checkMcuParam();
    }
    close(c);
}

// Drives the upgrade, with each step started by the board. CmdUpdateReady resets the index and
// sends packet 0, and each confirmed packet brings out the next, until elecUpdateTranCmd finds the
// image used up.
void ElecFrame::handleUpdateFrame(const CmdData &c)
{
    if (c.cmd == CmdUpdateTran) {
        if (c.error)
            return;
        const QByteArray &d = c.baData;
        int index = 0;
        if (d.size() >= 2)
            index = qFromBigEndian<quint16>(d.constData());
        else if (d.size() == 1)
            index = quint8(d.at(0)) * 256;
        ELEC_LOG(QStringLiteral("lastIndex:%1").arg(index));
        ELEC_LOG(QStringLiteral("m_lastFrameIndex:%1").arg(m_lastFrameIndex));
        // Only the confirmation being waited for moves on. After packet 0 is confirmed the
        // expected index is 1, so a repeated confirmation of 0 sends nothing; without this test it
        // would use up another chunk.
        if (index == m_lastFrameIndex) {
            m_lastFrameIndex = index + 1;
            elecUpdateTranCmd(index + 1);
        }
        close(c);
        return;
    }
    replyToReport(c);
    if (c.error)
        return;
    if (c.cmd == CmdUpdateReady) {
        m_lastFrameIndex = 0;
        elecUpdateTranCmd(0);
    }
    close(c);
}

// ---- sample records --------------------------------------------------------------------

double ElecFrame::adValueToPresure(quint16 ad)
{
    // A straight line over the ratio ad / 16384: 0.1 gives -6894.76, 0.5 (ad 8192) gives 0 and 0.9
    // gives 6894.76. Values outside that span are not clamped; ad 0 gives about -8618.45.
    return ((double(ad) / 16384) - 0.1) * 13789.52 / 0.8 - 6894.76;
}

double ElecFrame::adValueToVot(quint16 pwm, quint16 a, quint16 b)
{
    // Scales pwm so that 1000 is 0 and 1700 is 100, then takes the distance to a - b. With pwm
    // 1700, a 200 and b 120 this is |100 - 80| = 20.
    return std::fabs((int(pwm) - 1000) * 100.0 / 700.0 - (int(a) - int(b)));
}

// Decodes a record at fixed offsets, numbers big-endian. The last read covers bytes 67 and 68, so
// kSampleRecordSize must not drop below 69. The five pressures each carry the record's index.
void ElecFrame::parseSampleData(const QByteArray &data)
{
    if (data.size() < kSampleRecordSize)
        return;
    const char *p = data.constData();
    SampleRawData r;
    r.status = quint8(p[0]);
    const int index = qFromBigEndian<quint16>(p + 1);
    r.pressureList.reserve(5);
    r.pwmList.reserve(5);
    r.ledList.reserve(11);
    r.statusList.reserve(5);
    r.pumpVolList.reserve(5);
    for (int i = 0; i < 5; ++i)
        r.pressureList.append(qMakePair(index, adValueToPresure(qFromBigEndian<quint16>(p + 3 + 2 * i))));
    for (int i = 0; i < 5; ++i)
        r.pwmList.append(qFromBigEndian<quint16>(p + 13 + 2 * i));
    for (int i = 0; i < 11; ++i)
        r.ledList.append(qFromBigEndian<quint16>(p + 23 + 2 * i));
    for (int i = 0; i < 5; ++i)
        r.statusList.append(quint8(p[45 + i]));
    r.heatTemp = qFromBigEndian<quint16>(p + 50) / 100.0;
    // Needs pwmList filled already: pump i combines its pwm value with the two single bytes at 52
    // + 2 * i.
    for (int i = 0; i < 5; ++i)
        r.pumpVolList.append(adValueToVot(quint16(r.pwmList.at(i)), quint8(p[52 + 2 * i]), quint8(p[53 + 2 * i])));
    r.envTemp = quint8(p[62]);
    r.airPressure = int(qFromBigEndian<quint32>(p + 63));
    r.ds18b20Temp = qFromBigEndian<quint16>(p + 67) / 100.0;
    setDataToQueue(std::move(r));
}

void ElecFrame::setDataToQueue(SampleRawData record)
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    // The queue gets a copy and the full list takes the record itself; in the reverse order the
    // queue would receive a moved-from record. Reading empties the queue, while m_testDataList
    // keeps its records until clearDataQueue.
    m_dataQueue.append(record);
    m_testDataList.append(std::move(record));
}

bool ElecFrame::getDataFromQueue(SampleRawData &record)
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    // With an empty queue the caller's record is left unchanged.
    if (m_dataQueue.isEmpty())
        return false;
    record = m_dataQueue.takeFirst();
    return true;
}

void ElecFrame::clearDataQueue()
{
    ELEC_LOG(QStringLiteral("clearDataQueue"));
    QList<SampleRawData> queue;
    QList<SampleRawData> all;
    {
        // Both lists are emptied under one lock, so a record arriving meanwhile ends up in both or
        // in neither.
        std::lock_guard<std::mutex> lock(m_dataMutex);
        queue.swap(m_dataQueue);
        all.swap(m_testDataList);
    }
    // The records are released outside the lock.
}

QList<SampleRawData> ElecFrame::testDataList() const
{
    // The caller gets its own list, which later records do not change.
    std::lock_guard<std::mutex> lock(m_dataMutex);
    return m_testDataList;
}

int ElecFrame::dataQueueSize() const
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    return m_dataQueue.size();
}

// ---- heater callbacks ------------------------------------------------------------------

void ElecFrame::AddWidgetOPCallback(WidgetOPType op, std::function<void(WidgetParam)> fn)
{
    // Slots are indexed by op - 1, so SampleHeatWidget must not be below 1. Registering an empty
    // function switches the callback off.
    if (op < SampleHeatWidget || op > HeatTestWidget)
        return;
    // If the old function died under the lock, a captured object whose destructor came back here
    // would deadlock.
    std::function<void(WidgetParam)> old;
    {
        std::lock_guard<std::mutex> lock(m_callbackMutex);
        old.swap(m_widgetCallbacks[op - 1]);
        m_widgetCallbacks[op - 1] = std::move(fn);
    }
    // The replaced function is destroyed outside the lock.
}

void ElecFrame::CallFuntion(WidgetOPType op, const WidgetParam &param)
{
    if (op < SampleHeatWidget || op > HeatTestWidget)
        return;
    // The function is copied and called without the lock, so a callback may itself register
    // another. In return, a function just replaced on another thread can still run once more.
    std::function<void(WidgetParam)> fn;
    {
        std::lock_guard<std::mutex> lock(m_callbackMutex);
        fn = m_widgetCallbacks[op - 1];
    }
    if (fn)
        fn(param);
    else
        ELEC_LOG(QStringLiteral("%1 callback not registered").arg(int(op)));
}

// ---- parameter blocks ------------------------------------------------------------------

ElecParam ElecFrame::elecParam() const
{
    // Returned as a copy made under the lock, so the block cannot change while the caller reads
    // it.
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_elecParam;
}

ElecThParam ElecFrame::elecThParam() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_elecThParam;
}

QString ElecFrame::mcuVersion() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_mcuVersion;
}

void ElecFrame::prinfElecParam()
{
    // Works on a copy, so that m_stateMutex is not held during the many log calls.
    const ElecParam p = elecParam();
    auto line = [](const char *name, int i, qint64 v) {
        ELEC_LOG(QStringLiteral("%1%2:%3").arg(QLatin1String(name)).arg(i).arg(v));
    };
    for (int i = 0; i < 16; ++i)
        line("ledCtrlCurrennt", i, p.ledCtrlCurrennt[i]);
    for (int i = 0; i < 4; ++i)
        line("pumpPWMStep", i, p.pumpPWMStep[i]);
    for (int i = 0; i < 4; ++i)
        line("pumpOscPeriod", i, p.pumpOscPeriod[i]);
    ELEC_LOG(QStringLiteral("ntcCaliValue:%1").arg(p.ntcCaliValue));
    for (int i = 0; i < 6; ++i)
        line("pumpPeriod", i, p.pumpPeriod[i]);
    for (int i = 0; i < 5; ++i)
        line("pressuerSensorCaliValue", i, p.pressuerSensorCaliValue[i]);
    for (int i = 0; i < 11; ++i)
        line("ledFbBrightness", i, p.ledFbBrightness[i]);
    for (int i = 0; i < 6; ++i)
        line("pumpStepWidth", i, p.pumpStepWidth[i]);
    for (int i = 0; i < 16; ++i)
        line("led_gs_brightness", i, p.led_gs_brightness[i]);
    ELEC_LOG(QStringLiteral("record_flag:%1").arg(p.record_flag));
}

void ElecFrame::prinfElecThParam()
{
    const ElecThParam p = elecThParam();
    // Treats the struct as a plain row of kFieldCount 16-bit values. A field of another width, or
    // padding, would shift the values against their names.
    qint16 values[ElecThParam::kFieldCount];
    std::memcpy(values, &p, sizeof values);
    for (int i = 0; i < ElecThParam::kFieldCount; ++i)
        ELEC_LOG(QStringLiteral("%1:%2").arg(QLatin1String(ElecThParam::kFieldNames[i])).arg(values[i]));
}
