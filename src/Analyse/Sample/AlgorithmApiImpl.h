#pragma once

#include "Analyse/Sample/AlgorithmBoardAccess.h"
#include "Analyse/Sample/IAlgorithmApi.h"
#include "Analyse/Sample/RecordStreamWatch.h"

#include <QMap>
#include <QObject>

// The program's measurement host. Each user (testing pages, R&D replay, production procedures)
// holds an instance of its own; the outcome of a run reaches it as sigAlgorithmEnd, queued onto the
// instance's thread.
class AlgorithmApiImpl : public QObject, public IAlgorithmApi
{
    Q_OBJECT

public:
    AlgorithmApiImpl();
    ~AlgorithmApiImpl() override = default;

    void init() override;
    void initParam(QList<ChannelParam> &list) override;
    void algoLog(QString text) override;
    bool getRawData(SampleRawData &record) override;
    bool getSubRefRange(QString subItem, QString &text) override;
    bool getSubLimit(QString subItem, QString &text) override;
    bool getSubUint(QString subItem, QString &text) override;
    bool calcEquResult(QList<double> &values) override;
    void calcResultEnd(ResutlParam param) override;
    void adjResult(QVariant cardLot, QList<double> &results) override;
    bool stopTestChannel(int channel) override;
    QString checkError(SampleRawData record) override;
    QString checkRecordStream() override;

    // The real-time fault checks behind checkError. Each writes its code into `code` when it finds
    // a fault and never clears it.
    // Pump voltage, LED and pressure window tests on the run's recent records.
    void checkRTError(SampleRawData record, QString &code);
    // Stage checks on the records of their stage so far: sample in (2), fixed sample (3), waste (4)
    // and shaking (5, not part of checkError).
    void checkSampleIn(QString &code);
    void checkFixedSample(QString &code);
    void checkWaste(QString &code);
    void checkShaking(QString &code);
    // Average channel-5 pressure of the five records before the first lowest pump-5 drive value;
    // 0.0 when that lies among the first six records.
    float getR5_PS(QList<SampleRawData> records);
    // Pumps (of five) whose drive value is the same in the last five records (at least five needed).
    int chkPwmStableCount(QList<SampleRawData> records);
    // Least-squares slope of LED `led` (0-based) over every run of `window` consecutive records.
    QList<double> getLedSlope(int led, int window, const QList<SampleRawData> &records);

    // Evaluates the equation of a sub-item at x into y and returns it; -1 for a negative x or a
    // result that is not a finite number.
    float calculateFunction(QString name, QList<float> coefficients, float x, float &y);

    // The outcome of the last run handed over (empty lists before the first). Read it only once
    // the run's thread has finished.
    ResutlParam lastResult() const { return resultParam; }

    // Replaces the way to the board (sample queue, channel stop), e.g. by a replay or a test fixture.
    void setBoardAccess(const AlgorithmBoardAccess &access) { m_board = access; }

signals:
    void sigAlgorithmEnd(const ResutlParam &param);

private:
    AlgorithmCheckThresholds checkThresholds() const;

    ResutlParam resultParam;                       // the last outcome handed over
    QMap<int, QList<SampleRawData>> statusDataMap; // records of the run by board stage 2 to 5
    QList<SampleRawData> rtCheckDataList;          // window of the real-time fault tests
    AlgorithmBoardAccess m_board;
    RecordStreamWatch m_streamWatch; // started by init(), fed by getRawData
    bool m_streamFaultLogged = false;
};
