/*
 * Checks a table built from labels: its geometry, borders, rounded corners, row highlight, clicks,
 * and clearing. Most checks look at what is drawn, so the helpers render a single cell to an image
 * and read colours, line widths and corner radii from its pixels. Two ways of counting rows meet
 * here: the object names label_RowN_ColM count the header as row 0, while getTableCell(),
 * getTableRow(), setRowSelected() and the click signal count data rows only. Each test sets up its
 * own table in the same order: size, header, createTable(), then the cell style.
 */
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/RedefineWidget/TableFrame.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// A widget drawn on its own, as it shows (with its style applied).
QImage picture(QWidget *widget)
{
    // Applies the style sheet now; a widget that was never shown has not been styled yet and would
    // be drawn plain.
    widget->ensurePolished();
    QImage image(widget->size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Clearing it to transparent also lets cornerRadius()
    // tell what the cell left uncovered.
    image.fill(Qt::transparent);
    // The flag draws child widgets too but leaves out the window background, which would otherwise
    // fill the rounded corners.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QString name(QRgb pixel)
{
    // Upper case with alpha dropped, to match the colour strings in the tests. A fully transparent
    // pixel therefore reads as "#000000".
    return QColor(pixel).name(QColor::HexRgb).toUpper();
}

// The colour a cell's background shows (the middle of an empty cell).
QString background(QLabel *cell)
{
    const QImage image = picture(cell);
    return name(image.pixel(image.width() / 2, image.height() / 2));
}

// The colour of a cell's text, as its palette gives it after styling.
QString textColour(QLabel *cell)
{
    // The sheet's text colour reaches the palette only when the widget is polished, so this has to
    // come before the read.
    cell->ensurePolished();
    return cell->palette().color(QPalette::WindowText).name(QColor::HexRgb).toUpper();
}

// The border widths "top right bottom left" a cell is drawn with: 1 where the outermost line
// of pixels in the middle of the side is the grid colour and the next one in is not.
QString borderWidths(QLabel *cell)
{
    const QImage image = picture(cell);
    const int w = image.width(), h = image.height();
    // For each side the outermost pixel and its inner neighbour, in the order top, right, bottom,
    // left. The middle of a side is used to stay clear of the rounded corners and of the lines of
    // adjoining sides.
    const QPoint edges[4][2] = {{{w / 2, 0}, {w / 2, 1}},
                                {{w - 1, h / 2}, {w - 2, h / 2}},
                                {{w / 2, h - 1}, {w / 2, h - 2}},
                                {{0, h / 2}, {1, h / 2}}};
    QStringList out;
    for (const auto &edge : edges) {
        // The neighbour must have another colour, so a line two pixels thick, or a cell that is
        // grey throughout, does not pass for a width of 1.
        const bool line = name(image.pixel(edge[0])) == "#CCCCCC" && name(image.pixel(edge[1])) != "#CCCCCC";
        out << (line ? "1" : "0");
    }
    return out.join(' ');
}

// The radius of one corner of a cell, measured from the pixels its rounding leaves uncovered
// (transparent when the cell is drawn on its own): a quarter circle of radius r leaves
// r * r * (1 - pi / 4) of the r x r square at the corner.
int cornerRadius(QLabel *cell, Qt::Corner corner)
{
    const QImage image = picture(cell);
    // The square must be larger than the largest radius used, 12, or part of the rounding would be
    // missed. It must also fit inside the cell.
    const int box = 24;
    const bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
    const bool bottom = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
    double uncovered = 0;
    for (int dy = 0; dy < box; ++dy) {
        for (int dx = 0; dx < box; ++dx) {
            // dx and dy count inwards from the chosen corner, so one loop serves all four.
            const int x = right ? image.width() - 1 - dx : dx;
            const int y = bottom ? image.height() - 1 - dy : dy;
            // Half-covered pixels of the smoothed edge count by their share, which is why the sum
            // is a fraction.
            uncovered += 1.0 - qAlpha(image.pixel(x, y)) / 255.0;
        }
    }
    // Solves the area formula for r. A radius of 4 leaves 16 * 0.215 = 3.43 pixels uncovered, and
    // the root of 3.43 / 0.215 is 4 again; a square corner gives 0.
    return qRound(std::sqrt(uncovered / (1.0 - M_PI / 4.0)));
}

// The rounded corners of a cell ("top-left=4"), each radius measured to within a pixel of
// the expected one.
QStringList radii(QLabel *cell, const QMap<QString, int> &expected)
{
    const QPair<const char *, Qt::Corner> corners[] = {{"top-left", Qt::TopLeftCorner},
                                                       {"top-right", Qt::TopRightCorner},
                                                       {"bottom-left", Qt::BottomLeftCorner},
                                                       {"bottom-right", Qt::BottomRightCorner}};
    QStringList out;
    for (const auto &corner : corners) {
        const int measured = cornerRadius(cell, corner.second);
        if (measured == 0)
            continue;
        const QString key = QLatin1String(corner.first);
        // A corner that is not expected gets -100, which no measured radius comes near, so it is
        // listed with its measured value and makes the comparison fail.
        const int want = expected.value(key, -100);
        // Within one pixel the expected number is reported, so a measured 5 for a wanted 4 reads
        // "=4". A larger difference shows the measured number.
        out << key + "=" + QString::number(qAbs(measured - want) <= 1 ? want : measured);
    }
    return out;
}

void release(QWidget *cell)
{
    // A release without a press is enough, as the table reports a click on release. The point (5,
    // 5) only has to lie inside the cell.
    QTest::mouseRelease(cell, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

} // namespace

class TestTableFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MultiLanguage::getInstance()->m_curLan = CHN;
        AppFont::getInstance()->init();
    }

    void gridGeometry()
    {
        TableFrame table;
        table.resize(738, 777);
        table.setTableHeader(64, {"样本编号", "项目", "结果", "时间"});
        // Ten data rows below the header. Two of the four widths are given, and the table works
        // out the others.
        table.createTable(10, 4, {150, 200});
        table.setTableHeader(80, {"x"}); // too late: ignored
        table.initCellStyleSheet(TableFrame::HalfGrid);
        // The header counts as a row, so 10 + 1; the header call made after createTable() added
        // nothing.
        QCOMPARE(table.m_rowCount, 11);

        QList<int> heights, ys;
        for (int i = 0; i < 11; ++i) {
            auto *cell = table.findChild<QLabel *>(QStringLiteral("label_Row%1_Col0").arg(i));
            QVERIFY(cell);
            heights << cell->height();
            ys << cell->y();
        }
        // (777 - 64) / 10 is 71 in integers, and the last row takes what is left: 777 - 64 - 9 *
        // 71 = 74.
        QCOMPARE(heights, QList<int>({64, 71, 71, 71, 71, 71, 71, 71, 71, 71, 74}));
        QCOMPARE(ys.last() + heights.last(), 777);

        QList<int> widths;
        // Two widths are not given: the third column gets 738 / 4 = 184, and the last takes the
        // remaining 204, so the row fills the table without a gap.
        for (int j = 0; j < 4; ++j)
            widths << table.findChild<QLabel *>(QStringLiteral("label_Row3_Col%1").arg(j))->width();
        // Listed widths, then W / columns, then the rest.
        QCOMPARE(widths, QList<int>({150, 200, 184, 738 - 150 - 200 - 184}));

        QLabel *head = table.findChild<QLabel *>("label_Row0_Col2");
        QCOMPARE(head->text(), QString("结果"));
        QCOMPARE(head->font().weight(), 75);
        // Data row 0 is table row 1, because the header holds table row 0.
        QCOMPARE(table.getTableCell(0, 2), table.findChild<QLabel *>("label_Row1_Col2"));
        // Valid data rows are 0 to 9 and columns 0 to 3. Anything past them gives null, or an
        // empty list for a whole row, so callers can probe without knowing the size.
        QVERIFY(!table.getTableCell(10, 0));
        QVERIFY(!table.getTableCell(0, 4));
        QVERIFY(table.getTableRow(-2).isEmpty());

        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        for (int k = 0; k < 4; ++k) {
            const QList<QLabel *> row = table.getTableRow(k);
            for (int j = 0; j < row.size(); ++j)
                row.at(j)->setText(QStringLiteral("%1-%2").arg(k + 1).arg(j + 1));
        }
        // Set before selecting, since a row at or beyond this count is not highlighted.
        table.m_dataRowCount = 4;
        table.setRowSelected(1);
        QVERIFY(!saveScreenshot("tableframe", table.grab().toImage()).isEmpty());
    }

    void noHeaderRowsShareTheHeight()
    {
        TableFrame table;
        table.resize(500, 803);
        table.createTable(8, 5, {});
        QCOMPARE(table.m_rowCount, 8);
        // Without a header both ways of counting agree, and data row 0 is table row 0.
        QCOMPARE(table.getTableCell(0, 0)->objectName(), QString("label_Row0_Col0"));
        for (int k = 0; k < 7; ++k)
            QCOMPARE(table.getTableCell(k, 1)->height(), 100);
        // 803 / 8 is 100 with 3 left over, which go to the last row.
        QCOMPARE(table.getTableCell(7, 1)->height(), 103);
        QCOMPARE(table.getTableCell(7, 4)->width(), 100);
    }

    void borders_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("expected"); // first, middle, last cell of each table row
        // Neighbours share their lines: a cell draws its top and right, the first column adds the
        // left and the last row the bottom. Were each cell to draw all four, inner lines would be
        // two pixels thick.
        QTest::newRow("full grid") << 0 << 3 << QStringList{"1 1 0 1", "1 1 0 0", "1 1 0 0", "1 1 0 1", "1 1 0 0",
                                                            "1 1 0 0", "1 1 1 1", "1 1 1 0", "1 1 1 0"};
        // The half grid drops the top line below the first row, so the data rows are divided by
        // vertical lines only.
        QTest::newRow("half grid") << 1 << 3 << QStringList{"1 1 0 1", "1 1 0 0", "1 1 0 0", "0 1 0 1", "0 1 0 0",
                                                            "0 1 0 0", "0 1 1 1", "0 1 1 0", "0 1 1 0"};
        QTest::newRow("one-row full grid") << 0 << 1 << QStringList{"1 1 0 1", "1 1 1 0", "1 1 0 0"};
    }
    void borders()
    {
        QFETCH(int, style);
        QFETCH(int, rows);
        QFETCH(QStringList, expected);
        TableFrame table;
        table.resize(300, 300);
        table.createTable(rows, 3, {});
        // The order is top-left, top-right, bottom-left, bottom-right. Four different numbers make
        // a mix-up of corners show in the result.
        table.setRadiusType(4, 6, 8, 12);
        table.initCellStyleSheet(TableFrame::CellStyleSheet(style));
        QStringList got;
        // Row by row and left to right, the order in which the data rows list their expected
        // strings.
        for (int k = 0; k < rows; ++k)
            for (int j = 0; j < 3; ++j)
                got << borderWidths(table.getTableCell(k, j));
        QCOMPARE(got, expected);
        const QMap<QString, int> set{{"top-left", 4}, {"top-right", 6}, {"bottom-left", 8}, {"bottom-right", 12}};
        QCOMPARE(radii(table.getTableCell(0, 0), set), QStringList{"top-left=4"});
        QCOMPARE(radii(table.getTableCell(0, 2), set), QStringList{"top-right=6"});
        // A cell in the middle of the top row touches no corner of the table and must stay square.
        QCOMPARE(radii(table.getTableCell(0, 1), set), QStringList{});
        if (rows > 1) {
            QCOMPARE(radii(table.getTableCell(rows - 1, 0), set), QStringList{"bottom-left=8"});
            QCOMPARE(radii(table.getTableCell(rows - 1, 2), set), QStringList{"bottom-right=12"});
            QCOMPARE(radii(table.getTableCell(1, 0), set), QStringList{});
        }
        // Backgrounds alternate by table row: even rows are #F5F5F5 and odd rows #FFFFFF.
        QCOMPARE(background(table.getTableCell(0, 0)), QString("#F5F5F5"));
        const QImage last = picture(table.getTableCell(rows - 1, 1));
        QCOMPARE(name(last.pixel(last.width() - 1, last.height() / 2)), QString("#CCCCCC"));
        if (rows > 1)
            QCOMPARE(background(table.getTableCell(1, 0)), QString("#FFFFFF"));
    }

    void clicksAndHighlight()
    {
        TableFrame table;
        table.resize(738, 777);
        table.setTableHeader(64, {"a", "b", "c", "d"});
        table.createTable(10, 4, {});
        table.initCellStyleSheet(TableFrame::HalfGrid);
        // Rows 0 to 2 count as filled and can be highlighted; the remaining seven cannot.
        table.m_dataRowCount = 3;
        QSignalSpy clicks(&table, &TableFrame::sigClickCell);

        release(table.findChild<QLabel *>("label_Row0_Col1")); // header
        QCOMPARE(clicks.count(), 0);

        release(table.findChild<QLabel *>("label_Row3_Col2")); // data row 2, an even table row... odd: 3
        QCOMPARE(clicks.count(), 1);
        // The signal carries data row and column: table row 3 less the header is 2.
        QCOMPARE(clicks.at(0), QVariantList({2, 2}));
        // One click colours the whole row, so every cell of it is checked.
        for (QLabel *cell : table.getTableRow(2)) {
            QCOMPARE(background(cell), QString("#FAECEB"));
            QCOMPARE(textColour(cell), QString("#BE3731"));
            const QImage image = picture(cell);
            // The highlight must not swallow the grid, so the line at the right edge stays grey.
            QCOMPARE(name(image.pixel(image.width() - 1, image.height() / 2)), QString("#CCCCCC"));
        }

        // The previous row gets its own background back.
        release(table.findChild<QLabel *>("label_Row2_Col0"));
        QCOMPARE(clicks.at(1), QVariantList({1, 0}));
        for (QLabel *cell : table.getTableRow(2)) {
            QCOMPARE(background(cell), QString("#FFFFFF"));
            QCOMPARE(textColour(cell), QString("#4D4D4D"));
        }
        for (QLabel *cell : table.getTableRow(1))
            QCOMPARE(background(cell), QString("#FAECEB"));

        // Selecting it again keeps it highlighted.
        table.setRowSelected(1);
        QCOMPARE(background(table.getTableCell(1, 3)), QString("#FAECEB"));

        // A row below the filled ones signals but is not highlighted.
        release(table.findChild<QLabel *>("label_Row8_Col1"));
        // Table row 8 is data row 7, which is not below the count of 3. Callers still hear of the
        // click.
        QCOMPARE(clicks.at(2), QVariantList({7, 1}));
        QCOMPARE(background(table.getTableCell(7, 1)), QString("#F5F5F5"));
        QCOMPARE(textColour(table.getTableCell(7, 1)), QString("#4D4D4D"));
        // Such a click leaves the earlier highlight where it was.
        QCOMPARE(background(table.getTableCell(1, 1)), QString("#FAECEB"));

        // A negative row never highlights the header.
        table.setRowSelected(-1);
        QCOMPARE(background(table.findChild<QLabel *>("label_Row0_Col0")), QString("#F5F5F5"));
        QCOMPARE(textColour(table.findChild<QLabel *>("label_Row0_Col0")), QString("#4D4D4D"));

        // Labels placed in a cell follow the row's colours without borders of their own.
        QLabel *cell = table.getTableCell(0, 0);
        // The label goes in after the cell was styled, so the table has to find it when the row is
        // selected, not when the table is built.
        auto *layout = new QHBoxLayout(cell);
        auto *inner = new QLabel("x", cell);
        layout->addWidget(inner);
        table.setRowSelected(0);
        const QImage drawn = picture(inner);
        // (its text sits at the left, its top-left corner is rounded like the cell's)
        for (const QPoint &edge : {QPoint(0, drawn.height() - 1), QPoint(drawn.width() - 1, drawn.height() / 2),
                                   QPoint(drawn.width() / 2, 0), QPoint(drawn.width() / 2, drawn.height() - 1)})
            QCOMPARE(name(drawn.pixel(edge)), QString("#FAECEB"));
        QCOMPARE(textColour(inner), QString("#BE3731"));
        // And back to the row's own colours when another row is picked.
        table.setRowSelected(1);
        // Data row 0 is table row 1, an odd one, so its own background is white.
        QCOMPARE(name(picture(inner).pixel(drawn.width() - 1, drawn.height() / 2)), QString("#FFFFFF"));
        QCOMPARE(textColour(inner), QString("#4D4D4D"));
    }

    void clearing()
    {
        TableFrame table;
        table.resize(400, 400);
        table.setTableHeader(40, {"h1", "h2"});
        table.createTable(3, 2, {});
        table.initCellStyleSheet(TableFrame::HalfGrid);
        table.getTableCell(0, 0)->setText("v");
        // Needed so that the selection below takes effect; clearing then has a highlight to
        // remove.
        table.m_dataRowCount = 1;
        table.setRowSelected(0);
        table.clearTable(false);
        // With false the data goes but the header stays: texts, highlight and the count of filled
        // rows are reset, and "h2" remains. With true the header is emptied too.
        QCOMPARE(table.getTableCell(0, 0)->text(), QString());
        QCOMPARE(background(table.getTableCell(0, 0)), QString("#FFFFFF"));
        QCOMPARE(textColour(table.getTableCell(0, 0)), QString("#4D4D4D"));
        QCOMPARE(table.m_dataRowCount, 0);
        QCOMPARE(table.findChild<QLabel *>("label_Row0_Col1")->text(), QString("h2"));
        table.clearTable(true);
        QCOMPARE(table.findChild<QLabel *>("label_Row0_Col1")->text(), QString());
    }

    // Pages put fresh widgets into cells for every page of records: the old ones must go.
    void refillingKeepsTheWidgetCountFlat()
    {
        TableFrame table;
        table.resize(738, 777);
        table.setTableHeader(64, {"a", "b", "c", "d"});
        table.createTable(10, 4, {});
        table.initCellStyleSheet(TableFrame::HalfGrid);
        auto fill = [&table] {
            // Has to take the old layout away as well as the labels, because Qt does not let a
            // second layout be set on a widget that still has one.
            table.clearTable(false);
            for (int k = 0; k < 10; ++k) {
                QLabel *cell = table.getTableCell(k, 3);
                auto *layout = new QHBoxLayout(cell);
                // A layout within a layout, so clearing is also tried on labels that are not
                // direct items of the cell's own layout.
                auto *nested = new QHBoxLayout;
                layout->addWidget(new QLabel("flag", cell));
                layout->addLayout(nested);
                nested->addWidget(new QLabel("icon", cell));
            }
            // Set again on each round, because clearTable() puts the count back to 0 and the
            // selection would then do nothing.
            table.m_dataRowCount = 10;
            table.setRowSelected(0);
        };
        fill();
        // Objects given to deleteLater() go only when this event is delivered, and the test does
        // not return to the event loop between rounds.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Counted after one fill, so the baseline already includes a filled table.
        const int before = QApplication::allWidgets().size();
        // A single widget left behind per round would raise the count by 1000.
        for (int i = 0; i < 1000; ++i) {
            fill();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(QApplication::allWidgets().size(), before);
        // Also looks into one cell: it holds the flag and the icon of the last round and nothing
        // older.
        QCOMPARE(table.getTableCell(4, 3)->findChildren<QLabel *>().size(), 2);
    }
};

MV410_TEST_MAIN(TestTableFrame)
#include "tst_tableframe.moc"
