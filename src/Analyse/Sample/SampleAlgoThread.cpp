// The patient measurement thread: start and stop of a run, its loop over the raw records, and the
// outcome of the run.
#include "Analyse/Sample/SampleAlgoThread.h"

#include "Global/TestVarSingleton.h"
#include "log/log.h"

#include <QVariant>

// Clears the flag before waiting, since a live loop may otherwise go on and wait() would block.
// The ending run still delivers its outcome, so its host must be alive at this point.
SampleAlgoThread::~SampleAlgoThread()
{
    m_bRun = false;
    wait();
}

// The instance is created on the first call and destroyed at program exit, where the destructor
// waits for a run still going.
SampleAlgoThread *SampleAlgoThread::getInstance()
{
    static SampleAlgoThread instance;
    return &instance;
}

// Called before start(), so the worker never sets m_bRun to true itself and cannot undo an early
// stopThread. The channel records are not touched here; initParam refills them.
void SampleAlgoThread::init(int chCount)
{
    m_bRun = true;
    m_ErrorCode.clear();
    m_chCount = chCount;
}

void SampleAlgoThread::startThread(IAlgorithmApi *api, int chCount, bool offline)
{
    if (!api) {
        LOG_INFO("algo", "SampleAlgoThread::startThread without a host: no run");
        return;
    }
    if (isRunning()) {
        // The previous run ends cooperatively and hands over its outcome before this one starts.
        api->algoLog("SampleAlgoThread::startThread previous run still going: stopped and waited for");
        m_bRun = false;
        wait();
    }
    init(chCount);
    // Assigned only after the earlier run has finished, because that run hands over its outcome
    // through the previous pointer.
    m_pAlgoApi = api;
    m_bOffline = offline;
    api->init();
    api->initParam(m_chParamList);
    // Every later loop indexes m_chParamList up to m_chCount, so the count must not exceed the
    // list: a request for 6 channels with 4 records runs 4.
    if (m_chCount > m_chParamList.size()) {
        api->algoLog(
            QString("ch count %1 above the %2 channel records: %2 used").arg(m_chCount).arg(m_chParamList.size()));
        m_chCount = m_chParamList.size();
    }
    log(QString("SampleAlgoThread::startThread ch count:%1").arg(chCount));
    m_sampleAlgorithm.logFunc = [api](QString text) { api->algoLog(text); };
    start();
}

// Returns without waiting. The loop sees the flag at its next turn, and the closing steps of run()
// still follow on the worker thread.
void SampleAlgoThread::stopThread()
{
    log("SampleAlgoThread stopThread");
    m_bRun = false;
}

void SampleAlgoThread::pause(unsigned long ms)
{
    QThread::msleep(ms);
}

// The order matters: calcUnfinishCh settles the open channels, fibTTResult compares those final
// times, and algoCompleted reads them. The steps also run after a fault, so open channels are
// closed and stopped on the board then too.
void SampleAlgoThread::run()
{
    log("SampleAlgoThread start");
    algoThreadRunning();
    calcUnfinishCh();
    fibTTResult();
    pause(500);
    algoCompleted();
    printfParam();
    log("SampleAlgoThread finish");
}

// The raw points live only in this call; what the later steps need is kept in m_chParamList by
// analyseRecord.
void SampleAlgoThread::algoThreadRunning()
{
    QList<QList<ChannelRawData>> points;
    for (int ch = 0; ch < m_chCount; ++ch)
        points.append(QList<ChannelRawData>());

    while (m_bRun) {
        // A broken record stream ends the run as failed: the records left give no valid time.
        const QString streamFault = m_bOffline ? QString() : m_pAlgoApi->checkRecordStream();
        if (!streamFault.isEmpty()) {
            log("m_ErrorCode:" + streamFault);
            m_ErrorCode = streamFault;
            m_bRun = false;
            break;
        }
        SampleRawData record;
        // A record with too few pressure pairs is handled like a missing one: a live run skips it
        // unchecked, an offline run ends there.
        if (!m_pAlgoApi->getRawData(record) || record.pressureList.size() < m_chCount) {
            if (m_bOffline) {
                log("Simulation not data");
                m_bRun = false;
                break;
            }
            pause(1);
            continue;
        }
        if (!m_bOffline) {
            m_ErrorCode = m_pAlgoApi->checkError(record);
            if (!m_ErrorCode.isEmpty()) {
                log("m_ErrorCode:" + m_ErrorCode);
                m_bRun = false;
                break;
            }
        }
        analyseRecord(record, points);
        if (m_sampleAlgorithm.isAllChEnd(m_chCount, m_chParamList)) {
            log("AllChEnd");
            m_bRun = false;
        }
        pause(m_bOffline ? 1 : 10);
    }
}

// Closes every channel the loop left open. One that never reached an analysis pass has no filtered
// data and gets code 1; for the others calcPerid with ALGO_STOP ends the channel on each of its
// paths.
void SampleAlgoThread::calcUnfinishCh()
{
    for (int ch = 0; ch < m_chCount; ++ch) {
        ChannelParam copy = m_chParamList.at(ch);
        if (copy.bIsEnd)
            continue;
        if (copy.filterDataList.isEmpty())
            resultError(ch, 1, copy);
        else
            calcPerid(ALGO_STOP, ch, copy);
        m_chParamList[ch] = copy;
    }
}

void SampleAlgoThread::fibTTResult()
{
    if (m_chCount != 4)
        return;
    const double r2 = m_chParamList.at(2).timeResult;
    const double r3 = m_chParamList.at(3).timeResult;
    if (qAbs(r2 + 1) < 0.001 && qAbs(r3 + 1) > 0.001)
        m_chParamList[2].timeResult = r3;
    else if (qAbs(r3 + 1) < 0.001 && qAbs(r2 + 1) > 0.001)
        m_chParamList[3].timeResult = r2;
}

// calcEquResult and adjResult change the list in place, in this order, because the lot adjustment
// works on card results and not on channel values. The list may therefore differ in length from
// the error codes, which stay per channel. Offline runs pass the channel times on unchanged.
void SampleAlgoThread::algoCompleted()
{
    log("SampleAlgoThread::algoCompleted");
    ResutlParam param;
    if (!m_ErrorCode.isEmpty()) {
        param.errorCode = m_ErrorCode;
    } else {
        QList<double> results;
        QList<int> codes;
        for (int ch = 0; ch < m_chCount; ++ch) {
            results.append(m_chParamList.at(ch).timeResult);
            codes.append(m_chParamList.at(ch).chErrCode);
        }
        if (!m_bOffline) {
            m_pAlgoApi->calcEquResult(results);
            const QString cardLot = TestVarSingleton::getInstance()->sampleVar.cardLot;
            m_pAlgoApi->adjResult(QVariant(cardLot), results);
        }
        param.chResults = results;
        param.chErrCodes = codes;
    }
    m_pAlgoApi->calcResultEnd(param);
}

// The amplitudes shown are those of the last calcPerid of each channel.
void SampleAlgoThread::printfParam()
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
