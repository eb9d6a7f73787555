/*
 * Drives the shared calendar window through its own buttons and cells and checks what it shows and
 * what it writes into a date field. The helper open puts a text into a field, binds the field to
 * GlobalCalendar and shows the window; other helpers find parts by object name, click them and
 * read back the page or the marked cell. The window, the language and the date format outlive a
 * test, so init resets the format and cleanup hides the calendar. Year, month and day pages lead
 * into one another, and OK or Cancel ends the choice.
 */
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/BaseWidget.h"
#include "Widget/RedefineWidget/DateLineEdit.h"
#include "Widget/RedefineWidget/GlobalCalendar.h"
#include "Widget/RedefineWidget/NewCalendarWidget.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

// markedYearCell and markedMonthCell know a marked cell by this exact sheet, so a new look for the
// mark has to be copied here or both return 0.
const char *const kMarked = "background: #BE3731;color: #FFFFFF;border: 1px solid #ffffff;border-radius: 4px;"
                            "font-size: 24px;font-weight: 400;";

QWidget *window()
{
    return GlobalCalendar::GetInstance()->calendar();
}
template <typename T = QPushButton> T *part(const QString &name)
{
    // Asking for QWidget finds a part by name whatever its widget class, as done for label_year.
    // Q_ASSERT is compiled out of release builds, where a wrong name hands the caller a null
    // pointer.
    T *found = window()->findChild<T *>(name);
    Q_ASSERT(found);
    return found;
}
QCalendarWidget *view()
{
    return part<QCalendarWidget>("calendarWidget");
}
QPushButton *monthCell(int month)
{
    return part(QString("pushButton_month_%1").arg(month));
}
QPushButton *yearCell(int cell)
{
    return part(QString("pushButton_year_%1").arg(cell));
}
void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}
QStringList yearCells()
{
    QStringList texts;
    for (int i = 1; i <= 12; ++i)
        texts << yearCell(i)->text();
    return texts;
}
// Twelve years in a row, as the year page shows them: years(2020) runs from 2020 to 2031, two
// years into the next decade.
QStringList years(int first)
{
    QStringList texts;
    for (int i = 0; i < 12; ++i)
        texts << QString::number(first + i);
    return texts;
}
// Cells count from 1, so 0 is free to mean that none is marked.
int markedYearCell()
{
    for (int i = 1; i <= 12; ++i)
        if (yearCell(i)->styleSheet() == QLatin1String(kMarked))
            return i;
    return 0;
}
int markedMonthCell()
{
    for (int i = 1; i <= 12; ++i)
        if (monthCell(i)->styleSheet() == QLatin1String(kMarked))
            return i;
    return 0;
}
// Taps a day of the shown month in the calendar's table.
bool tapDay(int day)
{
    // QCalendarWidget shows its days in an inner table view without a public accessor, so the
    // table is looked up by type. False means that the table or the day was not found.
    auto *table = view()->findChild<QTableView *>();
    if (!table)
        return false;
    QAbstractItemModel *model = table->model();
    bool inMonth = false;
    for (int row = 1; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const int shown = model->index(row, column).data().toInt();
            if (shown == 1)
                inMonth = !inMonth ? true : false; // the first 1 starts the month, a second ends it
            // The table also shows days of the neighbouring months. A 28 February ahead of 1 March
            // is passed over, and 31 in a 30-day month is not found, since the next 1 switches
            // inMonth off. The switch comes before this test, so day 1 itself can be tapped.
            if (inMonth && shown == day) {
                const QRect cell = table->visualRect(model->index(row, column));
                // An item view takes its mouse events on the viewport, and visualRect is in the
                // viewport's coordinates.
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
                return true;
            }
        }
    }
    return false;
}
enum Page
{
    DayPage,
    MonthPage,
    YearPage
};
// YearPage is what is left when the other two are not visible, so a hidden calendar gives YearPage
// too. Call this with the window open.
Page visiblePage()
{
    if (view()->isVisible())
        return DayPage;
    if (part<QWidget>("widget_month")->isVisible())
        return MonthPage;
    return YearPage;
}

} // namespace

class TestCalendar : public QObject
{
    Q_OBJECT

private:
    BaseWidget *m_page = nullptr;
    DateLineEdit *m_start = nullptr;
    DateLineEdit *m_end = nullptr;

    void open(DateLineEdit *edit, const QString &text)
    {
        // The opening date is taken from the field, so text and binding have to be in place before
        // the calendar is shown. A failed QVERIFY leaves just this helper; the calling test runs
        // on, already marked as failed.
        edit->setText(text);
        GlobalCalendar::GetInstance()->setCalendarLineEdit(edit);
        GlobalCalendar::GetInstance()->showCalendar();
        QVERIFY(window()->isVisible());
    }

private slots:
    void initTestCase()
    {
        MultiLanguage::getInstance()->m_curLan = CHN;
        AppFont::getInstance()->init();
        m_page = new BaseWidget;
        m_page->resize(800, 1280);
        m_start = new DateLineEdit(m_page);
        m_start->setObjectName("lineEdit_startTime");
        m_end = new DateLineEdit(m_page);
        m_end->setObjectName("lineEdit_endTime");
        m_page->initKbEvent();
        m_page->show();
    }
    // okWritesTheTappedDay switches the format, so it is set back before each test and each data
    // row.
    void init() { MultiLanguage::getInstance()->m_dateFormat = "dd/MM/yyyy"; }
    void cleanup() { GlobalCalendar::GetInstance()->hideCalendar(); }
    void cleanupTestCase() { delete m_page; }

    void opensOnTheFieldsDate()
    {
        open(m_start, "12/03/2025");
        QCOMPARE(view()->yearShown(), 2025);
        QCOMPARE(view()->monthShown(), 3);
        QCOMPARE(view()->selectedDate(), QDate(2025, 3, 12));
        QCOMPARE(visiblePage(), DayPage);
        QCOMPARE(part("pushButton_month")->text(), QString("三月"));
        QCOMPARE(part("pushButton_year")->text(), QString("2025"));
        QCOMPARE(part<QLabel>("label_information")->text(), QString("开始时间"));
        QVERIFY(part<QWidget>("widget_week")->isVisible());
        QVERIFY(!part<QWidget>("label_year")->isVisible());
        QVERIFY(!saveScreenshot("calendar-days", overPage(window()->grab())).isEmpty());
    }

    void okWritesTheTappedDay_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("written");
        QTest::newRow("dd/MM/yyyy") << "dd/MM/yyyy"
                                    << "12/03/2025"
                                    << "05/03/2025";
        QTest::newRow("yyyy/MM/dd") << "yyyy/MM/dd"
                                    << "2025/03/12"
                                    << "2025/03/05";
    }
    void okWritesTheTappedDay()
    {
        QFETCH(QString, format);
        QFETCH(QString, opening);
        QFETCH(QString, written);
        MultiLanguage::getInstance()->m_dateFormat = format;
        open(m_end, opening);
        QCOMPARE(part<QLabel>("label_information")->text(), QString("结束时间"));
        QVERIFY(tapDay(5));
        QCOMPARE(view()->selectedDate(), QDate(2025, 3, 5));
        // Tapping a day selects it but does not close the window; the choice waits for OK.
        QVERIFY(window()->isVisible());
        // Made after open, whose own setText would otherwise be counted.
        QSignalSpy changes(m_end, &QLineEdit::textChanged);
        click(part("pushButton_OK"));
        QCOMPARE(m_end->text(), written);
        QCOMPARE(changes.count(), 2); // cleared, then written
        QVERIFY(!window()->isVisible());
    }

    void cancelAndHidingKeepTheText()
    {
        open(m_start, "12/03/2025");
        QVERIFY(tapDay(20));
        click(part("pushButton_Cancel"));
        QCOMPARE(m_start->text(), QString("12/03/2025"));
        QVERIFY(!window()->isVisible());
        open(m_start, "12/03/2025");
        QVERIFY(tapDay(21));
        GlobalCalendar::GetInstance()->hideCalendar();
        QCOMPARE(m_start->text(), QString("12/03/2025"));
        // The next opening starts on the field's date again, on the day page.
        open(m_start, "12/03/2025");
        QCOMPARE(view()->selectedDate(), QDate(2025, 3, 12));
    }

    void emptyOrUnreadableFieldOpensOnToday_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("other format") << "2025-03-12";
    }
    void emptyOrUnreadableFieldOpensOnToday()
    {
        QFETCH(QString, text);
        open(m_end, text);
        const QDate today = QDate::currentDate();
        QCOMPARE(view()->selectedDate(), today);
        QCOMPARE(view()->monthShown(), today.month());
        // No day was tapped, so OK writes the date the calendar opened on, and an unreadable
        // 2025-03-12 is replaced by today's date in the current format.
        click(part("pushButton_OK"));
        QCOMPARE(m_end->text(), today.toString("dd/MM/yyyy"));
    }

    void turningPagesKeepsTheSelection()
    {
        open(m_start, "12/03/2025");
        click(part("pushButton_next"));
        click(part("pushButton_next"));
        QCOMPARE(view()->monthShown(), 5);
        click(part("pushButton_year"));
        // On the year page next moves ten years, from 2025 to 2035. Neither this nor the two
        // months turned before changes the selected date, which is what OK writes.
        click(part("pushButton_next"));
        click(part("pushButton_OK"));
        QCOMPARE(m_start->text(), QString("12/03/2025"));
    }

    void dayPageTurnsOverTheYear()
    {
        open(m_start, "15/01/2025");
        click(part("pushButton_prev"));
        QCOMPARE(view()->yearShown(), 2024);
        QCOMPARE(view()->monthShown(), 12);
        QCOMPARE(part("pushButton_month")->text(), QString("十二月"));
        QCOMPARE(part("pushButton_year")->text(), QString("2024"));
        click(part("pushButton_next"));
        QCOMPARE(view()->yearShown(), 2025);
        QCOMPARE(part("pushButton_month")->text(), QString("一月"));
        QCOMPARE(visiblePage(), DayPage);
    }

    void monthPage()
    {
        open(m_start, "12/03/2025");
        click(part("pushButton_month"));
        QCOMPARE(visiblePage(), MonthPage);
        QCOMPARE(markedMonthCell(), 3);
        QCOMPARE(part<QLabel>("label_year")->text(), QString("2025"));
        QVERIFY(part<QWidget>("label_year")->isVisible());
        QVERIFY(!part("pushButton_month")->isVisible());
        QVERIFY(!part<QWidget>("widget_week")->isVisible());
        QCOMPARE(monthCell(1)->text(), QString("一月"));
        QVERIFY(!saveScreenshot("calendar-months", overPage(window()->grab())).isEmpty());
        // On the month page prev goes back a whole year, so 2025 becomes 2024 while the mark stays
        // on March.
        click(part("pushButton_prev"));
        QCOMPARE(view()->yearShown(), 2024);
        QCOMPARE(part<QLabel>("label_year")->text(), QString("2024"));
        QCOMPARE(markedMonthCell(), 3);
        QCOMPARE(visiblePage(), MonthPage);
        click(monthCell(1));
        QCOMPARE(visiblePage(), DayPage);
        QCOMPARE(view()->yearShown(), 2024);
        QCOMPARE(view()->monthShown(), 1);
        QCOMPARE(part("pushButton_month")->text(), QString("一月"));
        QVERIFY(!part<QWidget>("label_year")->isVisible());
    }

    void yearPage_data()
    {
        QTest::addColumn<QString>("turn");
        QTest::addColumn<int>("shownYear");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("markedCell");
        // The page starts at the decade of the shown year: 2025 gives 2020, and cell 6 holds 2020
        // + 5. A turn moves ten years, so the mark stays in cell 6. An empty turn means that no
        // button is clicked.
        QTest::newRow("from 2025") << "" << 2025 << 2020 << 6;
        QTest::newRow("next") << "pushButton_next" << 2035 << 2030 << 6;
        QTest::newRow("prev") << "pushButton_prev" << 2015 << 2010 << 6;
    }
    void yearPage()
    {
        QFETCH(QString, turn);
        QFETCH(int, shownYear);
        QFETCH(int, first);
        QFETCH(int, markedCell);
        open(m_start, "12/03/2025");
        click(part("pushButton_year"));
        if (!turn.isEmpty())
            click(part(turn));
        QCOMPARE(visiblePage(), YearPage);
        QCOMPARE(view()->yearShown(), shownYear);
        QCOMPARE(yearCells(), years(first));
        QCOMPARE(markedYearCell(), markedCell);
        QCOMPARE(part<QLabel>("label_yearLength")->text(), QString("%1-%2").arg(first).arg(first + 11));
        QVERIFY(part<QWidget>("label_yearLength")->isVisible());
        QVERIFY(!part<QWidget>("label_year")->isVisible());
        if (turn.isEmpty())
            QVERIFY(!saveScreenshot("calendar-years", overPage(window()->grab())).isEmpty());
    }

    void yearCellOfTheNextDecadeTurnsThePage()
    {
        open(m_start, "12/03/2025");
        click(part("pushButton_year"));
        // Press and release are sent apart to see the state in between. Cell 11 of the 2020 page
        // holds 2030; the press turns to the page of 2030, where that year is in cell 1 and cell
        // 11 holds 2040. The release still has to open the months of 2030, the year that was
        // pressed.
        QTest::mousePress(yearCell(11), Qt::LeftButton);
        QCOMPARE(yearCells(), years(2030));
        QCOMPARE(markedYearCell(), 1);
        QTest::mouseRelease(yearCell(11), Qt::LeftButton);
        QCOMPARE(visiblePage(), MonthPage);
        QCOMPARE(view()->yearShown(), 2030);
        QCOMPARE(view()->monthShown(), 3);
        QCOMPARE(part<QLabel>("label_year")->text(), QString("2030"));
        QCOMPARE(markedMonthCell(), 3);
        QVERIFY(!part<QWidget>("label_yearLength")->isVisible());
    }

    void yearCellOfTheDecadeOpensItsMonths()
    {
        open(m_start, "12/03/2025");
        click(part("pushButton_year"));
        click(yearCell(4));
        QCOMPARE(visiblePage(), MonthPage);
        QCOMPARE(view()->yearShown(), 2023);
        QCOMPARE(part<QLabel>("label_year")->text(), QString("2023"));
        click(monthCell(7));
        QCOMPARE(visiblePage(), DayPage);
        QCOMPARE(view()->yearShown(), 2023);
        QCOMPARE(view()->monthShown(), 7);
    }

    void okButtonChangesLookWhilePressed()
    {
        open(m_start, "12/03/2025");
        QPushButton *ok = part("pushButton_OK");
        QTest::mousePress(ok, Qt::LeftButton);
        QVERIFY(ok->styleSheet().startsWith("background: #666666;"));
        QVERIFY(ok->text().isEmpty());
        QTest::mouseRelease(ok, Qt::LeftButton);
        QVERIFY(!window()->isVisible());
        // The release hides the window as well, yet the button has to be back to its normal look
        // for the next opening.
        QVERIFY(ok->styleSheet().startsWith("background: #FFFFFF;"));
        // Labels added anew on each press would raise this count.
        QCOMPARE(ok->findChildren<QLabel *>().size(), 2);
    }

    void titleAndNamesFollowTheLanguage()
    {
        QVERIFY(MultiLanguage::getInstance()->installLanguage(":/Resource/Translations/EN.qm"));
        open(m_start, "12/03/2025");
        QCOMPARE(part<QLabel>("label_information")->text(), QString("Start Time"));
        QCOMPARE(part("pushButton_month")->text(), QString("Mar."));
        GlobalCalendar::GetInstance()->hideCalendar();
        open(m_end, "12/03/2025");
        QCOMPARE(part<QLabel>("label_information")->text(), QString("End Time"));
        // The other tests expect Chinese names and initTestCase runs just once, so the translation
        // is put back here.
        MultiLanguage::getInstance()->installLanguage(":/Resource/Translations/CHN.qm");
    }
};

MV410_TEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
