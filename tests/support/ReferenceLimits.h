#pragma once

#include "Database/SqlInit.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QtTest>

// The measuring limits of a sub-item for an animal kind in the reference table of the test's
// database (opened by sqlInit).
namespace ReferenceLimits {

inline void set(const QString &item, const QString &animal, double low, double high)
{
    QSqlQuery q(qx::QxSqlDatabase::getDatabase());
    QVERIFY(q.prepare("UPDATE ReferenceRangeTable SET lowwerLimit = :low, upperLimit = :high "
                      "WHERE subItemName = :item AND animalType = :animal"));
    q.bindValue(":low", low);
    q.bindValue(":high", high);
    q.bindValue(":item", item);
    q.bindValue(":animal", animal);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
}

} // namespace ReferenceLimits
