// The real-time fault checks of a run's live records: window tests of the instrument on every
// record, and checks of the sample on the records of the board's stages 2 to 4.
#include "Analyse/Sample/AlgorithmApiImpl.h"
#include "Analyse/Sample/AlgorithmFunction.h"
#include "Util/result/ErrorCodeInterface.h"

namespace {

// The window store is emptied when it reaches this many records.
constexpr int kWindowStoreLimit = 10000;
// A stage is judged only once it holds more records than this.
constexpr int kStageMinRecords = 10;
// The initial-pressure test looks at the first five records while the stage holds at most 30.
constexpr int kInitialPressureRecords = 30;
constexpr int kInitialRecords = 5;
// A pressure equal to either limit still passes.
constexpr float kInitialPressureLow = -300.0f;
constexpr float kInitialPressureHigh = 500.0f;
// LED slopes are fitted over windows of ten records.
constexpr int kSlopeWindow = 10;
// LED 9 leaving for more than this many windows before the pumps settle: too little sample.
constexpr int kMaxLeaveWindows = 39;
// List positions count from 0, so LED 9 is index 8 and pump 5 is index 4.
constexpr int kLed9 = 8;
constexpr int kLed10 = 9;
constexpr int kPump5 = 4;
constexpr int kChannel5 = 4;
constexpr int kPumps = 5;
constexpr int kStableRecords = 5;

// A record without a fifth drive value reads as 0. getR5_PS() therefore checks the list size
// itself, since that 0 could pass for the lowest drive.
int pwm5(const SampleRawData &r)
{
    return r.pwmList.value(kPump5, 0);
}

} // namespace

// Runs the instrument tests first and then the check of the record's stage. Both write to the same
// code, so a stage fault replaces an instrument fault found on the same record; an empty return
// means no fault. Stage 5 records are only stored here, for checkShaking().
QString AlgorithmApiImpl::checkError(SampleRawData record)
{
    QString code;
    checkRTError(record, code);
    const int stage = record.status;
    if (stage >= 2 && stage <= 5) {
        statusDataMap[stage].append(record);
        if (stage == 3)
            checkFixedSample(code);
        else if (stage == 4)
            checkWaste(code);
        else if (stage == 2)
            checkSampleIn(code);
    }
    return code;
}

void AlgorithmApiImpl::checkRTError(SampleRawData record, QString &code)
{
    rtCheckDataList.append(record);
    // The first matching test decides, so a pump voltage fault hides an LED or pressure fault. The
    // record that brings the store to 10000 is not tested: the store is emptied and the windows
    // build up again from the next record.
    if (rtCheckDataList.size() < kWindowStoreLimit) {
        if (ErrorCodeInterface::isPumpVotFault(rtCheckDataList))
            code = "E003.1";
        else if (ErrorCodeInterface::isLedFault(rtCheckDataList, 800, 4095))
            code = "E003.2";
        else if (ErrorCodeInterface::isPressureFault(rtCheckDataList))
            code = "E003.3";
    } else {
        algoLog("rtCheckDataList clear");
        rtCheckDataList.clear();
    }
}

// The x values are record positions, so a slope is the LED change per record. A missing LED value
// counts as 0.
QList<double> AlgorithmApiImpl::getLedSlope(int led, int window, const QList<SampleRawData> &records)
{
    QList<double> slopes;
    if (window <= 0)
        return slopes;
    QList<double> xs;
    QList<double> ys;
    xs.reserve(records.size());
    ys.reserve(records.size());
    for (int i = 0; i < records.size(); ++i) {
        xs.append(double(i));
        ys.append(double(records.at(i).ledList.value(led, 0)));
    }
    AlgorithmFunction fitting;
    // Windows overlap, moving on by one record: 11 records and a window of 10 give two slopes.
    // With fewer records than the window the list stays empty.
    for (int start = 0; start + window <= records.size(); ++start) {
        double k = 0.0;
        double b = 0.0;
        double r2 = 0.0;
        fitting.LinearFitting(xs.mid(start, window), ys.mid(start, window), k, b, r2);
        slopes.append(k);
    }
    return slopes;
}

int AlgorithmApiImpl::chkPwmStableCount(QList<SampleRawData> records)
{
    if (records.size() < kStableRecords)
        return 0;
    const QList<SampleRawData> last = records.mid(records.size() - kStableRecords);
    // The comparison below uses at() for all five pumps, so each record must hold that many
    // values. One short record makes the count 0, which callers treat as not stable.
    for (const SampleRawData &r : last) {
        if (r.pwmList.size() < kPumps) {
            algoLog("pwmValueList.size() < 5");
            return 0;
        }
    }
    int stable = 0;
    for (int i = 0; i < kPumps; ++i) {
        bool same = true;
        for (const SampleRawData &r : last)
            same = same && r.pwmList.at(i) == last.first().pwmList.at(i);
        if (same)
            ++stable;
    }
    return stable;
}

float AlgorithmApiImpl::getR5_PS(QList<SampleRawData> records)
{
    int minValue = 1000000;
    int minPos = 0;
    for (int i = 0; i < records.size(); ++i) {
        // The strict comparison keeps the first of several equal minima, and records without a
        // pump-5 value are passed over.
        if (records.at(i).pwmList.size() > kPump5 && pwm5(records.at(i)) < minValue) {
            minValue = pwm5(records.at(i));
            minPos = i;
        }
    }
    algoLog(QString("minPos:%1").arg(minPos));
    if (minPos <= 5)
        return 0.0f;
    float sum = 0.0f;
    // The record with the lowest drive is not part of the average: minPos 12 averages records 7 to
    // 11. A missing channel-5 pressure adds 0 and the divisor stays five.
    for (int i = minPos - 5; i < minPos; ++i)
        sum += float(records.at(i).pressureList.value(kChannel5, qMakePair(0, 0.0)).second);
    const float avg = float(sum / 5.0);
    algoLog(QString("avg:%1").arg(double(avg)));
    return avg;
}

void AlgorithmApiImpl::checkSampleIn(QString &code)
{
    const QList<SampleRawData> list = statusDataMap.value(2);
    const int n = list.size();
    if (n <= kStageMinRecords)
        return;
    // Applies from 11 to 30 records. The same first five records are examined on each call, so a
    // fault in them is reported again with each new record in that span.
    if (n <= kInitialPressureRecords) {
        for (int r = 0; r < kInitialRecords && r < n; ++r) {
            int errorCount = 0;
            for (const QPair<int, double> &p : list.at(r).pressureList) {
                const float v = float(p.second);
                if (v < kInitialPressureLow || v > kInitialPressureHigh) {
                    algoLog(QString("pValue:%1").arg(double(v)));
                    ++errorCount;
                }
            }
            // At least five pressures must be out of range within one record; counts are not added
            // up across records. A code set here is replaced below if all pumps are stable.
            if (errorCount > 4) {
                algoLog(QString("errorCount:%1").arg(errorCount));
                code = "E021";
            }
        }
    }
    const int stable = chkPwmStableCount(list);
    // More than 4 of five means that every pump has held its drive value over the last five
    // records.
    if (stable > 4) {
        algoLog(QString("checkSampleIn pmwStableCount:%1").arg(stable));
        const float r5 = getR5_PS(list);
        algoLog(QString("R5_PS:%1").arg(double(r5)));
        const qint16 airTh = checkThresholds().c_air_ps_th;
        algoLog(QString("c_air_ps_th:%1").arg(airTh));
        // With a margin of 50 the limit is -150: an average of -120 gives E019 and one of -200
        // gives E014. The 0.0 that getR5_PS() returns for an early minimum gives E019 with this
        // margin.
        if (r5 >= float(-100 - airTh))
            code = "E019";
        else
            code = "E014";
    }
}

// Splits on the pumps: while at least one still changes, LED 9 is watched for the sample leaving;
// once all five hold, the positions the sample has reached are counted.
void AlgorithmApiImpl::checkFixedSample(QString &code)
{
    const QList<SampleRawData> list = statusDataMap.value(3);
    if (list.size() <= kStageMinRecords)
        return;
    const AlgorithmCheckThresholds th = checkThresholds();
    const double come = th.c_come_pd_slope;
    const double leave = th.c_leave_pd_slope;
    const int stable = chkPwmStableCount(list);
    if (stable <= 4) {
        // Counted afresh over the whole stage on each call. A slope at or above the leave
        // threshold starts or extends the run, one in between only extends it, and one below the
        // come threshold resets it. With come -20 and leave 15, the slopes 16, 3, 2 count to 3 and
        // a following -25 returns to 0. E006 needs 40 counts, hence at least 49 records.
        int leaveTime = 0;
        for (double k : getLedSlope(kLed9, kSlopeWindow, list)) {
            if (k >= leave) {
                algoLog(QString("E006 led9 fit_k:%1").arg(k));
                ++leaveTime;
            } else if (k < come) {
                leaveTime = 0;
                continue;
            } else if (leaveTime != 0) {
                ++leaveTime;
            } else {
                continue;
            }
            if (leaveTime > kMaxLeaveWindows) {
                algoLog(QString("E006 leave_time:%1").arg(leaveTime));
                code = "E006";
                return;
            }
        }
        return;
    }

    algoLog(QString("checkFixedSample pmwStableCount:%1").arg(stable));
    int arrived = 0;
    // Looks at LED indices 0, 2, 4, 6 and 8, one for each position. The break counts a position
    // once however many of its windows fall below the threshold.
    for (int pos = 0; pos < 5; ++pos) {
        for (double k : getLedSlope(2 * pos, kSlopeWindow, list)) {
            if (k < come) {
                algoLog(QString("ch%1 fit_k:%2").arg(pos).arg(k));
                ++arrived;
                break;
            }
        }
    }
    // No position reached gives E014, one to four give E020, and all five leave the code as it
    // was.
    if (arrived == 0) {
        algoLog("checkFixedSample E014");
        code = "E014";
    } else if (arrived < 5) {
        algoLog("checkFixedSample E020");
        code = "E020";
    }
}

void AlgorithmApiImpl::checkWaste(QString &code)
{
    const QList<SampleRawData> list = statusDataMap.value(4);
    if (list.size() <= kStageMinRecords)
        return;
    const int stable = chkPwmStableCount(list);
    // In this stage it is the standstill that is the fault: all five pumps unchanged over the last
    // five records.
    if (stable > 4) {
        algoLog(QString("E007 pmwStableCount:%1").arg(stable));
        code = "E007";
    }
}

void AlgorithmApiImpl::checkShaking(QString &code)
{
    const QList<SampleRawData> list = statusDataMap.value(5);
    const int n = list.size();
    // Judges the stage only while it holds 11 to 349 records.
    if (n <= kStageMinRecords || n >= 350)
        return;
    const double come = checkThresholds().c_come_pd_slope;
    const struct
    {
        int led;
        const char *name;
        const char *title;
    } leds[] = {{kLed9, "led9", "LED9"}, {kLed10, "led10", "LED10"}};
    for (const auto &led : leds) {
        // Three windows in a row below the come threshold are needed; any other window starts the
        // count again.
        int comeTime = 0;
        for (double k : getLedSlope(led.led, kSlopeWindow, list)) {
            if (k < come) {
                ++comeTime;
                algoLog(QString("E007 %1 fit_k:%2;come_time:%3").arg(led.name).arg(k).arg(comeTime));
            } else if (comeTime != 0) {
                algoLog(QString("Clear %1 fit_k:%2;come_time:%3").arg(led.name).arg(k).arg(comeTime));
                comeTime = 0;
            }
            if (comeTime > 2) {
                algoLog(QString("%1 come_time:%2").arg(led.title).arg(comeTime));
                if (pwm5(list.first()) == pwm5(list.last())) {
                    algoLog("E007 PWM5 stable");
                    code = "E007";
                }
                // Returns whether or not the pump test set a code, so LED 10 is examined only when
                // LED 9 shows no such run.
                return;
            }
        }
    }
}

// With the all-zero defaults any negative slope counts as arriving and a slope of 0 or more as
// leaving.
AlgorithmCheckThresholds AlgorithmApiImpl::checkThresholds() const
{
    return m_board.checkThresholds ? m_board.checkThresholds() : AlgorithmCheckThresholds();
}
