#pragma once

#include "Analyse/Sample/AlgorithmApiImpl.h"
#include "Global/TestVarSingleton.h"

#include <atomic>

// The program's own host interface for an aging run, with what a test needs to see of the run:
// how many steps it took (each step asks for one record), how many of them found one, the last
// step that found one, and the first step that found the card out.
class AgingProbe : public IAlgorithmApi
{
public:
    std::atomic<qint64> steps{0};
    std::atomic<qint64> records{0};
    std::atomic<qint64> lastRecordStep{0};
    std::atomic<qint64> firstStepWithoutCard{0};

    void init() override { m_api.init(); }
    void initParam(QList<ChannelParam> &list) override { m_api.initParam(list); }
    void algoLog(QString text) override { m_api.algoLog(text); }
    bool getRawData(SampleRawData &record) override
    {
        const qint64 step = ++steps;
        if (TestVarSingleton::getInstance()->cardState == 0 && firstStepWithoutCard == 0)
            firstStepWithoutCard = step;
        if (!m_api.getRawData(record))
            return false;
        ++records;
        lastRecordStep = step;
        return true;
    }
    bool getSubRefRange(QString item, QString &text) override { return m_api.getSubRefRange(item, text); }
    bool getSubLimit(QString item, QString &text) override { return m_api.getSubLimit(item, text); }
    bool getSubUint(QString item, QString &text) override { return m_api.getSubUint(item, text); }
    bool calcEquResult(QList<double> &values) override { return m_api.calcEquResult(values); }
    void calcResultEnd(ResutlParam param) override { m_api.calcResultEnd(param); }
    void adjResult(QVariant lot, QList<double> &results) override { m_api.adjResult(lot, results); }
    bool stopTestChannel(int channel) override { return m_api.stopTestChannel(channel); }
    QString checkError(SampleRawData record) override { return m_api.checkError(record); }
    QString checkRecordStream() override { return m_api.checkRecordStream(); }

private:
    AlgorithmApiImpl m_api;
};
