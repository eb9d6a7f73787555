// Forming patient and QC results from a run outcome and storing them.

#include "Util/result/ResultInterface.h"

#include "Config/Config.h"
#include "Database/DeleteOlderResult.h"
#include "Global/TestVarSingleton.h"
#include "Platform/Platform.h"
#include "Util/file/CsvFile.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace {

// Card lots whose two-item cards carry each sub-item on one channel only.
bool isSingleChannelLot(const QString &lot)
{
    return lot == QLatin1String("1041CA1912") || lot == QLatin1String("1042CI1218");
}

bool isNoClot(double v)
{
    // A reading of -1 stands for no clot. The tolerance takes in small rounding differences:
    // -1.0005 still counts, -1.01 does not.
    return std::fabs(v + 1.0) < 0.001;
}

QString shortest(double v)
{
    // Gives the fewest digits that read back as the same double; used for log lines, not for
    // stored texts.
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

QString numberText(double v, int decimals, const QString &unit)
{
    // The unit follows without a blank: 12.34 with one decimal and the unit "s" gives "12.3s".
    return QString::number(v, 'f', decimals) + unit;
}

// Both the result text for no clot and the word saveTestResultToDb searches for when it sets
// isValid, so the two uses have to stay the same.
const QString kNoCoag = QStringLiteral("NoCoag");

// Point of a crash test: a report stored, its raw-data file not named yet.
const char *const kCrashReportStored = "report-stored";

void setOutcome(ResultInterface::StoreOutcome *outcome, ResultInterface::StoreOutcome value)
{
    if (outcome)
        *outcome = value;
}

// One sub-item read from a single channel.
void readSingle(double v, const ReferenceRangeTable &row, QList<float> &values, QStringList &texts)
{
    LOG_INFO("main", QStringLiteral("resultValue:%1").arg(shortest(v)));
    const double low = double(row.lowwerLimit);
    const double high = double(row.upperLimit);
    QString text;
    double value = v;
    // This test has to come before the limits, since -1 lies below any lower limit of zero or more
    // and would be reported as "<".
    if (isNoClot(v)) {
        text = kNoCoag;
        value = -1.0;
    } else if (v < low) {
        // The text and the value are both cut to the limit: with a lower limit of 0.5, one decimal
        // and "g/L", a reading of 0.3 gives "<0.5g/L" and the value 0.5.
        text = QStringLiteral("<") + numberText(low, row.decPrecision, row.uint);
        value = low;
        LOG_INFO("main", QStringLiteral("resultStr:%1").arg(text));
    } else if (v > high) {
        text = QStringLiteral(">") + numberText(high, row.decPrecision, row.uint);
        value = high;
    } else {
        text = numberText(v, row.decPrecision, row.uint);
    }
    // One text and one value are added in every case, which keeps both lists in step with the
    // sub-items.
    texts.append(text);
    values.append(float(value));
}

// The card's second sub-item (PT on "aPTT/PT" and "aPTT/PT/FIB/TT") reads 4.0 s longer for a dog.
// A channel without a clot stays without one.
void dogCorrection(QList<double> &chResults, int subItems)
{
    // With two sub-items the second is read on channels 1 and 2, so both are shifted; with four it
    // has position 1 alone. For one or three sub-items the list stays empty and nothing changes.
    QList<int> positions;
    if (subItems == 2)
        positions = {1, 2};
    else if (subItems == 4)
        positions = {1};
    // A reading of 20.0 becomes 24.0. Without the check the no-clot mark -1 would turn into 3.0
    // and pass for a measured time. The caller has already made sure there are at least four
    // channels.
    for (int i : positions)
        if (!isNoClot(chResults.at(i)))
            chResults[i] += 4.0;
}

} // namespace

// Sorts each channel on its own into one of four classes, then looks up the pair in a table that
// says whose value is kept. The result is a number and a text that follow the same conventions as
// readSingle.
void ResultInterface::fixDualChnResult(double first, double second, double lowLimit, double highLimit, int decimals,
                                       const QString &unit, double &value, QString &text) const
{
    LOG_INFO("main", QStringLiteral("ch1_value:%1;ch2_value:%2;").arg(shortest(first), shortest(second)));
    LOG_INFO("main", QStringLiteral("minLimit:%1;maxLimit:%2;").arg(shortest(lowLimit), shortest(highLimit)));

    // The order of these names is the row and column order of the table below, so a change here
    // has to be matched there.
    enum Class
    {
        NoClot,
        Below,
        Within,
        Above
    };
    enum Outcome
    {
        OutNoClot,
        OutLow,
        OutHigh,
        OutFirst,
        OutSecond,
        OutMean
    };
    // No clot is settled before the limits for the same reason as in readSingle. A value equal to
    // a limit is Within.
    auto classify = [&](double x) {
        if (isNoClot(x))
            return NoClot;
        if (x < lowLimit)
            return Below;
        if (x > highLimit)
            return Above;
        return Within;
    };
    // Rows: the first channel; columns: the second.
    static const Outcome table[4][4] = {
        {OutNoClot, OutLow, OutSecond, OutHigh},
        {OutNoClot, OutLow, OutSecond, OutNoClot},
        {OutFirst, OutFirst, OutMean, OutFirst},
        {OutNoClot, OutNoClot, OutSecond, OutHigh},
    };
    // With limits 5 and 100, readings 20 and 30 give the mean 25, 3 and 30 give 30, and 120 and -1
    // give no clot. The table is not symmetric: no clot then below gives the low limit, but below
    // then no clot gives no clot, so the order of the arguments matters.
    switch (table[classify(first)][classify(second)]) {
    case OutNoClot:
        value = -1.0;
        text = kNoCoag;
        break;
    case OutLow:
        value = lowLimit;
        text = QStringLiteral("<") + numberText(lowLimit, decimals, unit);
        break;
    case OutHigh:
        value = highLimit;
        text = QStringLiteral(">") + numberText(highLimit, decimals, unit);
        break;
    case OutFirst:
        value = first;
        text = numberText(first, decimals, unit);
        break;
    case OutSecond:
        value = second;
        text = numberText(second, decimals, unit);
        break;
    case OutMean:
        // Both readings are within the limits here, so their mean is too and needs no further
        // check.
        value = (first + second) * 0.5;
        text = numberText(value, decimals, unit);
        break;
    }
}

// Record and channel results are taken by value, so the dog correction below works on a copy and
// the caller's readings stay as measured. The record type needs only itemName, animalType and
// cardLot.
template <class T>
bool ResultInterface::getResultInfoList(T record, QList<double> chResults, QList<float> &values,
                                        QStringList &texts) const
{
    // The code below indexes channels 0 to 3 without further checks, even for cards with fewer
    // sub-items.
    if (chResults.size() < 4) {
        LOG_INFO("main", QStringLiteral("resultValueList size:%1 < 4").arg(chResults.size()));
        return false;
    }
    QStringList subItems;
    if (!getSubItemList(record.itemName, subItems)) {
        LOG_INFO("main", QStringLiteral("getSubItemList false"));
        return false;
    }
    ReferenceRangeList rows;
    // On success there is one row per sub-item in the same order, which is what lets rows.at(i) be
    // used freely below.
    if (!getRangeInfoList(record.itemName, EAnimalType(record.animalType), rows)) {
        LOG_INFO("main", QStringLiteral("getRangeInfoList false"));
        return false;
    }
    const int n = subItems.size();
    // The correction comes before the limits are applied, so it is the corrected time that is
    // judged and formatted.
    if (record.animalType == eDog)
        dogCorrection(chResults, n);

    auto paired = [&](int a, int b, const ReferenceRangeTable &row) {
        double value = -1.0;
        QString text;
        // Paired channels are rounded to single precision before they are judged; readSingle
        // compares the double as it comes.
        fixDualChnResult(double(float(chResults.at(a))), double(float(chResults.at(b))), double(row.lowwerLimit),
                         double(row.upperLimit), row.decPrecision, row.uint, value, text);
        values.append(float(value));
        texts.append(text);
    };

    if (n == 1) {
        // A cat's fibrinogen is read on the second pair of channels.
        if (record.animalType == eCat)
            paired(2, 3, *rows.at(0));
        else
            paired(0, 1, *rows.at(0));
    } else if (n == 2) {
        // The usual two-item card measures the first sub-item on the outer channels 0 and 3 and
        // the second on the inner channels 1 and 2. The listed lots use channels 0 and 1 alone,
        // with no second reading to combine.
        const QString lot = record.cardLot;
        LOG_INFO("main", QStringLiteral("cardLot:%1 ").arg(lot));
        const bool bIsApttPt = !isSingleChannelLot(lot);
        LOG_INFO("main", QStringLiteral("bIsApttPt:%1 ").arg(bIsApttPt ? 1 : 0));
        if (bIsApttPt) {
            paired(0, 3, *rows.at(0));
            paired(1, 2, *rows.at(1));
        } else {
            readSingle(chResults.at(0), *rows.at(0), values, texts);
            readSingle(chResults.at(1), *rows.at(1), values, texts);
        }
    } else {
        // Three or four sub-items: one result position each, in sub-item order. On the four-test
        // card the third position is FIB for every kind; for a cat the card's equations derive it
        // from the thrombin-time channel with the cat's own coefficients, still in g/L.
        for (int i = 0; i < n; ++i)
            readSingle(chResults.at(i), *rows.at(i), values, texts);
    }
    return true;
}

// The template body is in this source file, so other source files can link only to the types
// instantiated here; another record type needs a line of its own.
template bool ResultInterface::getResultInfoList<SampleTestVar>(SampleTestVar, QList<double>, QList<float> &,
                                                                QStringList &) const;
template bool ResultInterface::getResultInfoList<QCTestVar>(QCTestVar, QList<double>, QList<float> &,
                                                            QStringList &) const;

QString ResultInterface::storeMessage(StoreOutcome outcome)
{
    // The Chinese texts are the lookup keys of the translations, so an edited text loses its
    // translation until the catalogue is updated too.
    switch (outcome) {
    case StoreOutcome::Stored:
        break;
    case StoreOutcome::StoredWithoutRawData:
        return QCoreApplication::translate("QObject", "检测结果已保存，但原始数据文件未能保存：存储空间已满或拒绝写入");
    case StoreOutcome::NotStored:
        return QCoreApplication::translate("QObject", "检测已完成，但检测结果未能保存：存储空间已满或拒绝写入");
    case StoreOutcome::NotFormed:
        return QCoreApplication::translate("QObject", "算法错误");
    }
    return QString();
}

QSharedPointer<TestReport> ResultInterface::saveTestResultToDb(ResutlParam param, StoreOutcome *outcome)
{
    LOG_INFO("main", QStringLiteral("saveTestResultToDb"));
    // Set first so that each early return below already reports the right outcome; only a tried
    // insert changes it.
    setOutcome(outcome, StoreOutcome::NotFormed);
    SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
    const EAnimalType animal = EAnimalType(test.animalType);

    QStringList subItems;
    if (!getSubItemList(test.itemName, subItems)) {
        LOG_INFO("main", QStringLiteral("getSubItemList false"));
        return {};
    }
    // Ranges, results and bar positions are all formed before anything is written, so a failure in
    // any of them leaves neither a file nor a table row.
    QStringList ranges;
    if (!getRangeStrList(test.itemName, animal, ranges)) {
        LOG_INFO("main", QStringLiteral("getRangeStrList false"));
        return {};
    }
    QList<float> values;
    QStringList results;
    if (!getResultInfoList<SampleTestVar>(test, param.chResults, values, results)) {
        LOG_INFO("main", QStringLiteral("getResultInfoList false"));
        return {};
    }
    test.results = results; // the CSV file reads them here
    QStringList sliders;
    if (!getSliderValues(values, sliders)) {
        LOG_INFO("main", QStringLiteral("getSliderValues false"));
        return {};
    }

    auto report = newTestReport(test);
    // The four joined columns share one order, so part k of each belongs to the same sub-item, as
    // in "PT;FIB" beside "12.3s;2.50g/L".
    report->subItemName = subItems.join(QLatin1Char(';'));
    report->testResult = results.join(QLatin1Char(';'));
    report->referenceRange = ranges.join(QLatin1Char(';'));
    report->sliderValue = sliders.join(QLatin1Char(';'));
    report->isSendLis = false;
    // One sub-item without a clot makes the whole report not valid.
    report->isValid = !report->testResult.contains(kNoCoag, Qt::CaseSensitive);
    report->isError = false;

    // The file first, whole: a stored report always finds it, under its name or, after a crash
    // in between, under the temporary one that the next start names.
    StagedCsv csv = CsvFile::getInstance()->stageTestCsv();
    const QSqlError error = qx::dao::insert(report);
    if (error.type() != QSqlError::NoError) {
        // A report that is not in the table must not be shown, sent or written out as stored.
        LOG_INFO("sql", QStringLiteral("insert TestReport daoError:") + error.text());
        csv.discard();
        setOutcome(outcome, StoreOutcome::NotStored);
        return {};
    }
    // Done only after the insert succeeded, so the pid of a refused report is not remembered.
    Config::rememberPreviousPid(test.pid);
    Platform::crashPoint(kCrashReportStored);
    // A failure to name the file does not undo the report; it only changes the outcome to
    // StoredWithoutRawData.
    const bool rawDataKept = csv.publish();

    trimTestReports();
    setOutcome(outcome, rawDataKept ? StoreOutcome::Stored : StoreOutcome::StoredWithoutRawData);
    return report;
}

QSharedPointer<TestReport> ResultInterface::newTestReport(SampleTestVar &test) const
{
    auto report = QSharedPointer<TestReport>::create();
    report->pid = test.pid;
    report->animalType = getAnimalTypeDb(EAnimalType(test.animalType));
    report->sampleType = test.sampleType;
    report->testStartDT = test.testStartDT;
    // The end time is also written into the test in progress, which is why the parameter is not
    // const; test and report then hold the same instant.
    test.testEndDT = QDateTime::currentDateTime();
    report->testEndDT = test.testEndDT;
    report->Lot = test.cardLot;
    report->cardCode = test.cardCode;
    report->itemName = test.itemName;
    report->itemShortName = test.itemShortName;
    report->userName = QStringLiteral("Admin");
    report->visible = true;
    report->animalName = test.animalName;
    report->animalSexual = test.animalSexual;
    report->animalAge = test.animalAge;
    report->ownerName = test.ownerName;
    const QString dateFormat = QStringLiteral("yyyyMMdd hh:mm:ss");
    // The card gives its dates as eight digits, so midnight is added to fit the format. A text
    // that does not fit gives an invalid QDateTime.
    report->productionDate = QDateTime::fromString(test.qrCodeInfo.startDate + QStringLiteral(" 00:00:00"), dateFormat);
    report->effectiveDate = QDateTime::fromString(test.qrCodeInfo.endDate + QStringLiteral(" 00:00:00"), dateFormat);
    report->QRCodeInformation = test.qrCodeInfo.platformCodeStr + QStringLiteral("#") + test.qrCodeInfo.sampleTypeStr;
    report->detectCardType = test.qrCodeInfo.itemName;
    report->isSendOrbis = false;
    report->isSendCloud = false;
    report->isImport = false;
    report->isExpired = test.isExpired;
    report->daysOfExpired = test.daysOfExpired;
    return report;
}

void ResultInterface::trimTestReports()
{
    // Rows with a null visible column are named explicitly because an SQL comparison with null
    // does not match. The ascending order puts the oldest reports first, where the trimming
    // starts.
    qx::QxSqlQuery query(QStringLiteral("WHERE visible = :bVisible OR visible is null ORDER BY testEndDT"));
    query.bind(QStringLiteral(":bVisible"), true);
    deleteOlderResult<TestReport>(2000, query);
}

QSharedPointer<QCReport> ResultInterface::saveQCResultToDb(ResutlParam param, StoreOutcome *outcome)
{
    LOG_INFO("main", QStringLiteral("saveQCResultToDb"));
    setOutcome(outcome, StoreOutcome::NotFormed);
    QCTestVar &qc = TestVarSingleton::getInstance()->qcVar;

    QStringList subItems;
    if (!getSubItemList(qc.itemName, subItems)) {
        LOG_INFO("main", QStringLiteral("getSubItemList false"));
        return {};
    }
    ReferenceRangeList rows;
    if (!getRangeInfoList(qc.itemName, EAnimalType(qc.animalType), rows)) {
        LOG_INFO("main", QStringLiteral("getRangeInfoList false"));
        return {};
    }
    QList<float> values;
    QStringList formed; // the patient forms; QC texts carry no "<" or ">"
    // Judged by the same rules as a patient result, dog correction included, so the values are
    // already cut to the measuring limits.
    if (!getResultInfoList<QCTestVar>(qc, param.chResults, values, formed)) {
        LOG_INFO("main", QStringLiteral("getResultInfoList false"));
        return {};
    }

    LOG_INFO("main", QStringLiteral("qcRange:") + qc.qcRange);
    const QStringList qcRanges = qc.qcRange.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const int n = subItems.size();
    // Ranges are matched to sub-items by position, so too few of them ends the run here without a
    // result; extra ranges are ignored.
    if (values.size() < n || qcRanges.size() < n || rows.size() < n) {
        LOG_INFO("main", QStringLiteral("subResultList size:%1").arg(values.size()));
        LOG_INFO("main", QStringLiteral("qcRangeList size:%1").arg(qcRanges.size()));
        LOG_INFO("main", QStringLiteral("rangeList size:%1").arg(rows.size()));
        return {};
    }

    QStringList texts;
    QStringList storedRanges;
    QStringList flags;
    for (int k = 0; k < n; ++k) {
        const float v = values.at(k);
        LOG_INFO("main", QStringLiteral("QC resultValue:%1").arg(shortest(double(v))));
        // FIB values are in g/L, so the range is converted before it is compared and stored.
        // Otherwise the two would be in different units.
        const QString range = refConverToUnit(subItems.at(k), qcRanges.at(k));
        storedRanges.append(range);
        // The no-clot mark gets a word in the language in force now, and that word is what is
        // stored. Its flag is "0", so the run fails.
        if (std::fabs(double(v) + 1.0) < 0.00001) {
            LOG_INFO("main", QStringLiteral("QC Abnormal result"));
            flags.append(QStringLiteral("0"));
            texts.append(QCoreApplication::translate("QObject", "异常"));
        } else {
            const ReferenceRangeTable &row = *rows.at(k);
            // The text is built from the cut value, so a reading of 0.3 under a lower limit of 0.5
            // is stored as 0.5 with its unit and no sign.
            texts.append(numberText(double(v), row.decPrecision, row.uint));
            flags.append(isInRange(v, range) ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }

    auto report = QSharedPointer<QCReport>::create();
    report->qualityControlDetectProject = qc.itemName + QStringLiteral(" ") + qc.itemShortName;
    report->qualityControlDetectProjectShortName = qc.itemShortName;
    report->qualityControlLotNumber = qc.qcLot;
    report->qualityControlCode = qc.qcLot;
    report->qualityControlCardLotNumber = qc.cardLot;
    report->qualityControlCardCode = qc.cardCode;
    qc.detectTime = QDateTime::currentDateTime();
    report->qualityControlDetectTime = qc.detectTime;
    report->subItemName = subItems.join(QLatin1Char(';'));
    report->detectResult = texts.join(QLatin1Char(';'));
    report->referenceRange = storedRanges.join(QLatin1Char(';'));
    report->QCResult = flags.join(QLatin1Char(';'));
    report->visible = true;
    // A single "0" fails the whole run: "1;1" passes, "1;0" does not. The search works because the
    // flags hold nothing but "0", "1" and the separator.
    report->qualityControlDetectExperimentResult = !report->QCResult.contains(QLatin1Char('0'));

    // The file's name carries the verdict; the file goes first, as for a patient report.
    const bool passedBefore = qc.qcPassed;
    // Has to be set before the file is staged, since the verdict goes into its name.
    qc.qcPassed = report->qualityControlDetectExperimentResult;
    StagedCsv csv = CsvFile::getInstance()->stageQCCsv();
    const QSqlError error = qx::dao::insert(report);
    if (error.type() != QSqlError::NoError) {
        LOG_INFO("sql", QStringLiteral("insert QCReport daoError:") + error.text());
        csv.discard();
        // Puts back the earlier verdict, as the run it was changed for was not stored.
        qc.qcPassed = passedBefore;
        setOutcome(outcome, StoreOutcome::NotStored);
        return {};
    }
    Platform::crashPoint(kCrashReportStored);
    const bool rawDataKept = csv.publish();

    qx::QxSqlQuery query(
        QStringLiteral("WHERE visible = :bVisible OR visible is null ORDER BY qualityControlDetectTime"));
    query.bind(QStringLiteral(":bVisible"), true);
    // QC reports are trimmed after the insert, as patient reports are, but with 100 in place of
    // 2000.
    deleteOlderResult<QCReport>(100, query);
    setOutcome(outcome, rawDataKept ? StoreOutcome::Stored : StoreOutcome::StoredWithoutRawData);
    return report;
}
