#pragma once

#include <QString>

#include <QxOrm.h>

// A user account class known to the registry; no table is made for it.
class User
{
public:
    enum enum_power
    {
        power_user = 0,
        power_admin = 1,
    };

    User();
    virtual ~User();

    int id;
    QString name;
    QString password;
    enum_power power;
};

QX_DECLARE_CLASS(User)
