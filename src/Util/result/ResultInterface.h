#pragma once

#include "Analyse/Sample/ResutlParam.h"
#include "Database/QCReport.h"
#include "Database/ReferenceRangeTable.h"
#include "Database/TestReport.h"
#include "Global/GlobalEnum.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class SampleTestVar;

using ReferenceRangePtr = QSharedPointer<ReferenceRangeTable>;
using ReferenceRangeList = QList<ReferenceRangePtr>;

// The results service: the item, animal and sex vocabularies, FIB unit conversions, reference
// ranges, flags and the result bar, and forming and storing patient and QC results.
//
// It holds no state. Vocabularies, conversions and ranges may be called from any thread (GUI,
// LIS and hub workers, cloud callbacks); the storing operations and getSliderValues read and write
// the test in progress and run on the GUI thread. Texts meant for display follow the interface
// language installed at the time of the call (translation context QObject).
class ResultInterface
{
public:
    static ResultInterface *getInstance();

    // ---- Item, animal and sex vocabularies ----

    // Splits an item name ("aPTT/PT/FIB/TT") at "/" (empty parts dropped) into `list` (replaced).
    // False when there are more than four sub-items; the list then keeps all of them.
    bool getSubItemList(const QString &itemName, QStringList &list) const;
    // True for "FIB" and "Fib", the sub-item whose unit the operator can choose.
    bool isMuitlUnitItem(const QString &code) const;
    // Appends the digits, ".", "<", ">" and blanks of `text` to `number`; `unit` becomes the text
    // with every occurrence of the whole number text removed.
    void grapNumAndUint(const QString &text, QString &number, QString &unit) const;
    // Translated full name of a sub-item code ("aPTT", "APTT", "PT", "FIB", "Fib", "TT"), else empty.
    QString subNameToFullName(const QString &code) const;
    // The first blank-separated word of `text`; the text itself when it has none.
    QString getItemName(const QString &text) const;

    // Animal kinds. A kind text is recognised in its Chinese or English display form or its stored
    // form ("Dog", "Cat", "Horse", "Other"); anything else is no kind.
    QString getAnimalTypeShow(EAnimalType type) const; // translated display name; empty outside -1..3
    QString getAnimalTypeShow(const QString &text) const;
    EAnimalType getAnimalTypeEnum(const QString &text) const;
    QString getAnimalTypeDb(EAnimalType type) const; // "Cat", "Dog", "Horse", "Other", "Unknown" (-1)
    QString getAnimalTypeDb(const QString &text) const;
    int localAnimalToLis(const QString &text) const; // LIS species: 1 dog, 2 cat, 3 other, 4 horse, 0 none
    int localAnimalToLis(EAnimalType type) const;
    QString getAnimalKindString(const QString &text) const; // translated word of the reports
    // Sex code of a sex text: 1 male, 2 castrated male, 3 female, 4 spayed female, 0 anything
    // else. The text is recognised in the Chinese source form and in every interface language,
    // whichever is in force (a report keeps the text of the language it was entered in).
    int genderToInt(const QString &text) const;

    // ---- FIB units (settings [Personalise] FibUnit, FibUnitCoef; stored unit g/L) ----
    // Other sub-items pass through unchanged without reading the settings.

    QString resultConverOfUnit(const QString &code, const QString &text) const; // result text to display
    QString refConverOfUnit(const QString &code, const QString &range) const;   // range text to display
    QString refConverToUnit(const QString &code, const QString &range) const;   // range text to g/L
    float valueConverToShow(const QString &code, float value) const;
    float valueConverToDb(const QString &code, float value) const;

    // ---- Reference ranges, flags and the result bar ----

    // The range row of a sub-item for an animal kind; false (and an empty row) when there is none.
    bool getReference(ReferenceRangePtr &row, const QString &code, EAnimalType type) const;
    bool getReference(ReferenceRangePtr &row, const QString &code, const QString &animalText) const;
    // Appends one row per sub-item of the item name; false as soon as one is missing.
    bool getRangeInfoList(const QString &itemName, EAnimalType type, ReferenceRangeList &rows) const;
    // Appends one "low~high" text per sub-item, each bound with the row's decimals.
    bool getRangeStrList(const QString &itemName, EAnimalType type, QStringList &texts) const;
    // Appends one bar position ("0.00".."100.00", "-1.00" outside the limits) per value, with the
    // ranges of the item and animal kind of the patient test in progress.
    bool getSliderValues(const QList<float> &values, QStringList &texts) const;
    // 0 within the range, 1 high, 2 low; a "<" or ">" in the result decides before any number.
    int getResultTip(const QString &result, const QString &range) const;
    // " ↑" (high), " ↓" (low) or empty.
    QString addArrowFlag(const QString &result, const QString &range) const;
    // True when the range is two numbers joined by "~" and low <= value <= high.
    bool isInRange(float value, const QString &range) const;

    // ---- Patient and QC results ----

    // How storing a run's result ended.
    enum class StoreOutcome
    {
        Stored,               // the report and its raw-data file
        StoredWithoutRawData, // the report; its raw-data file could not be kept
        NotStored,            // formed, but the storage refused the report: nothing is kept
        NotFormed,            // the outcome gave no result: nothing is stored
    };
    // What the operator is told of an outcome; empty for Stored. Translated (context QObject).
    static QString storeMessage(StoreOutcome outcome);

    // Forms, stores and trims the patient report of the test in progress from a run outcome,
    // with its raw-data file: the file is written whole under a temporary name first and named
    // once the report is in (removed when it is not). Null when the result cannot be formed or
    // the report was not stored; `outcome` (when given) says which.
    QSharedPointer<TestReport> saveTestResultToDb(ResutlParam param, StoreOutcome *outcome = nullptr);
    // A new patient report holding what the test in progress knows of the sample, the card and
    // the run (the end time is taken now); the caller adds the result columns.
    QSharedPointer<TestReport> newTestReport(SampleTestVar &test) const;
    // Keeps the visible patient reports under 2000 (trims to 1800, oldest end time first).
    static void trimTestReports();
    // The same for the QC test in progress.
    QSharedPointer<QCReport> saveQCResultToDb(ResutlParam param, StoreOutcome *outcome = nullptr);
    // Maps the channel results of a run onto one value and one result text per sub-item of the
    // record's item name, judged against the measuring limits for its animal kind; appends to
    // `values` and `texts`. Instances for SampleTestVar and QCTestVar.
    template <class T>
    bool getResultInfoList(T record, QList<double> chResults, QList<float> &values, QStringList &texts) const;
    // Combines two channels that measured the same sub-item (see the table in the source).
    void fixDualChnResult(double first, double second, double lowLimit, double highLimit, int decimals,
                          const QString &unit, double &value, QString &text) const;

private:
    ResultInterface() = default;
    ~ResultInterface() = default;
    ResultInterface(const ResultInterface &) = delete;
    ResultInterface &operator=(const ResultInterface &) = delete;
};
