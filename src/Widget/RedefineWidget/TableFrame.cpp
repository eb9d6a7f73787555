#include "Widget/RedefineWidget/TableFrame.h"

#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QVariant>

TableFrame::TableFrame(QWidget *parent) : QFrame(parent)
{
    WidgetStyle::ensureApplicationStyleSheet();
    // Set before the table has cells, so that no cell is styled twice.
    setStyleSheet(tableSheet());
}

void TableFrame::setRadiusType(int topLeft, int topRight, int bottomLeft, int bottomRight)
{
    m_radiusTopLeft = topLeft;
    m_radiusTopRight = topRight;
    m_radiusBottomLeft = bottomLeft;
    m_radiusBottomRight = bottomRight;
}

void TableFrame::setTableHeader(int height, QStringList texts)
{
    if (!m_rows.isEmpty())
        return;
    m_headerFlag = 1;
    m_headerHeight = height;
    m_headerTexts.append(texts);
}

void TableFrame::createTable(int rows, int columns, QList<int> widths)
{
    m_rowCount = rows + m_headerFlag;
    m_colCount = columns;
    const int totalWidth = width();
    const int totalHeight = height();
    const int dataHeight = rows >= 1 ? (totalHeight - m_headerHeight) / rows : 0;

    int y = 0;
    for (int i = 0; i < m_rowCount; ++i) {
        const bool header = m_headerFlag == 1 && i == 0;
        int rowHeight;
        if (header)
            rowHeight = m_headerHeight;
        else if (i == m_rowCount - 1)
            rowHeight = totalHeight - y;
        else
            rowHeight = dataHeight;

        QList<QLabel *> row;
        int x = 0;
        for (int j = 0; j < columns; ++j) {
            int colWidth;
            if (j == columns - 1)
                colWidth = totalWidth - x;
            else if (j < widths.size())
                colWidth = widths.at(j);
            else
                colWidth = totalWidth / columns;

            auto *cell = new QLabel(this);
            cell->installEventFilter(this);
            cell->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            // A text wider than its column goes on to a second line (rows are two to three lines
            // high); one that fits stays on one line.
            cell->setWordWrap(true);
            cell->setFont(m_cellFont);
            cell->setObjectName(QStringLiteral("label_%1%2_%3%4").arg("Row").arg(i).arg("Col").arg(j));
            cell->setGeometry(x, y, colWidth, rowHeight);
            if (header) {
                QFont bold = m_cellFont;
                bold.setWeight(75);
                cell->setFont(bold);
                if (j < m_headerTexts.size())
                    cell->setText(m_headerTexts.at(j));
            }
            row.append(cell);
            x += colWidth;
        }
        m_rows.append(row);
        y += rowHeight;
    }
}

// The look of the cells is one sheet on the table, not one a cell: a cell names its row state
// ("odd", "even", "selected") and the sides it draws a line on in dynamic properties, and the
// table's sheet maps these to backgrounds, colours and border widths (the corner cells add
// their radii).
// The table's sheet wins over the application's, as a cell's own sheet did. Everything placed
// in a cell takes the cell's look; labels in it without lines of their own.
QString TableFrame::tableSheet() const
{
    const auto rule = [](const QString &match, const QString &declarations) {
        return QStringLiteral("QLabel[tableCell%1], QLabel[tableCell%1] * { %2 }\n").arg(match, declarations);
    };
    const auto colours = [](const QString &background, const QString &text) {
        return QStringLiteral("background:%1;color:%2;").arg(background, text);
    };
    QString sheet = rule(QString(), QStringLiteral("border-style:solid;border-color:#CCCCCC;border-top-width:0px;"
                                                   "border-right-width:1px;border-bottom-width:0px;"
                                                   "border-left-width:0px;"));
    sheet += rule(QStringLiteral("=\"odd\""), colours(m_oddBackground, m_textColor));
    sheet += rule(QStringLiteral("=\"even\""), colours(m_evenBackground, m_textColor));
    sheet += rule(QStringLiteral("=\"selected\""), colours(m_selectedBackground, m_selectedTextColor));
    for (const char *side : {"top", "bottom", "left"})
        sheet += QStringLiteral("QLabel[tableCell][cellLines~=\"%1\"], QLabel[tableCell][cellLines~=\"%1\"] * "
                                "{ border-%1-width:1px; }\n")
                     .arg(QLatin1String(side));
    sheet += QStringLiteral("QLabel[tableCell] QLabel { border-style:none; }\n");
    return sheet;
}

void TableFrame::placeCell(QLabel *cell, int row, int col) const
{
    const int lastRow = m_rows.size() - 1;
    const int lastCol = m_rows.at(row).size() - 1;
    const bool firstRow = row == 0;
    const bool isLastRow = !firstRow && row == lastRow;
    const bool firstCol = col == 0;
    const bool isLastCol = !firstCol && col == lastCol;

    QStringList lines;
    if (m_cellStyle == FullGrid) {
        lines << QStringLiteral("top");
        if (isLastRow || (firstRow && !firstCol && !isLastCol && lastRow == 0))
            lines << QStringLiteral("bottom");
    } else {
        if (firstRow)
            lines << QStringLiteral("top");
        if (isLastRow)
            lines << QStringLiteral("bottom");
    }
    if (firstCol)
        lines << QStringLiteral("left");

    // The rounded outer corners: a few cells a table, each with a small sheet of its own.
    QString corners;
    const auto corner = [&corners](const char *name, int radius) {
        corners += QStringLiteral("border-%1-radius:%2px;").arg(QLatin1String(name)).arg(radius);
    };
    if (firstRow && firstCol)
        corner("top-left", m_radiusTopLeft);
    if (firstRow && isLastCol)
        corner("top-right", m_radiusTopRight);
    if (isLastRow && firstCol)
        corner("bottom-left", m_radiusBottomLeft);
    if (isLastRow && isLastCol)
        corner("bottom-right", m_radiusBottomRight);

    cell->setProperty("cellLines", lines.join(QLatin1Char(' ')));
    if (cell->styleSheet() != corners)
        cell->setStyleSheet(corners);
}

void TableFrame::setCellState(QLabel *cell, const char *state)
{
    const QString value = QString::fromLatin1(state);
    if (cell->property("tableCell").toString() == value)
        return;
    cell->setProperty("tableCell", value);
    repolish(cell);
}

void TableFrame::repolish(QLabel *cell)
{
    // Only a cell already polished holds a look to renew; the others get it when first shown.
    if (!cell->testAttribute(Qt::WA_WState_Polished))
        return;
    QList<QWidget *> widgets{cell};
    widgets += cell->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->testAttribute(Qt::WA_WState_Polished))
            continue;
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->update();
    }
}

const char *TableFrame::normalState(int tableRow)
{
    return tableRow % 2 == 1 ? "odd" : "even";
}

void TableFrame::initCellStyleSheet(TableFrame::CellStyleSheet style)
{
    m_cellStyle = style;
    for (int i = 0; i < m_rows.size(); ++i) {
        for (int j = 0; j < m_rows.at(i).size(); ++j) {
            QLabel *cell = m_rows.at(i).at(j);
            placeCell(cell, i, j);
            cell->setProperty("tableCell", QString::fromLatin1(normalState(i)));
            repolish(cell);
        }
    }
}

QString TableFrame::cellBackground(const QLabel *cell) const
{
    const QString state = cell ? cell->property("tableCell").toString() : QString();
    if (state == QLatin1String("selected"))
        return m_selectedBackground;
    if (state == QLatin1String("even"))
        return m_evenBackground;
    return m_oddBackground;
}

void TableFrame::setRowSelected(int row)
{
    const int tableRow = row + m_headerFlag;
    if (row >= m_dataRowCount)
        return;
    // A negative data row would name the header row: it is out of range like any other.
    if (row < 0 || tableRow >= m_rows.size()) {
        LOG_INFO("main", QStringLiteral("row out range"));
        return;
    }
    if (m_selectedRow >= 0 && m_selectedRow < m_rows.size() && m_selectedRow != tableRow) {
        for (QLabel *cell : m_rows.at(m_selectedRow))
            setCellState(cell, normalState(m_selectedRow));
    }
    for (QLabel *cell : m_rows.at(tableRow))
        setCellState(cell, "selected");
    m_selectedRow = tableRow;
}

QLabel *TableFrame::getTableCell(int row, int col)
{
    const int tableRow = row + m_headerFlag;
    if (tableRow < 0 || tableRow >= m_rows.size()) {
        LOG_INFO("main", QStringLiteral("Out row range"));
        return nullptr;
    }
    if (col < 0 || col >= m_rows.at(tableRow).size()) {
        LOG_INFO("main", QStringLiteral("Out col range"));
        return nullptr;
    }
    return m_rows.at(tableRow).at(col);
}

QList<QLabel *> TableFrame::getTableRow(int row)
{
    const int tableRow = row + m_headerFlag;
    if (tableRow < 0 || tableRow >= m_rows.size()) {
        LOG_INFO("main", QStringLiteral("Out row range"));
        return {};
    }
    return m_rows.at(tableRow);
}

void TableFrame::clearRow(int row)
{
    if (row < 0 || row >= m_rows.size()) {
        LOG_INFO("main", QStringLiteral("Out row range"));
        return;
    }
    for (QLabel *cell : m_rows.at(row)) {
        if (QLayout *layout = cell->layout()) {
            clearLayout(layout);
            delete layout;
        }
        cell->clear();
    }
}

void TableFrame::clearTable(bool withHeader)
{
    for (int i = withHeader ? 0 : m_headerFlag; i < m_rows.size(); ++i)
        clearRow(i);
    initCellStyleSheet(m_cellStyle);
    m_dataRowCount = 0;
    m_selectedRow = -1;
}

void TableFrame::clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // The pages build new cell widgets for every fill: the old ones go, so that paging
            // through records does not pile up hidden widgets.
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        } else if (QLayout *nested = item->layout()) {
            clearLayout(nested);
        }
        delete item;
    }
}

bool TableFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched->inherits("QLabel")) {
        const QStringList parts = watched->objectName().split('_', Qt::SkipEmptyParts);
        if (parts.size() == 3 && parts.at(1).contains(QLatin1String("Row")) &&
            parts.at(2).contains(QLatin1String("Col"))) {
            const int row = QString(parts.at(1)).remove(QStringLiteral("Row")).toInt() - m_headerFlag;
            const int col = QString(parts.at(2)).remove(QStringLiteral("Col")).toInt();
            if (row >= 0) {
                emit sigClickCell(row, col);
                setRowSelected(row);
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}
