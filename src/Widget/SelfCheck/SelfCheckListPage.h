#pragma once

#include "Widget/BaseWidget.h"
#include "Widget/SelfCheck/ListPager.h"

#include <QList>
#include <QRect>

class IconButton;
class QHideEvent;
class QLabel;
class QShowEvent;
class TableFrame;

// The base of the record lists (fault list, self-check records, QC records): a table of eight
// (or the given number of) rows filled 10 ms after the page shows and emptied when it hides, the page label and the
// Previous and Next buttons. The page it showed last is kept between visits.
class SelfCheckListPage : public BaseWidget
{
    Q_OBJECT

public:
    explicit SelfCheckListPage(QWidget *parent = nullptr);

    static constexpr int kFillDelayMs = 10;

    // The page buttons and label of a list form, in a row at `y`, named as the forms name them.
    static void buildPagerRow(QWidget *page, int y, IconButton *&previous, QLabel *&label, IconButton *&next);
    static IconButton *buildButton(QWidget *page, const char *name, const QRect &geometry);

public slots:
    virtual void slotShowTableInfo() = 0;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    // Takes the form's list widgets: sets the page buttons' pictures and makes the table's
    // rows, `rows` of them a page.
    void initList(TableFrame *table, QLabel *pageLabel, IconButton *previous, IconButton *next, int columns,
                  const QList<int> &widths, int rows = ListPager::kRows,
                  ListPager::BeyondLast beyondLast = ListPager::BeyondLast::LastPage);
    void showPageNumber();
    void setPageButtonStatus();
    // Called when Previous or Next moved to another page, before the fill.
    virtual void pageTurned() {}

    ListPager m_pager;
    TableFrame *m_table = nullptr;

private slots:
    void on_pushButton_Previous_clicked();
    void on_pushButton_Next_clicked();

private:
    QLabel *m_pageLabel = nullptr;
    IconButton *m_previous = nullptr;
    IconButton *m_next = nullptr;
};
