/*
 * Does the page arithmetic of a list, without touching a widget or a query.
 */
#include "Widget/SelfCheck/ListPager.h"

void ListPager::setRowCount(long rows)
{
    // Rounds up: with 8 rows a page, 17 rows give (17 + 7) / 8 = 3 pages.
    m_pageCount = rows > 0 ? int((rows + m_rows - 1) / m_rows) : 0;
    if (m_currentPage > m_pageCount - 1)
        m_currentPage = m_pageCount > 0 && m_beyondLast == BeyondLast::LastPage ? m_pageCount - 1 : 0;
}

QString ListPager::pageText() const
{
    if (m_pageCount <= 0)
        return QString();
    return QStringLiteral("%1/%2").arg(m_currentPage + 1).arg(m_pageCount);
}

bool ListPager::previous()
{
    if (!canPrevious())
        return false;
    --m_currentPage;
    return true;
}

bool ListPager::next()
{
    if (!canNext())
        return false;
    ++m_currentPage;
    return true;
}
