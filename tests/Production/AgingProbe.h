#pragma once

#include "Analyse/Sample/AlgorithmApiImpl.h"
#include "Global/TestVarSingleton.h"

#include <atomic>
#include <functional>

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

// Host interface of an aging run in a test: a record (four pressure pairs and more) at each call
// for which `hasRecord(call)` holds (calls counted from 1), and the fault check answers
// `fault(call)` for the record taken at that call.
class ScriptedApi : public IAlgorithmApi
{
public:
    std::function<bool(qint64)> hasRecord = [](qint64) { return true; };
    std::function<QString(qint64)> fault = [](qint64) { return QString(); };
    std::atomic<qint64> calls{0};
    std::atomic<qint64> checks{0};

    void init() override {}
    void initParam(QList<ChannelParam> &) override {}
    void algoLog(QString) override {}
    bool getRawData(SampleRawData &record) override
    {
        const qint64 call = ++calls;
        if (!hasRecord(call))
            return false;
        record = SampleRawData();
        for (int ch = 0; ch < 5; ++ch)
            record.pressureList.append({int(10000 + call), 0.0});
        return true;
    }
    bool getSubRefRange(QString, QString &) override { return false; }
    bool getSubLimit(QString, QString &) override { return false; }
    bool getSubUint(QString, QString &) override { return false; }
    bool calcEquResult(QList<double> &) override { return false; }
    void calcResultEnd(ResutlParam) override {}
    void adjResult(QVariant, QList<double> &) override {}
    bool stopTestChannel(int) override { return true; }
    QString checkError(SampleRawData) override
    {
        ++checks;
        return fault(calls);
    }
};
