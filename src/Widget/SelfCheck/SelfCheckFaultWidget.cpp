/*
 * Lists the faults not yet solved and leads the operator on from them. A fill clears the table,
 * counts the faults, lets the pager correct its current page and then reads that page into the
 * cells. The delayed fill on show, the page buttons and the clearing on hide come from
 * SelfCheckListPage, which works on the widgets handed over in initFace. The two buttons of this
 * page only choose where to go next; neither changes a fault record here.
 */
#include "Widget/SelfCheck/SelfCheckFaultWidget.h"

#include "Config/Config.h"
#include "Database/FaultInfoTable.h"
#include "Global/TestVarSingleton.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/result/ErrorCodeInterface.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/TableFrame.h"
#include "Widget/SelfCheck/SelfCheckingWidget.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QLabel>

#include <QxOrm.h>

// Holds pointers to the widgets of the page. The widgets themselves are children of the page and
// are freed by Qt with it, so deleting this object in the destructor does not delete them twice.
class Ui_SelfCheckFaultWidget
{
public:
    QLabel *label = nullptr;
    TableFrame *table_fault_code = nullptr;
    IconButton *pushButton_Previous = nullptr;
    QLabel *label_Page = nullptr;
    IconButton *pushButton_Next = nullptr;
    IconButton *pushButton_back = nullptr;
    IconButton *pushButton_solve = nullptr;

    void setupUi(QWidget *page)
    {
        page->setObjectName(QStringLiteral("SelfCheckFaultWidget"));
        page->resize(800, 1064);
        label = new QLabel(page);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(32, 25, 731, 40);
        label->setAlignment(Qt::AlignCenter);
        table_fault_code = new TableFrame(page);
        table_fault_code->setObjectName(QStringLiteral("table_fault_code"));
        table_fault_code->setGeometry(32, 80, 738, 800);
        SelfCheckListPage::buildPagerRow(page, 880, pushButton_Previous, label_Page, pushButton_Next);
        pushButton_back = SelfCheckListPage::buildButton(page, "pushButton_back", QRect(144, 970, 240, 64));
        pushButton_solve = SelfCheckListPage::buildButton(page, "pushButton_solve", QRect(416, 970, 240, 64));
        retranslateUi(page);
        // Comes after the widgets are built, because it finds them by object name: pushButton_back
        // is tied to on_pushButton_back_clicked. The paging buttons reach the slots of the base
        // class the same way, so a renamed object loses its slot.
        QMetaObject::connectSlotsByName(page);
    }

    void retranslateUi(QWidget *page)
    {
        page->setWindowTitle(QStringLiteral("Form"));
        label->setText(QCoreApplication::translate("SelfCheckFaultWidget", "故障信息"));
    }
};

SelfCheckFaultWidget::SelfCheckFaultWidget(QWidget *parent) : SelfCheckListPage(parent), ui(new Ui_SelfCheckFaultWidget)
{
    ui->setupUi(this);
    initFace();
}

SelfCheckFaultWidget::~SelfCheckFaultWidget()
{
    delete ui;
}

void SelfCheckFaultWidget::initFace()
{
    ui->pushButton_back->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                                       QStringLiteral(":/Icon/pushButton_back_click.png"),
                                       QStringLiteral(":/Icon/pushButton_back_grey.png"), tr("返回"));
    ui->pushButton_solve->setIconAndQss(QStringLiteral(":/Icon/20230302/clear_unpressed.png"),
                                        QStringLiteral(":/Icon/20230302/clear_pressed.png"),
                                        QStringLiteral(":/Icon/20230302/clear_unpressed.png"), tr("清除"));

    ui->table_fault_code->setTableHeader(64,
                                         {QObject::tr("故障编号"), QObject::tr("故障描述"), QObject::tr("触发时间")});
    // Hands the widgets to the base class, which keeps the pointers for paging and for clearing
    // the table on hide. The three widths belong to the three header texts above, in the same
    // order.
    initList(ui->table_fault_code, ui->label_Page, ui->pushButton_Previous, ui->pushButton_Next, 3, {160, 400, 160});
}

void SelfCheckFaultWidget::getAllPage()
{
    long count = 0;
    // This test must stay the same as the one in getPageResults. If the two chose different
    // sources, the page count would describe another list than the rows.
    if (ErrorCodeInterface::heldReports() > 0) {
        QList<std::shared_ptr<FaultInfoTable>> faults;
        ErrorCodeInterface::openFaultList(faults);
        count = faults.size();
    } else {
        qx::QxSqlQuery query(QStringLiteral("WHERE isSolve = :isSolve"));
        query.bind(QStringLiteral(":isSolve"), false);
        count = qx::dao::count<FaultInfoTable>(query);
    }
    LOG_INFO("main", QStringLiteral("allCount:%1").arg(count));
    m_pager.setRowCount(count);
    LOG_INFO("main", QStringLiteral("m_pageCount:%1").arg(m_pager.m_pageCount));
}

QList<std::shared_ptr<FaultInfoTable>> SelfCheckFaultWidget::getPageResults(int page)
{
    if (ErrorCodeInterface::heldReports() > 0) {
        // Reports the storage refused count as stored: their faults are listed from memory.
        QList<std::shared_ptr<FaultInfoTable>> faults;
        ErrorCodeInterface::openFaultList(faults);
        LOG_INFO("main", QStringLiteral("faults with %1 held reports").arg(ErrorCodeInterface::heldReports()));
        // mid() shortens the last page and gives an empty list past the end: of 10 faults, page 1
        // takes those at index 8 and 9. The order is the one openFaultList delivers, as nothing is
        // sorted here.
        return faults.mid(page * ListPager::kRows, ListPager::kRows);
    }
    // Only whole numbers are formatted into the text, while the flag is bound; page 1 becomes
    // LIMIT 8 OFFSET 8.
    const QString text = QStringLiteral("WHERE isSolve = :isSolve ORDER BY occurTime DESC LIMIT %1 OFFSET %2")
                             .arg(ListPager::kRows)
                             .arg(page * ListPager::kRows);
    qx::QxSqlQuery query(text);
    query.bind(QStringLiteral(":isSolve"), false);
    LOG_INFO("main", QStringLiteral("query:") + text);
    QList<std::shared_ptr<FaultInfoTable>> faults;
    const QSqlError error = qx::dao::fetch_by_query(query, faults);
    // A failed query does not stop the fill: the error is logged and the caller shows whatever the
    // list holds, possibly nothing.
    if (error.type() != QSqlError::NoError)
        LOG_INFO("sql", QStringLiteral("daoError:") + error.text());
    return faults;
}

void SelfCheckFaultWidget::slotShowTableInfo()
{
    TableFrame *table = ui->table_fault_code;
    table->clearTable(false);
    // Has to run before the fetch, because setRowCount may move m_currentPage when faults were
    // solved since the last fill, and the next statement reads it.
    getAllPage();
    const QList<std::shared_ptr<FaultInfoTable>> faults = getPageResults(m_pager.m_currentPage);
    LOG_INFO("main", QStringLiteral("faultCount:%1").arg(faults.size()));
    // A page larger than the table is not shown at all. The return leaves the table cleared and
    // the page label and buttons as they were before.
    if (faults.size() > ListPager::kRows) {
        LOG_INFO("main", QStringLiteral("page result count error:%1").arg(faults.size()));
        return;
    }
    const MultiLanguage *language = MultiLanguage::getInstance();
    // Works on a copy of the cell font, so that the smaller size for languages other than Chinese
    // touches the description column alone.
    QFont descFont = table->m_cellFont;
    descFont.setPixelSize(language->isChnLanguage() ? 24 : 20);
    for (int i = 0; i < faults.size(); ++i) {
        const FaultInfoTable &fault = *faults.at(i);
        const QList<QLabel *> cells = table->getTableRow(i);
        // A row without its three labels ends the fill; m_dataRowCount then still covers exactly
        // the rows written before it.
        if (cells.size() < 3)
            break;
        cells.at(0)->setText(fault.faultCode);
        cells.at(1)->setWordWrap(true);
        cells.at(1)->setFont(descFont);
        cells.at(1)->setText(fault.faultDesc);
        cells.at(2)->setText(fault.occurTime.toString(language->m_dateFormat) + QLatin1Char('\n') +
                             fault.occurTime.toString(language->m_timeFormat));
        table->m_dataRowCount = i + 1;
    }
    showPageNumber();
    setPageButtonStatus();
}

void SelfCheckFaultWidget::on_pushButton_back_clicked()
{
    bool isInt = false;
    int page = m_param.toInt(&isInt);
    // A missing or non-numeric parameter names no page to return to, so the insert card page is
    // taken.
    if (!isInt)
        page = InsertCardWidgetPage;
    // The self-checking page, the self-check card page and the QC error page are not entered again
    // by Back; daily maintenance takes their place.
    if (page == SelfCheckingWidgetPage || page == SelfCheckInsertCardWidgetPage || page == QCTestErrorWidgetPage)
        page = DailyMaintenanceWidgetPage;
    emit sigSwithPage(page, QVariant());
}

void SelfCheckFaultWidget::on_pushButton_solve_clicked()
{
    const bool insertCardOk = ErrorCodeInterface::checkFaultCode(DeviceSelfCheckReport::InsertCardSelfCheck);
    const bool bootOk = ErrorCodeInterface::checkFaultCode(DeviceSelfCheckReport::BootSelfCheck);
    const bool testOk = ErrorCodeInterface::checkFaultCode(DeviceSelfCheckReport::TestSelfCheck);
    // Only the combination true, false, true offers the reboot. If the test group fails along with
    // the boot group, or if all three checks pass, the self-check card page is opened instead.
    if (insertCardOk && !bootOk && testOk) {
        // An answer other than 1 starts nothing and leaves the operator on this page; the return
        // below also keeps solveFaultCheck untouched.
        if (DialogSingleton::getInstance()->showInfoDlg(SelfCheckingWidget::rebootQuestion(), QObject::tr("确定"),
                                                        QObject::tr("取消")) == 1)
            Config::reboot();
        return;
    }
    emit sigSwithPage(SelfCheckInsertCardWidgetPage, QVariant());
    TestVarSingleton::getInstance()->solveFaultCheck = true;
}
