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

    // The rows of the lot `lot` (bound, never spliced into the statement).
    static QSqlError fetchByLot(const QString &lot, QList<QSharedPointer<QRCodeTable>> &rows);
};

QX_DECLARE_CLASS(QRCodeTable)
