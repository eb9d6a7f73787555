/*
 * Seeds the reference range table with built-in values and renames old item names in it. Seeding
 * works per animal kind: a kind that has rows is left alone, so edited ranges survive a repeated
 * call. The rename goes over the rows of all kinds and is a separate step that seeding does not
 * call.
 */
#include "ReferenceRange.h"

#include "Database/DbTable.h"
#include "Database/ReferenceRangeTable.h"
#include "log/log.h"

#include <QList>
#include <QSharedPointer>

namespace {

// One built-in row, kept as plain constants; addAnimalRange turns it into a ReferenceRangeTable
// record.
struct FactoryRange
{
    const char *item;
    float lowwerReference;
    float upperReference;
    float lowwerLimit;
    float upperLimit;
    int decPrecision;
    const char *unit;
};

// The measuring limits and units are the same for all kinds; only the horse's reference
// ranges differ.
const FactoryRange kCommonRanges[] = {
    {"aPTT", 21.0f, 59.0f, 7.0f, 120.0f, 1, "s"},
    {"PT", 15.0f, 34.0f, 7.0f, 90.0f, 1, "s"},
    {"FIB", 1.0f, 3.2f, 0.5f, 6.0f, 2, "g/L"},
    {"TT", 12.0f, 33.0f, 7.0f, 50.0f, 1, "s"},
};
// Must have the same four items as the common set, because addAnimalRange reads either array with
// one fixed count.
const FactoryRange kHorseRanges[] = {
    {"aPTT", 21.3f, 49.4f, 7.0f, 120.0f, 1, "s"},
    {"PT", 15.1f, 22.1f, 7.0f, 90.0f, 1, "s"},
    {"FIB", 2.0f, 4.2f, 0.5f, 6.0f, 2, "g/L"},
    {"TT", 14.4f, 19.4f, 7.0f, 50.0f, 1, "s"},
};

} // namespace

void initReferenceRange()
{
    // The table has to exist before the lookups below, since a failed lookup adds nothing.
    createTable<ReferenceRangeTable>("ReferenceRangeTable");
    addAnimalRange("Dog");
    addAnimalRange("Cat");
    addAnimalRange("Other");
    addAnimalRange("Horse");
}

void addAnimalRange(const QString &animalType)
{
    qx::QxSqlQuery query("WHERE animalType =:animalType");
    query.bind(":animalType", animalType);
    QList<QSharedPointer<ReferenceRangeTable>> chkRangeList;
    const QSqlError error = qx::dao::fetch_by_query(query, chkRangeList);
    if (error.type() != QSqlError::NoError) {
        // Unknown is not the same as empty: adding now could give the kind a second set.
        LOG_INFO("sql", "query Error:" + error.text());
        return;
    }
    // A single row is enough to count as present; an incomplete set is not filled up.
    if (!chkRangeList.isEmpty()) {
        LOG_INFO("sql", animalType + " chkRangeList.size() > 0");
        return;
    }

    LOG_INFO("sql", "Add " + animalType + " Range");
    // The match is exact: any other text, an unknown kind included, gets the common ranges.
    const FactoryRange *ranges = animalType == QLatin1String("Horse") ? kHorseRanges : kCommonRanges;
    QList<QSharedPointer<ReferenceRangeTable>> rows;
    for (int i = 0; i < 4; ++i) {
        const FactoryRange &r = ranges[i];
        auto row = QSharedPointer<ReferenceRangeTable>::create();
        row->mainItemName = QString::fromLatin1(r.item);
        // Each factory item has itself as its one sub-item, so both names are equal.
        row->subItemName = QString::fromLatin1(r.item);
        row->animalType = animalType;
        row->lowwerReference = r.lowwerReference;
        row->upperReference = r.upperReference;
        row->lowwerLimit = r.lowwerLimit;
        row->upperLimit = r.upperLimit;
        row->decPrecision = r.decPrecision;
        row->uint = QString::fromLatin1(r.unit);
        rows.append(row);
    }
    qx::dao::save(rows);
}

void updateRefRange()
{
    LOG_INFO("sql", "updateRefRange");
    QList<QSharedPointer<ReferenceRangeTable>> rows;
    qx::dao::fetch_by_query(qx::QxSqlQuery(), rows);
    for (const auto &row : rows) {
        // The comparisons are case-sensitive, so names already converted no longer match and a
        // second run changes nothing.
        if (row->mainItemName == QLatin1String("APTT"))
            row->mainItemName = QStringLiteral("aPTT");
        if (row->subItemName == QLatin1String("APTT"))
            row->subItemName = QStringLiteral("aPTT");
        if (row->mainItemName == QLatin1String("Fib"))
            row->mainItemName = QStringLiteral("FIB");
        if (row->subItemName == QLatin1String("Fib"))
            row->subItemName = QStringLiteral("FIB");
    }
    // The rows still carry the keys they were fetched with, so saving updates them instead of
    // adding copies. Rows that needed no rename are written too.
    qx::dao::save(rows);
}
