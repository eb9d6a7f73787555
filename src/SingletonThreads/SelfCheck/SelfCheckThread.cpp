/*
 * Runs the board's hardware self-check and turns the records it streams into error codes.
 * startSelfCheck numbers each run and either starts the thread or parks the run in a single
 * waiting slot; run then works on until that slot is empty. For each run selfCheck sends the
 * command, waits, judges the queued records and has a CSV file saved. Callers and the worker share
 * the two run slots, the counter and m_busy, all under m_runMutex. The judge functions get their
 * records as a list and do not read the board's queue.
 */
#include "SingletonThreads/SelfCheck/SelfCheckThread.h"

#include "Analyse/Sample/RecordStreamWatch.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Util/file/CsvFile.h"
#include "Util/result/ErrorCodeInterface.h"
#include "log/log.h"

#include <QElapsedTimer>

#include <cmath>

namespace {

constexpr int kWindow = 5;        // records of one window test
constexpr int kAverageCount = 10; // records of one mean

// Atomic, because the worker reads it while another thread may set it.
std::atomic<double> g_pauseScale{1.0};

ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

// True for the first window L[k..k+4] that `fault` reports; shorter windows are no fault.
template <typename Fault> bool anyWindowFault(const QList<SampleRawData> &records, Fault fault)
{
    // Windows overlap and move on by one record: 7 records give windows starting at 0, 1 and 2,
    // while 4 records give none.
    for (int k = 0; k + kWindow <= records.size(); ++k) {
        if (fault(records.mid(k, kWindow)))
            return true;
    }
    return false;
}

// The caller must make sure that from + kAverageCount does not exceed the number of records, as
// at() does not check the index in release builds. An LED missing from a record counts as 0
// through value(). pressureMean has the same precondition.
double ledMean(const QList<SampleRawData> &records, int from, int led)
{
    qint64 sum = 0;
    for (int i = from; i < from + kAverageCount; ++i)
        sum += records.at(i).ledList.value(led);
    return double(sum) / kAverageCount;
}

double pressureMean(const QList<SampleRawData> &records, int from, int ch)
{
    double sum = 0.0;
    for (int i = from; i < from + kAverageCount; ++i)
        sum += records.at(i).pressureList.value(ch).second;
    return sum / kAverageCount;
}

} // namespace

SelfCheckThread *SelfCheckThread::getInstance()
{
    static SelfCheckThread instance;
    return &instance;
}

SelfCheckThread::SelfCheckThread()
{
    // Made first, so they outlive this thread at program exit.
    ElecThreadCtrl::getInstance();
    CsvFile::getInstance();
}

SelfCheckThread::~SelfCheckThread()
{
    // The request must come before the wait: pause and waitBoardQuiet poll it, and without it the
    // wait could last as long as a whole run.
    requestInterruption();
    wait();
}

void SelfCheckThread::setPauseScale(double scale)
{
    // A scale of 0.1 cuts the waits for the board's run to a tenth. Zero, a negative value or NaN
    // fails the comparison and gives 1.0, the full length.
    g_pauseScale = scale > 0.0 ? scale : 1.0;
}

double SelfCheckThread::pauseScale()
{
    return g_pauseScale.load();
}

QString SelfCheckThread::commFaultCode()
{
    return RecordStreamWatch::faultCode();
}

// Returns the number that sigSelfCheckEnd later carries. There is one waiting slot: if run 3 is on
// the board and run 4 waits, a further start becomes run 5 and takes the slot, and run 4 never
// signals.
int SelfCheckThread::startSelfCheck(SelfCheckType type)
{
    int number = 0;
    {
        QMutexLocker lock(&m_runMutex);
        number = ++m_lastRun;
        if (m_busy) {
            // The board is still busy with a run; this one sends its command when that one ends.
            if (m_waiting.number != 0)
                LOG_INFO("main",
                         QStringLiteral("SelfCheckThread run:%1 replaced before it started").arg(m_waiting.number));
            m_waiting = {number, int(type), false};
            LOG_INFO("main", QStringLiteral("SelfCheckThread::startSelfCheck run:%1 type:%2 waits for run:%3")
                                 .arg(number)
                                 .arg(int(type))
                                 .arg(m_current.number));
            return number;
        }
        // Claimed under the lock before the thread starts, so a second caller arriving now parks
        // its run instead of starting the thread too.
        m_busy = true;
        m_current = {number, int(type), false};
        LOG_INFO("main", QStringLiteral("SelfCheckThread::startSelfCheck run:%1 type:%2").arg(number).arg(int(type)));
    }
    // A thread that has just ended its last run is let finish first, so that start() starts anew.
    wait();
    // start() does nothing on a thread that is still running. Without the wait before it, the new
    // run could be lost while m_busy stayed true, and later runs would only be parked.
    start(QThread::InheritPriority);
    return number;
}

// A waiting run is simply removed, as the board has not heard of it. The current run goes on to
// its end and only its result is dropped. A number that is in neither slot has no effect.
void SelfCheckThread::abandonSelfCheck(int run)
{
    QMutexLocker lock(&m_runMutex);
    if (run != 0 && m_waiting.number == run) {
        LOG_INFO("main", QStringLiteral("SelfCheckThread run:%1 abandoned before it started").arg(run));
        m_waiting = Run();
    } else if (run != 0 && m_current.number == run && !m_current.abandoned) {
        LOG_INFO("main", QStringLiteral("SelfCheckThread run:%1 abandoned, the board ends it").arg(run));
        m_current.abandoned = true;
    }
}

bool SelfCheckThread::isInProgress(int run)
{
    QMutexLocker lock(&m_runMutex);
    // An empty slot has the number 0, so 0 must not match. An abandoned run still counts as in
    // progress until the board is done with it.
    return run != 0 && (m_current.number == run || m_waiting.number == run);
}

void SelfCheckThread::run()
{
    do {
        Run run;
        {
            QMutexLocker lock(&m_runMutex);
            run = m_current;
        }
        m_selfCheckType = run.type;
        QStringList codes;
        // False means that the thread was asked to stop. Both slots are emptied, so a waiting run
        // is dropped as well and neither run signals.
        if (!selfCheck(run.type, codes)) {
            QMutexLocker lock(&m_runMutex);
            m_busy = false;
            m_current = m_waiting = Run();
            return;
        }
        bool abandoned;
        {
            // Read afresh from m_current, because the copy in run was taken before the long wait
            // and misses a later abandonSelfCheck.
            QMutexLocker lock(&m_runMutex);
            abandoned = m_current.abandoned;
        }
        // The mutex is free while the signal is sent, so a directly connected slot can call
        // isInProgress. The run still counts as in progress at that moment; nextRun clears it
        // afterwards.
        if (abandoned)
            LOG_INFO("main",
                     QStringLiteral("SelfCheckThread run:%1 was abandoned, its result is dropped").arg(run.number));
        else
            emit sigSelfCheckEnd(codes, run.number);
    } while (nextRun());
}

// Looking at the waiting slot and clearing m_busy happen under one lock. Otherwise a start in
// between could park a run that no thread would ever pick up.
bool SelfCheckThread::nextRun()
{
    QMutexLocker lock(&m_runMutex);
    if (m_waiting.number != 0) {
        m_current = m_waiting;
        m_waiting = Run();
        return true;
    }
    m_busy = false;
    m_current = Run();
    return false;
}

// Returns false only when the thread is to stop. A board that does not run the check is a result
// like any other: true, with the communication fault as its code.
bool SelfCheckThread::selfCheck(int type, QStringList &codes)
{
    LOG_INFO("main", QStringLiteral("SelfCheckThread::run"));
    int recordsBefore = 0;
    const Start start = startBoardRun(type, recordsBefore);
    if (start == Start::Ended)
        return false;
    if (start == Start::Failed) {
        // The board ran nothing of this run: nothing to judge, and no file of its own.
        codes << commFaultCode();
        LOG_INFO("main",
                 QStringLiteral("SelfCheckThread end type:%1 not run, codes:%2").arg(type).arg(codes.join(';')));
        return true;
    }

    // A run that has ended on the board already is judged at once.
    const double scale = start == Start::Ran ? 0.0 : pauseScale();
    if (type == BootSelfCheck) {
        // With a scale of 0 this returns at once, yet still reports a requested stop.
        if (!pause(int(kBootWaitMs * scale)))
            return false;
        bootSelfCheck(codes, recordsBefore);
        CsvFile::getInstance()->saveBootCheckCsvInThread();
    } else {
        if (!pause(int(kCardWaitMs * scale)))
            return false;
        cardSelfCheck(codes, recordsBefore);
        CsvFile::getInstance()->saveSelfCheckCsvInThread();
    }
    LOG_INFO("main", QStringLiteral("SelfCheckThread end type:%1 codes:%2").arg(type).arg(codes.join(';')));
    return true;
}

// Started means the records are still to come, Ran that the run is already over, Failed that there
// is nothing to judge and Ended that the thread is to stop. recordsBefore is set only for Started
// and Ran: it is the number of records at the head of the queue that are not part of this run.
SelfCheckThread::Start SelfCheckThread::startBoardRun(int type, int &recordsBefore)
{
    for (int attempt = 1; attempt <= kStartAttempts; ++attempt) {
        bool ended = false;
        if (!waitBoardQuiet(ended)) {
            if (ended)
                return Start::Ended;
            LOG_INFO("main", QStringLiteral("SelfCheckThread the board still sends records, no self-check sent"));
            return Start::Failed;
        }
        // Leftovers of an earlier run are thrown away once the board is quiet. Records that slip
        // in between this line and the board's answer are covered by recordsBefore.
        board()->clearDataQueue();
        const ElecFrame::CmdAnswer answer =
            board()->elecHWSelfCheckCmdAndWait(type, kAnswerWaitMs, [this] { return isInterruptionRequested(); });
        // Tested before the answer is looked at, since a wait broken off by a stop tells nothing
        // about the board.
        if (isInterruptionRequested())
            return Start::Ended;
        if (answer.kind == ElecFrame::CmdAnswer::Accepted) {
            recordsBefore = answer.queuedBefore;
            if (recordsBefore > 0)
                LOG_INFO("main", QStringLiteral(
                                     "SelfCheckThread %1 records came before the board took the self-check, not judged")
                                     .arg(recordsBefore));
            return Start::Started;
        }
        // Silence ends the start at once; only a refusal leads to another attempt.
        if (answer.kind == ElecFrame::CmdAnswer::NoAnswer) {
            LOG_INFO("main", QStringLiteral("SelfCheckThread the board did not answer the self-check"));
            return Start::Failed;
        }
        LOG_INFO("main",
                 QStringLiteral("SelfCheckThread the board refused the self-check (status %1), attempt %2 of %3")
                     .arg(answer.status)
                     .arg(attempt)
                     .arg(kStartAttempts));
        if (answer.firstCopyTaken) {
            // The refusal answers a re-sent copy: the board took the first one (its answer was
            // lost) and streams that run. Its records are this run's, from the first copy on.
            LOG_INFO("main", QStringLiteral("SelfCheckThread the board runs the first copy of the self-check (its "
                                            "answer lost, copy %1 refused); waiting for the run's end")
                                 .arg(answer.copies));
            if (!waitBoardQuiet(ended)) {
                if (ended)
                    return Start::Ended;
                LOG_INFO("main", QStringLiteral("SelfCheckThread the board's self-check run does not end"));
                return Start::Failed;
            }
            recordsBefore = answer.queuedAtFirstCopy;
            return Start::Ran;
        }
        // Refused: the board runs nothing of this copy. A board busy with a run (streaming) is
        // waited out before the next attempt; a refusal of a quiet board counts against it.
        if (attempt < kStartAttempts && !pause(int(kRetryPauseMs * pauseScale())))
            return Start::Ended;
    }
    return Start::Failed;
}

// Returns true after kQuietMs without a new record. On false, ended tells a requested stop (true)
// from a board that kept sending past the limit. The method never sets ended to false, so the
// caller must do that beforehand.
bool SelfCheckThread::waitBoardQuiet(bool &ended)
{
    // The quiet period is the board's, not shortened with the runs.
    const qint64 limitMs = qint64(kMaxBusyWaitMs * pauseScale()) + kQuietMs;
    // Because limitMs includes one full quiet period, even a scale near 0 leaves a silent board
    // enough time to pass.
    QElapsedTimer total;
    total.start();
    QElapsedTimer quiet;
    quiet.start();
    quint32 seen = board()->sampleRecords();
    while (quiet.elapsed() < kQuietMs) {
        if (isInterruptionRequested()) {
            ended = true;
            return false;
        }
        if (total.elapsed() > limitMs)
            return false;
        QThread::msleep(20);
        const quint32 now = board()->sampleRecords();
        // Compared for difference, not for size, so a counter that wraps round to 0 is still seen
        // as a new record. Each new record starts the quiet period again.
        if (now != seen) {
            seen = now;
            quiet.start();
        }
    }
    return true;
}

// Sleeps in slices of at most 50 ms, so a stop is noticed soon: 120 ms become about 50, 50 and 20.
// The rest is taken from the timer each time, so slices that oversleep do not add up. Returns
// false if a stop was requested.
bool SelfCheckThread::pause(int ms)
{
    QElapsedTimer timer;
    timer.start();
    qint64 left = ms;
    while (left > 0) {
        if (isInterruptionRequested())
            return false;
        QThread::msleep(ulong(qMin<qint64>(left, 50)));
        left = ms - timer.elapsed();
    }
    return !isInterruptionRequested();
}

// Empties the queue and drops the first skip records: with skip 3 and 10 queued records, 7 are
// returned. If skip is larger than the queue, the list is empty and the judges report too few
// records.
QList<SampleRawData> SelfCheckThread::takeQueuedRecords(int skip)
{
    QList<SampleRawData> records;
    SampleRawData record;
    while (board()->getDataFromQueue(record)) {
        if (skip > 0)
            --skip;
        else
            records.append(record);
    }
    return records;
}

void SelfCheckThread::bootSelfCheck(QStringList &codes, int recordsBefore)
{
    judgeBootSelfCheck(takeQueuedRecords(recordsBefore), codes);
}

void SelfCheckThread::cardSelfCheck(QStringList &codes, int recordsBefore)
{
    judgeCardSelfCheck(takeQueuedRecords(recordsBefore), codes);
}

namespace {

// Too few records to judge: the board did not stream its run.
bool tooFewRecords(const QList<SampleRawData> &records, QStringList &codes)
{
    // The boot judge relies on this test for records.last() and for its means over 10 records, so
    // kMinRecords must not go below kAverageCount.
    if (records.size() >= SelfCheckThread::kMinRecords)
        return false;
    LOG_INFO("main", QStringLiteral("SelfCheckThread only %1 records, the run cannot be judged").arg(records.size()));
    codes << SelfCheckThread::commFaultCode();
    return true;
}

} // namespace

// The tests are independent, so one run can collect several codes, but each test adds its code at
// most once.
void SelfCheckThread::judgeBootSelfCheck(const QList<SampleRawData> &records, QStringList &codes)
{
    if (tooFewRecords(records, codes))
        return;

    if (anyWindowFault(records, [](const QList<SampleRawData> &w) { return ErrorCodeInterface::isPumpVotFault(w); }))
        codes << QStringLiteral("E001.1");

    // Every LED must change by at least 400 between the start and the end of the run.
    const int ledCount = records.last().ledList.size();
    // With 100 records the means cover records 0 to 9 and 90 to 99.
    const int lastFrom = records.size() - kAverageCount;
    for (int j = 0; j < ledCount; ++j) {
        const double avgFirst = ledMean(records, 0, j);
        const double avgLast = ledMean(records, lastFrom, j);
        // The direction of the change does not matter. From 1200 to 1550 is a change of 350 and a
        // fault; from 1200 to 1600 is exactly 400 and passes.
        if (std::fabs(avgLast - avgFirst) < 400.0) {
            LOG_INFO("main", QStringLiteral("Led %1 fault avg1:%2 avg2:%3").arg(j).arg(avgLast).arg(avgFirst));
            codes << QStringLiteral("E001.2");
            break;
        }
    }

    // A lambda called on the spot, so that return leaves both loops at once. A break would leave
    // only the inner one, and the code could be added again for later records. The limits -150 and
    // 150 themselves pass.
    [&] {
        for (const SampleRawData &r : records) {
            for (const auto &p : r.pressureList) {
                if (p.second < -150.0 || p.second > 150.0) {
                    LOG_INFO("main", QStringLiteral("pressure fault pressure:%1").arg(p.second));
                    codes << QStringLiteral("E001.3");
                    return;
                }
            }
        }
    }();

    for (const SampleRawData &r : records) {
        // One record outside the range is enough for the fault; 5.0 and 45.0 still pass.
        if (r.heatTemp < 5.0 || r.heatTemp > 45.0) {
            LOG_INFO("main", QStringLiteral("heater  fault temp:%1").arg(r.heatTemp));
            codes << QStringLiteral("E001.7");
            break;
        }
    }
}

void SelfCheckThread::judgeCardSelfCheck(const QList<SampleRawData> &records, QStringList &codes)
{
    if (tooFewRecords(records, codes))
        return;

    if (anyWindowFault(records, [](const QList<SampleRawData> &w) { return ErrorCodeInterface::isPumpVotFault(w); }))
        codes << QStringLiteral("E001.1");

    if (anyWindowFault(records,
                       [](const QList<SampleRawData> &w) { return ErrorCodeInterface::isLedFault(w, 2000, 4095); }))
        codes << QStringLiteral("E002.2");

    // The pressure must hold on both pump plateaus.
    const int pwmA = getStablePwm(0, records);
    // Excluding the first value makes the search find the next plateau: readings of 0, then 300,
    // then 600, each held for a while, give 300 and 600. The first search excludes 0, so a pump at
    // rest is not taken for a plateau.
    const int pwmB = getStablePwm(pwmA, records);
    LOG_INFO("main", QStringLiteral("pwmValue1 :%1").arg(pwmA));
    LOG_INFO("main", QStringLiteral("pwmValue2 :%1").arg(pwmB));
    if (pwmA > 100 && pwmB > 100) {
        const QList<SampleRawData> la = getSamePwmRaw(pwmA, records);
        const QList<SampleRawData> lb = getSamePwmRaw(pwmB, records);
        // More than 170 records keep both means in range and apart: with 171, the first covers 150
        // to 159 and the last 161 to 170.
        if (la.size() > 170 && lb.size() > 170 && !la.first().pressureList.isEmpty()) {
            const int channels = la.first().pressureList.size();
            for (int ch = 0; ch < channels; ++ch) {
                const double avg1 = pressureMean(la, 150, ch);
                const double avg2 = pressureMean(la, la.size() - kAverageCount, ch);
                const double avg3 = pressureMean(lb, 150, ch);
                const double avg4 = pressureMean(lb, lb.size() - kAverageCount, ch);
                LOG_INFO("main", QStringLiteral("avg1 :%1").arg(avg1));
                LOG_INFO("main", QStringLiteral("avg2 :%1").arg(avg2));
                LOG_INFO("main", QStringLiteral("avg3 :%1").arg(avg3));
                LOG_INFO("main", QStringLiteral("avg4 :%1").arg(avg4));
                // The first plateau must start above 1000 and lose less than 100: 1500 to 1420
                // passes, 1500 to 1400 is a fault. The second must gain less than 100: 900 to 1000
                // is a fault.
                if (avg1 <= 1000.0 || avg1 >= avg2 + 100.0 || avg3 <= avg4 - 100.0) {
                    codes << QStringLiteral("E002.1");
                    break;
                }
            }
        }
    }

    // The heater must warm the card by more than 1 degree over 250 records.
    if (records.size() > 250) {
        const double t1 = records.at(0).heatTemp;
        const double t250 = records.at(250).heatTemp;
        // A rise from 36.0 to 37.5 gives 1.5 / 5 = 0.3 and passes; one to 36.5 gives 0.1 and is a
        // fault. Index 250 needs at least 251 records, hence the size test above.
        if ((t250 - t1) / 5 <= 0.2) {
            LOG_INFO("main", QStringLiteral("heater  fault temp1:%1 temp250:%2").arg(t1).arg(t250));
            codes << QStringLiteral("E002.7");
        }
    }
}

// Returns the first value other than excluded that appears again within the next 4 records, or 0
// if there is none. Readings of 300, 310, 300 give 300, while a value met only once, as on a ramp,
// is passed over. The loop bound keeps i + d inside the list.
int SelfCheckThread::getStablePwm(int excluded, const QList<SampleRawData> &records)
{
    if (records.size() <= 5)
        return 0;
    for (int i = 0; i + 5 < records.size(); ++i) {
        const QList<int> &pwm = records.at(i).pwmList;
        if (pwm.isEmpty() || pwm.first() == excluded)
            continue;
        const int v = pwm.first();
        for (int d = 1; d <= 4; ++d) {
            const QList<int> &next = records.at(i + d).pwmList;
            if (!next.isEmpty() && next.first() == v)
                return v;
        }
    }
    return 0;
}

// Collects matches from the whole run in their order, even if other values lie between them. An
// index into the result therefore counts matching records and is no position in the run.
QList<SampleRawData> SelfCheckThread::getSamePwmRaw(int pwm, const QList<SampleRawData> &records)
{
    QList<SampleRawData> same;
    for (const SampleRawData &r : records) {
        if (!r.pwmList.isEmpty() && r.pwmList.first() == pwm)
            same.append(r);
    }
    return same;
}
