/*
 * Fills an address entry and reads the fill back at once, so a later comparison detects edits
 * whatever form the entry gives the digits.
 */
#include "Widget/Setting/StoredAddress.h"

#include "Widget/RedefineWidget/IpWidget.h"

void StoredAddress::show(IpWidget *entry, const QString &stored)
{
    m_stored = stored;
    entry->clear();
    if (IpWidget::canShow(stored))
        entry->setIp(stored);
    m_shown = entry->getIp();
}

QString StoredAddress::text(IpWidget *entry) const
{
    const QString typed = entry->getIp();
    if (typed == m_shown)
        return m_stored;
    return typed == QLatin1String("...") ? QString() : typed;
}
