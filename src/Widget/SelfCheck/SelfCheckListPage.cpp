/*
 * Carries the fill and paging cycle of the list pages. A derived page builds its widgets, passes
 * them to initList and supplies slotShowTableInfo, which writes the rows and refreshes the label
 * and buttons. Showing the page schedules that fill and turning a page calls it directly. Hiding
 * empties the table but leaves the current page in m_pager.
 */
#include "Widget/SelfCheck/SelfCheckListPage.h"

#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/TableFrame.h"

#include <QLabel>
#include <QTimer>

SelfCheckListPage::SelfCheckListPage(QWidget *parent) : BaseWidget(parent) {}

// Returns the three widgets through the reference parameters. The label fills the gap between the
// buttons: 32 + 120 = 152, and 152 + 496 = 648.
void SelfCheckListPage::buildPagerRow(QWidget *page, int y, IconButton *&previous, QLabel *&label, IconButton *&next)
{
    previous = buildButton(page, "pushButton_Previous", QRect(32, y, 120, 56));
    label = new QLabel(page);
    label->setObjectName(QStringLiteral("label_Page"));
    label->setGeometry(152, y, 496, 56);
    label->setAlignment(Qt::AlignCenter);
    next = buildButton(page, "pushButton_Next", QRect(648, y, 120, 56));
}

IconButton *SelfCheckListPage::buildButton(QWidget *page, const char *name, const QRect &geometry)
{
    auto *button = new IconButton(page);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

// Has to run before the page is shown or hidden, because the event handlers and paging slots use
// these pointers without a test.
void SelfCheckListPage::initList(TableFrame *table, QLabel *pageLabel, IconButton *previous, IconButton *next,
                                 int columns, const QList<int> &widths, int rows, ListPager::BeyondLast beyondLast)
{
    // Comes first, since createTable and the label below read from it. A new pager also starts at
    // page 0.
    m_pager = ListPager(rows, beyondLast);
    m_table = table;
    m_pageLabel = pageLabel;
    m_previous = previous;
    m_next = next;
    m_previous->setIconAndQss(QStringLiteral(":/Icon/page_left_normal.png"),
                              QStringLiteral(":/Icon/page_left_click.png"), QStringLiteral(":/Icon/page_left_grey.png"),
                              QString());
    m_next->setIconAndQss(QStringLiteral(":/Icon/page_right_normal.png"), QStringLiteral(":/Icon/page_right_click.png"),
                          QStringLiteral(":/Icon/page_right_grey.png"), QString());
    QFont font = m_table->m_cellFont;
    font.setPixelSize(24);
    m_table->m_cellFont = font;
    m_table->createTable(m_pager.rows(), columns, widths);
    m_table->setRadiusType(20, 20, 0, 0);
    m_table->initCellStyleSheet(TableFrame::HalfGrid);
    showPageNumber();
    setPageButtonStatus();
}

void SelfCheckListPage::showEvent(QShowEvent *event)
{
    // The fill runs from the event loop after the delay, so the show event finishes first; the
    // call reaches the override of the derived page.
    QTimer::singleShot(kFillDelayMs, this, &SelfCheckListPage::slotShowTableInfo);
    BaseWidget::showEvent(event);
}

void SelfCheckListPage::hideEvent(QHideEvent *event)
{
    m_table->clearTable(false);
    BaseWidget::hideEvent(event);
}

void SelfCheckListPage::showPageNumber()
{
    m_pageLabel->setText(m_pager.pageText());
}

void SelfCheckListPage::setPageButtonStatus()
{
    m_previous->setEnabled(m_pager.canPrevious());
    m_next->setEnabled(m_pager.canNext());
}

void SelfCheckListPage::on_pushButton_Previous_clicked()
{
    // At the first page nothing is refilled. Otherwise pageTurned() runs after the page number has
    // changed and before the new rows are read.
    if (m_pager.previous()) {
        pageTurned();
        slotShowTableInfo();
    }
}

void SelfCheckListPage::on_pushButton_Next_clicked()
{
    // With 3 pages this moves on from pages 0 and 1 and does nothing on page 2.
    if (m_pager.next()) {
        pageTurned();
        slotShowTableInfo();
    }
}
