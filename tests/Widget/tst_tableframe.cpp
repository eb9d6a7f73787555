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

namespace {

// The border widths "top right bottom left" a cell's sheet gives.
QString borderWidths(const QLabel *cell)
{
    const QString sheet = cell->styleSheet();
    QStringList out;
    for (const char *side : {"top", "right", "bottom", "left"}) {
        const QRegularExpression rule(QStringLiteral("border-%1-width:(\\d+)px").arg(side));
        out << rule.match(sheet).captured(1);
    }
    return out.join(' ');
}

QStringList radii(const QLabel *cell)
{
    QStringList out;
    const QRegularExpression rule(QStringLiteral("border-([a-z]+-[a-z]+)-radius:(\\d+)px"));
    for (auto it = rule.globalMatch(cell->styleSheet()); it.hasNext();) {
        const auto m = it.next();
        out << m.captured(1) + "=" + m.captured(2);
    }
    return out;
}

void release(QWidget *cell)
{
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
        table.createTable(10, 4, {150, 200});
        table.setTableHeader(80, {"x"}); // too late: ignored
        table.initCellStyleSheet(TableFrame::HalfGrid);
        QCOMPARE(table.m_rowCount, 11);

        QList<int> heights, ys;
        for (int i = 0; i < 11; ++i) {
            auto *cell = table.findChild<QLabel *>(QStringLiteral("label_Row%1_Col0").arg(i));
            QVERIFY(cell);
            heights << cell->height();
            ys << cell->y();
        }
        QCOMPARE(heights, QList<int>({64, 71, 71, 71, 71, 71, 71, 71, 71, 71, 74}));
        QCOMPARE(ys.last() + heights.last(), 777);

        QList<int> widths;
        for (int j = 0; j < 4; ++j)
            widths << table.findChild<QLabel *>(QStringLiteral("label_Row3_Col%1").arg(j))->width();
        // Listed widths, then W / columns, then the rest.
        QCOMPARE(widths, QList<int>({150, 200, 184, 738 - 150 - 200 - 184}));

        QLabel *head = table.findChild<QLabel *>("label_Row0_Col2");
        QCOMPARE(head->text(), QString("结果"));
        QCOMPARE(head->font().weight(), 75);
        QCOMPARE(table.getTableCell(0, 2), table.findChild<QLabel *>("label_Row1_Col2"));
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
        QCOMPARE(table.getTableCell(0, 0)->objectName(), QString("label_Row0_Col0"));
        for (int k = 0; k < 7; ++k)
            QCOMPARE(table.getTableCell(k, 1)->height(), 100);
        QCOMPARE(table.getTableCell(7, 1)->height(), 103);
        QCOMPARE(table.getTableCell(7, 4)->width(), 100);
    }

    void borders_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("expected"); // first, middle, last cell of each table row
        QTest::newRow("full grid") << 0 << 3 << QStringList{"1 1 0 1", "1 1 0 0", "1 1 0 0", "1 1 0 1", "1 1 0 0",
                                                            "1 1 0 0", "1 1 1 1", "1 1 1 0", "1 1 1 0"};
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
        table.setRadiusType(4, 6, 8, 12);
        table.initCellStyleSheet(TableFrame::CellStyleSheet(style));
        QStringList got;
        for (int k = 0; k < rows; ++k)
            for (int j = 0; j < 3; ++j)
                got << borderWidths(table.getTableCell(k, j));
        QCOMPARE(got, expected);
        QCOMPARE(radii(table.getTableCell(0, 0)), QStringList{"top-left=4"});
        QCOMPARE(radii(table.getTableCell(0, 2)), QStringList{"top-right=6"});
        QCOMPARE(radii(table.getTableCell(0, 1)), QStringList{});
        if (rows > 1) {
            QCOMPARE(radii(table.getTableCell(rows - 1, 0)), QStringList{"bottom-left=8"});
            QCOMPARE(radii(table.getTableCell(rows - 1, 2)), QStringList{"bottom-right=12"});
        }
        QVERIFY(table.getTableCell(0, 0)->styleSheet().contains("background:#F5F5F5"));
        QVERIFY(table.getTableCell(rows - 1, 1)->styleSheet().contains("border-color:#CCCCCC"));
        if (rows > 1)
            QVERIFY(table.getTableCell(1, 0)->styleSheet().contains("background:#FFFFFF"));
    }

    void clicksAndHighlight()
    {
        TableFrame table;
        table.resize(738, 777);
        table.setTableHeader(64, {"a", "b", "c", "d"});
        table.createTable(10, 4, {});
        table.initCellStyleSheet(TableFrame::HalfGrid);
        table.m_dataRowCount = 3;
        QSignalSpy clicks(&table, &TableFrame::sigClickCell);

        release(table.findChild<QLabel *>("label_Row0_Col1")); // header
        QCOMPARE(clicks.count(), 0);

        release(table.findChild<QLabel *>("label_Row3_Col2")); // data row 2, an even table row... odd: 3
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0), QVariantList({2, 2}));
        for (QLabel *cell : table.getTableRow(2)) {
            QVERIFY(cell->styleSheet().contains("background:#FAECEB"));
            QVERIFY(cell->styleSheet().contains("color:#BE3731"));
            QVERIFY(cell->styleSheet().contains("border-color:#CCCCCC"));
        }

        // The previous row gets its own background back.
        release(table.findChild<QLabel *>("label_Row2_Col0"));
        QCOMPARE(clicks.at(1), QVariantList({1, 0}));
        for (QLabel *cell : table.getTableRow(2)) {
            QVERIFY(cell->styleSheet().contains("background:#FFFFFF"));
            QVERIFY(cell->styleSheet().contains("color:#4D4D4D"));
        }
        for (QLabel *cell : table.getTableRow(1))
            QVERIFY(cell->styleSheet().contains("background:#FAECEB"));

        // Selecting it again keeps it highlighted.
        table.setRowSelected(1);
        QVERIFY(table.getTableCell(1, 3)->styleSheet().contains("background:#FAECEB"));

        // A row below the filled ones signals but is not highlighted.
        release(table.findChild<QLabel *>("label_Row8_Col1"));
        QCOMPARE(clicks.at(2), QVariantList({7, 1}));
        QVERIFY(!table.getTableCell(7, 1)->styleSheet().contains("#FAECEB"));
        QVERIFY(table.getTableCell(1, 1)->styleSheet().contains("#FAECEB"));

        // A negative row never highlights the header.
        table.setRowSelected(-1);
        QVERIFY(!table.findChild<QLabel *>("label_Row0_Col0")->styleSheet().contains("#FAECEB"));

        // Labels placed in a cell follow the row's colours without borders of their own.
        QLabel *cell = table.getTableCell(0, 0);
        auto *layout = new QHBoxLayout(cell);
        auto *inner = new QLabel("x", cell);
        layout->addWidget(inner);
        table.setRowSelected(0);
        QVERIFY(inner->styleSheet().contains("border-style:none;"));
        QVERIFY(inner->styleSheet().contains("#FAECEB"));
    }

    void clearing()
    {
        TableFrame table;
        table.resize(400, 400);
        table.setTableHeader(40, {"h1", "h2"});
        table.createTable(3, 2, {});
        table.initCellStyleSheet(TableFrame::HalfGrid);
        table.getTableCell(0, 0)->setText("v");
        table.m_dataRowCount = 1;
        table.setRowSelected(0);
        table.clearTable(false);
        QCOMPARE(table.getTableCell(0, 0)->text(), QString());
        QVERIFY(!table.getTableCell(0, 0)->styleSheet().contains("#FAECEB"));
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
            table.clearTable(false);
            for (int k = 0; k < 10; ++k) {
                QLabel *cell = table.getTableCell(k, 3);
                auto *layout = new QHBoxLayout(cell);
                auto *nested = new QHBoxLayout;
                layout->addWidget(new QLabel("flag", cell));
                layout->addLayout(nested);
                nested->addWidget(new QLabel("icon", cell));
            }
            table.m_dataRowCount = 10;
            table.setRowSelected(0);
        };
        fill();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const int before = QApplication::allWidgets().size();
        for (int i = 0; i < 1000; ++i) {
            fill();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(QApplication::allWidgets().size(), before);
        QCOMPARE(table.getTableCell(4, 3)->findChildren<QLabel *>().size(), 2);
    }
};

MV410_TEST_MAIN(TestTableFrame)
#include "tst_tableframe.moc"
