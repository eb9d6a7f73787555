/*
 * Turns one measurement run's raw sensor records into a CSV file and then thins out old CSV files.
 * The caller hands over the parameters first; run() builds folder, name and lines from that stored
 * copy, passes them to CsvFile for writing, and then prunes the configured folder. The CSV type
 * selects the file name and, for type 0, also a day folder and an extra line of test details ahead
 * of the header. The header and the data rows are built separately, so their column order has to
 * be kept in step by hand.
 */
#include "Util/file/SaveCsvFileTask.h"

#include "Config/Config.h"
#include "Global/DevVersion.h"
#include "Platform/Platform.h"
#include "Util/file/CsvFile.h"
#include "Util/file/MVFileInterface.h"
#include "Util/result/ResultInterface.h"
#include "log/log.h"

#include <QDateTime>
#include <QFile>

namespace {

// Fixed width with the largest unit first, so the time parts of names sort as text in time order.
// It holds no ":" or blank, and resolves to one second.
const char *const kNameTimeFormat = "yyyyMMddHHmmss";

// The 37 column names, in the order in which rowLine() appends its values. A column added, removed
// or moved here needs the same change there.
const char *const kHeader[] = {
    "status",    "index",     "ch1",      "ch2",          "ch3",       "ch4",       "ch5",       "pwm1",
    "pwm2",      "pwm3",      "pwm4",     "pwm5",         "led1",      "led2",      "led3",      "led4",
    "led5",      "led6",      "led7",     "led8",         "led9",      "led10",     "led11",     "status1",
    "status2",   "status3",   "status4",  "status5",      "heat_temp", "pump1_vol", "pump2_vol", "pump3_vol",
    "pump4_vol", "pump5_vol", "env_temp", "air_pressure", "ds18b20",
};

// The device's serial number, read anew for every name. A path separator in it would move the
// file out of its folder, so it becomes "_".
QString serialNumber()
{
    QString sn = Config::readIniPara(QStringLiteral("DeviceOption"), QStringLiteral("SNcode"), "", INIT_INI_PATH);
    sn.replace(QLatin1Char('/'), QLatin1Char('_'));
    sn.replace(QLatin1Char('\\'), QLatin1Char('_'));
    sn.remove(QChar(0));
    return sn;
}

// Stamps the name with the local time of the call, not with a time from the task's data, giving
// "<time>_<kind>.csv".
QString nowName(const char *kind)
{
    return QDateTime::currentDateTime().toString(QLatin1String(kNameTimeFormat)) + QLatin1Char('_') +
           QLatin1String(kind) + QStringLiteral(".csv");
}

} // namespace

SaveCsvFileTask::SaveCsvFileTask() = default;

SaveCsvFileTask::~SaveCsvFileTask() = default;

// Call this before run(): the type, folder, limit and records used there all come from m_var.
void SaveCsvFileTask::setParam(const CsvFileVar &var)
{
    m_var = var;
}

// Pruning comes after saving, so a new file in csvPath counts towards the limit, and it runs even
// when nothing was saved. With a limit of 100, reaching 100 matching files cuts them to 90.
// Sub-folders are not searched.
void SaveCsvFileTask::run()
{
    LOG_INFO("main", "Save csv task start");
    saveSampleCsv();
    LOG_INFO("main", "Save csv task end");
    MVFileInterface::delFolderOlderFile(m_var.fileLimit, m_var.csvPath, QStringLiteral("*.csv"), false);
}

void SaveCsvFileTask::saveSampleCsv()
{
    QString folder;
    QString name;
    QStringList lines;
    if (!buildFile(folder, name, lines))
        return;
    // An empty returned path means the save failed. That is only logged, and run() carries on.
    const QString path = CsvFile::getInstance()->saveNewCsvFile(folder, name, lines);
    if (path.isEmpty())
        LOG_INFO("main", QStringLiteral("Can not save csv file:") + folder + QLatin1Char('/') + name);
    else
        LOG_INFO("main", QStringLiteral("csv file name:") + path);
}

// False for an empty csvPath, whatever the type, or for an unknown type; the caller then writes
// nothing. The outputs may already be changed on a false return.
bool SaveCsvFileTask::buildFile(QString &folder, QString &name, QStringList &lines) const
{
    if (m_var.csvPath.isEmpty()) {
        LOG_INFO("main", "m_csvPath is empty");
        return false;
    }
    lines.clear();
    folder = m_var.csvPath;
    switch (m_var.csvType) {
    case 0:
        // The day folder of the moment the file is written, so that a test after midnight
        // lands in the new day's folder.
        folder = CsvFile::prepareTestDayFolder(QDateTime::currentDateTime());
        // The name carries the end time of the test while the folder follows the time of writing,
        // so the two can show different days.
        name = getTestCsvFileName();
        lines.append(CsvFile::csvLine(getTestParam()));
        break;
    case 1:
        name = getQCCsvFileName();
        break;
    case 2:
        name = getSelfCsvFileName();
        break;
    case 3:
        name = getBootCsvFileName();
        break;
    case 4:
        name = getCardCsvFileName();
        break;
    default:
        LOG_INFO("main", QStringLiteral("csv type error:%1").arg(m_var.csvType));
        return false;
    }
    // For type 0 this is the second line of the file, after the test details; for the other types
    // it is the first.
    lines.append(headerLine());
    lines.reserve(lines.size() + m_var.rawDataList.size());
    for (const SampleRawData &record : qAsConst(m_var.rawDataList))
        lines.append(rowLine(record));
    return true;
}

QString SaveCsvFileTask::getTestCsvFileName() const
{
    return serialNumber() + QLatin1Char('_') + m_var.sampleVar.testEndDT.toString(QLatin1String(kNameTimeFormat)) +
           QStringLiteral(".csv");
}

QString SaveCsvFileTask::getQCCsvFileName() const
{
    return qcCsvFileName(m_var.qcVar.qcPassed, m_var.qcVar.detectTime);
}

// Takes the result and time as arguments and reads nothing from m_var, so a name can be built
// without a prepared task.
QString SaveCsvFileTask::qcCsvFileName(bool passed, const QDateTime &detectTime)
{
    return QStringLiteral("QC_") + serialNumber() + QLatin1Char('_') +
           (passed ? QStringLiteral("Pass") : QStringLiteral("Failed")) + QLatin1Char('_') +
           detectTime.toString(QLatin1String(kNameTimeFormat)) + QStringLiteral(".csv");
}

QString SaveCsvFileTask::getSelfCsvFileName() const
{
    return nowName("insertCardSelfCheck");
}

QString SaveCsvFileTask::getBootCsvFileName() const
{
    return nowName("bootSelfCheck");
}

QString SaveCsvFileTask::getCardCsvFileName() const
{
    return nowName("CardCheck");
}

QStringList SaveCsvFileTask::getTestParam() const
{
    const SampleTestVar &s = m_var.sampleVar;
    QString results;
    // Each result is followed by ";", the last one too: "A" and "B" give "A;B;".
    for (const QString &result : s.results)
        results += result + QLatin1Char(';');
    return {
        QStringLiteral("pid=") + s.pid,
        QStringLiteral("SampleType=") + s.sampleType,
        QStringLiteral("AnimalType=") + ResultInterface::getInstance()->getAnimalTypeShow(EAnimalType(s.animalType)),
        QStringLiteral("ItemName=") + s.itemName,
        QStringLiteral("cardLot=") + s.cardLot,
        QStringLiteral("animalName=") + s.animalName,
        QStringLiteral("ownerName=") + s.ownerName,
        QStringLiteral("version=") + DevVersion::getInstance().softwareVersion,
        QStringLiteral("cardCode=") + s.cardCode,
        QStringLiteral("Result=") + results,
    };
}

QString SaveCsvFileTask::headerLine()
{
    QStringList names;
    for (const char *name : kHeader)
        names.append(QLatin1String(name));
    return names.join(QLatin1Char(','));
}

// The fields match the header only when the lists hold 5 channel pairs, 5 pwm, 11 led, 5 status
// and 5 pump values: 2 + 5 + 5 + 11 + 5 + 1 + 5 + 3 = 37. Nothing is padded or cut, so a shorter
// list moves all later values to the left.
QString SaveCsvFileTask::rowLine(const SampleRawData &record)
{
    QStringList fields;
    fields.reserve(37);
    fields.append(QString::number(record.status));
    // The index of a record without channel pairs stays an empty field.
    fields.append(record.pressureList.isEmpty() ? QString() : QString::number(record.pressureList.first().first));
    // Only the value of each pair is written; the index column already took its number from the
    // first pair. QString::number keeps six significant digits of a double and uses "." whatever
    // the locale, so no value brings in a comma.
    for (const QPair<int, double> &pair : record.pressureList)
        fields.append(QString::number(pair.second));
    for (int value : record.pwmList)
        fields.append(QString::number(value));
    for (int value : record.ledList)
        fields.append(QString::number(value));
    for (int value : record.statusList)
        fields.append(QString::number(value));
    fields.append(QString::number(record.heatTemp));
    for (double value : record.pumpVolList)
        fields.append(QString::number(value));
    fields.append(QString::number(record.envTemp));
    fields.append(QString::number(record.airPressure));
    fields.append(QString::number(record.ds18b20Temp));
    return fields.join(QLatin1Char(','));
}
