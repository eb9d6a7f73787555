#pragma once

#include <QString>

#include <QxOrm.h>

// A doctor (the table is kept but not used).
class DoctorReport
{
public:
    DoctorReport();
    virtual ~DoctorReport();

    int id;
    QString doctorName;
    QString doctorType;
    bool isDefaultUser;
};

QX_DECLARE_CLASS(DoctorReport)
