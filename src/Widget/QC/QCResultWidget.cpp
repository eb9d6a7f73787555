/*
 * Puts the QC record list on a page with buttons to go back, delete, query and start a QC test.
 * setupUi() creates the widgets and initFace() hands the list part to QCRecordListPage, which gets
 * its SQL condition from createQueryCondition() and does the deletion in deleteSelected(). The
 * page parameter decides at each show whether the list begins anew or stays where it was.
 */
#include "Widget/QC/QCResultWidget.h"

#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/TableFrame.h"

#include <QCoreApplication>
#include <QLabel>

class Ui_QCResultWidget
{
public:
    QLabel *label = nullptr;
    TableFrame *table_qc = nullptr;
    IconButton *pushButton_Previous = nullptr;
    QLabel *label_Page = nullptr;
    IconButton *pushButton_Next = nullptr;
    IconButton *pushButton_back = nullptr;
    IconButton *pushButton_delete = nullptr;
    IconButton *pushButton_query = nullptr;
    IconButton *pushButton_qualityControlTest = nullptr;

    void setupUi(QWidget *page)
    {
        page->setObjectName(QStringLiteral("QCResultWidget"));
        page->resize(800, 1064);
        QCRecordListPage::buildListHead(page, QRect(40, 31, 721, 50), QRect(32, 90, 736, 780), label, table_qc);
        table_qc->setMinimumSize(736, 672);
        SelfCheckListPage::buildPagerRow(page, 870, pushButton_Previous, label_Page, pushButton_Next);
        pushButton_back = SelfCheckListPage::buildButton(page, "pushButton_back", QRect(32, 960, 172, 64));
        pushButton_delete = SelfCheckListPage::buildButton(page, "pushButton_delete", QRect(220, 960, 172, 64));
        pushButton_query = SelfCheckListPage::buildButton(page, "pushButton_query", QRect(408, 960, 172, 64));
        pushButton_qualityControlTest =
            SelfCheckListPage::buildButton(page, "pushButton_qualityControlTest", QRect(596, 960, 172, 64));
        page->setWindowTitle(QStringLiteral("Form"));
        label->setText(QCoreApplication::translate("QCResultWidget", "质控"));
        // Must come after the buttons are made and named, since slots such as
        // on_pushButton_query_clicked() are matched by object name.
        QMetaObject::connectSlotsByName(page);
    }
};

QCResultWidget::QCResultWidget(QWidget *parent) : QCRecordListPage(parent), ui(new Ui_QCResultWidget)
{
    ui->setupUi(this);
    initFace();
}

QCResultWidget::~QCResultWidget()
{
    // Frees only the struct of pointers, not the widgets they point to. The struct is merely
    // declared in the header, so the destructor has to stand where its definition is known.
    delete ui;
}

void QCResultWidget::initFace()
{
    ui->pushButton_query->setIconAndQss(QStringLiteral(":/Icon/pushButton_query_normal.png"),
                                        QStringLiteral(":/Icon/pushButton_query_click.png"),
                                        QStringLiteral(":/Icon/pushButton_query_grey.png"), QObject::tr("查询"));
    ui->pushButton_qualityControlTest->setIconAndQss(QStringLiteral(":/Icon/pushButton_qualityControlTest_normal.png"),
                                                     QStringLiteral(":/Icon/pushButton_qualityControlTest_click.png"),
                                                     QStringLiteral(":/Icon/pushButton_qualityControlTest_grey.png"),
                                                     QObject::tr("质控测试"));
    initRecordList(ui->table_qc, ui->label_Page, ui->pushButton_Previous, ui->pushButton_Next, ui->pushButton_back,
                   ui->pushButton_delete);
}

void QCResultWidget::showEvent(QShowEvent *event)
{
    // A missing parameter and 0 both count as a fresh entry; Back on the detail page sends 1 and
    // so skips the reset. The reset precedes the base handler, which then already meets the first
    // page and row.
    if (!m_param.isValid() || m_param.toInt() == 0)
        restart();
    QCRecordListPage::showEvent(event);
}

qx::QxSqlQuery QCResultWidget::createQueryCondition(const QString &suffix) const
{
    // In SQL a NULL never equals the bound true, so records without a visible value need the
    // second test. The OR has no parentheses, so suffix may carry ordering and limits but not a
    // further AND, which would bind to the second test alone.
    qx::QxSqlQuery query(QStringLiteral("WHERE visible = :bVisible OR visible is null") + suffix);
    query.bind(QStringLiteral(":bVisible"), true);
    return query;
}

void QCResultWidget::on_pushButton_back_clicked()
{
    emit sigSwithPage(DailyMaintenanceWidgetPage, QVariant());
}

void QCResultWidget::on_pushButton_delete_clicked()
{
    deleteSelected();
}

void QCResultWidget::on_pushButton_query_clicked()
{
    emit sigSwithPage(QCQueryWidgetPage, QVariant());
}

void QCResultWidget::on_pushButton_qualityControlTest_clicked()
{
    emit sigSwithPage(QCTestInsertCardWidgetPage, QVariant());
}
