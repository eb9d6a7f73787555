#pragma once

#include <QFont>
#include <QFrame>
#include <QList>
#include <QStringList>

class QLabel;
class QLayout;

// A fixed-size table of label cells on a frame: an optional bold header row, data rows and
// columns sized once from the frame's size, grid lines and rounded outer corners drawn by one
// style sheet on the table, alternating row backgrounds, one highlighted row, and a click signal naming
// the touched cell. Pages write texts into the cells themselves and page through their records.
class TableFrame : public QFrame
{
    Q_OBJECT
public:
    enum CellStyleSheet
    {
        FullGrid = 0, // horizontal and vertical lines everywhere
        HalfGrid = 1, // outer frame and column lines; rows told apart by their backgrounds
    };

    explicit TableFrame(QWidget *parent = nullptr);

    void setRadiusType(int topLeft, int topRight, int bottomLeft, int bottomRight);
    // Only before the table has rows; ignored afterwards.
    void setTableHeader(int height, QStringList texts);
    void createTable(int rows, int columns, QList<int> widths);
    void initCellStyleSheet(TableFrame::CellStyleSheet style);
    // Data-row index; rows beyond m_dataRowCount are ignored.
    void setRowSelected(int row);
    // The highlighted table row (the header row counts), -1 when none is.
    int selectedRow() const { return m_selectedRow; }
    // The background colour ("#RRGGBB") a cell of this table shows now.
    QString cellBackground(const QLabel *cell) const;
    QLabel *getTableCell(int row, int col);
    QList<QLabel *> getTableRow(int row);
    // Table-row index (the header row is row 0 when there is one).
    void clearRow(int row);
    void clearTable(bool withHeader);
    // Takes every item out of a cell layout; the widgets it held are destroyed later.
    void clearLayout(QLayout *layout);

    int m_rowCount = 0;
    int m_dataRowCount = 0;
    QFont m_cellFont;

signals:
    void sigClickCell(int row, int col);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString tableSheet() const;
    void placeCell(QLabel *cell, int row, int col) const;
    static const char *normalState(int tableRow);
    void setCellState(QLabel *cell, const char *state);
    static void repolish(QLabel *cell);

    QList<QList<QLabel *>> m_rows;
    int m_headerFlag = 0;
    int m_headerHeight = 0;
    QStringList m_headerTexts;
    int m_colCount = 0;
    int m_selectedRow = -1;
    int m_radiusTopLeft = 10;
    int m_radiusTopRight = 10;
    int m_radiusBottomLeft = 10;
    int m_radiusBottomRight = 10;
    CellStyleSheet m_cellStyle = FullGrid;
    QString m_oddBackground = QStringLiteral("#FFFFFF");
    QString m_evenBackground = QStringLiteral("#F5F5F5");
    QString m_selectedBackground = QStringLiteral("#FAECEB");
    QString m_textColor = QStringLiteral("#4D4D4D");
    QString m_selectedTextColor = QStringLiteral("#BE3731");
};
