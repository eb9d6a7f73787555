/*
 * Checks an inserted card on a worker thread. startCheck() prepares the records and limits, then
 * run() sends the check command and polls the board's queue until the pump has settled, judges the
 * card and emits the result text. An empty text means that no limit was broken. m_isRunning is
 * both the permission to go on and the stop request, so it is set before the thread starts.
 */
#include "SingletonThreads/Card/CheckCardThread.h"

#include "ElecBox/ElecThreadCtrl.h"
#include "Util/file/CsvFile.h"
#include "log/log.h"

#include <QObject>

#include <cmath>

namespace {

constexpr int kSettleCount = 5; // equal pwm1 values that show a settled pump

ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

} // namespace

CheckCardThread *CheckCardThread::getInstance()
{
    static CheckCardThread instance;
    return &instance;
}

CheckCardThread::CheckCardThread()
{
    // Made first, so they outlive this thread at program exit (its last run still uses them).
    ElecThreadCtrl::getInstance();
    CsvFile::getInstance();
}

CheckCardThread::~CheckCardThread()
{
    // Clearing the flag makes the polling loop leave at its next test, so wait() lasts little more
    // than the poll in progress.
    m_isRunning = false;
    wait();
}

QString CheckCardThread::usedCardText()
{
    return QStringLiteral("E013:") + QObject::tr("此检测卡已使用或流道压力异常\n 请拔卡重试或更换检测卡");
}

QString CheckCardThread::reflectanceText()
{
    return QStringLiteral("E018:") + QObject::tr("检测卡反射率超出范围\n 请拔卡重试或更换检测卡");
}

QString CheckCardThread::verifyFailText()
{
    return QStringLiteral("E030:") + QObject::tr("检测卡校验失败\n请拔卡重试或更换检测卡");
}

void CheckCardThread::startCheck(CardType type)
{
    if (isRunning()) {
        // A run still polling would otherwise judge the records of the new card.
        LOG_INFO("main", QStringLiteral("CheckCardThread::startCheck ends the running check first"));
        m_isRunning = false;
        wait();
    }
    m_cardType = int(type);
    m_isRunning = true;
    // Done only after the old run has ended, since the record list and the limits are shared with
    // run() without a lock.
    init();
    start(QThread::InheritPriority);
}

void CheckCardThread::init()
{
    m_rawDataList.clear();
    m_thParam = board()->elecThParam();
    // Drops records still queued from before, which would otherwise count towards the new card.
    board()->clearDataQueue();
}

void CheckCardThread::stopCheck()
{
    LOG_INFO("main", QStringLiteral("CheckCardThread::stopCheck"));
    m_isRunning = false;
}

void CheckCardThread::run()
{
    const int type = m_cardType.load();
    LOG_INFO("main", QStringLiteral("CheckCardThread::run type:%1").arg(type));
    board()->elecCheckCardCmd();

    // The preset answer if polling runs out before the pump settles.
    QString result = verifyFailText();
    int polls = 0;
    while (m_isRunning.load()) {
        if (polls >= kMaxPolls)
            break;
        ++polls;
        if (isPwmStable()) {
            result = type == TestCard ? checkTestCard() : checkSelfCardState();
            break;
        }
        QThread::msleep(kPollIntervalMs);
    }
    if (polls >= kMaxPolls)
        LOG_INFO("main", QStringLiteral("CheckCardThread wTisk >= timeout"));

    // A check that was stopped reports nothing and saves no CSV, but the sample stop command below
    // is sent in either case.
    if (m_isRunning.load()) {
        emit sigCheckCardEnd(result);
        CsvFile::getInstance()->saveCheckCardCsvInThread();
    } else {
        LOG_INFO("main", QStringLiteral("m_isRunning is false"));
    }
    board()->elecSampleStopCmd();
    m_isRunning = false;
}

// Takes at most one record per poll and keeps it only if its status is 1. The kept records stay in
// the list for the later judgement, so a true result needs at least kSettleCount of them.
bool CheckCardThread::isPwmStable()
{
    SampleRawData record;
    if (!board()->getDataFromQueue(record))
        return false;
    if (record.status != 1)
        return false;
    m_rawDataList.append(record);
    if (m_rawDataList.size() < kSettleCount)
        return false;
    const int first = m_rawDataList.size() - kSettleCount;
    for (int i = first; i < m_rawDataList.size(); ++i) {
        if (m_rawDataList.at(i).pwmList.isEmpty()) {
            LOG_INFO("algo", QStringLiteral("pwmValueList.isEmpty()"));
            return false;
        }
    }
    if (!isPwmSettled(m_rawDataList))
        return false;
    for (int i = 0; i < kSettleCount; ++i)
        LOG_INFO("main",
                 QStringLiteral("rawData%1 pwm0:%2").arg(i + 1).arg(m_rawDataList.at(first + i).pwmList.first()));
    return true;
}

// Compares the first pwm value of the last kSettleCount records and needs them exactly equal. The
// series 7, 8, 8, 8, 8, 8 is settled; 8, 8, 8, 8, 9 is not, and needs four more records of 9.
bool CheckCardThread::isPwmSettled(const QList<SampleRawData> &records)
{
    if (records.size() < kSettleCount)
        return false;
    const int first = records.size() - kSettleCount;
    for (int i = first; i < records.size(); ++i) {
        if (records.at(i).pwmList.isEmpty())
            return false;
    }
    const int pwm = records.at(first).pwmList.first();
    for (int i = first + 1; i < records.size(); ++i) {
        if (records.at(i).pwmList.first() != pwm)
            return false;
    }
    return true;
}

QString CheckCardThread::checkTestCard()
{
    LOG_INFO("main", QStringLiteral("checkTestCard"));
    return judgeTestCard(m_rawDataList, m_thParam);
}

// Goes through every kept record, including those from before the pump settled, and returns at the
// first value out of range. Within a record pressure comes before reflectance, so a record that
// breaks both limits gives the E013 text.
QString CheckCardThread::judgeTestCard(const QList<SampleRawData> &records, const ElecThParam &th)
{
    const double psLimit = th.c_null_card_ps;
    for (int k = 0; k < records.size(); ++k) {
        const SampleRawData &r = records.at(k);
        for (int ch = 0; ch < r.pressureList.size(); ++ch) {
            const double pressure = r.pressureList.at(ch).second;
            // The sign is ignored and the limit itself passes: with a limit of 5, -5.0 is accepted
            // and -5.2 is not.
            if (std::fabs(pressure) > psLimit) {
                LOG_INFO("main", QStringLiteral("index:%1 ch%2 pressure:%3").arg(k).arg(ch).arg(pressure));
                return usedCardText();
            }
        }
        for (int j = 0; j < r.ledList.size(); ++j) {
            const int led = r.ledList.at(j);
            // Both bounds are inclusive, so a reading equal to either one passes.
            if (led < th.c_null_card_pd_low || led > th.c_null_card_pd_high) {
                LOG_INFO("main", QStringLiteral("index:%1 led%2 ledAd:%3").arg(k).arg(j).arg(led));
                return reflectanceText();
            }
        }
    }
    return QString();
}

QString CheckCardThread::checkSelfCardState()
{
    return QString();
}
