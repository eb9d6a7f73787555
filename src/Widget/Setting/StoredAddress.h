#pragma once

#include <QString>

class IpWidget;

// The stored server address behind an address entry. The entry shows the stored text when its
// fields can (four parts of one to three digits) and is empty otherwise; read back, it gives the
// stored text itself for as long as it shows what it was filled with, so a setting the entry
// cannot show (a host name, an address with a port, an empty setting) is kept by a confirm that
// did not edit the address. An entry whose four fields are empty gives an empty text.
class StoredAddress
{
public:
    void show(IpWidget *entry, const QString &stored);
    QString text(IpWidget *entry) const;

private:
    QString m_stored;
    QString m_shown;
};
