#pragma once

#include <QDate>
#include <QMap>
#include <QString>

// Card codes made by the card code rules: platform "1", two project digits, sample type,
// production date (year letter from A = 2022, month letter from A = 01, two day digits), two
// validity digits, one 6-digit calibration group per parameter of the project, the code date.
namespace cardcodes {

inline int parameterCount(const QString &project)
{
    static const QMap<QString, int> counts{{"00", 3}, {"01", 2}, {"02", 4},  {"03", 2}, {"04", 5},
                                           {"05", 9}, {"06", 9}, {"07", 11}, {"99", 0}};
    return counts.value(project, 2);
}

inline QString lot(const QString &project, QDate produced, int validityMonths, QChar sampleType = '3')
{
    return QString("1") + project + sampleType + QChar('A' + produced.year() - 2022) +
           QChar('A' + produced.month() - 1) + QString("%1").arg(produced.day(), 2, 10, QChar('0')) +
           QString("%1").arg(validityMonths, 2, 10, QChar('0'));
}

// `group` is repeated for every parameter: 112501 reads +1.25 x 10^1.
inline QString code(const QString &project, QDate produced, int validityMonths, const QString &group = "112501",
                    QDate codeDate = QDate(2026, 1, 5))
{
    QString text = lot(project, produced, validityMonths);
    for (int i = 0; i < parameterCount(project); ++i)
        text += group;
    return text + codeDate.toString("yyyyMMdd");
}

} // namespace cardcodes
