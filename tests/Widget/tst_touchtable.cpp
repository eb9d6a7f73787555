/*
 * Feeds hand-made mouse events to a TouchTableWidget and judges it by its green cells and its
 * sigTouchEnd signal. Marking every cell ends the test with true, while a press that stays still
 * for four ticks ends it with false. Most cases call slotTimerOut() themselves to count ticks
 * exactly; only the last one waits for the real timer.
 */
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Widget/RedefineWidget/TouchTableWidget.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Events go to the viewport, where a table receives its mouse input. A move always reports the
// left button as held, even with no press before it, so the grid has to remember the press itself
// to pass slidesMarkOnlyWhilePressed().
void send(TouchTableWidget &grid, QEvent::Type type, QPoint pos)
{
    QMouseEvent event(type, pos, grid.viewport()->mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &event);
}

void tap(TouchTableWidget &grid, QPoint pos)
{
    send(grid, QEvent::MouseButtonPress, pos);
    send(grid, QEvent::MouseButtonRelease, pos);
}

// Needs an item in every cell, which createTable() has to provide. The style check leaves out a
// brush that carries a colour but paints nothing.
int greenCells(TouchTableWidget &grid)
{
    int n = 0;
    for (int i = 0; i < grid.rowCount(); ++i)
        for (int j = 0; j < grid.columnCount(); ++j)
            n += grid.item(i, j)->background().color() == QColor(Qt::green) &&
                 grid.item(i, j)->background().style() != Qt::NoBrush;
    return n;
}

} // namespace

class TestTouchTable : public QObject
{
    Q_OBJECT

    // The touch-test page's grid: 805 x 1285 at the page's corner.
    struct Page
    {
        QWidget page;
        // Owned by the page as its child, so it is deleted with it.
        TouchTableWidget *grid;
        Page()
        {
            page.resize(805, 1285);
            grid = new TouchTableWidget(&page);
            // Ten columns and sixteen rows of 80 take 800 x 1280, which leaves a strip of 5 pixels
            // at the right and bottom that belongs to no cell.
            grid->setGeometry(0, 0, 805, 1285);
            grid->tableInit();
            grid->createTable();
            page.show();
        }
    };

private slots:
    void gridShape()
    {
        Page p;
        QCOMPARE(p.grid->rowCount(), 16);
        QCOMPARE(p.grid->columnCount(), 10);
        QCOMPARE(p.grid->rowHeight(15), 80);
        QCOMPARE(p.grid->columnWidth(9), 80);
        QVERIFY(p.grid->horizontalHeader()->isHidden());
        QVERIFY(p.grid->verticalHeader()->isHidden());
    }

    void everyCellOnceGivesOneSuccess()
    {
        Page p;
        QVERIFY(QTest::qWaitForWindowExposed(&p.page));
        QSignalSpy end(p.grid, &TouchTableWidget::sigTouchEnd);
        tap(*p.grid, QPoint(10, 10));
        // 70 / 80 is still column 0 and row 0, so this tap must not count as a second cell.
        tap(*p.grid, QPoint(70, 70));   // the same cell again
        tap(*p.grid, QPoint(803, 10));  // the strip right of the last column
        tap(*p.grid, QPoint(10, 1283)); // the strip below the last row
        QCOMPARE(greenCells(*p.grid), 1);
        for (int i = 0; i < 16; ++i)
            for (int j = 0; j < 10; ++j)
                tap(*p.grid, QPoint(j * 80 + 40, i * 80 + 40));
        QCOMPARE(greenCells(*p.grid), 160);
        // The top left cell was tapped three times in all, yet the signal came once, after the
        // 160th different cell.
        QCOMPARE(end.count(), 1);
        QCOMPARE(end.at(0).at(0).toBool(), true);
        QVERIFY(!saveScreenshot("touchtable", p.page.grab().toImage()).isEmpty());

        // Shown again: a fresh grid.
        p.grid->createTable();
        QCOMPARE(greenCells(*p.grid), 0);
        for (int j = 0; j < 10; ++j)
            tap(*p.grid, QPoint(j * 80 + 40, 40));
        QCOMPARE(greenCells(*p.grid), 10);
        // Ten green cells of 160 do not finish the fresh grid, so the count still stands at the
        // one earlier success.
        QCOMPARE(end.count(), 1);
    }

    void slidesMarkOnlyWhilePressed()
    {
        Page p;
        send(*p.grid, QEvent::MouseMove, QPoint(40, 40));
        QCOMPARE(greenCells(*p.grid), 0);
        send(*p.grid, QEvent::MouseButtonPress, QPoint(40, 40));
        for (int x = 40; x < 800; x += 40)
            send(*p.grid, QEvent::MouseMove, QPoint(x, 120));
        send(*p.grid, QEvent::MouseButtonRelease, QPoint(760, 120));
        // The press marks the top left cell. The moves run from x = 40 to 760 at y = 120, crossing
        // all ten cells of the second row: 1 + 10 = 11.
        QCOMPARE(greenCells(*p.grid), 11);
        send(*p.grid, QEvent::MouseMove, QPoint(40, 200));
        QCOMPARE(greenCells(*p.grid), 11);
    }

    void stillPressFails_data()
    {
        QTest::addColumn<bool>("moveOnce");
        QTest::newRow("held still") << false;
        QTest::newRow("moved once, then still") << true;
    }
    void stillPressFails()
    {
        QFETCH(bool, moveOnce);
        Page p;
        QSignalSpy end(p.grid, &TouchTableWidget::sigTouchEnd);
        send(*p.grid, QEvent::MouseButtonPress, QPoint(40, 40));
        if (moveOnce)
            send(*p.grid, QEvent::MouseMove, QPoint(41, 40));
        for (int tick = 1; tick <= 3; ++tick)
            p.grid->slotTimerOut();
        // Three ticks without movement are still allowed; the fourth one reports the failure.
        QCOMPARE(end.count(), 0);
        p.grid->slotTimerOut();
        // The single move came before the first tick, and it is enough to put the failure off
        // beyond the fourth.
        if (moveOnce) {
            QCOMPARE(end.count(), 0);
            return;
        }
        QCOMPARE(end.count(), 1);
        QCOMPARE(end.at(0).at(0).toBool(), false);
        p.grid->slotTimerOut(); // still held: again
        QCOMPARE(end.count(), 2);
        send(*p.grid, QEvent::MouseButtonRelease, QPoint(40, 40));
        // With the press released, a tick adds nothing more.
        p.grid->slotTimerOut();
        QCOMPARE(end.count(), 2);
    }

    void releaseAndPressBetweenTicksKeepsCounting()
    {
        Page p;
        QSignalSpy end(p.grid, &TouchTableWidget::sigTouchEnd);
        send(*p.grid, QEvent::MouseButtonPress, QPoint(40, 40));
        p.grid->slotTimerOut();
        p.grid->slotTimerOut();
        send(*p.grid, QEvent::MouseButtonRelease, QPoint(40, 40));
        // The new press lands in another cell, but no tick fell between release and press, so the
        // two ticks already counted stay and two more make four.
        send(*p.grid, QEvent::MouseButtonPress, QPoint(140, 40));
        p.grid->slotTimerOut();
        p.grid->slotTimerOut();
        QCOMPARE(end.count(), 1);
    }

    // The timer itself: a press held still ends the test within about four seconds.
    void timerRunsWhileShown()
    {
        Page p;
        QVERIFY(QTest::qWaitForWindowExposed(&p.page));
        QSignalSpy end(p.grid, &TouchTableWidget::sigTouchEnd);
        send(*p.grid, QEvent::MouseButtonPress, QPoint(40, 40));
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, 5500);
        QCOMPARE(end.at(0).at(0).toBool(), false);
        p.page.hide();
        const int count = end.count();
        // Longer than one tick. The press was never released, so a timer still running while
        // hidden would raise the count.
        QTest::qWait(1200);
        QCOMPARE(end.count(), count);
    }
};

MV410_TEST_MAIN(TestTouchTable)
#include "tst_touchtable.moc"
