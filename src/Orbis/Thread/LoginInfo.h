#pragma once

#include <QDate>
#include <QString>

// What the analyser logs in to the Orbis hub with: the serial number (12 bytes of the login),
// the date (as yyyyMMdd) and the login text (20 bytes).
struct LoginInfo
{
    QString serial;
    QDate date;
    QString text;
};
