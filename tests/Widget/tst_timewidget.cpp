/*
 * Drives a real TimeWidget by clicking its buttons and calling its slots, then compares the time
 * it returns, the text in its labels, and the commands and log lines left by a save. The thread
 * through the cases is whether the widget follows the clock or keeps the operator's time: a click
 * switches to the operator's time, while showing the widget again or saving returns it to the
 * clock. Tool calls are recorded in a sandbox shared by all cases.
 */
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/RedefineWidget/TimeWidget.h"
#include "log/log.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QtTest>

namespace {

// Gives the whole log, or an empty array if it cannot be opened. Callers note the size first and
// search only what follows, so a line left by an earlier case cannot satisfy them.
QByteArray mainLog()
{
    QFile file(mv410log::currentLogFolder() + QStringLiteral("/main.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads what the operator sees rather than the stored time. 2025-03-05 14:07:09 gives "2025 03 05
// 14 07 09", the same layout that steps() builds with toString.
QString shown(TimeWidget &w)
{
    QStringList parts;
    for (const char *name : {"label_year", "label_month", "label_day", "label_hour", "label_minute", "label_second"})
        parts << w.findChild<QLabel *>(name)->text();
    return parts.join(' ');
}

void press(TimeWidget &w, const QString &button)
{
    QTest::mouseClick(w.findChild<QPushButton *>(button), Qt::LeftButton);
}

// Builds local time, the same kind that currentDateTime() returns, so the differences taken with
// secsTo need no zone correction.
QDateTime at(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

} // namespace

class TestTimeWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        spdlog_init();
        // Language and date format sit in a singleton, so what is set here holds for the cases
        // that follow, until something overwrites it.
        MultiLanguage::getInstance()->m_curLan = CHN;
        MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");
        AppFont::getInstance()->init();
    }

    // Qt Test runs this before every data row as well as every plain case, so the exact call lists
    // and counts below cover one row only.
    void init() { TestSandbox::current()->clearCalls(); }

    void labelsBeforeTheFirstUpdate()
    {
        TimeWidget w;
        QCOMPARE(shown(w), QString("0000 00 00 00 00 00"));
    }

    void dateOrder_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("yearFirst");
        QTest::newRow("yyyy/MM/dd") << "yyyy/MM/dd" << true;
        QTest::newRow("dd/MM/yyyy") << "dd/MM/yyyy" << false;
        QTest::newRow("empty") << "" << false;
        // This format also begins with the year but still expects the day first: the year leads
        // only for the slash form of the first row.
        QTest::newRow("yyyy-MM-dd") << "yyyy-MM-dd" << false;
    }
    void dateOrder()
    {
        QFETCH(QString, format);
        QFETCH(bool, yearFirst);
        TimeWidget w;
        w.setDtFmt(format);
        w.setDtFmt(format); // rebuilding twice keeps one layout
        auto *date = w.findChild<QFrame *>("frame_date");
        QLayout *layout = date->layout();
        // Three frames and two slashes. If the second setDtFmt added items without removing the
        // old ones, the count would be 10.
        QCOMPARE(layout->count(), 5);
        QCOMPARE(layout->itemAt(0)->widget()->objectName(), QString(yearFirst ? "frame_year" : "frame_day"));
        QCOMPARE(layout->itemAt(1)->widget()->objectName(), QString("label_slash1"));
        QCOMPARE(layout->itemAt(2)->widget()->objectName(), QString("frame_month"));
        QCOMPARE(layout->itemAt(4)->widget()->objectName(), QString(yearFirst ? "frame_day" : "frame_year"));
    }

    void steps_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QDateTime>("result");
        QTest::newRow("second carries into the next year")
            << at(2024, 12, 31, 23, 59, 59) << "second_up" << at(2025, 1, 1, 0, 0, 0);
        QTest::newRow("second up at 23:59:59") << at(2025, 3, 5, 23, 59, 59) << "second_up" << at(2025, 3, 6, 0, 0, 0);
        // The borrow runs through every field: one second before 1 March 2025 is 28 February, as
        // 2025 is not a leap year.
        QTest::newRow("second borrows") << at(2025, 3, 1, 0, 0, 0) << "second_down" << at(2025, 2, 28, 23, 59, 59);
        QTest::newRow("minute up") << at(2025, 3, 5, 10, 59, 30) << "minute_up" << at(2025, 3, 5, 11, 0, 30);
        QTest::newRow("hour down") << at(2025, 3, 5, 0, 10, 0) << "hour_down" << at(2025, 3, 4, 23, 10, 0);
        // A month or year step keeps the day where it can and otherwise takes the last day of the
        // target month: 31 January becomes 28 February, not 3 March.
        QTest::newRow("month up on 31 January") << at(2025, 1, 31, 8, 0, 0) << "month_up" << at(2025, 2, 28, 8, 0, 0);
        QTest::newRow("month down on 31 March") << at(2024, 3, 31, 8, 0, 0) << "month_down" << at(2024, 2, 29, 8, 0, 0);
        QTest::newRow("year down on 29 February")
            << at(2024, 2, 29, 8, 0, 0) << "year_down" << at(2023, 2, 28, 8, 0, 0);
        QTest::newRow("year up on 29 February") << at(2024, 2, 29, 8, 0, 0) << "year_up" << at(2025, 2, 28, 8, 0, 0);
        QTest::newRow("day down on 1 March") << at(2024, 3, 1, 8, 0, 0) << "day_down" << at(2024, 2, 29, 8, 0, 0);
        QTest::newRow("day up") << at(2025, 12, 31, 8, 0, 0) << "day_up" << at(2026, 1, 1, 8, 0, 0);
    }
    void steps()
    {
        QFETCH(QDateTime, start);
        QFETCH(QString, button);
        QFETCH(QDateTime, result);
        TimeWidget w;
        w.setTime(start);
        press(w, "pushButton_" + button);
        QCOMPARE(w.getTime(), result);
        // The labels are checked apart from getTime(), because a step could change the stored time
        // and leave the old text on screen.
        QCOMPARE(shown(w), result.toString("yyyy MM dd hh mm ss"));
    }

    void ticksFollowTheOperatorOrTheClock()
    {
        TimeWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // One second of slack, since the clock may move on between the widget's reading and this
        // one.
        QVERIFY(qAbs(w.getTime().secsTo(QDateTime::currentDateTime())) <= 1);
        w.setTime(at(2030, 6, 1, 12, 0, 0)); // not edited: the next tick goes back to the clock
        w.onTimeout();
        QVERIFY(qAbs(w.getTime().secsTo(QDateTime::currentDateTime())) <= 1);

        w.setTime(at(2030, 6, 1, 12, 0, 0));
        // The click is what makes the time the operator's; setTime alone did not, as the tick
        // above showed.
        press(w, "pushButton_second_up");
        w.onTimeout();
        w.onTimeout();
        // One second from the click and one from each of the two ticks: 12:00:00 becomes 12:00:03.
        QCOMPARE(w.getTime(), at(2030, 6, 1, 12, 0, 3));
        w.setTime(at(2031, 1, 1, 0, 0, 0)); // still the operator's time
        w.onTimeout();
        QCOMPARE(w.getTime(), at(2031, 1, 1, 0, 0, 1));
        // The timer itself ticks.
        QTRY_COMPARE_WITH_TIMEOUT(w.getTime() > at(2031, 1, 1, 0, 0, 1), true, 2500);

        w.hide();
        w.show();
        // Hiding and showing drops the operator's time, which stood in 2031 a moment ago.
        QVERIFY(qAbs(w.getTime().secsTo(QDateTime::currentDateTime())) <= 1);

        w.setDtFmt("yyyy/MM/dd");
        w.setTime(at(2025, 3, 5, 14, 7, 9));
        QVERIFY(!saveScreenshot("timewidget", w.grab().toImage()).isEmpty());
    }

    void savingSetsBothClocks()
    {
        TimeWidget w;
        w.setTime(at(2025, 3, 5, 14, 7, 9));
        // Up and then down leaves 14:07:09 unchanged but marks it as the operator's, so the last
        // check of this case proves that saving cleared that mark.
        press(w, "pushButton_second_up");
        press(w, "pushButton_second_down");
        const int before = mainLog().size();
        QVERIFY(w.saveTime());
        // The order matters: hwclock --systohc copies the system time to the hardware clock, so
        // date has to set the system time first.
        QCOMPARE(TestSandbox::current()->calls(),
                 (QStringList{"date\t-s\t2025-03-05 14:07:09", "hwclock\t--utc\t--systohc"}));
        QVERIFY(mainLog().mid(before).contains("] saveTime ok\n"));
        // From now on the picker follows the clock again.
        w.onTimeout();
        QVERIFY(qAbs(w.getTime().secsTo(QDateTime::currentDateTime())) <= 1);
    }

    void theLimit_data()
    {
        QTest::addColumn<QDateTime>("picked");
        QTest::addColumn<bool>("saved");
        QTest::newRow("the limit itself") << at(2038, 1, 1, 0, 0, 0) << true;
        QTest::newRow("one second later") << at(2038, 1, 1, 0, 0, 1) << false;
    }
    void theLimit()
    {
        QFETCH(QDateTime, picked);
        QFETCH(bool, saved);
        TimeWidget w;
        w.setTime(picked);
        QCOMPARE(w.saveTime(), saved);
        // A save runs date and hwclock, hence 2. A refused time must run neither, so the limit has
        // to be tested before the first command.
        QCOMPARE(TestSandbox::current()->calls().size(), saved ? 2 : 0);
        if (!saved)
            QVERIFY(qAbs(w.getTime().secsTo(QDateTime::currentDateTime())) <= 1);
    }

    void failedClockCommandIsReported()
    {
        TestSandbox::current()->stageTool("hwclock", "hwclock: failed\n", 1);
        TimeWidget w;
        w.setTime(at(2025, 3, 5, 14, 7, 9));
        const int before = mainLog().size();
        QVERIFY(!w.saveTime());
        QVERIFY(mainLog().mid(before).contains("] saveTime false\n"));
        // The staged tool is a file in the shared sandbox; left there, it would make later saves
        // fail too.
        QFile::remove(TestSandbox::current()->root() + "/etc/sim/hwclock");
    }
};

MV410_TEST_MAIN(TestTimeWidget)
#include "tst_timewidget.moc"
