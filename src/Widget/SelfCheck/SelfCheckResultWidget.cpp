/*
 * Builds the page of stored self-check reports and fills its table from the database. The
 * constructor lays out the widgets and hands the list widgets to the base class, which does the
 * paging. slotShowTableInfo then makes one complete fill: it clears the table, counts the reports,
 * reads one page of them and writes a row for each. The count goes first because it updates
 * m_pager, whose current page the read then uses. Each details button carries its report's id as a
 * property, and showResultDetails reads it back from the sender.
 */
#include "Widget/SelfCheck/SelfCheckResultWidget.h"

#include "Database/DeviceSelfCheckReport.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/TableFrame.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

#include <QxOrm.h>

class Ui_SelfCheckResultWidget
{
public:
    QLabel *label = nullptr;
    TableFrame *table_self_check = nullptr;
    QLabel *label_arrow = nullptr;
    IconButton *pushButton_Previous = nullptr;
    QLabel *label_Page = nullptr;
    IconButton *pushButton_Next = nullptr;
    IconButton *pushButton_back = nullptr;
    IconButton *pushButton_instrumentSelfCheck = nullptr;

    void setupUi(QWidget *page)
    {
        page->setObjectName(QStringLiteral("SelfCheckResultWidget"));
        page->resize(800, 1064);
        label = new QLabel(page);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(40, 25, 721, 40);
        label->setAlignment(Qt::AlignCenter);
        table_self_check = new TableFrame(page);
        table_self_check->setObjectName(QStringLiteral("table_self_check"));
        table_self_check->setGeometry(32, 93, 738, 777);
        label_arrow = new QLabel(page);
        label_arrow->setObjectName(QStringLiteral("label_arrow"));
        label_arrow->setGeometry(526, 164, 16, 9);
        label_arrow->setPixmap(QPixmap(QStringLiteral(":/Icon/arrow_down_click.png")));
        label_arrow->setScaledContents(true);
        SelfCheckListPage::buildPagerRow(page, 870, pushButton_Previous, label_Page, pushButton_Next);
        pushButton_back = SelfCheckListPage::buildButton(page, "pushButton_back", QRect(140, 961, 240, 64));
        pushButton_instrumentSelfCheck =
            SelfCheckListPage::buildButton(page, "pushButton_instrumentSelfCheck", QRect(420, 961, 240, 64));
        retranslateUi(page);
        // Ties slots to children by name, for example on_pushButton_back_clicked to the child
        // named pushButton_back, so the children must exist and be named before this call. The
        // search covers inherited slots too, so those the base class declares for Previous and
        // Next take part.
        QMetaObject::connectSlotsByName(page);
    }

    void retranslateUi(QWidget *page)
    {
        page->setWindowTitle(QStringLiteral("Form"));
        label->setText(QCoreApplication::translate("SelfCheckResultWidget", "自检"));
    }
};

SelfCheckResultWidget::SelfCheckResultWidget(QWidget *parent)
    : SelfCheckListPage(parent), ui(new Ui_SelfCheckResultWidget)
{
    ui->setupUi(this);
    initFace();
}

SelfCheckResultWidget::~SelfCheckResultWidget()
{
    // Frees only the struct of pointers; the label, the table and the arrow are children of the
    // page and Qt deletes them with it.
    delete ui;
}

void SelfCheckResultWidget::initFace()
{
    ui->pushButton_back->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                                       QStringLiteral(":/Icon/pushButton_back_click.png"),
                                       QStringLiteral(":/Icon/pushButton_back_grey.png"), tr("返回"));
    ui->pushButton_instrumentSelfCheck->setIconAndQss(QStringLiteral(":/Icon/pushButton_qualityControlTest_normal.png"),
                                                      QStringLiteral(":/Icon/pushButton_qualityControlTest_click.png"),
                                                      QStringLiteral(":/Icon/pushButton_qualityControlTest_grey.png"),
                                                      tr("仪器自检"));

    // The row count is left at its default, ListPager::kRows, which is also the LIMIT in
    // getPageResults. A different count here would need the same change in the query and in the
    // size check of slotShowTableInfo.
    initList(ui->table_self_check, ui->label_Page, ui->pushButton_Previous, ui->pushButton_Next, 5,
             {100, 140, 200, 140});
    // The arrow lies inside the table's rectangle and is its sibling, so it has to be on top of
    // the stacking order to stay visible.
    ui->label_arrow->raise();
}

QString SelfCheckResultWidget::checkTypeText(int checkType)
{
    switch (checkType) {
    case DeviceSelfCheckReport::InsertCardSelfCheck:
        return QObject::tr("插卡自检");
    case DeviceSelfCheckReport::BootSelfCheck:
        return QObject::tr("开机自检");
    case DeviceSelfCheckReport::TestSelfCheck:
        return QObject::tr("测试自检");
    default:
        return QString();
    }
}

// Counts all stored reports afresh on each fill, so the page count follows reports added since the
// last showing.
void SelfCheckResultWidget::getAllPage()
{
    const long count = qx::dao::count<DeviceSelfCheckReport>();
    LOG_INFO("main", QStringLiteral("allCount:%1").arg(count));
    m_pager.setRowCount(count);
    LOG_INFO("main", QStringLiteral("m_pageCount:%1").arg(m_pager.m_pageCount));
}

// `page` counts from 0. With eight rows a page, page 2 gives OFFSET 16 and so reads the 17th to
// the 24th newest report.
QList<std::shared_ptr<DeviceSelfCheckReport>> SelfCheckResultWidget::getPageResults(int page)
{
    QList<std::shared_ptr<DeviceSelfCheckReport>> reports;
    qx::QxSqlQuery query(
        QStringLiteral("select * from DeviceSelfCheckReport ORDER BY selfCheckTime DESC LIMIT %1 OFFSET %2")
            .arg(ListPager::kRows)
            .arg(page * ListPager::kRows));
    // A database error is only logged; the list is returned as it stands, and the caller fills the
    // table from whatever it holds.
    const QSqlError error = qx::dao::execute_query(query, reports);
    if (error.type() != QSqlError::NoError)
        LOG_INFO("sql", QStringLiteral("daoError:") + error.text());
    return reports;
}

void SelfCheckResultWidget::slotShowTableInfo()
{
    TableFrame *table = ui->table_self_check;
    table->clearTable(false);
    getAllPage();
    const QList<std::shared_ptr<DeviceSelfCheckReport>> reports = getPageResults(m_pager.m_currentPage);
    LOG_INFO("main", QStringLiteral("resultCount:%1").arg(reports.size()));
    // More reports than table rows would have no row to go to, so the fill stops here, with the
    // table already cleared and the page label and buttons left as they were.
    if (reports.size() > ListPager::kRows) {
        LOG_INFO("main", QStringLiteral("page result count error:%1").arg(reports.size()));
        return;
    }
    const MultiLanguage *language = MultiLanguage::getInstance();
    for (int i = 0; i < reports.size(); ++i) {
        const DeviceSelfCheckReport &report = *reports.at(i);
        const QList<QLabel *> cells = table->getTableRow(i);
        // Cells 0 to 4 are indexed below, so a row with fewer ends the fill; the page label and
        // buttons are still updated.
        if (cells.size() < 5)
            break;
        // The number is the place on this page, so it starts at 1 on every page.
        cells.at(0)->setText(QString::number(i + 1));
        cells.at(1)->setText(checkTypeText(report.checkType));
        cells.at(2)->setText(report.selfCheckTime.toString(language->m_dateFormat) + QLatin1Char('\n') +
                             report.selfCheckTime.toString(language->m_timeFormat));
        cells.at(3)->setText(report.selfCheckResult ? QObject::tr("成功") : QObject::tr("失败"));

        // Made without a parent: setLayout below makes the cell the button's parent, and the
        // button is deleted with it. It did not exist when setupUi connected slots by name, hence
        // the explicit connect.
        auto *details = new IconButton;
        details->setObjectName(QStringLiteral("pushButton_details"));
        details->setFixedSize(48, 48);
        details->setIconAndQss(QStringLiteral(":/Icon/fault_normal.png"), QStringLiteral(":/Icon/fault_click.png"),
                               QStringLiteral(":/Icon/fault_grey.png"), QString());
        details->setProperty("id", report.check_id);
        details->setEnabled(!report.selfCheckResult);
        connect(details, &QPushButton::clicked, this, &SelfCheckResultWidget::showResultDetails);
        auto *layout = new QHBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(details, 0, Qt::AlignCenter);
        cells.at(4)->setLayout(layout);
        // Raised row by row, so it counts just the rows filled: a break at i = 3 leaves it at 3.
        table->m_dataRowCount = i + 1;
    }
    showPageNumber();
    setPageButtonStatus();
}

void SelfCheckResultWidget::showResultDetails()
{
    // sender() is null when the slot is called directly and not through a signal; there is no id
    // to read then.
    const QObject *button = sender();
    if (!button)
        return;
    LOG_INFO("main", QStringLiteral("row id:%1").arg(button->property("id").toInt()));
}

void SelfCheckResultWidget::on_pushButton_back_clicked()
{
    emit sigSwithPage(DailyMaintenanceWidgetPage, QVariant());
}

void SelfCheckResultWidget::on_pushButton_instrumentSelfCheck_clicked()
{
    emit sigSwithPage(SelfCheckInsertCardWidgetPage, QVariant());
}
