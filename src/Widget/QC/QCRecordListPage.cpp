/*
 * Gives pages that list QC records a common table with paging, details and deletion. A page builds
 * its head, passes its widgets to initRecordList, and then slotShowTableInfo counts the matching
 * records, fetches the current page and fills the rows. Count and rows both use
 * createQueryCondition, so they describe the same selection. The record id travels as a property
 * on the first cell and on the details button, where deletion and the details view pick it up.
 */
#include "Widget/QC/QCRecordListPage.h"

#include "Database/QCReport.h"
#include "Platform/Platform.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/file/SaveCsvFileTask.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/TableFrame.h"
#include "log/log.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Goes through Platform::path before any file access.
const char *const kQcFolder = "/root/MV410/qcCsvFile";

} // namespace

QCRecordListPage::QCRecordListPage(QWidget *parent) : SelfCheckListPage(parent) {}

// Returns the new label and table through the reference parameters; both are children of page. The
// title text is left to the caller.
void QCRecordListPage::buildListHead(QWidget *page, const QRect &title, const QRect &table, QLabel *&label,
                                     TableFrame *&tableFrame)
{
    label = new QLabel(page);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(title);
    label->setAlignment(Qt::AlignCenter);
    tableFrame = new TableFrame(page);
    tableFrame->setObjectName(QStringLiteral("table_qc"));
    tableFrame->setGeometry(table);
    tableFrame->setFrameShape(QFrame::StyledPanel);
    tableFrame->setFrameShadow(QFrame::Raised);
    auto *layout = new QVBoxLayout(tableFrame);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
}

void QCRecordListPage::initRecordList(TableFrame *table, QLabel *pageLabel, IconButton *previous, IconButton *next,
                                      IconButton *back, IconButton *remove)
{
    back->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                        QStringLiteral(":/Icon/pushButton_back_click.png"),
                        QStringLiteral(":/Icon/pushButton_back_grey.png"), QObject::tr("返回"));
    remove->setIconAndQss(QStringLiteral(":/Icon/pushButton_delete_normal.png"),
                          QStringLiteral(":/Icon/pushButton_delete_click.png"),
                          QStringLiteral(":/Icon/pushButton_delete_grey.png"), QObject::tr("删除"));
    // The five headings, the column count, the five widths (700 in total) and the cells 0 to 4
    // filled in slotShowTableInfo have to change together.
    table->setTableHeader(64, {QObject::tr("序号"), QObject::tr("项目"), QObject::tr("检测时间"),
                               QObject::tr("质控结果"), QObject::tr("详细信息")});
    // A delete that empties the last page goes back to the first page.
    initList(table, pageLabel, previous, next, 5, {100, 200, 150, 140, 110}, kRowsPerPage,
             ListPager::BeyondLast::FirstPage);
    connect(table, &TableFrame::sigClickCell, this, &QCRecordListPage::slotClickCell);
}

// Prefers the stored short name. Otherwise it strips the item names from the full one: "凝血二项
// aPTT/PT" loses "aPTT/PT", and simplified() drops the space left behind, giving "凝血二项".
QString QCRecordListPage::itemText(const QCReport &report)
{
    if (!report.qualityControlDetectProjectShortName.isEmpty())
        return report.qualityControlDetectProjectShortName;
    QString text = report.qualityControlDetectProject;
    // The four-item name comes before the two-item name of the same spelling. The other way round,
    // "APTT/PT/Fib/TT" would leave "/Fib/TT".
    for (const char *names : {"APTT/PT/Fib/TT", "APTT/PT", "aPTT/PT/FIB/TT", "aPTT/PT"})
        text.remove(QLatin1String(names), Qt::CaseSensitive);
    return text.simplified();
}

// The name depends on both the result and the time, so the record must have been read before this
// is called.
QString QCRecordListPage::csvFileName(const QCReport &report)
{
    return SaveCsvFileTask::qcCsvFileName(report.qualityControlDetectExperimentResult, report.qualityControlDetectTime);
}

// Returns whether the database record was deleted. A csv file that is absent or cannot be removed
// is only logged and still gives true.
bool QCRecordListPage::deleteRecord(int id)
{
    // Read first only to name the record's file: the record goes by its id whatever it holds.
    QCReport report;
    report.id = id;
    const QSqlError readError = qx::dao::fetch_by_id(report);
    const bool read = readError.type() == QSqlError::NoError;
    if (!read)
        LOG_INFO("sql", QStringLiteral("QC record %1 not read:%2").arg(id).arg(readError.text()));
    // Logged before the delete, so the attempt leaves a trace even if it fails. After a failed
    // read the fields show their defaults. The four texts go into one arg() call, so a "%"
    // sequence inside a project name or lot is not taken for a placeholder.
    LOG_INFO("main",
             QStringLiteral("delete QC record id:%1 project:%2 lot:%3 time:%4 result:%5")
                 .arg(id)
                 .arg(report.qualityControlDetectProject, report.qualityControlLotNumber,
                      report.qualityControlDetectTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                      report.qualityControlDetectExperimentResult ? QStringLiteral("Pass") : QStringLiteral("Failed")));
    QCReport key;
    key.id = id;
    const QSqlError error = qx::dao::delete_by_id(key);
    // Leaves before the file is touched, so a record that stays in the database keeps its csv
    // file.
    if (error.type() != QSqlError::NoError) {
        LOG_INFO("sql", QStringLiteral("daoError:") + error.text());
        return false;
    }
    // A file only when its whole name is known (its time is part of it), and only the one whose
    // name is exactly the record's own, directly in the QC folder.
    if (!read || !report.qualityControlDetectTime.isValid()) {
        LOG_INFO("main", QStringLiteral("QC record %1 without a readable time: no csv file removed").arg(id));
        return true;
    }
    const QString name = csvFileName(report);
    const QString path = Platform::path(QString::fromLatin1(kQcFolder) + QLatin1Char('/') + name);
    if (QFile::exists(path)) {
        const bool removed = QFile::remove(path);
        LOG_INFO("main", QStringLiteral("Del csv file ") + name +
                             (removed ? QStringLiteral(" ok") : QStringLiteral(" failed")));
    } else {
        LOG_INFO("main", QStringLiteral("no csv file ") + name);
    }
    return true;
}

// Page numbers count from 0. The table itself changes only with the next slotShowTableInfo.
void QCRecordListPage::restart()
{
    m_pager.m_currentPage = 0;
    m_selectedRow = 0;
}

// Counts with the bare condition, without order or limit, so the pager learns the full number of
// matches.
void QCRecordListPage::getAllPage()
{
    const long count = qx::dao::count<QCReport>(createQueryCondition(QString()));
    LOG_INFO("main", QStringLiteral("allCount:%1").arg(count));
    m_pager.setRowCount(count);
    LOG_INFO("main", QStringLiteral("m_pageCount:%1").arg(m_pager.m_pageCount));
}

// Newest records come first. With 10 rows a page, page 2 skips 20 records and returns the 21st to
// the 30th. A database error is only logged, so the caller cannot tell it from a short or empty
// page.
QList<QSharedPointer<QCReport>> QCRecordListPage::getPageResults(int page)
{
    qx::QxSqlQuery query =
        createQueryCondition(QStringLiteral(" ORDER BY qualityControlDetectTime DESC LIMIT %1 OFFSET %2")
                                 .arg(kRowsPerPage)
                                 .arg(page * kRowsPerPage));
    LOG_INFO("main", QStringLiteral("query:") + query.query());
    QList<QSharedPointer<QCReport>> reports;
    const QSqlError error = qx::dao::fetch_by_query(query, reports);
    if (error.type() != QSqlError::NoError)
        LOG_INFO("sql", QStringLiteral("daoError:") + error.text());
    return reports;
}

void QCRecordListPage::slotShowTableInfo()
{
    // Cleared before the canList() check, so a page that may not list shows no old rows.
    m_table->clearTable(false);
    if (!canList())
        return;
    // Must come before the fetch: the new row count can move the current page, for instance after
    // a delete.
    getAllPage();
    const QList<QSharedPointer<QCReport>> reports = getPageResults(m_pager.m_currentPage);
    LOG_INFO("main", QStringLiteral("resultCount:%1").arg(reports.size()));
    if (reports.size() > kRowsPerPage) {
        LOG_INFO("main", QStringLiteral("page result count error:%1").arg(reports.size()));
        return;
    }
    const MultiLanguage *language = MultiLanguage::getInstance();
    for (int i = 0; i < reports.size(); ++i) {
        const QCReport &report = *reports.at(i);
        const QList<QLabel *> cells = m_table->getTableRow(i);
        // Protects the access to cell 4 below; the rows filled so far stay.
        if (cells.size() < 5)
            break;
        // The number runs on across pages: offset 10 and i 2 show 13. It is not the record id,
        // which is kept in the property for deleteSelected.
        cells.at(0)->setText(QStringLiteral("%1").arg(m_pager.offset() + i + 1));
        cells.at(0)->setProperty("id", report.id);
        cells.at(1)->setText(itemText(report));
        cells.at(2)->setText(report.qualityControlDetectTime.toString(language->m_dateFormat) + QLatin1Char('\n') +
                             report.qualityControlDetectTime.toString(language->m_timeFormat));
        cells.at(3)->setText(report.qualityControlDetectExperimentResult ? QObject::tr("成功") : QObject::tr("失败"));

        // Created without a parent; setLayout below makes it a child of the cell. It carries its
        // own id because all detail buttons share one slot.
        auto *details = new IconButton;
        details->setObjectName(QStringLiteral("pushButton_details"));
        details->setFixedSize(48, 48);
        details->setIconAndQss(QStringLiteral(":/Icon/fault_normal.png"), QStringLiteral(":/Icon/fault_click.png"),
                               QStringLiteral(":/Icon/fault_grey.png"), QString());
        details->setProperty("id", report.id);
        connect(details, &QPushButton::clicked, this, &QCRecordListPage::showResultDetails);
        auto *layout = new QHBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(details, 0, Qt::AlignCenter);
        cells.at(4)->setLayout(layout);
        // Grows with each filled row, which lets deleteSelected refuse rows that hold no record.
        m_table->m_dataRowCount = i + 1;
    }
    m_table->setRowSelected(m_selectedRow);
    showPageNumber();
    setPageButtonStatus();
}

// Keeps the row so that the next refill of the table can select it again.
void QCRecordListPage::slotClickCell(int row, int col)
{
    m_selectedRow = row;
    LOG_INFO("main", QStringLiteral("click result table row:%1 col:%2").arg(row).arg(col));
}

void QCRecordListPage::showResultDetails()
{
    // sender() is set only while a signal is being delivered, so a direct call does nothing.
    const QObject *button = sender();
    if (!button)
        return;
    const int id = button->property("id").toInt();
    LOG_INFO("main", QStringLiteral("row id:%1").arg(id));
    // The list order is the origin first, then the record id.
    emit sigSwithPage(QCResultDetailWidgetPage, QVariantList{detailOrigin(), id});
}

void QCRecordListPage::deleteSelected()
{
    const int tableRow = m_table->selectedRow();
    // Table rows are one ahead of record rows: table row 3 is record row 2. Table row 0 and a
    // negative value both give -1 and are refused below.
    const int row = tableRow < 0 ? -1 : tableRow - 1;
    LOG_INFO("main", QStringLiteral("curRow:%1").arg(row));
    if (row < 0 || row >= kRowsPerPage || row >= m_table->m_dataRowCount) {
        DialogSingleton::getInstance()->showOkDlg(QObject::tr("选中检测数据后再删除"), BaseDialog::Warning, true, true);
        return;
    }
    // Only the return value 1 goes on; anything else leaves the record alone.
    if (DialogSingleton::getInstance()->showInfoDlg(QObject::tr("请确认是否删除"), QObject::tr("确定"),
                                                    QObject::tr("取消")) != 1)
        return;
    const QList<QLabel *> cells = m_table->getTableRow(row);
    if (cells.isEmpty())
        return;
    const int id = cells.at(0)->property("id").toInt();
    if (!deleteRecord(id))
        DialogSingleton::getInstance()->showOkDlg(QObject::tr("删除失败"), BaseDialog::Warning, true, true);
    // Refills after a failed delete too, so the table shows what the database now holds.
    slotShowTableInfo();
}
