// The two result lists through the main window: paging, the cells of a row, Delete, Details
// and the way back from the detail pages, Upload, refills that meet other input, and the
// result value label.

#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Lis/LisThread.h"
#include "LogLines.h"
#include "ReviewFixture.h"
#include "Screen.h"
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/MV410.h"
#include "Widget/RedefineWidget/ItemWidget.h"
#include "Widget/RedefineWidget/TableFrame.h"
#include "Widget/Review/QueryDetailsWidget.h"
#include "Widget/Review/ResultCheckWidget.h"
#include "Widget/Review/ResultLabel.h"
#include "Widget/Review/ResultWidget.h"

#include <QFile>
#include <QFrame>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using namespace review;

// Drives two result list pages, 5 and 13, through one main window and checks what they show, store
// and switch to. The window, the captured log and the dialog operator are created once and shared
// by the tests, while init() empties the reports and resets the operator before each data row. A
// test stores reports, shows a page with open() and then reads cells, labels and buttons through
// the small accessors. The end of a refill is recognised from log lines together with the page's
// own filling flag, so a changed log text breaks the waiting. List rows come newest first, and the
// expected positions rest on the end times given to the reports.
class TestReviewTable : public QObject
{
    Q_OBJECT

    MV410 *m_window = nullptr;
    LogLines *m_log = nullptr;
    // Answers the question dialogs according to its confirm flag and keeps the texts seen in
    // questions and messages, which the tests compare as whole lists.
    DialogOperator *m_operator = nullptr;

    // The cast is unchecked, so the number has to be that of a list page; a detail page such as 42
    // must be fetched through m_window->page() instead.
    ResultTableWidget *list(int number) const { return static_cast<ResultTableWidget *>(m_window->page(number)); }
    TableFrame *table(int number) const { return list(number)->findChild<TableFrame *>("table_result"); }
    QString pageLabel(int number) const { return list(number)->findChild<QLabel *>("label_Page")->text(); }
    QPushButton *button(int number, const char *name) const
    {
        return m_window->page(number)->findChild<QPushButton *>(name);
    }
    QLabel *cell(int number, int row, int col) const { return table(number)->getTableCell(row, col); }
    // Turns the table's row number into the data row index that cell() takes. With nothing
    // selected the result is -2, since the table then reports -1.
    int selectedRow(int number) const { return table(number)->selectedRow() - 1; }
    // Counts the log lines that start with "resultCount:". Tests compare a count taken before an
    // action with one taken after it, not the absolute number.
    int refills() const { return m_log->messages().filter(QRegularExpression("^resultCount:")).size(); }
    int refillsOfPage(int number) const { return refillsOf(m_log->messages(), number == 13); }

    // Shows a list page as the main window does and waits for its refill.
    void open(int number, const QVariant &param = QVariant())
    {
        // If the page is already on show, it is left first, so that the switch below really
        // changes pages and brings a new refill.
        if (m_window->getStackCurWidget() == number)
            m_window->slotSwithPage(BaseWidget::SettingWidgetPage);
        // Taken before the switch, because the refill may already have logged its line when
        // slotSwithPage() returns.
        const int before = refillsOfPage(number);
        m_window->slotSwithPage(number, param);
        // Both conditions are needed: the new log line tells that a refill has taken place, the
        // flag that it no longer writes rows. A timeout returns from this helper alone; the
        // calling test runs on with the failure recorded.
        QTRY_VERIFY_WITH_TIMEOUT(refillsOfPage(number) > before && !list(number)->isFilling(), 5000);
    }
    void openAll(const QVariant &param = QVariant()) { open(BaseWidget::ResultWidgetPage, param); }
    void clickRow(int number, int row)
    {
        // A release without a press is enough to select a row here. The refill flag is then
        // awaited, so callers read a finished table.
        QTest::mouseRelease(cell(number, row, 0), Qt::LeftButton);
        QTRY_VERIFY(!list(number)->isFilling());
    }
    QList<ResultLabel *> resultLabels(int number, int row) const
    {
        // Column 2 holds the results. The search goes through the cell's descendants, and a cell
        // that shows its result as its own text gives an empty list.
        return cell(number, row, 2)->findChildren<ResultLabel *>();
    }

private slots:
    void initTestCase()
    {
        // Created before the window and deleted after it, so the log object outlives the window it
        // listens to.
        m_log = new LogLines;
        m_window = startMainWindow();
        // A failure in initTestCase makes QtTest skip the test functions, so none of them runs
        // with a null window.
        QVERIFY(m_window);
        m_operator = new DialogOperator;
    }
    void cleanupTestCase()
    {
        delete m_operator;
        delete m_window;
        delete m_log;
    }
    // QtTest calls this before each data row. confirm is set back to true because
    // deleteKeepsThePlace() turns it off and may stop before turning it on again.
    void init()
    {
        clearReports();
        m_operator->clear();
        m_operator->confirm = true;
        m_log->mark();
    }

    // labels holds one page label per expected page and lastRows the rows on the last one: 21
    // reports at ten a page give three pages and a last page with one row. Without reports there
    // is one empty label.
    void paging_data()
    {
        QTest::addColumn<int>("visible");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("lastRows");
        QTest::newRow("none") << 0 << QStringList{""} << 0;
        QTest::newRow("ten") << 10 << QStringList{"1/1"} << 10;
        QTest::newRow("eleven") << 11 << QStringList{"1/2", "2/2"} << 1;
        QTest::newRow("twenty-one") << 21 << QStringList{"1/3", "2/3", "3/3"} << 1;
    }
    void paging()
    {
        QFETCH(int, visible);
        QFETCH(QStringList, labels);
        QFETCH(int, lastRows);
        const QList<int> ids = storeMany(visible);
        // Dated later than the other reports, so if the list did not leave it out it would take
        // row 0, and ten visible reports would read "1/2" instead of "1/1".
        Report hidden;
        hidden.pid = "HIDDEN";
        hidden.visible = false;
        hidden.end = QDateTime(QDate(2030, 1, 1), QTime(0, 0));
        store(hidden);
        openAll();
        const int page = BaseWidget::ResultWidgetPage;
        // Walks forward one page per label. With 21 reports the first rows are ids 20, 10 and 0 of
        // the list, which storeMany() returns oldest first.
        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(pageLabel(page), labels.at(i));
            QCOMPARE(button(page, "pushButton_Previous")->isEnabled(), i > 0);
            QCOMPARE(button(page, "pushButton_Next")->isEnabled(), i < labels.size() - 1);
            if (visible > 0) {
                // Newest first: the first row of page i is report visible - 1 - 10 i.
                QCOMPARE(cell(page, 0, 0)->property("id").toInt(), ids.at(visible - 1 - 10 * i));
                QCOMPARE(selectedRow(page), 0);
            }
            // Next is clicked between pages but not after the last, so the checks below the loop
            // see the last page.
            if (i < labels.size() - 1)
                button(page, "pushButton_Next")->click();
        }
        QCOMPARE(table(page)->m_dataRowCount, lastRows);
        // The four action buttons follow whether there is a row to act on.
        for (const char *name : {"pushButton_btn1", "pushButton_btn2", "pushButton_btn3", "pushButton_btn4"})
            QCOMPARE(button(page, name)->isEnabled(), visible > 0);
        if (visible == 0)
            QCOMPARE(selectedRow(page), -2);
        // Next on the last page and Previous on the first do nothing.
        const int before = refills();
        // Next is disabled at this point, and click() on a disabled button emits nothing, so the
        // number of refills has to stay the same.
        button(page, "pushButton_Next")->click();
        QCOMPARE(refills(), before);
        if (visible == 11)
            saveScreenshot("review_page5", Screen::picture(m_window));
    }

    // text is what the cell itself shows, labels the texts of its child labels. A single value or
    // an error goes into the cell's own text; two or more values leave that text empty and get one
    // label each.
    void cells_data()
    {
        QTest::addColumn<QString>("subItems");
        QTest::addColumn<QString>("results");
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("error code") << "PT"
                                    << "E011" << false << "E011" << QStringList();
        // Two items stand against one result here. With the error flag set this is no mismatch:
        // the code is shown alone, without an item name.
        QTest::newRow("error flag") << "aPTT;PT"
                                    << "E102.1" << true << "E102.1" << QStringList();
        QTest::newRow("FIB") << "FIB"
                             << "2.50g/L" << false << "FIB=2.50g/L" << QStringList();
        // A result that already starts with a comparator is joined to its item without "=", giving
        // "aPTT>150.0s".
        QTest::newRow("beyond range") << "aPTT"
                                      << ">150.0s" << false << "aPTT>150.0s" << QStringList();
        QTest::newRow("no clot") << "PT"
                                 << "NoCoag" << false << "PT=NoCoag" << QStringList();
        QTest::newRow("two") << "aPTT;PT"
                             << "35.0s;18.0s" << false << "" << QStringList{"aPTT=35.0s", "PT=18.0s"};
        // Blanks after the separators of the item list are kept, hence the leading space in "
        // PT<6.0s".
        QTest::newRow("four, blank after separators")
            << "aPTT; PT; FIB; TT"
            << "35.0s;<6.0s;2.50g/L;20.0s" << false << ""
            << QStringList{"aPTT=35.0s", " PT<6.0s", " FIB=2.50g/L", " TT=20.0s"};
    }
    void cells()
    {
        QFETCH(QString, subItems);
        QFETCH(QString, results);
        QFETCH(bool, error);
        QFETCH(QString, text);
        QFETCH(QStringList, labels);
        Report r;
        r.pid = "A0001";
        r.subItems = subItems;
        r.results = results;
        r.error = error;
        store(r);
        openAll();
        const int page = BaseWidget::ResultWidgetPage;
        // The item name in column 1 and the two-line time in column 3 come from the defaults of
        // Report, so changing those defaults changes the expected texts.
        QCOMPARE(cell(page, 0, 0)->text(), QStringLiteral("A0001"));
        QCOMPARE(cell(page, 0, 1)->text(), QString::fromUtf8("凝血二项"));
        QCOMPARE(cell(page, 0, 2)->text(), text);
        QCOMPARE(cell(page, 0, 3)->text(), QStringLiteral("2024/01/15\n10:25:00"));
        // Empty for the rows with a single value or an error; the pair checks below then have
        // nothing to go through.
        const QList<ResultLabel *> shown = resultLabels(page, 0);
        QStringList texts;
        for (ResultLabel *label : shown)
            texts << label->text();
        QCOMPARE(texts, labels);
        // Pairs of two: one row layout per pair, the first of each at least 190 px wide.
        for (int i = 0; i < shown.size(); i += 2) {
            QVERIFY(shown.at(i)->minimumWidth() >= 190);
            QCOMPARE(shown.at(i)->parentWidget(), cell(page, 0, 2));
        }
        // Four labels make two lines: 0 and 1 share a height, 2 and 3 share a lower one.
        if (shown.size() == 4) {
            QVERIFY(shown.at(0)->y() == shown.at(1)->y());
            QVERIFY(shown.at(2)->y() > shown.at(0)->y());
            QVERIFY(shown.at(2)->y() == shown.at(3)->y());
            saveScreenshot("review_cells4", Screen::picture(m_window));
        }
    }

    // A report whose counts differ keeps only its number and item; the next row still fills.
    void countsThatDiffer()
    {
        // One minute older than the broken report, which puts it in row 1, after the row that
        // cannot be filled completely.
        Report older;
        older.pid = "OK1";
        older.end = older.end.addSecs(-60);
        store(older);
        Report broken;
        broken.pid = "BAD";
        // Two items but one result, and no error flag or code that would explain the difference.
        broken.subItems = "aPTT;PT";
        broken.results = "35.0s";
        store(broken);
        openAll();
        const int page = BaseWidget::ResultWidgetPage;
        QCOMPARE(cell(page, 0, 0)->text(), QStringLiteral("BAD"));
        QCOMPARE(cell(page, 0, 2)->text(), QString());
        QCOMPARE(cell(page, 0, 3)->text(), QString());
        QVERIFY(m_log->contains("subIem subResult error 35.0s aPTT;PT"));
        QCOMPARE(cell(page, 1, 0)->text(), QStringLiteral("OK1"));
        QCOMPARE(cell(page, 1, 2)->text(), QStringLiteral("PT=18.0s"));
    }

    void expiredIconFollowsTheSelection()
    {
        const QImage normal = QPixmap(":/Icon/20230302/expired_normal.png").toImage();
        const QImage clicked = QPixmap(":/Icon/20230302/expired_clicked.png").toImage();
        // If both pictures were equal, the comparisons below would hold whatever icon was shown.
        QVERIFY(normal != clicked);
        Report r;
        r.expired = true;
        store(r);
        Report plain;
        plain.end = r.end.addSecs(-60);
        store(plain);
        openAll();
        const int page = BaseWidget::ResultWidgetPage;
        // Looks the icon up anew at each call instead of keeping a pointer into the cell. Without
        // an ItemWidget it gives a null image, which fails the comparison rather than crashing.
        auto icon = [&] {
            ItemWidget *item = cell(page, 0, 1)->findChild<ItemWidget *>();
            return item ? item->findChild<QLabel *>("label_icon")->pixmap(Qt::ReturnByValue).toImage() : QImage();
        };
        // For an expired report the item name is not the cell's own text; the cell contains an
        // ItemWidget with the icon instead.
        QCOMPARE(cell(page, 0, 1)->text(), QString());
        QCOMPARE(icon(), clicked); // row 0 is selected
        clickRow(page, 1);
        QCOMPARE(selectedRow(page), 1);
        QCOMPARE(icon(), normal);
        clickRow(page, 0);
        QCOMPARE(icon(), clicked);
    }

    // page and row count from 0 and tell where to delete; label and selected are what is expected
    // afterwards.
    void deleteKeepsThePlace_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("selected");
        // Report 21 is alone on the third page. Deleting it leaves 20 reports on two pages, and
        // the list shows the first of them with row 0 selected.
        QTest::newRow("only row of the last page") << 21 << 2 << 0 << "1/2" << 0;
        // The reports below move up by one, so the selection stays at row 4 and now covers the
        // former row 5.
        QTest::newRow("middle row") << 10 << 0 << 4 << "1/1" << 4;
        // Row 4 of five has no successor on the page, so the selection goes back to row 0.
        QTest::newRow("last row of a page") << 5 << 0 << 4 << "1/1" << 0;
    }
    void deleteKeepsThePlace()
    {
        QFETCH(int, stored);
        QFETCH(int, page);
        QFETCH(int, row);
        QFETCH(QString, label);
        QFETCH(int, selected);
        storeMany(stored);
        openAll();
        const int number = BaseWidget::ResultWidgetPage;
        for (int i = 0; i < page; ++i)
            button(number, "pushButton_Next")->click();
        clickRow(number, row);
        const int id = cell(number, row, 0)->property("id").toInt();
        // The id of the row below, read before the deletion moves it. 0 means that the chosen row
        // is the last of its page, and the check for the successor is then left out.
        const int next = row + 1 < table(number)->m_dataRowCount ? cell(number, row + 1, 0)->property("id").toInt() : 0;

        // First round, answered with no: the question is asked, and the database still has the
        // report.
        m_operator->confirm = false;
        button(number, "pushButton_btn1")->click();
        QCOMPARE(m_operator->questions, QStringList{QString::fromUtf8("请确认是否删除")});
        QCOMPARE(sqlite(QStringLiteral("select count(*) from TestReport where id=%1").arg(id)), QStringList{"1"});

        // Second round, answered with yes on the same selection, which the refused question must
        // have left in place for the right id to disappear.
        m_operator->confirm = true;
        button(number, "pushButton_btn1")->click();
        QCOMPARE(sqlite(QStringLiteral("select count(*) from TestReport where id=%1").arg(id)), QStringList{"0"});
        QCOMPARE(pageLabel(number), label);
        QCOMPARE(selectedRow(number), selected);
        if (next)
            QCOMPARE(cell(number, selected, 0)->property("id").toInt(), next);
        QVERIFY(m_operator->messages.isEmpty());
    }

    // Without a selected row each action says so and does nothing else.
    void actionsWithoutSelection_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("message");
        // Delete is button 1 on page 5 and button 2 on page 13, while details and upload are
        // buttons 3 and 4 on both.
        QTest::newRow("5 delete") << 5 << "on_pushButton_btn1_clicked" << QString::fromUtf8("选中检测数据后再删除");
        QTest::newRow("5 details") << 5 << "on_pushButton_btn3_clicked"
                                   << QString::fromUtf8("先选择结果再查看详细信息");
        QTest::newRow("5 upload") << 5 << "on_pushButton_btn4_clicked" << QString::fromUtf8("先选择结果再上传");
        QTest::newRow("13 delete") << 13 << "on_pushButton_btn2_clicked" << QString::fromUtf8("选中检测数据后再删除");
        QTest::newRow("13 details") << 13 << "on_pushButton_btn3_clicked"
                                    << QString::fromUtf8("先选择结果再查看详细信息");
        QTest::newRow("13 upload") << 13 << "on_pushButton_btn4_clicked" << QString::fromUtf8("先选择结果再上传");
    }
    void actionsWithoutSelection()
    {
        QFETCH(int, page);
        QFETCH(QString, slot);
        QFETCH(QString, message);
        // No report is stored, so no row can be selected. Page 13 takes its search as a list of
        // five strings; five empty ones do not narrow the search, as the three rows in
        // reportGoneMeanwhile() show.
        open(page, page == 13 ? QVariant(QStringList{"", "", "", "", ""}) : QVariant());
        QSignalSpy spy(list(page), &BaseWidget::sigSwithPage);
        // Called by name because the buttons are disabled on an empty list and a click would not
        // reach the slot. The slot has to keep this name and stay known to the meta-object system,
        // or invokeMethod() returns false.
        QVERIFY(QMetaObject::invokeMethod(list(page), slot.toLatin1().constData()));
        QCOMPARE(m_operator->messages, QStringList{message});
        QCOMPARE(spy.count(), 0);
    }

    // Page 42 shows ordinary results and page 11 errors. Either the error flag or a code in the
    // result text leads to page 11, and the code need not stand at the start, as in
    // "xE015:pulled".
    void detailsRoute_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("results");
        QTest::addColumn<bool>("error");
        QTest::addColumn<int>("to");
        QTest::newRow("5 plain") << 5 << "18.0s" << false << 42;
        QTest::newRow("5 code") << 5 << "E011" << false << 11;
        QTest::newRow("5 code inside the text") << 5 << "xE015:pulled" << false << 11;
        QTest::newRow("5 error flag") << 5 << "18.0s" << true << 11;
        QTest::newRow("13 plain") << 13 << "18.0s" << false << 42;
        QTest::newRow("13 code") << 13 << "E011" << false << 11;
        QTest::newRow("13 error flag") << 13 << "18.0s" << true << 11;
    }
    // Details opens the detail page with [origin, id]; its Back returns to the same list page
    // and row.
    void detailsRoute()
    {
        QFETCH(int, from);
        QFETCH(QString, results);
        QFETCH(bool, error);
        QFETCH(int, to);
        // Fourteen reports and the one below make fifteen: ten on the first page and five on the
        // second, where the oldest one is row 4.
        const QList<int> ids = storeMany(14);
        Report r;
        r.pid = "X012";
        r.results = results;
        r.error = error;
        r.end = QDateTime(QDate(2024, 2, 1), QTime(7, 0)); // the oldest: page 2, row 4
        const int id = store(r);
        open(from, from == 13 ? QVariant(QStringList{"", "", "", "", ""}) : QVariant());
        button(from, "pushButton_Next")->click();
        clickRow(from, 4);
        QCOMPARE(cell(from, 4, 0)->property("id").toInt(), id);

        button(from, "pushButton_btn3")->click();
        QTRY_COMPARE(m_window->getStackCurWidget(), to);
        // The first parameter tells the detail page where to go back to: 0 for the list of page 5,
        // 1 for that of page 13.
        const int origin = from == 5 ? 0 : 1;
        QCOMPARE(m_window->page(to)->m_param, QVariant(QVariantList{origin, id}));
        if (to == 42) {
            QTRY_COMPARE(m_window->page(42)->findChild<QLabel *>("label_sampleNum")->text(), QStringLiteral("X012"));
            if (from == 5)
                saveScreenshot("review_page42", Screen::picture(m_window));
        }

        // Read before Back is clicked, so that the refill it causes counts as a new one.
        const int before = refillsOfPage(from);
        // The button that leads back has a different name on each of the two detail pages.
        QPushButton *back =
            m_window->page(to)->findChild<QPushButton *>(to == 42 ? "pushButton_Finish" : "pushButton_Back");
        back->click();
        QCOMPARE(m_window->getStackCurWidget(), from);
        QTRY_VERIFY(refillsOfPage(from) > before && !list(from)->isFilling());
        QCOMPARE(pageLabel(from), QStringLiteral("2/2"));
        QCOMPARE(selectedRow(from), 4);
        QCOMPARE(cell(from, 4, 0)->property("id").toInt(), id);
        Q_UNUSED(ids)

        // The navigation bar starts the all-results page over.
        if (from == 5) {
            // Leaving through the settings page and entering without a parameter is a fresh start,
            // unlike Back: page 2, row 4 turns into page 1, row 0.
            m_window->slotSwithPage(BaseWidget::SettingWidgetPage);
            openAll();
            QCOMPARE(pageLabel(5), QStringLiteral("1/2"));
            QCOMPARE(selectedRow(5), 0);
        }
    }

    // A report deleted behind the list's back opens nothing and sends nothing.
    void reportGoneMeanwhile_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::newRow("5 details") << 5 << "pushButton_btn3";
        QTest::newRow("5 upload") << 5 << "pushButton_btn4";
        QTest::newRow("13 details") << 13 << "pushButton_btn3";
        QTest::newRow("13 upload") << 13 << "pushButton_btn4";
    }
    void reportGoneMeanwhile()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        const QList<int> ids = storeMany(3);
        open(page, page == 13 ? QVariant(QStringList{"", "", "", "", ""}) : QVariant());
        QCOMPARE(table(page)->m_dataRowCount, 3);
        // Deletes the newest report directly in the database. It is row 0 of the list, the row
        // selected after the fill, so the button below acts on an id that no longer exists.
        sqlite(QStringLiteral("delete from TestReport where id=%1").arg(ids.last()));
        QSignalSpy spy(list(page), &BaseWidget::sigSwithPage);
        // this-> is needed because the fetched QString named button hides the member function.
        this->button(page, button.toLatin1().constData())->click();
        QCOMPARE(m_operator->messages, QStringList{QString::fromUtf8("记录不存在")});
        QCOMPARE(spy.count(), 0);
        // The failed action also refills the list, which drops the vanished row.
        QCOMPARE(table(page)->m_dataRowCount, 2);
        // The LIS link is not up in these tests, so the absence of this message shows that the
        // report is looked up before the link is checked.
        QVERIFY(!m_log->contains("仪器未连接LIS"));
    }

    void upload_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("all results") << 5;
        QTest::newRow("query results") << 13;
    }
    void upload()
    {
        QFETCH(int, page);
        storeMany(1);
        open(page, page == 13 ? QVariant(QStringList{"", "", "", "", ""}) : QVariant());
        QVERIFY(button(page, "pushButton_btn4")->isVisible());
        // The link is down: refused at once.
        QVERIFY(!LisThread::getInstance()->isConnected());
        button(page, "pushButton_btn4")->click();
        QCOMPARE(m_operator->messages, QStringList{QString::fromUtf8("仪器未连接LIS")});

        // The worker's outcome: one message, whichever list is shown, with its icon.
        m_operator->clear();
        // Emitted by the test in place of the worker, so the reaction of the window can be checked
        // without a LIS connection.
        emit LisThread::getInstance()->sigSendEnd(true, QString::fromUtf8("上传LIS成功"));
        QTRY_COMPARE(m_operator->messages, QStringList{QString::fromUtf8("上传LIS成功")});
        // Leaves time for a second message to turn up; both list pages belong to the same window,
        // and one outcome must not be announced twice.
        QTest::qWait(100);
        QCOMPARE(m_operator->messages.size(), 1);
        m_operator->clear();
        emit LisThread::getInstance()->sigSendEnd(false, QString::fromUtf8("上传LIS失败"));
        QTRY_COMPARE(m_operator->messages, QStringList{QString::fromUtf8("上传LIS失败")});
        QTest::qWait(100);
        QCOMPARE(m_operator->messages.size(), 1);
    }

    // Input that arrives while a refill writes its rows waits for it: a second refill, a
    // row click and a hide each act on a whole table.
    void inputDuringARefill()
    {
        // Ten rows of four values fill one whole page. The rising end times put F9 in row 0.
        for (int i = 0; i < 10; ++i) {
            Report r;
            r.pid = QStringLiteral("F%1").arg(i);
            r.subItems = "aPTT;PT;FIB;TT";
            r.results = "35.0s;18.0s;2.50g/L;20.0s";
            r.end = r.end.addSecs(i);
            store(r);
        }
        openAll();
        const int page = BaseWidget::ResultWidgetPage;
        ResultTableWidget *widget = list(page);
        int seenFilling = 0;
        QTimer during;
        connect(&during, &QTimer::timeout, this, [&] {
            // Lets the body run once: the count rises only when a refill is seen, and from the
            // second sighting on the old value is not 0. The order of the operands matters,
            // because a firing outside a refill must not use up the one chance.
            if (!widget->isFilling() || seenFilling++)
                return;
            widget->slotShowTableInfo();
            widget->slotClickCell(3, 0);
        });
        // A timer of 0 ms fires as soon as events are handled. It can hit the refill because
        // slotShowTableInfo() handles events while it writes the rows.
        during.start(0);
        const int before = refills();
        widget->slotShowTableInfo();
        during.stop();
        // Without this check the test could pass although the timer never met a running refill.
        QVERIFY(seenFilling > 0);
        // One refill is the direct call, the other the one asked for by the timer. Both have ended
        // when the outer call returns.
        QCOMPARE(refills(), before + 2);
        QCOMPARE(selectedRow(page), 3);
        for (int row = 0; row < 10; ++row) {
            QCOMPARE(resultLabels(page, row).size(), 4);
            // Four labels in pairs make two row layouts. A row written twice without being emptied
            // would hold more.
            QCOMPARE(cell(page, row, 2)->layout()->count(), 2);
        }

        // A page button during the refill turns the page once the refill has ended.
        Report eleventh;
        eleventh.pid = "OLDEST";
        // A day older than the other ten, so it lands alone on a second page.
        eleventh.end = eleventh.end.addDays(-1);
        store(eleventh);
        widget->slotShowTableInfo();
        QTimer next;
        connect(&next, &QTimer::timeout, this, [&] {
            if (widget->isFilling()) {
                // Stopped before the click so that the timer turns the page once and not again in
                // the next refill.
                next.stop();
                button(page, "pushButton_Next")->click();
                // The label still shows the first page right after the click, which proves that
                // the click waits. A failing QCOMPARE here leaves the lambda, not the test.
                QCOMPARE(pageLabel(page), QStringLiteral("1/2"));
            }
        });
        next.start(0);
        widget->slotShowTableInfo();
        QCOMPARE(pageLabel(page), QStringLiteral("2/2"));
        QCOMPARE(table(page)->m_dataRowCount, 1);
        QCOMPARE(cell(page, 0, 0)->text(), QStringLiteral("OLDEST"));
        // Row 1 was in use on the first page; nothing of it may remain now that the page has one
        // row.
        QCOMPARE(cell(page, 1, 0)->text(), QString());

        // A hide during the refill empties the table once the refill has ended.
        QTimer hide;
        connect(&hide, &QTimer::timeout, this, [&] {
            if (widget->isFilling()) {
                // The page is left in the middle of the refill. Emptying the table at once would
                // let the rest of the refill write rows into it again.
                hide.stop();
                m_window->slotSwithPage(BaseWidget::SettingWidgetPage);
            }
        });
        hide.start(0);
        widget->slotShowTableInfo();
        hide.stop();
        QVERIFY(!widget->isVisible());
        QCOMPARE(table(page)->m_dataRowCount, 0);
        for (int row = 0; row < 10; ++row)
            QCOMPARE(cell(page, row, 0)->text(), QString());
    }

    void warningLine_data()
    {
        QTest::addColumn<QString>("results");
        QTest::addColumn<bool>("warning");
        QTest::newRow("above") << "35.0s;>150.0s" << true;
        // Follows a row that shows the warning line. The detail page is the same object in both,
        // so this checks that the line is hidden again.
        QTest::newRow("plain after above") << "35.0s;18.0s" << false;
        QTest::newRow("below") << "<6.0s;18.0s" << true;
        QTest::newRow("no clot") << "NoCoag;18.0s" << false;
    }
    // Page 42 reloads its report on every show: the warning line only for a result beyond the
    // range, and no dialog.
    void warningLine()
    {
        QFETCH(QString, results);
        QFETCH(bool, warning);
        Report r;
        r.subItems = "aPTT;PT";
        r.results = results;
        const int id = store(r);
        // Shows the list first, so that entering page 42 is a real show even if the previous data
        // row ended there.
        m_window->slotSwithPage(BaseWidget::ResultWidgetPage);
        m_window->slotSwithPage(BaseWidget::QueryDetailsWidgetPage, QVariantList{0, id});
        QWidget *page = m_window->page(BaseWidget::QueryDetailsWidgetPage);
        auto *line = page->findChild<QFrame *>("frame_result_warning");
        // The second item's name in row 1 serves as the sign that the report is in the table; the
        // warning line is read after that.
        QTRY_COMPARE(page->findChild<TableFrame *>("table_result")->getTableCell(1, 0)->text(), QStringLiteral("PT"));
        QCOMPARE(line->isVisible(), warning);
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!(w->isVisible() && w->isModal()), qPrintable(w->objectName()));
        QVERIFY(m_operator->messages.isEmpty());
        // Holds for the "above" row alone: the "below" results start with "<6" and the other rows
        // expect no warning.
        if (warning && results.startsWith("35"))
            saveScreenshot("review_page42_warning", Screen::picture(m_window));
    }

    // The upload button exists only with [AreaConfig] LisEn true (read at construction).
    void uploadButtonFollowsLisEn_data()
    {
        // An invalid QVariant stands for a missing key, which counts as true.
        QTest::addColumn<QVariant>("lisEn");
        QTest::addColumn<bool>("shown");
        QTest::newRow("absent") << QVariant() << true;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("true") << QVariant(true) << true;
    }
    void uploadButtonFollowsLisEn()
    {
        QFETCH(QVariant, lisEn);
        QFETCH(bool, shown);
        const QString ini = Platform::path(QStringLiteral(INIT_INI_PATH));
        {
            // The inner scope destroys the QSettings object, which writes the file before the two
            // widgets below read it.
            QSettings settings(ini, QSettings::IniFormat);
            settings.remove("AreaConfig/LisEn");
            if (lisEn.isValid())
                settings.setValue("AreaConfig/LisEn", lisEn);
        }
        ResultWidget all;
        ResultCheckWidget query;
        // The key is removed as soon as both widgets have read it and before the first check, so a
        // failing check does not leave it behind for later tests.
        QSettings(ini, QSettings::IniFormat).remove("AreaConfig/LisEn");
        for (QWidget *page : {static_cast<QWidget *>(&all), static_cast<QWidget *>(&query)}) {
            // isVisible() is false for a child of a hidden window, so the page has to be shown
            // before the button can be judged.
            page->show();
            QCOMPARE(page->findChild<QPushButton *>("pushButton_btn4")->isVisible(), shown);
            page->hide();
        }
    }

    // A text is cut into two runs at its comparator, which stays with the second run. "=" is tried
    // before ">" and "<", so "a>b=c" is cut at "=". If a side would be empty or the comparator
    // occurs twice, the text remains one run; an empty text has none.
    void resultLabelRuns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("runs");
        QTest::newRow("equals") << "FIB=2.50g/L" << QStringList{"FIB", "=2.50g/L"};
        QTest::newRow("greater") << "aPTT>150.0s" << QStringList{"aPTT", ">150.0s"};
        QTest::newRow("less") << "PT<6.0s" << QStringList{"PT", "<6.0s"};
        QTest::newRow("equals before greater") << "a>b=c" << QStringList{"a>b", "=c"};
        QTest::newRow("none") << "NoCoag" << QStringList{"NoCoag"};
        QTest::newRow("only at the start") << "=5" << QStringList{"=5"};
        QTest::newRow("only at the end") << "TT=" << QStringList{"TT="};
        QTest::newRow("twice") << "a=b=c" << QStringList{"a=b=c"};
        QTest::newRow("empty") << "" << QStringList();
    }
    void resultLabelRuns()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, runs);
        QCOMPARE(ResultLabel::runs(text), runs);
        // The base label never holds the text, so its size does not follow it.
        ResultLabel label;
        label.resize(190, 40);
        label.setText(text);
        // The qualified call reads the text of the base class, whereas label.text() below gives
        // the one kept by ResultLabel.
        QCOMPARE(label.QLabel::text(), QString());
        QCOMPARE(label.text(), text);
    }

    // The two runs read as one text: the split painting matches the same characters painted
    // whole (a text with three parts is painted whole), with no gap at the comparator.
    void resultLabelPaintsOneText()
    {
        // White background and no border, so any pixel that is not white belongs to the text.
        auto paint = [](const QString &text) {
            ResultLabel label;
            label.setFontSize(24);
            label.setStyleSheet("background: white; border: none;");
            label.resize(300, 40);
            label.setText(text);
            return label.grab().toImage();
        };
        const QImage split = paint("FIB=2.50g/L");
        // The second "=" gives three parts, which keeps this text in one piece, while its first
        // eleven characters equal those of the split one.
        const QImage whole = paint("FIB=2.50g/L=x");
        ResultLabel probe;
        probe.setFontSize(24);
        const QFontMetrics metrics(probe.paintFont());
        const int first = metrics.horizontalAdvance("FIB");
        // Ends two pixels before the end of the common text, which keeps the extra "=x" of the
        // whole text out of the comparison.
        const int width = metrics.horizontalAdvance("FIB=2.50g/L") - 2;
        // Reduces an image to one flag per column: true if any pixel in that column is not white.
        auto inkColumns = [&](const QImage &image) {
            QVector<bool> ink(width, false);
            for (int x = 0; x < width; ++x)
                for (int y = 0; y < image.height(); ++y)
                    ink[x] = ink[x] || image.pixel(x, y) != qRgb(255, 255, 255);
            return ink;
        };
        const QVector<bool> a = inkColumns(split);
        const QVector<bool> b = inkColumns(whole);
        // Two blank images would match perfectly, so a minimum of inked columns is required first.
        QVERIFY(a.count(true) > 30);
        // The first run is the same; the second starts where the first ends, give or take the
        // pixel that the whole text's fractional advances may differ by.
        for (int x = 0; x < width; ++x) {
            // Up to two columns before the end of "FIB" both images must agree exactly; with a
            // first run 40 px wide these are columns 0 to 38.
            if (x < first - 1) {
                QCOMPARE(a.at(x), b.at(x));
                continue;
            }
            // Searches the other image for ink at x - 1, x or x + 1. If a has ink at x the other
            // one is b, otherwise a.
            const bool near = [&](const QVector<bool> &other) {
                for (int d = -1; d <= 1; ++d)
                    if (x + d >= 0 && x + d < width && other.at(x + d))
                        return true;
                return false;
            }(a.at(x) ? b : a);
            // A column that is blank in both images passes; ink in either one needs ink within one
            // column in the other.
            QVERIFY2(!(a.at(x) || b.at(x)) || near, qPrintable(QString::number(x)));
        }
    }
};

// The Q_OBJECT class is declared in this source file and not in a header, so the moc output has to
// be included after it.
MV410_TEST_MAIN(TestReviewTable)
#include "tst_reviewtable.moc"
