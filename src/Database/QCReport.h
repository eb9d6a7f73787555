#pragma once

#include <QDateTime>
#include <QString>

#include <QxOrm.h>

// One quality-control result: one row of the table QCReport.
class QCReport
{
public:
    QCReport();
    virtual ~QCReport();

    int id;
    QString qualityControlDetectProject;
    QString qualityControlDetectProjectShortName;
    QString qualityControlLotNumber;
    QString qualityControlCode;
    QString qualityControlCardLotNumber;
    QString qualityControlCardCode;
    QDateTime qualityControlDetectTime;
    // One entry per sub-item, joined by ";".
    QString subItemName;
    QString detectResult;
    QString referenceRange;
    QString QCResult;
    bool qualityControlDetectExperimentResult;
    bool visible;
};

QX_DECLARE_CLASS(QCReport)
