// The demo's look at the stored result: the review pages after the patient test.

#include "DemoDriver.h"

#include "Widget/BaseWidget.h"
#include "Widget/RedefineWidget/TableFrame.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <QxOrm.h>

#include "Database/TestReport.h"

// Walks the review pages one move per call, with m_review remembering the next move between calls.
// Each state first compares the page number with the page it needs and returns false while another
// page is shown; true means the call dealt with the page. Where a state ends in a click, it
// advances only when the click reports success, so a later call on the same page repeats the
// state.
bool DemoDriver::reviewStep(QWidget *window, QWidget *page, int number)
{
    auto firstPid = [&] {
        auto *table = page->findChild<TableFrame *>(QStringLiteral("table_result"));
        QLabel *cell = table && table->m_dataRowCount > 0 ? table->getTableCell(0, 0) : nullptr;
        return cell ? cell->text() : QString();
    };
    // -1 keeps a missing table apart from an empty one, which gives 0.
    auto rows = [&] {
        auto *table = page->findChild<TableFrame *>(QStringLiteral("table_result"));
        return table ? table->m_dataRowCount : -1;
    };
    switch (m_review) {
    case ReviewStart:
        if (number != BaseWidget::InsertCardWidgetPage)
            return false;
        {
            // Read from the database before the list opens, so the pages are compared with what
            // was stored, not with each other.
            QList<QSharedPointer<TestReport>> reports;
            qx::dao::fetch_by_query(qx::QxSqlQuery(QStringLiteral("ORDER BY id DESC LIMIT 1")), reports);
            m_reviewPid = reports.isEmpty() ? QString() : reports.first()->pid;
        }
        // Without the button the state stays ReviewStart, and the next call on this page reads the
        // newest report again.
        if (auto *review = window->findChild<QRadioButton *>(QStringLiteral("radioButton_Review"))) {
            sayLine(QStringLiteral("review: open the results"));
            review->click();
            m_review = ReviewList;
        }
        return true;
    case ReviewList:
        if (number != BaseWidget::ResultWidgetPage)
            return false;
        sayLine(QStringLiteral("review: first row %1").arg(firstPid()));
        if (firstPid() != m_reviewPid) {
            finish(1, QStringLiteral("review: the newest report %1 is not listed first").arg(m_reviewPid));
            return true;
        }
        if (click(page, "pushButton_btn3"))
            m_review = ReviewDetails;
        return true;
    case ReviewDetails:
        if (number != BaseWidget::QueryDetailsWidgetPage)
            return false;
        {
            const QLabel *pid = page->findChild<QLabel *>(QStringLiteral("label_sampleNum"));
            sayLine(QStringLiteral("review: details of %1").arg(pid ? pid->text() : QString()));
        }
        if (click(page, "pushButton_Finish"))
            m_review = ReviewBack;
        return true;
    // The same page as in ReviewList; only the state tells that the details were already visited.
    case ReviewBack:
        if (number != BaseWidget::ResultWidgetPage)
            return false;
        if (click(page, "pushButton_btn2"))
            m_review = ReviewQuery;
        return true;
    case ReviewQuery:
        if (number != BaseWidget::QueryWidgetPage)
            return false;
        if (auto *edit = page->findChild<QLineEdit *>(QStringLiteral("lineEdit_sampleNumber"))) {
            // Replaces the whole text, so a repeat after a failed click does not append the number
            // twice.
            edit->setText(m_reviewPid);
            sayLine(QStringLiteral("review: query sample number %1").arg(m_reviewPid));
        }
        if (click(page, "pushButton_query"))
            m_review = ReviewResults;
        return true;
    case ReviewResults:
        if (number != BaseWidget::ResultCheckWidgetPage)
            return false;
        sayLine(QStringLiteral("review: query results %1 row(s), first %2").arg(rows()).arg(firstPid()));
        // Set before the verdict, so later calls end in ReviewDone and finish is not called from
        // here again.
        m_review = ReviewDone;
        // Two rows with the right one first still fail: the number must match exactly one report.
        if (rows() != 1 || firstPid() != m_reviewPid)
            finish(1, QStringLiteral("review: the query by sample number did not find the one report"));
        else
            finish(0, QStringLiteral("the test ended on the result page; the review pages list it"));
        return true;
    case ReviewDone:
        return false;
    }
    return false;
}
