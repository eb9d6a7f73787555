// The query form (page 12) and the query results (page 13) through the main window: the five
// texts handed on, the date check, the condition text and what it matches in the database.

#include "Database/SqlInit.h"
#include "LogLines.h"
#include "ReviewFixture.h"
#include "Screen.h"
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/MV410.h"
#include "Widget/RedefineWidget/GlobalCalendar.h"
#include "Widget/RedefineWidget/NewCalendarWidget.h"
#include "Widget/RedefineWidget/TableFrame.h"
#include "Widget/Review/QueryWidget.h"
#include "Widget/Review/ResultCheckWidget.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace review;

// All tests drive one main window, which stays open from initTestCase to cleanupTestCase. Reports
// and recorded dialogs are cleared before each row, but the current page is not reset, so a test
// first switches to the page it needs. Results are checked at three places: the page switch
// signal, the log and the table or database.
class TestReviewQuery : public QObject
{
    Q_OBJECT

    MV410 *m_window = nullptr;
    // Tells when a refill has happened and which condition text it used, neither of which the
    // widgets are asked for.
    LogLines *m_log = nullptr;
    // Answers dialogs from a 10 ms timer. Tests read its lists right after a click, which works
    // only if the dialog is answered while that click is still running.
    DialogOperator *m_operator = nullptr;

    BaseWidget *form() const { return m_window->page(BaseWidget::QueryWidgetPage); }
    // The cast is unchecked: the page registered under this number has to be a ResultCheckWidget.
    ResultCheckWidget *results() const
    {
        return static_cast<ResultCheckWidget *>(m_window->page(BaseWidget::ResultCheckWidgetPage));
    }
    TableFrame *table() const { return results()->findChild<TableFrame *>("table_result"); }
    QString pageLabel() const { return results()->findChild<QLabel *>("label_Page")->text(); }
    // Counts query refills, or with false those of the plain list. One query refill and two list
    // refills log three "resultCount:" and two "startTimeStr:" lines, giving 2 / 2 = 1 and 3 - 1 =
    // 2. Tests compare the count before and after an action instead of expecting a fixed number.
    int refills(bool queryResults = true) const { return refillsOf(m_log->messages(), queryResults); }
    // Finds a field by its object name in the form; a name that does not exist gives null.
    QLineEdit *edit(const char *name) const { return form()->findChild<QLineEdit *>(name); }
    QComboBox *combo(const char *name) const { return form()->findChild<QComboBox *>(name); }

    // Goes by way of the result list, so the form is entered anew even when the previous test
    // ended on it. A failed comparison in here only leaves this helper; the calling test goes on.
    void openForm()
    {
        m_window->slotSwithPage(BaseWidget::ResultWidgetPage);
        m_window->slotSwithPage(BaseWidget::QueryWidgetPage);
        QCOMPARE(m_window->getStackCurWidget(), int(BaseWidget::QueryWidgetPage));
    }
    // Runs a query on page 13 as page 12's Search hands it over; the pids of its first page.
    QStringList query(const QStringList &conditions)
    {
        m_window->slotSwithPage(BaseWidget::QueryWidgetPage);
        // Taken after the form is shown and before the results page is, so that only the refill
        // started by the next line can raise it.
        const int before = refills();
        m_window->slotSwithPage(BaseWidget::ResultCheckWidgetPage, QVariant(conditions));
        // Both conditions are needed. Before the refill starts isFilling() may already be false
        // while the table holds the previous rows, and the log line alone does not say that
        // filling has ended. On a timeout the marker text is returned, so a missing refill cannot
        // pass for an empty result.
        if (!QTest::qWaitFor([&] { return refills() > before && !results()->isFilling(); }, 5000))
            return {"<no refill>"};
        return pids();
    }
    // Reads the sample numbers from column 0, for the page being shown only: at most ten, however
    // many reports match.
    QStringList pids() const
    {
        QStringList out;
        for (int row = 0; row < table()->m_dataRowCount; ++row)
            out << table()->getTableCell(row, 0)->text();
        return out;
    }

private slots:
    void initTestCase()
    {
        m_log = new LogLines;
        m_window = startMainWindow();
        // Null when the window was not exposed in time. The failure keeps QtTest from running the
        // tests, while cleanupTestCase still runs and deletes members that may be null.
        QVERIFY(m_window);
        m_operator = new DialogOperator;
    }
    void cleanupTestCase()
    {
        // Reverse order of creation: the operator's timer stops before the window goes, and the
        // log outlives both.
        delete m_operator;
        delete m_window;
        delete m_log;
    }
    // Runs before every data row, not just once per test, so each row stores the reports it needs
    // itself.
    void init()
    {
        clearReports();
        m_operator->clear();
        m_log->mark();
    }

    void searchHandsOnTheFiveTexts_data()
    {
        // Species and panel are positions in the combo boxes; "handed" is what Search must pass
        // on, in the order species, sample number, panel, start, end. Position 0 stands for no
        // choice and is handed on as an empty text.
        QTest::addColumn<int>("species");
        QTest::addColumn<QString>("pid");
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("handed");
        QTest::newRow("empty form") << 0 << "" << 0 << ""
                                    << "" << QStringList{"", "", "", "", ""};
        QTest::newRow("all five") << 2 << "12" << 3 << "2024/01/15"
                                  << "2024/01/16"
                                  << QStringList{QString::fromUtf8("狗"), "12", QString::fromUtf8("凝血四项"),
                                                 "2024/01/15", "2024/01/16"};
        // Equal dates are accepted, and the blanks around the sample number are handed on
        // untrimmed.
        QTest::newRow("same day") << 1 << " 7 " << 1 << "2024/01/15"
                                  << "2024/01/15"
                                  << QStringList{QString::fromUtf8("猫"), " 7 ", QString::fromUtf8("凝血一项"),
                                                 "2024/01/15", "2024/01/15"};
        QTest::newRow("only a start") << 4 << "" << 2 << "2024/03/01"
                                      << ""
                                      << QStringList{QString::fromUtf8("其它"), "", QString::fromUtf8("凝血二项"),
                                                     "2024/03/01", ""};
        QTest::newRow("only an end") << 3 << "" << 0 << ""
                                     << "2024/03/01" << QStringList{QString::fromUtf8("马"), "", "", "", "2024/03/01"};
    }
    void searchHandsOnTheFiveTexts()
    {
        QFETCH(int, species);
        QFETCH(QString, pid);
        QFETCH(int, panel);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, handed);
        openForm();
        combo("comboBox_animalType")->setCurrentIndex(species);
        edit("lineEdit_sampleNumber")->setText(pid);
        combo("comboBox_detectType")->setCurrentIndex(panel);
        edit("lineEdit_startTime")->setText(start);
        edit("lineEdit_endTime")->setText(end);
        // True for the "all five" row alone, so the picture shows a completely filled form and is
        // saved once.
        if (species == 2)
            saveScreenshot("review_page12", Screen::picture(m_window));
        // Created after openForm(), whose own page switches must not be counted.
        QSignalSpy spy(form(), &BaseWidget::sigSwithPage);
        form()->findChild<QPushButton *>("pushButton_query")->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toInt(), int(BaseWidget::ResultCheckWidgetPage));
        QCOMPARE(spy.first().at(1).toStringList(), handed);
        // Checked without waiting: the window has to change pages within the click itself.
        QCOMPARE(m_window->getStackCurWidget(), int(BaseWidget::ResultCheckWidgetPage));
        QVERIFY(m_operator->messages.isEmpty());
        QCOMPARE(results()->queryConditionList, handed);

        // Back on page 13 shows page 12 with an empty form.
        QTRY_VERIFY(!results()->isFilling());
        // This button is Back on the results page. The wait above lets the running refill end
        // before the page is left.
        results()->findChild<QPushButton *>("pushButton_btn1")->click();
        QCOMPARE(m_window->getStackCurWidget(), int(BaseWidget::QueryWidgetPage));
        for (const char *name : {"lineEdit_sampleNumber", "lineEdit_startTime", "lineEdit_endTime"})
            QCOMPARE(edit(name)->text(), QString());
        QCOMPARE(combo("comboBox_animalType")->currentIndex(), 0);
        QCOMPARE(combo("comboBox_detectType")->currentIndex(), 0);
    }

    // The row names describe the start as seen from the end. In the last row the end is not in the
    // yyyy/MM/dd form of the interface, and the query is refused with the same message.
    void startAfterEndIsRefused_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("a day later") << "2024/01/16"
                                     << "2024/01/15";
        QTest::newRow("a year later") << "2025/01/01"
                                      << "2024/12/31";
        QTest::newRow("unreadable end") << "2024/01/16"
                                        << "16.01.2024";
    }
    void startAfterEndIsRefused()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        openForm();
        edit("lineEdit_sampleNumber")->setText("A1");
        edit("lineEdit_startTime")->setText(start);
        edit("lineEdit_endTime")->setText(end);
        QSignalSpy spy(form(), &BaseWidget::sigSwithPage);
        form()->findChild<QPushButton *>("pushButton_query")->click();
        // Comparing the whole list also proves that the message appears exactly once.
        QCOMPARE(m_operator->messages, QStringList{QString::fromUtf8("开始时间不能大于结束时间")});
        QCOMPARE(spy.count(), 0);
        QCOMPARE(m_window->getStackCurWidget(), int(BaseWidget::QueryWidgetPage));
        // A refusal must leave the input in place, so that the operator can correct the date
        // without typing everything again.
        QCOMPARE(edit("lineEdit_sampleNumber")->text(), QStringLiteral("A1"));
        QCOMPARE(edit("lineEdit_startTime")->text(), start);
    }

    // Pressing a date field opens the pop-up calendar for it; its OK writes the picked day in
    // the interface's date format, which Search hands on.
    void datesComeFromTheCalendar()
    {
        openForm();
        QLineEdit *start = edit("lineEdit_startTime");
        QTest::mousePress(start, Qt::LeftButton);
        QTest::mouseRelease(start, Qt::LeftButton);
        NewCalendarWidget *calendar = GlobalCalendar::GetInstance()->calendar();
        // The calendar may open a little after the press, hence the wait; the null test comes
        // first because the pointer was fetched before that.
        QTRY_VERIFY(calendar && calendar->isVisible());
        QCOMPARE(GlobalCalendar::GetInstance()->calendarLineEdit(), start);
        calendar->findChild<QCalendarWidget *>()->setSelectedDate(QDate(2024, 1, 15));
        calendar->findChild<QPushButton *>("pushButton_OK")->click();
        QTRY_VERIFY(!calendar->isVisible());
        // The form of the text follows from the date format that startMainWindow() sets,
        // yyyy/MM/dd.
        QCOMPARE(start->text(), QStringLiteral("2024/01/15"));
        QSignalSpy spy(form(), &BaseWidget::sigSwithPage);
        form()->findChild<QPushButton *>("pushButton_query")->click();
        QCOMPARE(spy.count(), 1);
        // Index 3 is the start date. value() gives an empty text for a shorter list, so the test
        // would fail here instead of reading past the end.
        QCOMPARE(spy.first().at(1).toStringList().value(3), QStringLiteral("2024/01/15"));
    }

    void formBackGoesToTheListStart()
    {
        openForm();
        QSignalSpy spy(form(), &BaseWidget::sigSwithPage);
        // Back leads to the plain list, so its refills are counted and not those of the query
        // results.
        const int before = refills(false);
        form()->findChild<QPushButton *>("pushButton_back")->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toInt(), int(BaseWidget::ResultWidgetPage));
        // Back hands over no parameter, unlike Search, which sends its five texts.
        QVERIFY(!spy.first().at(1).isValid());
        QCOMPARE(m_window->getStackCurWidget(), int(BaseWidget::ResultWidgetPage));
        QTRY_VERIFY(refills(false) > before);
    }

    // With all five set the condition has every piece, in order, and the paging tail.
    void conditionText()
    {
        query({QString::fromUtf8("狗"), "12", QString::fromUtf8("凝血四项"), "2024/01/15", "2024/01/15"});
        const QStringList lines = m_log->messages().filter(QRegularExpression("^query:"));
        QVERIFY(!lines.isEmpty());
        // The whole line is compared, blanks included, such as the two before the second
        // testEndDT. Values appear as named placeholders only, and the tail asks for the first ten
        // rows.
        QVERIFY2(lines.contains(
                     QStringLiteral("query:WHERE visible = :bVisible AND ( animalType = :animalType OR animalType = "
                                    ":animalTypeStr ) AND pid LIKE :pid AND ( itemShortName LIKE :itemShortName OR "
                                    "itemName = :itemName ) AND testEndDT >= :startTime AND  testEndDT <= :endTime "
                                    "ORDER BY testEndDT DESC LIMIT 10 OFFSET 0")),
                 qPrintable(lines.join('\n')));
        // The same date is given as start and end; it is widened to the full day, from its first
        // second to its last.
        QVERIFY(m_log->contains("startTime:2024-01-15 00:00:00"));
        QVERIFY(m_log->contains("endTime:2024-01-15 23:59:59"));
        QVERIFY(m_log->contains(QString::fromUtf8("animalTypeStr:狗")));
        // Nothing typed reaches the text.
        query({"", "x' OR 1=1 --", "", "", ""});
        // An empty field drops its piece of the condition, while the visibility check and the
        // paging tail remain.
        QVERIFY(m_log->messages().contains(
            QStringLiteral("query:WHERE visible = :bVisible AND pid LIKE :pid ORDER BY testEndDT DESC LIMIT 10 "
                           "OFFSET 0")));
        QVERIFY(pids().isEmpty());
    }

    void matches_data()
    {
        QTest::addColumn<QStringList>("conditions");
        QTest::addColumn<QStringList>("found");
        // Stored (newest first): A120 Dog 凝血二项, 012 Cat Panel 2 (aPTT/PT), 999 Dog 凝血四项,
        // D1 Canine 凝血一项, HIDE (not visible) Dog.
        QTest::newRow("nothing set") << QStringList{"", "", "", "", ""} << QStringList{"A120", "012", "999", "D1"};
        // The typed text may stand anywhere in the sample number: "12" is inside both A120 and
        // 012.
        QTest::newRow("sample number inside") << QStringList{"", "12", "", "", ""} << QStringList{"A120", "012"};
        // The name is turned into the code Dog before the search. That finds the two reports
        // stored as Dog but not D1, which is stored with the word Canine itself.
        QTest::newRow("English species") << QStringList{"Canine", "", "", "", ""} << QStringList{"A120", "999"};
        QTest::newRow("Chinese species") << QStringList{QString::fromUtf8("猫"), "", "", "", ""} << QStringList{"012"};
        QTest::newRow("German species") << QStringList{"Katze", "", "", "", ""} << QStringList{"012"};
        // A120 carries the short name searched for. 012 is stored as "Panel 2" and is found
        // through its item name aPTT/PT.
        QTest::newRow("panel by name or item")
            << QStringList{"", "", QString::fromUtf8("凝血二项"), "", ""} << QStringList{"A120", "012"};
        // 999 is stored under the Chinese short name, so the English one reaches it through the
        // item name aPTT/PT/FIB/TT.
        QTest::newRow("English panel") << QStringList{"", "", "Panel 4", "", ""} << QStringList{"999"};
        // speciesCode() gives an empty text for Zebra, and the row expects the same reports as
        // with no species set.
        QTest::newRow("unknown species lists all")
            << QStringList{"Zebra", "", "", "", ""} << QStringList{"A120", "012", "999", "D1"};
        // Both ends of the day belong to it: 012 ended at 00:00:00 and A120 at 23:59:59.
        QTest::newRow("one day") << QStringList{"", "", "", "2024/01/15", "2024/01/15"} << QStringList{"A120", "012"};
        QTest::newRow("from the next day") << QStringList{"", "", "", "2024/01/16", ""} << QStringList{"999"};
        // D1 ended in the last millisecond of January 14. It has to be found here and be absent
        // from the "one day" row.
        QTest::newRow("up to a day") << QStringList{"", "", "", "", "2024/01/14"} << QStringList{"D1"};
    }
    void matches()
    {
        QFETCH(QStringList, conditions);
        QFETCH(QStringList, found);
        // Stores one report with just the fields the conditions look at; the rest keep the
        // defaults of Report.
        auto add = [](const char *pid, const char *animal, const char *item, const QString &shortName,
                      const QDateTime &end, bool visible = true) {
            Report r;
            r.pid = pid;
            r.animal = animal;
            r.item = item;
            r.shortName = shortName;
            r.end = end;
            r.visible = visible;
            store(r);
        };
        const QDate day(2024, 1, 15);
        add("D1", "Canine", "FIB", QString::fromUtf8("凝血一项"), QDateTime(day.addDays(-1), QTime(23, 59, 59, 999)));
        add("999", "Dog", "aPTT/PT/FIB/TT", QString::fromUtf8("凝血四项"), QDateTime(day.addDays(1), QTime(0, 0)));
        add("012", "Cat", "aPTT/PT", "Panel 2", QDateTime(day, QTime(0, 0)));
        add("A120", "Dog", "aPTT/PT", QString::fromUtf8("凝血二项"), QDateTime(day, QTime(23, 59, 59)));
        add("HIDE", "Dog", "aPTT/PT", QString::fromUtf8("凝血二项"), QDateTime(day, QTime(12, 0)), false);
        QStringList got = query(conditions);
        // "999" ends the day after; put rows in stored order (newest first) for comparison.
        QCOMPARE(got.size(), found.size());
        // Sorting both sides means that only the set of reports is compared. The expected lists
        // are not in time order (999 is the newest), and the ORDER BY is covered by
        // conditionText().
        std::sort(got.begin(), got.end());
        std::sort(found.begin(), found.end());
        QCOMPARE(got, found);
    }

    // A condition list that is not five texts shows an empty table; Back still works.
    void wrongParameter()
    {
        // With reports in the database, the empty table can only come from the rejected parameter.
        storeMany(3);
        m_window->slotSwithPage(BaseWidget::QueryWidgetPage);
        m_window->slotSwithPage(BaseWidget::ResultCheckWidgetPage, QVariant(7));
        // No refill is expected that could be waited for, so a short fixed wait gives pending
        // events the chance to fill the table wrongly.
        QTest::qWait(100);
        QVERIFY(m_log->contains("queryConditionList error"));
        QCOMPARE(table()->m_dataRowCount, 0);
        results()->findChild<QPushButton *>("pushButton_btn1")->click();
        QCOMPARE(m_window->getStackCurWidget(), int(BaseWidget::QueryWidgetPage));
    }

    void pagesAndDelete()
    {
        storeMany(21);
        // These two become QP100 and QP101 below. They do not match "P0", so they must be neither
        // listed nor deleted.
        storeMany(2, 100).size();
        QSqlQuery q(qx::QxSqlDatabase::getDatabase());
        QVERIFY(q.exec("UPDATE TestReport SET pid = 'Q' || pid WHERE pid >= 'P100'"));
        query({"", "P0", "", "", ""});
        // 21 matches at ten to a page make three pages, the last with a single report.
        QCOMPARE(pageLabel(), QStringLiteral("1/3"));
        saveScreenshot("review_page13", Screen::picture(m_window));
        for (const char *label : {"2/3", "3/3"}) {
            results()->findChild<QPushButton *>("pushButton_Next")->click();
            QCOMPARE(pageLabel(), QString::fromLatin1(label));
        }
        QCOMPARE(table()->m_dataRowCount, 1);
        results()->findChild<QPushButton *>("pushButton_btn2")->click();
        QCOMPARE(m_operator->questions, QStringList{QString::fromUtf8("请确认是否删除")});
        // Deleting the only report of page 3 leaves 20, which is two pages, and the display
        // returns to the first.
        QCOMPARE(pageLabel(), QStringLiteral("1/2"));
        // Counted with the sqlite3 tool, so the deletion is seen in the database itself and not
        // just in the table. Of the 23 stored reports 22 remain, with both QP ones among them.
        QCOMPARE(sqlite("select count(*) from TestReport where pid like 'P0%'"), QStringList{"20"});
        QCOMPARE(sqlite("select count(*) from TestReport"), QStringList{"22"});

        // No match: Delete, Details and Upload off, Back on.
        query({"", "nothing", "", "", ""});
        QCOMPARE(pageLabel(), QString());
        QVERIFY(results()->findChild<QPushButton *>("pushButton_btn1")->isEnabled());
        // These three act on a report, so an empty result must disable them.
        for (const char *name : {"pushButton_btn2", "pushButton_btn3", "pushButton_btn4"})
            QVERIFY(!results()->findChild<QPushButton *>(name)->isEnabled());
    }

    // Every text goes through both lookups. An empty column means that the lookup must not
    // recognise it: a species is no panel, a panel no species, and Zebra is neither.
    void speciesAndPanelOfEveryLanguage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("species");
        QTest::addColumn<QString>("panel");
        QTest::newRow("Chinese cat") << QString::fromUtf8("猫") << "Cat"
                                     << "";
        QTest::newRow("English dog") << "Canine"
                                     << "Dog"
                                     << "";
        QTest::newRow("German cat") << "Katze"
                                    << "Cat"
                                    << "";
        QTest::newRow("French horse") << QString::fromUtf8("Équin") << "Horse"
                                      << "";
        QTest::newRow("Chinese panel 2") << QString::fromUtf8("凝血二项") << ""
                                         << "aPTT/PT";
        QTest::newRow("English panel 1") << "Panel 1"
                                         << ""
                                         << "FIB";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("other") << "Zebra"
                               << ""
                               << "";
    }
    void speciesAndPanelOfEveryLanguage()
    {
        QFETCH(QString, text);
        QFETCH(QString, species);
        QFETCH(QString, panel);
        // Both lookups are static and need neither the form nor a stored report. The codes they
        // return are the values reports are stored with, which lets a query in one language find
        // reports made in another.
        QCOMPARE(QueryWidget::speciesCode(text), species);
        QCOMPARE(QueryWidget::panelItemName(text), panel);
    }
};

MV410_TEST_MAIN(TestReviewQuery)
#include "tst_reviewquery.moc"
