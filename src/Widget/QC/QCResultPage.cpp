/*
 * Builds the form on which one stored QC result is read and fills it from the database. Showing
 * the page starts a short timer, which calls the subclass's slotShowQCResult(); that takes the
 * record id from the page parameter and calls showReport(), which loads the record and fills the
 * information grid and the table. Hiding the page empties the table, so the next record starts
 * from blank rows.
 */
#include "Widget/QC/QCResultPage.h"

#include "Database/QCReport.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/result/ResultInterface.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/TableFrame.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int kShowDelayMs = 10;

} // namespace

// There is no connectSlotsByName() here, because while this constructor runs the object is still a
// QCResultPage and the button slot of a subclass is unknown to it. Each subclass makes that call
// in its own constructor, and its slot name must contain buttonName.
QCResultPage::QCResultPage(QWidget *parent, const char *objectName, const QRect &title, const QRect &grid,
                           const char *buttonName)
    : BaseWidget(parent)
{
    setObjectName(QLatin1String(objectName));
    resize(800, 1064);
    setWindowTitle(QStringLiteral("Form"));

    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("label_11"));
    label->setGeometry(title);
    label->setAlignment(Qt::AlignCenter);
    label->setText(QCoreApplication::translate("QCResultPage", "质控结果"));

    auto *layoutWidget = new QWidget(this);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(grid);
    auto *gridLayout = new QGridLayout(layoutWidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setHorizontalSpacing(WidgetStyle::kCaptionValueSpacing);
    // The macro only marks the texts for translation; addRow() looks them up at run time, so the
    // context there must stay "QCResultPage" too.
    const char *const captions[] = {
        QT_TRANSLATE_NOOP("QCResultPage", "项目"), QT_TRANSLATE_NOOP("QCResultPage", "质控品批号"),
        QT_TRANSLATE_NOOP("QCResultPage", "检测卡批号"), QT_TRANSLATE_NOOP("QCResultPage", "检测时间")};
    m_project = addRow(gridLayout, 0, "label", captions[0], "label_qualityControlProject");
    m_lot = addRow(gridLayout, 1, "label_2", captions[1], "label_qualityControlLotNumber");
    m_cardLot = addRow(gridLayout, 2, "label_3", captions[2], "label_qualityControlCardLotNumber");
    m_time = addRow(gridLayout, 3, "label_6", captions[3], "label_qualityControlDetectTime");

    m_table = new TableFrame(this);
    m_table->setObjectName(QStringLiteral("table_qc"));
    m_table->setGeometry(40, 440, 721, 320);
    m_table->setFixedSize(721, 320);
    QFont font = m_table->m_cellFont;
    font.setPixelSize(23);
    m_table->m_cellFont = font;
    m_table->setTableHeader(
        56, {QObject::tr("项目"), QObject::tr("检测结果"), QObject::tr("参考范围"), QObject::tr("质控结果")});
    // The column widths add up to the table width: 3 * 178 + 187 = 721.
    m_table->createTable(kMaxRows, 4, {178, 178, 178, 187});
    m_table->initCellStyleSheet(TableFrame::HalfGrid);

    m_button = new IconButton(this);
    m_button->setObjectName(QLatin1String(buttonName));
    m_button->setGeometry(280, 940, 240, 64);
}

QLabel *QCResultPage::addRow(QGridLayout *grid, int row, const char *captionName, const char *caption,
                             const char *valueName)
{
    // Both labels are made without a parent; adding them to the grid hands them to the widget that
    // carries the layout, which then owns them.
    auto *captionLabel = new QLabel;
    captionLabel->setObjectName(QLatin1String(captionName));
    captionLabel->setText(QCoreApplication::translate("QCResultPage", caption));
    grid->addWidget(captionLabel, row, 0);
    auto *value = new QLabel;
    value->setObjectName(QLatin1String(valueName));
    grid->addWidget(value, row, 1);
    return value;
}

QSharedPointer<QCReport> QCResultPage::loadReport(int id)
{
    auto report = QSharedPointer<QCReport>::create();
    // fetch_by_id() takes the key from the object itself, so the id is set first.
    report->id = id;
    const QSqlError error = qx::dao::fetch_by_id(report);
    if (error.type() != QSqlError::NoError) {
        LOG_INFO("sql", QStringLiteral("daoError:") + error.text());
        // Whatever a failed read left: show nothing of it.
        report = QSharedPointer<QCReport>::create();
        report->id = id;
    }
    return report;
}

void QCResultPage::showEvent(QShowEvent *event)
{
    QTimer::singleShot(kShowDelayMs, this, &QCResultPage::slotShowQCResult);
    BaseWidget::showEvent(event);
}

void QCResultPage::hideEvent(QHideEvent *event)
{
    m_table->clearTable(false);
    BaseWidget::hideEvent(event);
}

void QCResultPage::showReport(int id)
{
    const QSharedPointer<QCReport> report = loadReport(id);
    showTestInfo(report);
    showTableInfo(report);
}

void QCResultPage::showTestInfo(const QSharedPointer<QCReport> &report)
{
    m_project->setText(ResultInterface::getInstance()->getItemName(report->qualityControlDetectProject));
    m_lot->setText(report->qualityControlLotNumber);
    m_cardLot->setText(report->qualityControlCardLotNumber);
    const MultiLanguage *language = MultiLanguage::getInstance();
    const QDateTime &time = report->qualityControlDetectTime;
    m_time->setText(time.isValid() ? time.toString(language->m_dateFormat + QLatin1Char(' ') + language->m_timeFormat)
                                   : QString());
}

void QCResultPage::showTableInfo(const QSharedPointer<QCReport> &report)
{
    // A closing separator adds no entry: "a;b;" gives 2.
    const QStringList names = report->subItemName.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QStringList results = report->detectResult.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QStringList ranges = report->referenceRange.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QStringList flags = report->QCResult.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // at(i) may not run past the end of a list, so each list needs at least one entry per
    // sub-item; longer ones are accepted. With 3 names and 2 ranges no row is drawn and only the
    // four sizes are logged.
    if (results.size() < names.size() || ranges.size() < names.size() || flags.size() < names.size()) {
        LOG_INFO("main", QStringLiteral("resultValueList size:%1").arg(results.size()));
        LOG_INFO("main", QStringLiteral("refRangeList size:%1").arg(ranges.size()));
        LOG_INFO("main", QStringLiteral("qcResultList size:%1").arg(flags.size()));
        LOG_INFO("main", QStringLiteral("subItemList size:%1").arg(names.size()));
        return;
    }
    m_table->clearTable(false);
    const ResultInterface *store = ResultInterface::getInstance();
    for (int i = 0; i < names.size() && i < kMaxRows; ++i) {
        const QList<QLabel *> cells = m_table->getTableRow(i);
        if (cells.size() < 4)
            break;
        const QString value = store->resultConverOfUnit(names.at(i), results.at(i));
        cells.at(0)->setText(names.at(i));
        cells.at(1)->setText(value);
        // An unchanged value is taken to mean that no unit conversion applied, so the range stays
        // as stored; otherwise the range is converted too, to keep both columns in the same unit.
        cells.at(2)->setText(value == results.at(i) ? ranges.at(i) : store->refConverOfUnit(names.at(i), ranges.at(i)));
        // Only the exact text "1" is a pass; anything else reads as a failure.
        cells.at(3)->setText(flags.at(i) == QLatin1String("1") ? QObject::tr("成功") : QObject::tr("失败"));
        // Counted row by row, so the number is right even when the loop breaks early.
        m_table->m_dataRowCount = i + 1;
    }
}
