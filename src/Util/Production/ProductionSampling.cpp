/*
 * Turns the board's record queue into single fresh records, and these into means, a verdict text
 * and a report. A procedure calls collectRecords, which repeats getDevRawData, then passes the
 * list to channelMeans and the means to pressureLimitText. The functions keep no state of their
 * own: the queue and the test data behind the report belong to the shared board object.
 */
#include "Util/Production/ProductionSampling.h"

#include "Config/Config.h"
#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Platform/Platform.h"
#include "Util/file/CsvFile.h"
#include "log/log.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>

#include <cstdio>

namespace {

constexpr int kAnswerLimitMs = 3000;
constexpr int kPollMs = 15;

ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

} // namespace

QString ProductionSampling::noAnswerText()
{
    return QStringLiteral("下位机无响应");
}

void ProductionSampling::say(const QString &text)
{
    std::printf("%s\n", text.toLocal8Bit().constData());
    // Without the flush, a redirected stdout could hold the line back in its buffer.
    std::fflush(stdout);
    LOG_INFO("main", text);
}

bool ProductionSampling::getDevRawData(SampleRawData &record, QString &err)
{
    SampleRawData stale;
    // A record left from an earlier request would otherwise pass for the answer to this one.
    while (board()->getDataFromQueue(stale)) {
    }
    board()->getSampleDataCmd();
    // The record may come in pieces of several records; the last one taken is the freshest.
    bool taken = false;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        SampleRawData next;
        if (board()->getDataFromQueue(next)) {
            record = next;
            taken = true;
            continue;
        }
        // Reached only when the queue is empty: if three records came together, the loop has
        // already kept the third. On a time-out, record is left untouched.
        if (taken)
            return true;
        if (waited.elapsed() >= kAnswerLimitMs) {
            say(QStringLiteral("getDevRawData: no record within %1 ms").arg(kAnswerLimitMs));
            err = noAnswerText();
            return false;
        }
        // Blocks the calling thread without running its events, for about 3 s at worst.
        QThread::msleep(kPollMs);
    }
}

bool ProductionSampling::collectRecords(int count, QList<SampleRawData> &records, QString &err)
{
    // Records already in the list count too, and those gathered before a failure stay in it. Ten
    // records from an empty list take nine pauses.
    while (records.size() < count) {
        SampleRawData record;
        if (!getDevRawData(record, err))
            return false;
        records.append(record);
        if (records.size() < count)
            Config::msSleep(100);
    }
    return true;
}

QList<float> ProductionSampling::channelMeans(const QList<SampleRawData> &records)
{
    QList<float> means;
    for (int ch = 0; ch < 5; ++ch) {
        float sum = 0.0f;
        for (const SampleRawData &record : records)
            if (ch < record.pressureList.size())
                sum = float(double(sum) + record.pressureList.at(ch).second);
        // No records give five zeros, not an empty list.
        const float mean = records.isEmpty() ? 0.0f : sum / float(records.size());
        say(QStringLiteral("ch%1 preAvg:%2").arg(ch).arg(double(mean)));
        means.append(mean);
    }
    return means;
}

QString ProductionSampling::pressureLimitText(const QList<float> &values, float limit)
{
    // A short list is checked as far as it goes and an empty one passes, so callers test the
    // result of collectRecords first.
    for (int ch = 0; ch < 5 && ch < values.size(); ++ch)
        if (values[ch] < -limit || values[ch] > limit)
            return QStringLiteral("压力超出范围");
    return QString();
}

QString ProductionSampling::saveReport(const QString &prefix, bool pass)
{
    const QString folder = Platform::path(QStringLiteral("/root/MV410/selfCheckFile/Production/"));
    QDir().mkpath(folder);
    const QString path = folder + prefix + (pass ? QStringLiteral("Pass") : QStringLiteral("Fail")) + QLatin1Char('_') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")) +
                         QStringLiteral(".csv");
    CsvFile::getInstance()->saveRawCsvInThread(path, board()->testDataList());
    return path;
}
