#pragma once

#include <QDate>
#include <QString>

#include <QxOrm.h>

// The installed code of one test-card lot.
class QRCodeTable
{
public:
    QRCodeTable();
    virtual ~QRCodeTable();

    int id;
    QString cardLot;
    QDate produdctionDate;
    QDate effectivenDate;
    QString qrCode;
    QString uVersion;
};

QX_DECLARE_CLASS(QRCodeTable)
