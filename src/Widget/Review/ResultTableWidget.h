#pragma once

#include "Database/TestReport.h"
#include "Widget/BaseWidget.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class Ui_ResultTableWidget;

// The screen shared by the two patient-result lists: a table of ten reports (sample number,
// item, result, test time), a page label with previous and next buttons and four action
// buttons whose meaning the page gives. The page supplies the count and one page of reports;
// the table keeps its page and row across refills. The report id sits on the first cell of
// each row as the property "id".
//
// A refill yields to the event loop after each row. Anything that arrives meanwhile (another
// refill, a clear, a row click, an action button) waits until the refill has ended, so that
// no row ever shows parts of two refills.
class ResultTableWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit ResultTableWidget(QWidget *parent = nullptr);
    ~ResultTableWidget() override;

    bool isFilling() const { return m_filling; }

public slots:
    void slotShowTableInfo();
    void slotClickCell(int row, int col);

protected slots:
    virtual void on_pushButton_btn1_clicked() = 0;
    virtual void on_pushButton_btn2_clicked() = 0;
    virtual void on_pushButton_btn3_clicked() = 0;
    virtual void on_pushButton_btn4_clicked() = 0;

protected:
    // Counts the page's reports, sets m_pageCount (pages of ten), moves m_curPage back to 0
    // when it lies past the end and enables the action buttons.
    virtual void getAllPage() = 0;
    // At most ten reports of `page`, in display order.
    virtual QList<QSharedPointer<TestReport>> getPageResults(int page) = 0;

    void initBtn1();
    void initBtn2();
    void setBtnEnable1(bool enable);
    void setBtnEnable2(bool enable);
    QList<QLabel *> getCurRowLabels();
    void clearTable();
    void showPageNumber();
    void setPageButtonStatus();

    // m_pageCount from the count of reports (pages of ten); m_curPage back to 0 when it lies
    // past the end. Logs both.
    void setPageCount(long count);
    // The reports of a page query (logged); a failure is logged and gives what was read.
    static QList<QSharedPointer<TestReport>> fetchPage(const qx::QxSqlQuery &query);

    // Runs `action` now, or after the refill in progress.
    void whenIdle(std::function<void()> action);
    // The report of the selected row, read again from the database. Without a selected row
    // it shows `noSelection`; when the row's report is gone it refills the list and shows
    // "记录不存在". Null in both cases.
    QSharedPointer<TestReport> fetchSelectedReport(const QString &noSelection);
    // The selected row's report after the question "请确认是否删除", deleted; then the refill.
    void deleteSelectedReport();
    // Hands the selected report to the LIS worker with notification on.
    void uploadSelectedReport();
    // Opens page 11 (error report) or 42 with [origin, id].
    void openSelectedReport(int origin);
    // The LIS worker's outcome of an upload, shown in the shared message.
    void showLisOutcome(bool ok, const QString &text);

    int m_curPage = 0;
    int m_pageCount = 0;
    int m_curRow = 0;

private slots:
    void on_pushButton_Previous_clicked();
    void on_pushButton_Next_clicked();

private:
    void fill();
    void fillResultCell(QLabel *cell, const QSharedPointer<TestReport> &report, bool &filled);
    void runDeferred();
    // The effect of a click on a row: the expired icons of the old and new row, m_curRow.
    void clickCell(int row, int col);

    Ui_ResultTableWidget *ui = nullptr;
    bool m_filling = false;
    bool m_refillQueued = false;
    QList<std::function<void()>> m_deferred;
};
