/*
 * Lists the stored QC results that match the conditions handed to the page. They arrive as a list
 * of texts (item, start date, end date), are kept in m_conditions and are turned into a bound SQL
 * condition each time createQueryCondition() is called. An entry without a parameter, as from the
 * detail page, keeps the conditions and the position.
 */
#include "Widget/QC/QCqueryResultsWidget.h"

#include "Util/Language/MultiLanguage.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/TableFrame.h"
#include "Widget/Review/QueryWidget.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>

class Ui_QCqueryResultsWidget
{
public:
    QLabel *label = nullptr;
    TableFrame *table_qc = nullptr;
    IconButton *pushButton_Previous = nullptr;
    QLabel *label_Page = nullptr;
    IconButton *pushButton_Next = nullptr;
    IconButton *pushButton_back = nullptr;
    IconButton *pushButton_delete = nullptr;

    void setupUi(QWidget *page)
    {
        page->setObjectName(QStringLiteral("QCqueryResultsWidget"));
        page->resize(800, 1064);
        QCRecordListPage::buildListHead(page, QRect(32, 15, 731, 56), QRect(32, 90, 736, 785), label, table_qc);
        SelfCheckListPage::buildPagerRow(page, 875, pushButton_Previous, label_Page, pushButton_Next);
        pushButton_back = SelfCheckListPage::buildButton(page, "pushButton_back", QRect(144, 960, 240, 64));
        pushButton_delete = SelfCheckListPage::buildButton(page, "pushButton_delete", QRect(416, 960, 240, 64));
        page->setWindowTitle(QStringLiteral("Form"));
        label->setText(QCoreApplication::translate("QCqueryResultsWidget", "查询"));
        QMetaObject::connectSlotsByName(page);
    }
};

QCqueryResultsWidget::QCqueryResultsWidget(QWidget *parent) : QCRecordListPage(parent), ui(new Ui_QCqueryResultsWidget)
{
    ui->setupUi(this);
    initFace();
}

QCqueryResultsWidget::~QCqueryResultsWidget()
{
    delete ui;
}

void QCqueryResultsWidget::initFace()
{
    initRecordList(ui->table_qc, ui->label_Page, ui->pushButton_Previous, ui->pushButton_Next, ui->pushButton_back,
                   ui->pushButton_delete);
}

void QCqueryResultsWidget::showEvent(QShowEvent *event)
{
    if (m_param.isValid()) {
        // Position and conditions are both replaced before the base handler runs, so that it meets
        // the new query on its first page.
        restart();
        m_conditions = m_param.toStringList();
    }
    QCRecordListPage::showEvent(event);
}

// When panelItemName() gives a name, the stored text must begin with it and a blank: "AB" becomes
// "AB %", which matches "AB 1" but not "ABC 1". Any other item is searched anywhere in the text,
// as "%AB%".
QString QCqueryResultsWidget::projectPattern(const QString &item)
{
    const QString names = QueryWidget::panelItemName(item);
    if (!names.isEmpty())
        return names + QStringLiteral(" %");
    return QStringLiteral("%") + item + QStringLiteral("%");
}

qx::QxSqlQuery QCqueryResultsWidget::createQueryCondition(const QString &suffix) const
{
    // value() gives an empty text for a missing entry, so a short list means fewer conditions, not
    // an error.
    const QString item = m_conditions.value(0);
    const QString start = m_conditions.value(1);
    const QString end = m_conditions.value(2);
    LOG_INFO("main", QStringLiteral("qualityControlDetectProject:") + item);
    LOG_INFO("main", QStringLiteral("startTimeStr:") + start);
    LOG_INFO("main", QStringLiteral("endTimeStr:") + end);

    // The parentheses matter: AND binds tighter than OR, so without them each visible record would
    // pass, whatever its item and time.
    QString text = QStringLiteral("WHERE ( visible = :bVisible OR visible is null )");
    if (!item.isEmpty())
        text += QStringLiteral(" AND qualityControlDetectProject LIKE :qualityControlDetectProject");
    if (!start.isEmpty() && !end.isEmpty())
        text += QStringLiteral(" AND qualityControlDetectTime >= :startTime AND  qualityControlDetectTime <= :endTime");
    else if (!start.isEmpty())
        text += QStringLiteral(" AND qualityControlDetectTime >= :startTime");
    else if (!end.isEmpty())
        text += QStringLiteral(" AND qualityControlDetectTime <= :endTime");
    text += suffix;
    LOG_INFO("main", QStringLiteral("sql:") + text);

    qx::QxSqlQuery query(text);
    query.bind(QStringLiteral(":bVisible"), true);
    // The binds repeat the emptiness tests used for the text above, since a placeholder and its
    // value must appear together.
    if (!item.isEmpty())
        query.bind(QStringLiteral(":qualityControlDetectProject"), projectPattern(item));
    // The dates must be written in the current date format; fromString() gives an invalid date for
    // text that does not fit it.
    const QString format = MultiLanguage::getInstance()->m_dateFormat;
    if (!start.isEmpty()) {
        const QDateTime from(QDate::fromString(start, format), QTime(0, 0, 0, 0), Qt::LocalTime);
        LOG_INFO("main", QStringLiteral("startTime:") + from.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        query.bind(QStringLiteral(":startTime"), from);
    }
    if (!end.isEmpty()) {
        // The last millisecond of the day, so the end day counts in full: equal start and end
        // dates list that whole day.
        const QDateTime to(QDate::fromString(end, format), QTime(23, 59, 59, 999), Qt::LocalTime);
        LOG_INFO("main", QStringLiteral("endTime:") + to.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        query.bind(QStringLiteral(":endTime"), to);
    }
    return query;
}

void QCqueryResultsWidget::on_pushButton_back_clicked()
{
    emit sigSwithPage(QCQueryWidgetPage, QVariant());
}

void QCqueryResultsWidget::on_pushButton_delete_clicked()
{
    deleteSelected();
}
