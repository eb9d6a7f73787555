#pragma once

#include <QString>

// Paging of the record lists: eight rows a page unless told otherwise, the 0-based current
// page kept between visits, the page count recomputed at every fill, the label "%1/%2" and
// when the two page buttons may move.
class ListPager
{
public:
    static constexpr int kRows = 8;

    // Where the list goes when the rows shrank below its current page.
    enum class BeyondLast
    {
        LastPage,  // the last page there is (the self-check lists)
        FirstPage, // the first page (the QC lists)
    };

    explicit ListPager(int rows = kRows, BeyondLast beyondLast = BeyondLast::LastPage)
        : m_rows(rows > 0 ? rows : kRows), m_beyondLast(beyondLast)
    {
    }
    int rows() const { return m_rows; }

    // Counts the pages for `rows` rows; a current page beyond the last moves as BeyondLast says
    // (to the first when there is none), so the label never reads more than the count.
    void setRowCount(long rows);
    int offset() const { return m_currentPage * m_rows; }
    // The page label: current page + 1 over the count, or empty without pages.
    QString pageText() const;
    bool canPrevious() const { return m_currentPage > 0; }
    bool canNext() const { return m_currentPage < m_pageCount - 1; }
    // One page back or on; false (and nothing changes) at the ends.
    bool previous();
    bool next();

    int m_currentPage = 0;
    int m_pageCount = 0;

private:
    int m_rows = kRows;
    BeyondLast m_beyondLast = BeyondLast::LastPage;
};
