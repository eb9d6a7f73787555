#pragma once

#include <QString>

#include <QxOrm.h>

// Reference range, measuring limits, decimals and unit of one sub-item for one animal kind.
class ReferenceRangeTable
{
public:
    ReferenceRangeTable();
    virtual ~ReferenceRangeTable();

    int id;
    QString mainItemName;
    QString subItemName;
    QString animalType;
    float lowwerReference;
    float upperReference;
    float lowwerLimit;
    float upperLimit;
    int decPrecision;
    QString uint;
};

QX_DECLARE_CLASS(ReferenceRangeTable)
