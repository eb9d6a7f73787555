/*
 * Runs the burn-in as one blocking loop of 20 ms steps: a step polls the record source once,
 * judges the outcome and either goes on or ends the run with a text. startSample opens the run;
 * stopSample and a last saveRawData close it, whatever ended the loop. The reports are written
 * from the board's own data list, not from the records the loop polls.
 */
#include "Util/Production/Aging.h"

#include "Analyse/Sample/AlgorithmApiImpl.h"
#include "Config/Config.h"
#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "Platform/Platform.h"
#include "Util/Production/ProductionSampling.h"
#include "Util/Production/ProductionTiming.h"
#include "Util/file/CsvFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

using ProductionSampling::say;

namespace {

ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

// Works on a copy and swaps characters one for one, so the length stays: "AB/12 3" gives
// "AB_12_3". A "/" left in place would turn part of the file name into a folder.
QString safeSerial(const QString &serial)
{
    QString out = serial;
    for (QChar &c : out) {
        const ushort u = c.unicode();
        const bool ok =
            (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '-';
        if (!ok)
            c = QLatin1Char('_');
    }
    return out;
}

} // namespace

Aging *Aging::getInstance()
{
    static Aging instance;
    return &instance;
}

Aging::Aging() : m_api(std::make_unique<AlgorithmApiImpl>()) {}

Aging::~Aging() = default;

// The previous source is destroyed here, so this must not be called during a run. The new one must
// not be null, as startAging calls through it untested.
void Aging::replaceAlgorithmApi(std::unique_ptr<IAlgorithmApi> api)
{
    m_api = std::move(api);
}

QString Aging::silentText()
{
    return QCoreApplication::translate("QObject", "老化失败:%1分钟未收到采样数据").arg(kMaxSilentMinutes);
}

QString Aging::noRecordText()
{
    return QCoreApplication::translate("QObject", "老化失败:未收到采样数据");
}

QString Aging::fileName(AgingType type, const QString &serial, const QString &stamp, int index)
{
    // The inner %1 takes the index: serial "AB/1", stamp "T" and index 2 of a normal run give
    // "AGING_AB_1_T_Normal_Temp_2.csv".
    const QString kind = type == HighTempAging ? QStringLiteral("High_Temp_%1") : QStringLiteral("Normal_Temp_%1");
    return QStringLiteral("AGING_") + safeSerial(serial) + QLatin1Char('_') + stamp + QLatin1Char('_') +
           kind.arg(index) + QStringLiteral(".csv");
}

void Aging::startSample(AgingType type)
{
    // Cleared before the start command, so that records queued earlier do not count towards this
    // run.
    board()->clearDataQueue();
    if (type == NormalTempAging)
        board()->elecTestStartCmd(255);
    else
        board()->elecCheckCardCmd();
    ProductionTiming::sleep(100);
}

void Aging::stopSample(AgingType type)
{
    board()->elecSampleStopCmd();
    ProductionTiming::sleep(500);
    if (type == NormalTempAging)
        board()->elecTestStopCmd(255);
}

void Aging::saveRawData(AgingType type, int index)
{
    say(QStringLiteral("saveRawData index:%1").arg(index));
    const QString serial = Config::readIniPara(QStringLiteral("DeviceOption"), QStringLiteral("SNcode"), QString(),
                                               QStringLiteral(INIT_INI_PATH));
    const QString folder = Platform::path(QStringLiteral("/root/MV410/selfCheckFile/Production/"));
    QDir().mkpath(folder);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
    // The list is handed over before the queue is cleared; the other order would lose the stretch
    // just sampled.
    CsvFile::getInstance()->saveRawCsvInThread(folder + fileName(type, serial, stamp, index), board()->testDataList());
    board()->clearDataQueue();
}

QString Aging::startAging(AgingType type, int hours)
{
    say(QStringLiteral("Aging::startAging"));
    // Widened before multiplying: in 32 bits the product would overflow from 11931 hours on.
    const qint64 steps = qint64(kStepsPerHour) * qint64(hours);
    int index = 0;
    QString result;
    qint64 taken = 0;
    qint64 silentSteps = 0;
    startSample(type);
    for (qint64 i = 1; i <= steps; ++i) {
        SampleRawData record;
        // A record with fewer than four pressures counts as no record, for the silence count as
        // well as for the fault check.
        const bool took = m_api->getRawData(record) && record.pressureList.size() >= 4;
        if (took) {
            ++taken;
            silentSteps = 0;
        } else {
            ++silentSteps;
        }
        // A high temperature run skips the fault check. In a normal run a fault wins over a pulled
        // card seen in the same step, as it leaves the loop first.
        if (took && type == NormalTempAging) {
            m_errorText = m_api->checkError(record);
            if (!m_errorText.isEmpty()) {
                say(QStringLiteral("ErrorCode:%1").arg(m_errorText));
                result = m_errorText;
                break;
            }
        }
        // The card is watched on every step, also through a gap in the records: a card pulled
        // while the board sends nothing still ends the run at once.
        if (TestVarSingleton::getInstance()->cardState == 0) {
            result = QStringLiteral("中途拔卡");
            break;
        }
        // The limit is 5 * 60 * 1000 / 20 = 15000 steps, so the 15001st silent step in a row ends
        // the run.
        if (silentSteps > kMaxSilentSteps) {
            say(QStringLiteral("no record for %1 steps after %2 records").arg(silentSteps).arg(taken));
            result = silentText();
            break;
        }
        // A one hour run saves index 0 at step 90000, index 1 at step 180000 and index 2 after the
        // loop. When the boundary step brings no record, the save is skipped and the stretch goes
        // into the next file.
        if (took && i >= kStepsPerFile && i % kStepsPerFile == 0) {
            saveRawData(type, index);
            ++index;
        }
        ProductionTiming::sleep(kStepMs);
    }
    if (result.isEmpty() && taken == 0) {
        say(QStringLiteral("no record in %1 steps").arg(steps));
        result = noRecordText();
    }
    // Reached from every way out of the loop, so a failed run also stops the board and leaves its
    // last records in a file.
    stopSample(type);
    saveRawData(type, index);
    return result;
}
