#pragma once

#include <QDateTime>
#include <QString>

#include <QxOrm.h>

// The schema version of the database (one row).
class Version
{
public:
    Version();
    virtual ~Version();

    int id;
    QString version;
    QDateTime mTime;
};

QX_DECLARE_CLASS(Version)
