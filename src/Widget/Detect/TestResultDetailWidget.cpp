/*
 * Builds and fills the panel for one report. The form class creates the labels, the table and the
 * button in code; the widget's constructor runs it, connects slots by object name and then
 * prepares the table. After that showTestInfo fills the information block and showTableInfo the
 * table, in either order. showTableInfo splits the report's semicolon-separated texts into
 * parallel lists, where equal indexes belong to one sub-item, and calls the derived page's
 * showWarnningDlg before it changes a row.
 */
#include "Widget/Detect/TestResultDetailWidget.h"

#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/result/ResultInterface.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/ItemWidget.h"
#include "Widget/RedefineWidget/TableFrame.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSlider>

#include <cmath>

class Ui_TestResultDetailWidget
{
public:
    QLabel *label_11;
    QWidget *layoutWidget;
    QGridLayout *gridLayout;
    QList<QLabel *> names;
    ItemWidget *widget_item;
    QLabel *label_sampleType;
    QLabel *label_sampleNum;
    QLabel *label_animalName;
    QLabel *label_animalType;
    QLabel *label_reagentLotNumber;
    QLabel *label_detectTime;
    TableFrame *table_result;
    QFrame *frame_result_warning;
    QLabel *label_Tips;
    QLabel *label_Tips_2;
    IconButton *pushButton_Finish;

    // The grid must exist before the calls to value(), which add to it, and retranslateUi comes
    // last because it writes to labels created above it.
    void setupUi(QWidget *widget)
    {
        widget->setObjectName(QStringLiteral("TestResultDetailWidget"));
        widget->resize(800, 1064);
        label_11 = new QLabel(widget);
        label_11->setObjectName(QStringLiteral("label_11"));
        label_11->setGeometry(42, 27, 721, 50);
        label_11->setAlignment(Qt::AlignCenter);

        layoutWidget = new QWidget(widget);
        layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
        layoutWidget->setGeometry(40, 97, 721, 341);
        gridLayout = new QGridLayout(layoutWidget);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        gridLayout->setHorizontalSpacing(WidgetStyle::kCaptionValueSpacing);
        // One caption per row, seven in all; retranslateUi pairs them by index with its seven
        // texts, so a new row needs a new text there too.
        for (int row = 0; row < 7; ++row) {
            auto *name = new QLabel(layoutWidget);
            name->setObjectName(QStringLiteral("label_name_%1").arg(row));
            name->setMinimumSize(94, 40);
            name->setMaximumHeight(40);
            gridLayout->addWidget(name, row, 0);
            names << name;
        }
        widget_item = new ItemWidget(layoutWidget);
        widget_item->setObjectName(QStringLiteral("widget_item"));
        QFont itemFont = widget_item->font();
        itemFont.setPixelSize(24);
        widget_item->setTextFont(itemFont);
        gridLayout->addWidget(widget_item, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
        // Row 0 of the value column holds widget_item, so the plain values start at row 1, each
        // beside the caption of the same row.
        label_sampleType = value(layoutWidget, "label_sampleType", 1);
        label_sampleNum = value(layoutWidget, "label_sampleNum", 2);
        label_animalName = value(layoutWidget, "label_animalName", 3);
        label_animalType = value(layoutWidget, "label_animalType", 4);
        label_reagentLotNumber = value(layoutWidget, "label_reagentLotNumber", 5);
        label_detectTime = value(layoutWidget, "label_detectTime", 6);
        gridLayout->setColumnStretch(1, 1);

        table_result = new TableFrame(widget);
        table_result->setObjectName(QStringLiteral("table_result"));
        table_result->setGeometry(20, 465, 761, 320);

        frame_result_warning = new QFrame(widget);
        frame_result_warning->setObjectName(QStringLiteral("frame_result_warning"));
        frame_result_warning->setGeometry(40, 825, 721, 91);
        label_Tips = new QLabel(frame_result_warning);
        label_Tips->setObjectName(QStringLiteral("label_Tips"));
        label_Tips->setGeometry(10, 0, 24, 24);
        label_Tips->setPixmap(QPixmap(QStringLiteral(":/Icon/Tips.png")));
        label_Tips_2 = new QLabel(frame_result_warning);
        label_Tips_2->setObjectName(QStringLiteral("label_Tips_2"));
        // The icon ends at x = 34 and the text starts at 46; with its width of 671 it ends at 717,
        // inside the frame's 721.
        label_Tips_2->setGeometry(46, 0, 671, 80);
        label_Tips_2->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
        label_Tips_2->setWordWrap(true);

        pushButton_Finish = new IconButton(widget);
        // connectSlotsByName finds the button by this name; a different name would leave
        // on_pushButton_Finish_clicked without its signal.
        pushButton_Finish->setObjectName(QStringLiteral("pushButton_Finish"));
        pushButton_Finish->setGeometry(280, 950, 240, 64);
        retranslateUi(widget);
    }

    void retranslateUi(QWidget *)
    {
        label_11->setText(QCoreApplication::translate("TestResultDetailWidget", "检测结果"));
        // QT_TRANSLATE_NOOP only marks the texts for the translation tools and leaves them
        // unchanged; the lookup happens in the loop below. The order is that of the grid rows.
        const char *const nameTexts[] = {
            QT_TRANSLATE_NOOP("TestResultDetailWidget", "检测项目"),
            QT_TRANSLATE_NOOP("TestResultDetailWidget", "样本类型"),
            QT_TRANSLATE_NOOP("TestResultDetailWidget", "样本编号"),
            QT_TRANSLATE_NOOP("TestResultDetailWidget", "宠物昵称"),
            QT_TRANSLATE_NOOP("TestResultDetailWidget", "动物种类"),
            QT_TRANSLATE_NOOP("TestResultDetailWidget", "检测卡批号"),
            QT_TRANSLATE_NOOP("TestResultDetailWidget", "检测时间"),
        };
        for (int i = 0; i < names.size(); ++i)
            names.at(i)->setText(QCoreApplication::translate("TestResultDetailWidget", nameTexts[i]));
        label_Tips_2->setText(
            QCoreApplication::translate("TestResultDetailWidget", "注意：检测结果超限，请结合临床症状判断或复检"));
    }

private:
    // Needs gridLayout to be set. Plain text format makes a value such as "<b>1</b>" appear as
    // typed instead of being read as markup.
    QLabel *value(QWidget *parent, const char *name, int row)
    {
        auto *label = new QLabel(parent);
        label->setObjectName(QLatin1String(name));
        label->setMaximumHeight(40);
        label->setTextFormat(Qt::PlainText);
        gridLayout->addWidget(label, row, 1);
        return label;
    }
};

TestResultDetailWidget::TestResultDetailWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_TestResultDetailWidget)
{
    ui->setupUi(this);
    // Has to follow setupUi, since it searches the existing children by name. The slot is pure
    // virtual here, but a click reaches the derived page's override through the virtual call.
    QMetaObject::connectSlotsByName(this);
    initFace();
}

TestResultDetailWidget::~TestResultDetailWidget()
{
    // Frees only the form object with its pointers; the widgets are children of this panel and go
    // with it.
    delete ui;
}

void TestResultDetailWidget::initFace()
{
    // The expired picture is loaded once and kept hidden; showTestInfo later switches it on or off
    // by the report's isExpired.
    ui->widget_item->setLabelIcon(QStringLiteral(":/Icon/20230302/expired_normal.png"));
    ui->widget_item->setIconVisable(false);
    QFont cellFont = ui->table_result->m_cellFont;
    cellFont.setPixelSize(24);
    ui->table_result->m_cellFont = cellFont;
    ui->table_result->setTableHeader(
        56, {QObject::tr("项目"), QObject::tr("结果"), QObject::tr("参考范围"), QObject::tr("低      中      高")});
    // Four is also the limit showTableInfo puts on sub-items, and it fills cells 0 to 3 of a row,
    // so these numbers must change together. The widths add up to 755, within the 761 pixels of
    // the table, and the last one leaves room for the bar's fixed 276.
    ui->table_result->createTable(4, 4, {120, 160, 180, 295});
    ui->table_result->initCellStyleSheet(TableFrame::HalfGrid);
}

void TestResultDetailWidget::initBtn1()
{
    ui->pushButton_Finish->setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"),
                                         QStringLiteral(":/Icon/pushButton_OK_click.png"),
                                         QStringLiteral(":/Icon/pushButton_OK_grey.png"), QObject::tr("完成"));
}

// Changes only pictures and caption; a click still arrives at the same slot as after initBtn1.
void TestResultDetailWidget::initBtn2()
{
    ui->pushButton_Finish->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                                         QStringLiteral(":/Icon/pushButton_back_click.png"),
                                         QStringLiteral(":/Icon/pushButton_back_grey.png"), QObject::tr("返回"));
}

void TestResultDetailWidget::clearTable()
{
    ui->table_result->clearTable(false);
}

void TestResultDetailWidget::setWarnningVisable(bool visible)
{
    ui->frame_result_warning->setVisible(visible);
}

void TestResultDetailWidget::showTestInfo(QSharedPointer<TestReport> report)
{
    LOG_INFO("main", QStringLiteral("showTestInfo"));
    // A null report is replaced by a default one, so every label is overwritten and nothing of an
    // earlier report stays on the panel.
    if (!report)
        report = QSharedPointer<TestReport>::create();
    ui->widget_item->setLabelText(report->itemName);
    ui->widget_item->setIconVisable(report->isExpired);
    ui->label_sampleNum->setText(report->pid);
    ui->label_sampleType->setText(report->sampleType);
    ui->label_animalName->setText(report->animalName);
    ui->label_animalType->setText(ResultInterface::getInstance()->getAnimalTypeShow(report->animalType));
    const MultiLanguage *language = MultiLanguage::getInstance();
    // The formats are read at each call, so a changed format takes effect the next time a report
    // is shown.
    ui->label_detectTime->setText(
        report->testEndDT.toString(language->m_dateFormat + QStringLiteral(" ") + language->m_timeFormat));
    ui->label_reagentLotNumber->setText(report->Lot);
}

void TestResultDetailWidget::showTableInfo(QSharedPointer<TestReport> report)
{
    LOG_INFO("main", QStringLiteral("TestResultDetailWidget::showTableInfo"));
    if (!report)
        return;
    // Empty parts are dropped, so a trailing separator does no harm: "A;B;" gives two names. A gap
    // shortens the list: "5;;7" gives two results, which for three sub-items ends at the size
    // check below.
    const QStringList subItems = report->subItemName.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const int count = subItems.size();
    LOG_INFO("main", QStringLiteral("subItemList size:%1").arg(count));
    if (count > 4) {
        LOG_INFO("main", QStringLiteral("subItemList.size() > 4"));
        return;
    }
    const QStringList results = report->testResult.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QStringList ranges = report->referenceRange.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QStringList sliders = report->sliderValue.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Every list is indexed up to count - 1 below, so each needs at least count entries. Longer
    // lists pass, and their surplus entries are ignored.
    if (results.size() < count || ranges.size() < count || sliders.size() < count) {
        LOG_INFO("main", QStringLiteral("subResultList size:%1").arg(results.size()));
        LOG_INFO("main", QStringLiteral("subRRList size:%1").arg(ranges.size()));
        LOG_INFO("main", QStringLiteral("subSliderList size:%1").arg(sliders.size()));
        LOG_INFO("main", QStringLiteral("subItemList size:%1").arg(count));
        return;
    }

    // The page sees the raw result texts, before any unit conversion. An override may block here:
    // TestResultWidget runs a modal dialog, so the rows are filled only after it closes.
    showWarnningDlg(results);
    // Removes rows left over from a longer report, and also the old bars: Qt refuses a new layout
    // on a widget that still has one, so setLayout below needs empty cells.
    clearTable();

    const ResultInterface *results2 = ResultInterface::getInstance();
    for (int i = 0; i < count; ++i) {
        const QList<QLabel *> cells = ui->table_result->getTableRow(i);
        // Cells 0 to 3 are indexed below, so a shorter row ends the filling.
        if (cells.size() < 4)
            break;
        const QString &name = subItems.at(i);
        LOG_INFO("main", QStringLiteral("subItem:") + name);
        cells.at(0)->setText(name);

        // Result and range take the face from getEnFont but keep the pixel size their cells
        // already have; the name cell keeps its own font.
        QFont font = AppFont::getInstance()->getEnFont();
        font.setPixelSize(cells.at(1)->font().pixelSize());
        cells.at(1)->setFont(font);
        cells.at(1)->setText(results2->resultConverOfUnit(name, results.at(i)));
        font.setPixelSize(cells.at(2)->font().pixelSize());
        cells.at(2)->setFont(font);
        cells.at(2)->setText(results2->refConverOfUnit(name, ranges.at(i)));

        // Neither object gets a parent here. The layout is given to the cell first, so addWidget
        // makes the slider a child of that cell, which then owns both.
        auto *slider = new QSlider(Qt::Horizontal);
        auto *layout = new QHBoxLayout;
        cells.at(3)->setLayout(layout);
        layout->addWidget(slider);
        // toFloat returns 0 for text that is not a number, which puts the handle at the far left
        // with the "low" picture.
        setSliderValue(slider, sliders.at(i).toFloat());
    }
}

// One matching text is enough: {"5.2", "<0.5"} gives true. An empty list gives false.
bool TestResultDetailWidget::hasBeyondRange(const QStringList &results)
{
    for (const QString &text : results) {
        if (text.contains(QLatin1Char('>')) || text.contains(QLatin1Char('<')))
            return true;
    }
    return false;
}

// The comparisons use the value widened to double, which decides the edges: 33.33 held as a float
// is about 33.330002 and so counts as normal, and 66.67 is about 66.669998 and is normal too. A
// negative value gives a handle of width 0 without a picture; a value above 100 keeps the width of
// 6 but has no picture.
QString TestResultDetailWidget::sliderSheet(float value)
{
    int width = 6;
    QString picture;
    const double x = double(value);
    if (x < 0.0)
        width = 0;
    else if (x < 33.33)
        picture = QStringLiteral(":/Icon/low.png");
    else if (x <= 66.67)
        picture = QStringLiteral(":/Icon/normal.png");
    else if (value <= 100.0f)
        picture = QStringLiteral(":/Icon/high.png");
    // The groove looks the same for every value; the first placeholder takes the handle's width
    // and the second its picture.
    return QStringLiteral("QSlider::groove:horizontal{             height: 24px; left: 0px; right: 0px;  "
                          "border-image: url(:/Icon/background.png);}             "
                          "QSlider::handle:horizontal{width:  %1px;  height: 24px;  margin-top: 0px;margin-left: 2px;"
                          "             margin-bottom: 0px;margin-right:2px; border-image:url(%2);}")
        .arg(width)
        .arg(picture);
}

void TestResultDetailWidget::setSliderValue(QSlider *slider, float value)
{
    LOG_INFO("main", QStringLiteral("TestResultDetailWidget::setSliderValue:%1").arg(double(value)));
    // Must come before setValue: a new slider ends at 99, so 100 would otherwise be cut to 99.
    slider->setRange(0, 100);
    slider->setMinimumSize(276, 24);
    slider->setMaximumSize(276, 24);
    // Halves away from zero; the slider keeps the value within its range.
    const double rounded = std::round(double(value));
    // The limits are applied before the cast, because converting a double too large for int is
    // undefined. 49.5 gives 50 and 120 gives 100.
    slider->setValue(rounded < 0.0 ? 0 : rounded > 100.0 ? 100 : int(rounded));
    // The bar only displays a value, so the user must not be able to drag it.
    slider->setEnabled(false);
    // The picture follows the unrounded value: 33.2 and 33.4 both stand at position 33, but the
    // first is low and the second normal.
    slider->setStyleSheet(sliderSheet(value));
}
