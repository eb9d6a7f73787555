#pragma once

// A measurement host for runs on a real measurement thread: records come from a queue the test
// fills, channel stops and log lines are kept, all behind one lock (the thread and the test both
// touch them). The outcomes arrive through sigAlgorithmEnd, queued onto the test's thread.

#include "Analyse/Sample/AlgorithmApiImpl.h"
#include "Analyse/Sample/QCAlgoThread.h"
#include "Analyse/Sample/SampleAlgoThread.h"

#include <QMutex>

#include <QMutexLocker>
#include <QStringList>
#include <atomic>

class ThreadHost : public AlgorithmApiImpl
{
public:
    ThreadHost()
    {
        AlgorithmBoardAccess access;
        access.takeRecord = [this](SampleRawData &r) {
            QMutexLocker lock(&m_mutex);
            if (m_queue.isEmpty())
                return false;
            r = m_queue.takeFirst();
            return true;
        };
        access.stopChannel = [this](int boardChannel) {
            QMutexLocker lock(&m_mutex);
            m_stops.append(boardChannel);
            return true;
        };
        // The threshold block of the board simulator.
        access.checkThresholds = []() {
            AlgorithmCheckThresholds th;
            th.c_come_pd_slope = -20;
            th.c_leave_pd_slope = 20;
            th.c_air_ps_th = 200;
            return th;
        };
        access.boardRestarts = [this]() { return restarts.load(); };
        setBoardAccess(access);
        connect(this, &AlgorithmApiImpl::sigAlgorithmEnd, this, [this](const ResutlParam &p) { outcomes.append(p); });
    }
    void algoLog(QString text) override
    {
        QMutexLocker lock(&m_mutex);
        m_lines.append(text);
    }
    void push(const QList<SampleRawData> &records)
    {
        QMutexLocker lock(&m_mutex);
        m_queue.append(records);
    }
    int pending()
    {
        QMutexLocker lock(&m_mutex);
        return m_queue.size();
    }
    QList<int> stops()
    {
        QMutexLocker lock(&m_mutex);
        return m_stops;
    }
    QStringList lines()
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    int count(const QString &line) { return lines().count(line); }

    // Received on the test's thread.
    QList<ResutlParam> outcomes;
    // The board's restart count the run watches.
    std::atomic<quint32> restarts{0};

private:
    QMutex m_mutex;
    QList<SampleRawData> m_queue;
    QList<int> m_stops;
    QStringList m_lines;
};

// The threads with their waits cut short: a run over minutes of records takes moments.
class FastSampleThread : public SampleAlgoThread
{
protected:
    void pause(unsigned long ms) override
    {
        if (ms == 1)
            QThread::yieldCurrentThread();
    }
};

class FastQCThread : public QCAlgoThread
{
protected:
    void pause(unsigned long ms) override
    {
        if (ms == 1)
            QThread::yieldCurrentThread();
    }
};
