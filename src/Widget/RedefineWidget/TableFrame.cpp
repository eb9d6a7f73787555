#include "Widget/RedefineWidget/TableFrame.h"

#include "log/log.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>

TableFrame::TableFrame(QWidget *parent) : QFrame(parent) {}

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

QString TableFrame::cellSheet(int row, int col) const
{
    const int lastRow = m_rows.size() - 1;
    const int lastCol = m_rows.at(row).size() - 1;
    const bool firstRow = row == 0;
    const bool isLastRow = !firstRow && row == lastRow;
    const bool firstCol = col == 0;
    const bool isLastCol = !firstCol && col == lastCol;

    int top = 0, right = 1, bottom = 0, left = 0;
    if (m_cellStyle == FullGrid) {
        top = 1;
        bottom = isLastRow ? 1 : 0;
        if (firstRow && !firstCol && !isLastCol && lastRow == 0)
            bottom = 1;
    } else {
        top = firstRow ? 1 : 0;
        bottom = isLastRow ? 1 : 0;
    }
    left = firstCol ? 1 : 0;

    QString sheet = QStringLiteral("border-style:solid;border-color:#CCCCCC;background:%1;color:%2;")
                        .arg(row % 2 == 1 ? m_oddBackground : m_evenBackground, m_textColor);
    sheet += QStringLiteral("border-top-width:%1px;border-right-width:%2px;border-bottom-width:%3px;"
                            "border-left-width:%4px;")
                 .arg(top)
                 .arg(right)
                 .arg(bottom)
                 .arg(left);
    if (firstRow && firstCol)
        sheet += QStringLiteral("border-top-left-radius:%1px;").arg(m_radiusTopLeft);
    if (firstRow && isLastCol)
        sheet += QStringLiteral("border-top-right-radius:%1px;").arg(m_radiusTopRight);
    if (isLastRow && firstCol)
        sheet += QStringLiteral("border-bottom-left-radius:%1px;").arg(m_radiusBottomLeft);
    if (isLastRow && isLastCol)
        sheet += QStringLiteral("border-bottom-right-radius:%1px;").arg(m_radiusBottomRight);
    return sheet;
}

void TableFrame::setCellSheet(QLabel *cell, const QString &sheet)
{
    cell->setStyleSheet(sheet);
    QString inner = sheet;
    inner.replace(QStringLiteral("border-style:solid;"), QStringLiteral("border-style:none;"));
    const QList<QLabel *> labels = cell->findChildren<QLabel *>();
    for (QLabel *label : labels)
        label->setStyleSheet(inner);
}

void TableFrame::initCellStyleSheet(TableFrame::CellStyleSheet style)
{
    m_cellStyle = style;
    for (int i = 0; i < m_rows.size(); ++i)
        for (int j = 0; j < m_rows.at(i).size(); ++j)
            setCellSheet(m_rows.at(i).at(j), cellSheet(i, j));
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
    if (m_selectedRow >= 0 && m_selectedRow < m_rows.size()) {
        const QString normal = m_selectedRow % 2 == 1 ? m_oddBackground : m_evenBackground;
        for (QLabel *cell : m_rows.at(m_selectedRow)) {
            QString sheet = cell->styleSheet();
            sheet.replace(m_selectedBackground, normal);
            sheet.replace(m_selectedTextColor, m_textColor);
            setCellSheet(cell, sheet);
        }
    }
    for (QLabel *cell : m_rows.at(tableRow)) {
        QString sheet = cell->styleSheet();
        if (sheet.contains(m_oddBackground))
            sheet.replace(m_oddBackground, m_selectedBackground);
        else if (sheet.contains(m_evenBackground))
            sheet.replace(m_evenBackground, m_selectedBackground);
        if (sheet.contains(m_textColor))
            sheet.replace(m_textColor, m_selectedTextColor);
        setCellSheet(cell, sheet);
    }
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
