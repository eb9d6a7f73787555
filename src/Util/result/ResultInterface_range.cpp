// Reference ranges, flags and the result bar.

#include "Util/result/ResultInterface.h"

#include "Global/TestVarSingleton.h"
#include "log/log.h"

#include <QxOrm.h>

namespace {

// The two bounds of a "low~high" text (empty parts dropped); false unless there are exactly two.
bool splitRange(const QString &range, QString &low, QString &high)
{
    // Empty parts are dropped before the count, so "10~" gives one part and fails, while "~10~20"
    // still gives two. On failure low and high keep what the caller put in them.
    const QStringList parts = range.split(QLatin1Char('~'), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return false;
    low = parts.at(0);
    high = parts.at(1);
    return true;
}

// Bar position of a value: three bands of 33.33, 33.33 and 33.34 per cent between the lower limit,
// the reference bounds and the upper limit; -1 outside the limits. The band fraction is taken in
// single precision, scaled and offset in double precision, the result rounded to single.
float sliderPosition(float t, const ReferenceRangeTable &r)
{
    const float ll = r.lowwerLimit;
    const float lr = r.lowwerReference;
    const float ur = r.upperReference;
    const float ul = r.upperLimit;
    double p = -1.0;
    // The bounds of the bands decide who owns an edge: the lower reference belongs to the middle
    // band and so does the upper one. With limits 10 and 80 and references 20 and 40, a value of
    // 30 gives 33.33 + 0.5 * 33.33, about 50, and 60 gives 66.66 + 0.5 * 33.34 = 83.33.
    if (ll <= t && t < lr) {
        const float q = (t - ll) / (lr - ll);
        p = double(q) * 33.33;
    } else if (lr <= t && t <= ur) {
        const float q = (t - lr) / (ur - lr);
        p = 33.33 + double(q) * 33.33;
    } else if (ur < t && t <= ul) {
        const float q = (t - ur) / (ul - ur);
        p = 66.66 + double(q) * 33.34;
    }
    return float(p);
}

} // namespace

bool ResultInterface::getReference(ReferenceRangePtr &row, const QString &code, EAnimalType type) const
{
    const QString animal = getAnimalTypeDb(type);
    LOG_INFO("main", QStringLiteral("getReference:type:%1;name:%2").arg(animal, code));
    qx::QxSqlQuery query(QStringLiteral("WHERE subItemName =:subItem And animalType =:animalType"));
    query.bind(QStringLiteral(":subItem"), code);
    query.bind(QStringLiteral(":animalType"), animal);
    ReferenceRangeList rows;
    // A query error is only logged; what the caller gets depends on whether rows were filled.
    const QSqlError error = qx::dao::fetch_by_query(query, rows);
    if (error.type() != QSqlError::NoError)
        LOG_INFO("sql", QStringLiteral("query Error:") + error.text());
    if (rows.isEmpty()) {
        // The caller gets a default-built row, not a null pointer, so it has to go by the return
        // value to tell a miss.
        row = ReferenceRangePtr::create();
        LOG_INFO("main", QStringLiteral("refRangeList is Emtpy"));
        return false;
    }
    // The query sets no order, so with duplicate rows for one sub-item and animal the database
    // decides which comes first.
    row = rows.first();
    return true;
}

bool ResultInterface::getReference(ReferenceRangePtr &row, const QString &code, const QString &animalText) const
{
    return getReference(row, code, getAnimalTypeEnum(animalText));
}

bool ResultInterface::getRangeInfoList(const QString &itemName, EAnimalType type, ReferenceRangeList &rows) const
{
    QStringList subItems;
    if (!getSubItemList(itemName, subItems)) {
        LOG_INFO("main", QStringLiteral("getSubItemList false"));
        return false;
    }
    for (const QString &code : subItems) {
        ReferenceRangePtr row;
        // Rows found before the missing one stay in the caller's list, so the list is complete
        // only when the method returns true.
        if (!getReference(row, code, type))
            return false;
        rows.append(row);
    }
    return true;
}

bool ResultInterface::getRangeStrList(const QString &itemName, EAnimalType type, QStringList &texts) const
{
    // All rows are fetched before the first text is formed, which leaves texts untouched when one
    // is missing.
    ReferenceRangeList rows;
    if (!getRangeInfoList(itemName, type, rows))
        return false;
    for (const ReferenceRangePtr &row : rows) {
        // Bounds 1.5 and 4 with one decimal become "1.5~4.0", the form that splitRange takes apart
        // again.
        const QString text =
            QStringLiteral("%1~%2").arg(QString::number(double(row->lowwerReference), 'f', row->decPrecision),
                                        QString::number(double(row->upperReference), 'f', row->decPrecision));
        LOG_INFO("main", QStringLiteral("rangeStr:") + text);
        texts.append(text);
    }
    return true;
}

bool ResultInterface::getSliderValues(const QList<float> &values, QStringList &texts) const
{
    const SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
    ReferenceRangeList rows;
    if (!getRangeInfoList(test.itemName, EAnimalType(test.animalType), rows))
        return false;
    // Values and rows are matched by position, so the counts must agree before any bar position is
    // worked out.
    if (values.size() != rows.size()) {
        LOG_INFO("main", QStringLiteral("rangeList size:%1").arg(rows.size()));
        LOG_INFO("main", QStringLiteral("subResultList size:%1").arg(values.size()));
        return false;
    }
    for (int i = 0; i < values.size(); ++i) {
        const ReferenceRangePtr &row = rows.at(i);
        if (row.isNull()) {
            LOG_INFO("main", QStringLiteral("range_ptr == nullptr"));
            return false;
        }
        LOG_INFO("main", QStringLiteral("minRef:%1").arg(double(row->lowwerReference)));
        LOG_INFO("main", QStringLiteral("maxRef:%1").arg(double(row->upperReference)));
        LOG_INFO("main", QStringLiteral("minLimit:%1").arg(double(row->lowwerLimit)));
        LOG_INFO("main", QStringLiteral("maxLimit:%1").arg(double(row->upperLimit)));
        // A value that was cut to a limit lands on an end of the bar, 0.00 or 100.00.
        texts.append(QString::number(double(sliderPosition(values.at(i), *row)), 'f', 2));
    }
    return true;
}

int ResultInterface::getResultTip(const QString &result, const QString &range) const
{
    double low = 0.0;
    double high = 0.0;
    QString lowText;
    QString highText;
    if (splitRange(range, lowText, highText)) {
        low = lowText.toDouble();
        high = highText.toDouble();
    }
    // The sign is tested first because a text such as "<0.5g/L" would not convert to a number.
    if (result.contains(QLatin1Char('<')))
        return 2;
    if (result.contains(QLatin1Char('>')))
        return 1;
    const double v = result.toDouble();
    if (low <= v && v <= high)
        return 0;
    if (v < low)
        return 2;
    return 1;
}

QString ResultInterface::addArrowFlag(const QString &result, const QString &range) const
{
    switch (getResultTip(result, range)) {
    case 1:
        return QStringLiteral(" \u2191");
    case 2:
        return QStringLiteral(" \u2193");
    default:
        return QString();
    }
}

bool ResultInterface::isInRange(float value, const QString &range) const
{
    QString lowText;
    QString highText;
    if (!splitRange(range, lowText, highText))
        return false;
    const float low = lowText.toFloat();
    const float high = highText.toFloat();
    // Both bounds count as inside. They are read in single precision to match the value: 4.1 held
    // as a float is slightly below 4.1 as a double, and would fail against a double lower bound of
    // 4.1.
    return !(low > value) && !(value > high);
}
