#pragma once

// Drives the analysis of SampleAlgoThread without a thread: the run's channel records come from the
// host's initParam, every record goes through the analysis pass, and finish() gives each channel
// still open its last computation as the end of a run does.

#include "Analyse/Sample/AlgorithmApiImpl.h"
#include "Analyse/Sample/SampleAlgoThread.h"

#include <QStringList>

// A host that keeps its log lines and the board channels it was asked to stop.
class RecordingHost : public AlgorithmApiImpl
{
public:
    RecordingHost()
    {
        AlgorithmBoardAccess access;
        access.takeRecord = [this](SampleRawData &r) {
            if (queue.isEmpty())
                return false;
            r = queue.takeFirst();
            return true;
        };
        access.stopChannel = [this](int boardChannel) {
            stops.append(boardChannel);
            return true;
        };
        setBoardAccess(access);
    }
    void algoLog(QString text) override
    {
        if (toAlgoLog)
            AlgorithmApiImpl::algoLog(text);
        if (keepLog)
            lines.append(text);
    }

    bool keepLog = true;
    // Also writes each line through the program's own algorithm logger.
    bool toAlgoLog = false;
    QStringList lines;
    QList<int> stops;
    QList<SampleRawData> queue;
};

class AlgoRig : public SampleAlgoThread
{
public:
    explicit AlgoRig(IAlgorithmApi *api, int chCount = 4)
    {
        m_pAlgoApi = api;
        m_chCount = chCount;
        api->init();
        api->initParam(m_chParamList);
        m_sampleAlgorithm.logFunc = [api](QString text) { api->algoLog(text); };
    }

    QList<ChannelParam> &params() { return m_chParamList; }
    SampleAlgorithm &analysis() { return m_sampleAlgorithm; }

    // Feeds the records; stops early once every channel has ended. Returns the analysis passes run.
    int replay(const QList<SampleRawData> &records)
    {
        int passes = 0;
        for (const SampleRawData &r : records) {
            passes += analyseRecord(r, points);
            if (m_sampleAlgorithm.isAllChEnd(m_chCount, m_chParamList))
                break;
        }
        return passes;
    }
    void finish()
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
    double time(int ch) const { return m_chParamList.at(ch).timeResult; }
    int code(int ch) const { return m_chParamList.at(ch).chErrCode; }

    QList<QList<ChannelRawData>> points;
};
