/*
 * Common base of the result list pages: it builds a ten-row table with paging and four buttons,
 * fills it with the reports a subclass supplies, and deletes, opens or uploads the selected one.
 * Each fill starts in slotShowTableInfo, which raises m_filling, lets fill call getAllPage and
 * getPageResults, and then runs what was postponed. Work that arrives during a fill waits in
 * m_deferred, so the rows do not change under the loop that writes them. A row is tied to its
 * record by the "id" property of its first cell, and the row actions start from that id.
 */
#include "Widget/Review/ResultTableWidget.h"

#include "Config/Config.h"
#include "Lis/LisThread.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/result/ResultInterface.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/ItemWidget.h"
#include "Widget/RedefineWidget/TableFrame.h"
#include "Widget/Review/ResultLabel.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Holds plain pointers to the child widgets. The widgets belong to the page through their Qt
// parents, so deleting this object frees none of them.
class Ui_ResultTableWidget
{
public:
    IconButton *pushButton_Previous;
    TableFrame *table_result;
    QLabel *label_Page;
    IconButton *pushButton_Next;
    QWidget *layoutWidget;
    QHBoxLayout *horizontalLayout;
    IconButton *pushButton_btn1;
    IconButton *pushButton_btn2;
    IconButton *pushButton_btn3;
    IconButton *pushButton_btn4;

    void setupUi(QWidget *widget)
    {
        widget->resize(800, 1064);
        widget->setWindowTitle(QStringLiteral("Form"));

        pushButton_Previous = new IconButton(widget);
        pushButton_Previous->setObjectName(QStringLiteral("pushButton_Previous"));
        pushButton_Previous->setGeometry(30, 874, 120, 56);
        pushButton_Previous->setFixedHeight(56);

        table_result = new TableFrame(widget);
        table_result->setObjectName(QStringLiteral("table_result"));
        table_result->setGeometry(30, 10, 738, 864);
        table_result->setMinimumSize(738, 864);
        table_result->setFrameShape(QFrame::StyledPanel);
        table_result->setFrameShadow(QFrame::Raised);

        label_Page = new QLabel(widget);
        label_Page->setObjectName(QStringLiteral("label_Page"));
        label_Page->setGeometry(150, 874, 496, 56);
        label_Page->setFixedHeight(56);
        label_Page->setFrameShape(QFrame::Box);
        label_Page->setAlignment(Qt::AlignCenter);

        pushButton_Next = new IconButton(widget);
        pushButton_Next->setObjectName(QStringLiteral("pushButton_Next"));
        pushButton_Next->setGeometry(646, 874, 120, 56);
        pushButton_Next->setFixedHeight(56);
        pushButton_Next->setAutoDefault(false);

        layoutWidget = new QWidget(widget);
        layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
        layoutWidget->setGeometry(31, 963, 731, 66);
        horizontalLayout = new QHBoxLayout(layoutWidget);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(20);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        // Addresses of the members, so that the loop can store each new button in its own pointer.
        // The object names built from i + 1 are what connectSlotsByName matches with the
        // on_pushButton_btnN_clicked slots; a renamed button loses its handler without a build
        // error.
        IconButton **buttons[] = {&pushButton_btn1, &pushButton_btn2, &pushButton_btn3, &pushButton_btn4};
        for (int i = 0; i < 4; ++i) {
            auto *button = new IconButton(layoutWidget);
            button->setObjectName(QStringLiteral("pushButton_btn%1").arg(i + 1));
            button->setMinimumSize(166, 64);
            horizontalLayout->addWidget(button);
            *buttons[i] = button;
        }
        // Comes last because it writes to the four buttons created in the loop.
        retranslateUi(widget);
    }

    void retranslateUi(QWidget *)
    {
        pushButton_btn1->setText(QCoreApplication::translate("ResultTableWidget", "按键1"));
        pushButton_btn2->setText(QCoreApplication::translate("ResultTableWidget", "按键2"));
        pushButton_btn3->setText(QCoreApplication::translate("ResultTableWidget", "按键3"));
        pushButton_btn4->setText(QCoreApplication::translate("ResultTableWidget", "按键4"));
    }
};

namespace {

// The icon of an expired report in an unselected row; clickCell swaps it with the clicked one when
// the selection moves.
const char *const kExpiredIcon = ":/Icon/20230302/expired_normal.png";
const char *const kExpiredClickedIcon = ":/Icon/20230302/expired_clicked.png";

// Delete is the first button in initBtn1 and the second in initBtn2, so its look is kept in one
// place.
void setDeleteIcons(IconButton *button)
{
    button->setIconAndQss(QStringLiteral(":/Icon/pushButton_delete_normal.png"),
                          QStringLiteral(":/Icon/pushButton_delete_click.png"),
                          QStringLiteral(":/Icon/pushButton_delete_grey.png"), QObject::tr("删除"));
}

void setDetailsIcons(IconButton *button)
{
    button->setIconAndQss(QStringLiteral(":/Icon/pushButton_details_normal.png"),
                          QStringLiteral(":/Icon/pushButton_details_click.png"),
                          QStringLiteral(":/Icon/pushButton_details_grey.png"), QObject::tr("详细信息"));
}

void setUploadIcons(IconButton *button)
{
    button->setIconAndQss(QStringLiteral(":/Icon/20230302/lis_upload.png"),
                          QStringLiteral(":/Icon/20230302/lis_upload.png"),
                          QStringLiteral(":/Icon/20230302/lis_upload_gray.png"), QObject::tr("上传LIS"));
}

} // namespace

ResultTableWidget::ResultTableWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_ResultTableWidget)
{
    m_curPage = 0;
    m_pageCount = 0;
    m_curRow = 0;
    ui->setupUi(this);
    // Needs the children and their object names, so it must follow setupUi.
    QMetaObject::connectSlotsByName(this);

    ui->pushButton_Previous->setIconAndQss(QStringLiteral(":/Icon/page_left_normal.png"),
                                           QStringLiteral(":/Icon/page_left_click.png"),
                                           QStringLiteral(":/Icon/page_left_grey.png"), QString());
    ui->pushButton_Next->setIconAndQss(QStringLiteral(":/Icon/page_right_normal.png"),
                                       QStringLiteral(":/Icon/page_right_click.png"),
                                       QStringLiteral(":/Icon/page_right_grey.png"), QString());

    QFont cellFont = ui->table_result->m_cellFont;
    cellFont.setPixelSize(24);
    ui->table_result->m_cellFont = cellFont;
    ui->table_result->setTableHeader(
        64, {QObject::tr("样本编号"), QObject::tr("检测项目"), QObject::tr("检测结果"), QObject::tr("检测时间")});
    // Ten rows is the page size that setPageCount and fill also rely on. The column order is the
    // one fill writes: sample number, item, result, time.
    ui->table_result->createTable(10, 4, {120, 140, 340, 150});
    ui->table_result->setRadiusType(10, 10, 0, 0);
    ui->table_result->initCellStyleSheet(TableFrame::HalfGrid);
    connect(ui->table_result, &TableFrame::sigClickCell, this, &ResultTableWidget::slotClickCell);

    // Read once, when the page is built; a later change of the setting does not alter an existing
    // page.
    const bool lisEnabled =
        Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("LisEn"), true, QStringLiteral(INIT_INI_PATH));
    ui->pushButton_btn4->setVisible(lisEnabled);

    // Queued also when the worker's signal comes from this thread: each list's handler runs
    // from the event loop, and the shared message refuses the second while the first shows,
    // so one upload gives one message.
    connect(
        LisThread::getInstance(), &LisThread::sigSendEnd, this,
        [this](bool ok, QString text) { showLisOutcome(ok, text); }, Qt::QueuedConnection);

    // The page count is still 0 here, so the label is empty and both paging buttons are disabled
    // until the first fill.
    showPageNumber();
    setPageButtonStatus();
}

ResultTableWidget::~ResultTableWidget()
{
    delete ui;
}

void ResultTableWidget::initBtn1()
{
    static bool bInit = false;
    if (bInit)
        return;
    bInit = true;
    setDeleteIcons(ui->pushButton_btn1);
    ui->pushButton_btn2->setIconAndQss(QStringLiteral(":/Icon/pushButton_query_normal.png"),
                                       QStringLiteral(":/Icon/pushButton_query_click.png"),
                                       QStringLiteral(":/Icon/pushButton_query_grey.png"), QObject::tr("查询"));
    setDetailsIcons(ui->pushButton_btn3);
    setUploadIcons(ui->pushButton_btn4);
}

void ResultTableWidget::initBtn2()
{
    static bool bInit = false;
    if (bInit)
        return;
    bInit = true;
    ui->pushButton_btn1->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                                       QStringLiteral(":/Icon/pushButton_back_click.png"),
                                       QStringLiteral(":/Icon/pushButton_back_grey.png"), QObject::tr("返回"));
    setDeleteIcons(ui->pushButton_btn2);
    setDetailsIcons(ui->pushButton_btn3);
    setUploadIcons(ui->pushButton_btn4);
}

// Includes the first button, for the layout of initBtn1 where that is Delete and needs a report as
// well.
void ResultTableWidget::setBtnEnable1(bool enable)
{
    ui->pushButton_btn1->setEnabled(enable);
    setBtnEnable2(enable);
}

// Leaves the first button untouched, for the layout of initBtn2 where that is Back and must work
// on an empty list.
void ResultTableWidget::setBtnEnable2(bool enable)
{
    ui->pushButton_btn2->setEnabled(enable);
    ui->pushButton_btn3->setEnabled(enable);
    ui->pushButton_btn4->setEnabled(enable);
}

QList<QLabel *> ResultTableWidget::getCurRowLabels()
{
    const int selected = ui->table_result->selectedRow();
    // selectedRow is one higher than the index getTableRow takes: 1 means data row 0 and 10 means
    // data row 9. Zero and negative values end as -1, and callers take the empty list as "nothing
    // selected".
    const int row = selected < 0 ? -1 : selected - 1;
    LOG_INFO("main", QStringLiteral("curRow:%1").arg(row));
    if (row < 0 || row > 9) {
        LOG_INFO("main", QStringLiteral("curRow outrange"));
        return {};
    }
    return ui->table_result->getTableRow(row);
}

void ResultTableWidget::clearTable()
{
    // Clearing now would wipe rows that are being written, so the call repeats itself after the
    // fill. fill clears the table directly, because this method would only postpone the request
    // while m_filling is set.
    if (m_filling) {
        whenIdle([this] { clearTable(); });
        return;
    }
    ui->table_result->clearTable(false);
}

void ResultTableWidget::setPageCount(long count)
{
    LOG_INFO("main", QStringLiteral("allCount:%1").arg(count));
    // Rounds up: 23 reports give 2 + 1 = 3 pages, 20 give 2, and none give 0.
    m_pageCount = int(count / 10 + (count % 10 != 0 ? 1 : 0));
    LOG_INFO("main", QStringLiteral("m_pageCount:%1").arg(m_pageCount));
    // The current page can vanish after a delete. With 11 reports and page index 1 shown, removing
    // one leaves a single page, 1 >= 1 holds, and the list goes back to index 0.
    if (m_curPage >= m_pageCount)
        m_curPage = 0;
}

// A database error is logged but not passed on; to the caller it looks like a page with few or no
// reports.
QList<QSharedPointer<TestReport>> ResultTableWidget::fetchPage(const qx::QxSqlQuery &query)
{
    LOG_INFO("main", QStringLiteral("query:") + query.query());
    QList<QSharedPointer<TestReport>> reports;
    const QSqlError error = qx::dao::fetch_by_query(query, reports);
    if (error.type() != QSqlError::NoError)
        LOG_INFO("sql", QStringLiteral("daoError:") + error.text());
    return reports;
}

// Runs the action at once when no fill is in progress, otherwise after the fill and in order of
// arrival. A postponed action outlives the handler that made it, so it must capture its values by
// copy, as the row and column in slotClickCell are.
void ResultTableWidget::whenIdle(std::function<void()> action)
{
    if (m_filling)
        m_deferred.append(std::move(action));
    else
        action();
}

void ResultTableWidget::runDeferred()
{
    while (!m_filling && !m_deferred.isEmpty()) {
        // Taken off the list before it runs, because an action may start a fill of its own. That
        // fill ends in a nested runDeferred, which works through the remaining entries and must
        // not meet this one again.
        const std::function<void()> action = m_deferred.takeFirst();
        action();
    }
}

// m_curPage counts from 0 and the label from 1: index 0 of 3 pages reads "1/3".
void ResultTableWidget::showPageNumber()
{
    if (m_pageCount > 0)
        ui->label_Page->setText(QStringLiteral("%1/%2").arg(m_curPage + 1).arg(m_pageCount));
    else
        ui->label_Page->setText(QString());
}

void ResultTableWidget::setPageButtonStatus()
{
    ui->pushButton_Previous->setEnabled(m_curPage > 0);
    // With no pages the limit is -1, so Next is disabled for index 0 too.
    ui->pushButton_Next->setEnabled(m_curPage < m_pageCount - 1);
}

void ResultTableWidget::slotShowTableInfo()
{
    if (m_filling) {
        // One refill after the one in progress is enough: it reads the newest state.
        if (!m_refillQueued) {
            m_refillQueued = true;
            m_deferred.append([this] {
                // Cleared before the refill starts, so that a request arriving during it can queue
                // another one.
                m_refillQueued = false;
                slotShowTableInfo();
            });
        }
        return;
    }
    m_filling = true;
    fill();
    // Must be lowered before runDeferred, which does nothing while it is set. fill has an early
    // return, so the flag is handled here and not inside it.
    m_filling = false;
    runDeferred();
}

void ResultTableWidget::fill()
{
    ui->table_result->clearTable(false);
    getAllPage();
    // Must follow getAllPage, since setPageCount may have moved m_curPage back to 0.
    const QList<QSharedPointer<TestReport>> reports = getPageResults(m_curPage);
    const int n = reports.size();
    LOG_INFO("main", QStringLiteral("resultCount:%1").arg(n));
    // The table has ten rows. A larger result leaves it cleared, with the page label and the
    // selection as they were.
    if (n > 10) {
        LOG_INFO("main", QStringLiteral("page result count error:%1").arg(n));
        return;
    }
    const MultiLanguage *language = MultiLanguage::getInstance();
    for (int i = 0; i < n; ++i) {
        const QSharedPointer<TestReport> &report = reports.at(i);
        const QList<QLabel *> cells = ui->table_result->getTableRow(i);
        if (cells.size() < 4)
            break;

        QLabel *pidCell = cells.at(0);
        // The link from the row to its record; fetchSelectedReport and deleteSelectedReport read
        // it back from this cell.
        pidCell->setProperty("id", report->id);
        pidCell->setText(report->pid);
        omitLabelText(pidCell);

        QLabel *itemCell = cells.at(1);
        // An expired report gets an item widget with an icon inside the cell instead of plain
        // text. The layout and the widget become two children of the cell, which is how clickCell
        // recognises such a row.
        if (report->isExpired) {
            auto *item = new ItemWidget(nullptr, report->itemShortName, QLatin1String(kExpiredIcon));
            item->setTextFont(itemCell->font());
            auto *layout = new QHBoxLayout;
            layout->addWidget(item);
            itemCell->setLayout(layout);
        } else {
            itemCell->setText(report->itemShortName);
        }

        bool filled = true;
        fillResultCell(cells.at(2), report, filled);
        if (!filled)
            continue;

        cells.at(3)->setText(report->testEndDT.toString(language->m_dateFormat) + QStringLiteral("\n") +
                             report->testEndDT.toString(language->m_timeFormat));
        Config::msSleep(1);
    }
    ui->table_result->m_dataRowCount = n;
    // The remembered row may lie beyond a shorter page: row 7 with 5 reports becomes row 0.
    if (m_curRow >= n)
        m_curRow = 0;
    ui->table_result->setRowSelected(m_curRow);
    showPageNumber();
    setPageButtonStatus();
    // Calls clickCell and not slotClickCell, because m_filling is still set and the slot would
    // postpone the click. This also gives an expired report in the selected row its clicked icon.
    clickCell(m_curRow, 0);
}

// Writes the sub-results of a report into one cell, two to a line. Names and results are paired by
// position: "aPTT;PT" with "35.1;12.0" pairs aPTT with 35.1 and PT with 12.0. filled turns false
// only when the two counts differ; the cell then gets no text, and fill leaves the time of that
// row out.
void ResultTableWidget::fillResultCell(QLabel *cell, const QSharedPointer<TestReport> &report, bool &filled)
{
    filled = true;
    // An error report shows its result text unsplit. openSelectedReport uses the same test to
    // choose the detail page, so the two must change together.
    if (report->testResult.contains(QLatin1String("E0")) || report->isError) {
        cell->setText(report->testResult);
        omitLabelText(cell);
        return;
    }
    const QStringList names = report->subItemName.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QStringList results = report->testResult.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (names.size() != results.size()) {
        LOG_INFO("main", QStringLiteral("subIem subResult error %1 %2").arg(report->testResult, report->subItemName));
        filled = false;
        return;
    }
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(10, 10, 0, 10);
    cell->setLayout(layout);

    const ResultInterface *convert = ResultInterface::getInstance();
    QStringList texts;
    for (int k = 0; k < names.size(); ++k) {
        const QString value = convert->resultConverOfUnit(names.at(k), results.at(k));
        // A value that brings its own comparator is appended as it is, so ">150.0s" gives
        // "aPTT>150.0s"; otherwise "=" is put between, as in "FIB=2.50g/L". ResultLabel later
        // splits the text at that sign.
        if (value.contains(QLatin1Char('>')) || value.contains(QLatin1Char('<')))
            texts << names.at(k) + value;
        else
            texts << names.at(k) + QStringLiteral("=") + value;
    }
    // A single sub-result is shown as the cell's own text, and the layout stays empty.
    if (texts.size() == 1) {
        cell->setText(texts.first());
        return;
    }
    // Holds the left label of a line until its partner arrives. Three texts give one line with the
    // first two, and the third is still held after the loop. The labels start without a parent;
    // the cell becomes their owner when their line is added to its layout.
    ResultLabel *first = nullptr;
    for (const QString &text : texts) {
        auto *label = new ResultLabel;
        label->setFontSize(cell->font().pixelSize());
        label->setText(text);
        if (!first) {
            first = label;
            // The label's base has no text to derive a width from. The fixed minimum also makes
            // the right-hand labels of several lines start at about the same place.
            label->setMinimumWidth(190);
            continue;
        }
        auto *pair = new QHBoxLayout;
        pair->setSpacing(20);
        pair->addWidget(first);
        pair->addWidget(label);
        layout->addLayout(pair);
        first = nullptr;
    }
    if (first) {
        // An odd count: the last sub-result has a row of its own.
        auto *single = new QHBoxLayout;
        single->setSpacing(20);
        single->addWidget(first);
        // Takes up the room to the right, where a second label would stand.
        single->addStretch();
        layout->addLayout(single);
    }
}

void ResultTableWidget::on_pushButton_Previous_clicked()
{
    static bool bIsBusy = false;
    if (m_filling) {
        // The postponed click runs all the checks again, so one that has no page left to go to by
        // then does nothing.
        whenIdle([this] { on_pushButton_Previous_clicked(); });
        return;
    }
    if (bIsBusy || m_curPage <= 0)
        return;
    // A new page starts at its first row. Row and page must both be set before slotShowTableInfo,
    // because fill reads them.
    m_curRow = 0;
    --m_curPage;
    bIsBusy = true;
    // bIsBusy stays set for the whole refill, including the postponed actions run at its end, so a
    // further click in that time does not turn another page.
    slotShowTableInfo();
    bIsBusy = false;
}

void ResultTableWidget::on_pushButton_Next_clicked()
{
    static bool bIsBusy = false;
    if (m_filling) {
        whenIdle([this] { on_pushButton_Next_clicked(); });
        return;
    }
    // With no pages the limit is -1, so index 0 already returns here.
    if (bIsBusy || m_curPage >= m_pageCount - 1)
        return;
    m_curRow = 0;
    ++m_curPage;
    bIsBusy = true;
    slotShowTableInfo();
    bIsBusy = false;
}

void ResultTableWidget::slotClickCell(int row, int col)
{
    if (m_filling) {
        // The table refused the selection while the rows are being written; the click takes
        // effect once they are.
        whenIdle([this, row, col] {
            clickCell(row, col);
            ui->table_result->setRowSelected(row);
        });
        return;
    }
    clickCell(row, col);
}

void ResultTableWidget::clickCell(int row, int col)
{
    LOG_INFO("main", QStringLiteral("click result table row:%1 col:%2").arg(row).arg(col));
    // Visits the old row first to give it back the normal icon, then the new one for the clicked
    // icon. If both are the same row, it gets the clicked icon twice. m_curRow may change only
    // after the loop, which still needs the old value.
    for (const int r : {m_curRow, row}) {
        LOG_INFO("main", QStringLiteral("curRow:%1").arg(r));
        QLabel *itemCell = ui->table_result->getTableCell(r, 1);
        // A cell with plain text has no layout and item widget inside, so there is no icon to
        // change.
        if (!itemCell || itemCell->children().size() <= 1)
            continue;
        if (auto *item = itemCell->findChild<ItemWidget *>())
            item->setLabelIcon(QLatin1String(r == row ? kExpiredClickedIcon : kExpiredIcon));
    }
    m_curRow = row;
}

// Returns the stored report of the selected row, or null after the user has already been told why;
// callers just return on null. noSelection is the message for the case that no row is selected.
QSharedPointer<TestReport> ResultTableWidget::fetchSelectedReport(const QString &noSelection)
{
    const QList<QLabel *> cells = getCurRowLabels();
    if (cells.isEmpty()) {
        DialogSingleton::getInstance()->showOkDlg(noSelection, BaseDialog::Warning, true, true);
        return {};
    }
    auto report = QSharedPointer<TestReport>::create();
    // Only the id is set; fetch_by_id uses it as the key and loads the other fields into the same
    // object.
    report->id = cells.first()->property("id").toInt();
    const QSqlError error = qx::dao::fetch_by_id(report);
    if (error.type() != QSqlError::NoError) {
        // Deleted meanwhile: the list shows what is stored now.
        LOG_INFO("main", QStringLiteral("report %1 not found: ").arg(report->id) + error.text());
        slotShowTableInfo();
        DialogSingleton::getInstance()->showOkDlg(QObject::tr("记录不存在"), BaseDialog::Warning, true, true);
        return {};
    }
    return report;
}

void ResultTableWidget::deleteSelectedReport()
{
    const QList<QLabel *> cells = getCurRowLabels();
    if (cells.isEmpty()) {
        DialogSingleton::getInstance()->showOkDlg(QObject::tr("选中检测数据后再删除"), BaseDialog::Warning, true, true);
        return;
    }
    // Read before the question is asked, so the report deleted is the one selected at that moment,
    // even if the table is refilled while the dialog is open.
    const int id = cells.first()->property("id").toInt();
    // Only the answer 1 goes on to delete; any other result leaves the report stored.
    if (DialogSingleton::getInstance()->showInfoDlg(QObject::tr("请确认是否删除"), QObject::tr("确定"),
                                                    QObject::tr("取消")) != 1)
        return;
    auto report = QSharedPointer<TestReport>::create();
    report->id = id;
    LOG_INFO("main", QStringLiteral("delete report %1").arg(id));
    qx::dao::delete_by_id(report);
    // Refills the table instead of removing one row, so the page count, the following reports and
    // the selection are all worked out anew.
    slotShowTableInfo();
}

void ResultTableWidget::openSelectedReport(int origin)
{
    const QSharedPointer<TestReport> report = fetchSelectedReport(QObject::tr("先选择结果再查看详细信息"));
    if (!report)
        return;
    // Only the origin and the id are handed over, not the loaded report, which serves here to
    // choose the page.
    const QVariant param = QVariantList{origin, report->id};
    if (report->testResult.contains(QLatin1String("E0")) || report->isError)
        emit sigSwithPage(TestErrorDetailWidgetPage, param);
    else
        emit sigSwithPage(QueryDetailsWidgetPage, param);
}

void ResultTableWidget::uploadSelectedReport()
{
    const QSharedPointer<TestReport> report = fetchSelectedReport(QObject::tr("先选择结果再上传"));
    if (!report)
        return;
    // A false return is reported at once. Otherwise the outcome comes later through sigSendEnd,
    // connected in the constructor, and is shown by showLisOutcome.
    if (!LisThread::getInstance()->sendResultToLis({report}, true))
        DialogSingleton::getInstance()->showOkDlg(QObject::tr("仪器未连接LIS"), BaseDialog::Warning, true, true);
}

void ResultTableWidget::showLisOutcome(bool ok, const QString &text)
{
    DialogSingleton::getInstance()->showOkDlg(text, ok ? BaseDialog::Success : BaseDialog::Warning, true, true);
}
