/*
 * Turns the raw pressure records of a quality-control run into one value per channel on a worker
 * thread. startThread prepares the shared members while no run is active, then run() takes four
 * steps in a fixed order: loop, values, outcome, log dump. The loop gathers points and keeps each
 * channel's extremes in m_chParamList; the later steps work from that list and from m_ErrorCode.
 * The loop ends only once m_bRun is false, which stopThread, a fault, a new start or the
 * destructor brings about.
 */
#include "Analyse/Sample/QCAlgoThread.h"

#include "Analyse/Sample/AlgorithmFunction.h"
#include "log/log.h"

#include <algorithm>

namespace {

// Points needed beyond the start point before a channel gets an analysis pass.
constexpr int kPassPoints = 500;
// Fewer half-period amplitudes than this give no QC value.
constexpr int kMinAmplitudes = 10;

// The QC value of a channel from the mean amplitude in Pa; channels past the fourth have none.
double qcValue(int ch, double avg)
{
    static const double factors[] = {15.0, 30.0, 1.5, 15.0};
    if (ch < 0 || ch >= 4)
        return 0.0;
    // A mean of 700 Pa gives 15.0 on channel 0 and 1.5 on channel 2.
    return (avg * factors[ch]) / 700.0;
}

} // namespace

QCAlgoThread::QCAlgoThread(QObject *parent) : QThread(parent) {}

// The wait is required: run() uses members that vanish with the object, and Qt does not allow a
// running QThread to be destroyed. The host must still exist here, because the ending run reports
// to it.
QCAlgoThread::~QCAlgoThread()
{
    m_bRun = false;
    wait();
}

QCAlgoThread *QCAlgoThread::getInstance()
{
    static QCAlgoThread instance;
    return &instance;
}

void QCAlgoThread::log(const QString &text)
{
    if (m_pAlgoApi)
        m_pAlgoApi->algoLog(text);
}

// Sets m_bRun before the thread starts rather than inside run(), so a stopThread right after the
// start is not overwritten. The fresh records matter too, since calcQCResult appends to ampliList.
void QCAlgoThread::init(int chCount)
{
    m_bRun = true;
    m_ErrorCode.clear();
    m_chParamList.clear();
    for (int ch = 0; ch < chCount; ++ch)
        m_chParamList.append(ChannelParam());
    m_chCount = chCount;
}

// Replaces the host and the channel records only after wait() has returned, since the earlier run
// still reports through the old pointer and indexes the old list. A null host returns first and
// leaves a run in progress alone.
void QCAlgoThread::startThread(IAlgorithmApi *api, int chCount)
{
    if (!api) {
        LOG_INFO("algo", "QCAlgoThread::startThread without a host: no run");
        return;
    }
    if (isRunning()) {
        // The previous run ends cooperatively and hands over its outcome before this one starts.
        api->algoLog("QCAlgoThread::startThread previous run still going: stopped and waited for");
        m_bRun = false;
        wait();
    }
    m_pAlgoApi = api;
    api->init();
    init(chCount);
    log(QString("QCAlgoThread::startThread ch count:%1").arg(chCount));
    m_sampleAlgorithm.logFunc = [api](QString text) { api->algoLog(text); };
    start();
}

void QCAlgoThread::stopThread()
{
    log("QCAlgoThread stopThread");
    m_bRun = false;
}

void QCAlgoThread::pause(unsigned long ms)
{
    QThread::msleep(ms);
}

void QCAlgoThread::run()
{
    log("QCAlgoThread start");
    algoThreadRunning();
    calcQCResult();
    qcAlgoCompleted();
    printfParam();
    log("QCAlgoThread finish");
}

void QCAlgoThread::algoThreadRunning()
{
    QList<QList<ChannelRawData>> points;
    for (int ch = 0; ch < m_chCount; ++ch)
        points.append(QList<ChannelRawData>());

    while (m_bRun) {
        // A broken record stream ends the run as failed: the records left give no valid time.
        const QString streamFault = m_pAlgoApi->checkRecordStream();
        if (!streamFault.isEmpty()) {
            log("m_ErrorCode:" + streamFault);
            m_ErrorCode = streamFault;
            m_bRun = false;
            break;
        }
        SampleRawData record;
        // A record with too few pressure pairs has already been taken from the host but is dropped
        // here, before the fault check, which keeps at(i) below in range.
        if (!m_pAlgoApi->getRawData(record) || record.pressureList.size() < m_chCount) {
            pause(1);
            continue;
        }
        m_ErrorCode = m_pAlgoApi->checkError(record);
        if (!m_ErrorCode.isEmpty()) {
            m_bRun = false;
            break;
        }
        // The index of the first pair decides for the whole record; the subtraction below then
        // makes point indexes count from 0.
        if (m_chCount > 0 && record.pressureList.first().first > kFirstSampleIndex - 1) {
            for (int i = 0; i < m_chCount; ++i) {
                const QPair<int, double> &pair = record.pressureList.at(i);
                m_sampleAlgorithm.addChannelMapData(
                    i, points, QPair<int, float>(pair.first - kFirstSampleIndex, float(pair.second)));
                ChannelParam copy = m_chParamList.at(i);
                const int count = points.at(i).size();
                // With a start point at 300 the first pass runs at 800 points, and each later
                // record repeats it while the distance stays at 500 or more.
                if (count - copy.startPoint.first < kPassPoints)
                    continue;
                log(QString("calc ch%1 data size:%2 start:%3").arg(i).arg(count).arg(copy.startPoint.first));
                m_sampleAlgorithm.pairMedianFilter(i, copy.startPoint.first, points, copy.filterDataList);
                m_sampleAlgorithm.findAllPeakValley(i, copy.filterDataList, copy);
                m_sampleAlgorithm.syncPeakValley(copy.peakList, copy.zeroUpList, copy.zeroDownList, copy.valleyList);
                m_sampleAlgorithm.calcStartPoint(copy.filterDataList, copy);
                m_chParamList[i] = copy;
            }
        }
        pause(10);
    }
}

// Runs after the loop has ended, also after a fault, and closes every channel with either a value
// or code 1 and -1.0.
void QCAlgoThread::calcQCResult()
{
    for (int ch = 0; ch < m_chCount; ++ch) {
        ChannelParam copy = m_chParamList.at(ch);
        log(QString("ch%1 calcQCResult").arg(ch));
        SampleAlgorithm::PointList amp =
            m_sampleAlgorithm.findAllAmplitude(copy.peakList, copy.valleyList, copy.zeroUpList, copy.zeroDownList);
        // Stored before the sort below, so the log dump shows the amplitudes in the order
        // findAllAmplitude gave them.
        copy.ampliList.append(amp);
        const int v = amp.size();
        log(QString("ch%1 perid:%2").arg(ch).arg(v));
        if (v < kMinAmplitudes) {
            log(QString("resultError ch%1 code:AE000%2").arg(ch).arg(1));
            copy.bIsEnd = true;
            copy.chErrCode = 1;
            copy.timeResult = -1.0;
        } else {
            std::sort(amp.begin(), amp.end(), pairSecondSort);
            QList<double> sizes;
            // mid takes a position and a length: 12 sorted amplitudes give mid(3, 9), the entries
            // 3 to 11.
            for (const QPair<int, float> &a : amp.mid(v / 4, 3 * v / 4))
                sizes.append(double(a.second));
            const double value = qcValue(ch, AlgorithmFunction::getAvg(sizes));
            log(QString("resultError ch%1 qc result:%2").arg(ch).arg(value));
            copy.bIsEnd = true;
            copy.chErrCode = 0;
            copy.timeResult = value;
        }
        m_chParamList[ch] = copy;
    }
}

// A fault code replaces the values: both lists then stay empty, even though calcQCResult has
// filled the channel records.
void QCAlgoThread::qcAlgoCompleted()
{
    log("QCAlgoThread::qcAlgoCompleted");
    ResutlParam param;
    if (!m_ErrorCode.isEmpty()) {
        param.errorCode = m_ErrorCode;
    } else {
        for (int ch = 0; ch < m_chCount; ++ch) {
            param.chResults.append(m_chParamList.at(ch).timeResult);
            param.chErrCodes.append(m_chParamList.at(ch).chErrCode);
        }
    }
    m_pAlgoApi->calcResultEnd(param);
}

void QCAlgoThread::printfParam()
{
    for (int ch = 0; ch < m_chCount; ++ch) {
        const ChannelParam &p = m_chParamList.at(ch);
        m_sampleAlgorithm.printfPairList(QString("ch%1 peak").arg(ch), p.peakList);
        m_sampleAlgorithm.printfPairList(QString("ch%1 zeroUp").arg(ch), p.zeroUpList);
        m_sampleAlgorithm.printfPairList(QString("ch%1 zeroDown").arg(ch), p.zeroDownList);
        m_sampleAlgorithm.printfPairList(QString("ch%1 valley").arg(ch), p.valleyList);
        m_sampleAlgorithm.printfPairList(QString("ch%1 ampli").arg(ch), p.ampliList);
    }
}
