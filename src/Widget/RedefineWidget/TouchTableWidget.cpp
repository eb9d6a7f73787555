/*
 * Turns mouse events into green cells and reports the end of the test through sigTouchEnd. Presses
 * and moves go to setTouchCell, which counts each cell once; a one-second timer, running while the
 * widget is shown, watches for a press that does not move. tableInit has to come before
 * createTable, which takes the grid from the size stored there.
 */
#include "Widget/RedefineWidget/TouchTableWidget.h"

#include "log/log.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTimer>

namespace {
constexpr int kCell = 80;
constexpr int kCellsToTouch = 160;
} // namespace

TouchTableWidget::TouchTableWidget(QWidget *parent) : QTableWidget(parent), m_timer(new QTimer(this))
{
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &TouchTableWidget::slotTimerOut);
}

void TouchTableWidget::tableInit()
{
    m_gridWidth = width();
    m_gridHeight = height();
    horizontalHeader()->setVisible(false);
    verticalHeader()->setVisible(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
}

void TouchTableWidget::createTable()
{
    m_touchedCount = 0;
    clear();
    // Whole cells only, a remainder at the edge stays uncovered: 800 x 1280 px gives 10 columns
    // and 16 rows, 160 cells.
    const int rows = m_gridHeight / kCell;
    const int columns = m_gridWidth / kCell;
    setRowCount(rows);
    setColumnCount(columns);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    for (int j = 0; j < columns; ++j)
        setColumnWidth(j, kCell);
    for (int i = 0; i < rows; ++i) {
        setRowHeight(i, kCell);
        for (int j = 0; j < columns; ++j)
            setItem(i, j, new QTableWidgetItem);
    }
}

// Resets the press state but not the green marks; those go with createTable.
void TouchTableWidget::showEvent(QShowEvent *event)
{
    QTableWidget::showEvent(event);
    m_timer->start(1000);
    m_pressed = false;
    m_stillTicks = 0;
    m_unmoved = false;
}

void TouchTableWidget::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    QTableWidget::hideEvent(event);
}

void TouchTableWidget::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    m_unmoved = true;
    setTouchCell(event);
}

void TouchTableWidget::mouseMoveEvent(QMouseEvent *event)
{
    // One move is enough to end the still press until the next press, even if the finger then
    // rests.
    m_unmoved = false;
    if (m_pressed)
        setTouchCell(event);
}

void TouchTableWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
    m_unmoved = false;
}

void TouchTableWidget::setTouchCell(QMouseEvent *event)
{
    const QPoint point = event->pos();
    const int row = int(point.y() / double(kCell));
    const int col = int(point.x() / double(kCell));
    // A drag keeps sending positions after it leaves the widget, so they can lie outside the grid.
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
        return;
    QTableWidgetItem *cell = item(row, col);
    if (!cell)
        return;
    // A cell already green must not count twice; an item never coloured has a NoBrush background.
    if (cell->background().color() == QColor(Qt::green) && cell->background().style() != Qt::NoBrush)
        return;
    cell->setBackground(QBrush(Qt::green));
    ++m_touchedCount;
    if (m_touchedCount > kCellsToTouch - 1) {
        LOG_INFO("main", QStringLiteral("sigTouchEnd true"));
        emit sigTouchEnd(true);
    }
}

void TouchTableWidget::slotTimerOut()
{
    if (!m_unmoved) {
        m_stillTicks = 0;
        return;
    }
    // Compares the value before the increment: ticks with 0, 1 and 2 pass and the fourth, with 3,
    // reports failure. The signal repeats on each further tick while the press stays still.
    if (m_stillTicks++ > 2) {
        LOG_INFO("main", QStringLiteral("sigTouchEnd false"));
        emit sigTouchEnd(false);
    }
}
