/*
 * Collects five search conditions and hands them on as a string list with the switch to the result
 * page; no database is read here. Two tables pair each Chinese source text with a stored value:
 * they fill the combo boxes, and they let speciesCode and panelItemName turn a shown text back
 * into the stored value in any loaded language. Each show clears the form, and a query goes on
 * only when refuseDateRange accepts the dates.
 */
#include "Widget/Review/QueryWidget.h"

#include "Util/Language/MultiLanguage.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/DateLineEdit.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "log/log.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

// `source` is both the translation key and the Chinese text itself, so valueOf compares with it
// too.
struct Entry
{
    const char *source; // translation source, context QueryWidget
    const char *value;  // what the entry stands for in the database
};

// Entry i becomes item i + 1 of the species combo box. The loop bounds in setupUi and
// retranslateUi are plain numbers, so a new entry needs both raised.
const Entry kSpecies[] = {
    {QT_TRANSLATE_NOOP("QueryWidget", "猫"), "Cat"},
    {QT_TRANSLATE_NOOP("QueryWidget", "狗"), "Dog"},
    {QT_TRANSLATE_NOOP("QueryWidget", "马"), "Horse"},
    {QT_TRANSLATE_NOOP("QueryWidget", "其它"), "Other"},
};

// Follows the same index rule in the detection combo box: 3 entries, 4 items.
const Entry kPanels[] = {
    {QT_TRANSLATE_NOOP("QueryWidget", "凝血一项"), "FIB"},
    {QT_TRANSLATE_NOOP("QueryWidget", "凝血二项"), "aPTT/PT"},
    {QT_TRANSLATE_NOOP("QueryWidget", "凝血四项"), "aPTT/PT/FIB/TT"},
};

// The translations of every interface language, loaded once.
const std::vector<std::unique_ptr<QTranslator>> &allTranslators()
{
    // Built on the first call and kept until the program ends. A language whose file does not load
    // is left out, so its texts are not recognised. The translators are asked directly and not
    // installed here, which leaves the interface language as it is.
    static std::vector<std::unique_ptr<QTranslator>> translators = [] {
        std::vector<std::unique_ptr<QTranslator>> list;
        for (const QString &code : getAllLanguages()) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(QStringLiteral(":/Resource/Translations/%1.qm").arg(code)))
                list.push_back(std::move(translator));
        }
        return list;
    }();
    return translators;
}

// Tries the source text and the current language first, then each loaded language, so a text taken
// before a language change still resolves: 猫 or a translation of it gives Cat. Empty or unknown
// text gives an empty string. The array comes by reference so that its length N is known to the
// loops.
template <size_t N> QString valueOf(const Entry (&entries)[N], const QString &text)
{
    if (text.isEmpty())
        return QString();
    for (const Entry &e : entries) {
        if (text == QString::fromUtf8(e.source) || text == QCoreApplication::translate("QueryWidget", e.source))
            return QLatin1String(e.value);
    }
    // The first match wins, in the order of getAllLanguages().
    for (const auto &translator : allTranslators()) {
        for (const Entry &e : entries) {
            const QString translated = translator->translate("QueryWidget", e.source);
            if (!translated.isEmpty() && text == translated)
                return QLatin1String(e.value);
        }
    }
    return QString();
}

} // namespace

class Ui_QueryWidget
{
public:
    IconButton *pushButton_back;
    IconButton *pushButton_query;
    QLabel *label_6;
    QWidget *layoutWidget;
    QGridLayout *gridLayout;
    QLabel *label;
    QComboBox *comboBox_animalType;
    QLabel *label_3;
    QLineEdit *lineEdit_sampleNumber;
    QLabel *label_2;
    QComboBox *comboBox_detectType;
    QLabel *label_4;
    DateLineEdit *lineEdit_startTime;
    QLabel *label_5;
    DateLineEdit *lineEdit_endTime;

    // The object names of the two buttons are what connectSlotsByName looks up later. In the grid,
    // captions take column 0 and fields column 1, rows 0 to 4.
    void setupUi(QWidget *widget)
    {
        widget->resize(800, 1064);
        widget->setWindowTitle(QStringLiteral("Form"));

        pushButton_back = new IconButton(widget);
        pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
        pushButton_back->setGeometry(144, 960, 224, 64);
        pushButton_query = new IconButton(widget);
        pushButton_query->setObjectName(QStringLiteral("pushButton_query"));
        pushButton_query->setGeometry(416, 960, 224, 64);

        label_6 = new QLabel(widget);
        label_6->setObjectName(QStringLiteral("label_6"));
        label_6->setGeometry(90, 31, 611, 40);
        label_6->setAlignment(Qt::AlignCenter);

        layoutWidget = new QWidget(widget);
        layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
        layoutWidget->setGeometry(90, 171, 611, 371);
        gridLayout = new QGridLayout(layoutWidget);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);

        label = caption(layoutWidget, "label", 0);
        label->setMinimumWidth(150);
        comboBox_animalType = new QComboBox(layoutWidget);
        comboBox_animalType->setObjectName(QStringLiteral("comboBox_animalType"));
        // The combo box's own font at 16 pt; the second combo box gets the same one.
        QFont comboFont = comboBox_animalType->font();
        comboFont.setPointSize(16);
        comboBox_animalType->setFont(comboFont);
        comboBox_animalType->setMinimumHeight(56);
        // One blank item plus the four species; leaving the blank one selected sends an empty
        // condition.
        for (int i = 0; i < 5; ++i)
            comboBox_animalType->addItem(QString());
        gridLayout->addWidget(comboBox_animalType, 0, 1);

        label_3 = caption(layoutWidget, "label_3", 1);
        lineEdit_sampleNumber = new QLineEdit(layoutWidget);
        lineEdit_sampleNumber->setObjectName(QStringLiteral("lineEdit_sampleNumber"));
        lineEdit_sampleNumber->setMinimumHeight(56);
        gridLayout->addWidget(lineEdit_sampleNumber, 1, 1);

        label_2 = caption(layoutWidget, "label_2", 2);
        comboBox_detectType = new QComboBox(layoutWidget);
        comboBox_detectType->setObjectName(QStringLiteral("comboBox_detectType"));
        comboBox_detectType->setFont(comboFont);
        comboBox_detectType->setMinimumHeight(56);
        // One blank item plus the three panels.
        for (int i = 0; i < 4; ++i)
            comboBox_detectType->addItem(QString());
        gridLayout->addWidget(comboBox_detectType, 2, 1);

        label_4 = caption(layoutWidget, "label_4", 3);
        lineEdit_startTime = new DateLineEdit(layoutWidget);
        lineEdit_startTime->setObjectName(QStringLiteral("lineEdit_startTime"));
        lineEdit_startTime->setMinimumHeight(56);
        gridLayout->addWidget(lineEdit_startTime, 3, 1);

        label_5 = caption(layoutWidget, "label_5", 4);
        lineEdit_endTime = new DateLineEdit(layoutWidget);
        lineEdit_endTime->setObjectName(QStringLiteral("lineEdit_endTime"));
        lineEdit_endTime->setMinimumHeight(56);
        gridLayout->addWidget(lineEdit_endTime, 4, 1);

        // Comes last because setItemText ignores an index that has no item yet and the labels must
        // exist.
        retranslateUi(widget);
    }

    void retranslateUi(QWidget *)
    {
        pushButton_back->setText(QCoreApplication::translate("QueryWidget", "返回"));
        pushButton_query->setText(QCoreApplication::translate("QueryWidget", "查询"));
        label_6->setText(QCoreApplication::translate("QueryWidget", "查询"));
        label->setText(QCoreApplication::translate("QueryWidget", "动物种类"));
        label_3->setText(QCoreApplication::translate("QueryWidget", "样本编号"));
        label_2->setText(QCoreApplication::translate("QueryWidget", "检测项目"));
        label_4->setText(QCoreApplication::translate("QueryWidget", "开始时间"));
        label_5->setText(QCoreApplication::translate("QueryWidget", "结束时间"));
        // Item 0 is skipped and stays blank: kSpecies[0] goes to item 1, kSpecies[3] to item 4.
        for (int i = 0; i < 4; ++i)
            comboBox_animalType->setItemText(i + 1, QCoreApplication::translate("QueryWidget", kSpecies[i].source));
        for (int i = 0; i < 3; ++i)
            comboBox_detectType->setItemText(i + 1, QCoreApplication::translate("QueryWidget", kPanels[i].source));
    }

private:
    // Needs gridLayout to exist already; the caller puts the matching field in column 1 of the
    // same row.
    QLabel *caption(QWidget *parent, const char *name, int row)
    {
        auto *label = new QLabel(parent);
        label->setObjectName(QLatin1String(name));
        gridLayout->addWidget(label, row, 0);
        return label;
    }
};

QueryWidget::QueryWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_QueryWidget)
{
    setObjectName(QStringLiteral("QueryWidget"));
    ui->setupUi(this);
    // Ties both buttons to their on_..._clicked slots by name, so setupUi has to create them
    // first.
    QMetaObject::connectSlotsByName(this);
    initKbEvent();
    initFace();
    initComboBoxStyle();
}

QueryWidget::~QueryWidget()
{
    // Frees only the holder of the pointers; the widgets go with this page, their parent.
    delete ui;
}

// 狗 or a loaded translation of it gives Dog; the blank item gives an empty string.
QString QueryWidget::speciesCode(const QString &text)
{
    return valueOf(kSpecies, text);
}

// Returns true, after a warning dialog, when the range must not be used; the caller then stops.
bool QueryWidget::refuseDateRange(const QString &start, const QString &end)
{
    // With either date missing there is no order to check, so a range open at one end passes.
    if (start.isEmpty() || end.isEmpty())
        return false;
    const QString format = MultiLanguage::getInstance()->m_dateFormat;
    // Both texts are read in the date format set now; a text that does not fit it gives an invalid
    // date.
    const QDate startDate = QDate::fromString(start, format);
    const QDate endDate = QDate::fromString(end, format);
    // A date that does not read counts as earlier than any valid one.
    const bool endBeforeStart = !endDate.isValid() ? startDate.isValid() : (startDate.isValid() && endDate < startDate);
    // Start 10 May with end 9 May is refused, equal dates pass. A readable start with an
    // unreadable end is refused, while an unreadable start passes whatever the end is.
    if (!endBeforeStart)
        return false;
    LOG_INFO("main", QStringLiteral("query start %1 after end %2").arg(start, end));
    DialogSingleton::getInstance()->showOkDlg(QObject::tr("开始时间不能大于结束时间"), BaseDialog::Warning, true, true);
    return true;
}

// 凝血二项 or a loaded translation of it gives aPTT/PT, under the same rules as speciesCode.
QString QueryWidget::panelItemName(const QString &text)
{
    return valueOf(kPanels, text);
}

void QueryWidget::initFace()
{
    ui->pushButton_query->setIconAndQss(QStringLiteral(":/Icon/pushButton_query_normal.png"),
                                        QStringLiteral(":/Icon/pushButton_query_click.png"),
                                        QStringLiteral(":/Icon/pushButton_query_grey.png"), QObject::tr("查询"));
    ui->pushButton_back->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                                       QStringLiteral(":/Icon/pushButton_back_click.png"),
                                       QStringLiteral(":/Icon/pushButton_back_grey.png"), QObject::tr("返回"));
}

void QueryWidget::showEvent(QShowEvent *event)
{
    // Entries of the last query do not survive leaving the page; index 0 is the blank item of each
    // combo box.
    ui->lineEdit_sampleNumber->clear();
    ui->lineEdit_startTime->clear();
    ui->lineEdit_endTime->clear();
    ui->comboBox_animalType->setCurrentIndex(0);
    ui->comboBox_detectType->setCurrentIndex(0);
    BaseWidget::showEvent(event);
}

void QueryWidget::hideEvent(QHideEvent *event)
{
    BaseWidget::hideEvent(event);
}

void QueryWidget::on_pushButton_back_clicked()
{
    emit sigSwithPage(ResultWidgetPage, QVariant());
}

void QueryWidget::on_pushButton_query_clicked()
{
    const QString start = ui->lineEdit_startTime->text();
    const QString end = ui->lineEdit_endTime->text();
    // A refused range keeps the page and its entries, so the dates can be corrected.
    if (refuseDateRange(start, end))
        return;
    // Position alone tells the strings apart: species, sample number, panel, start, end. The combo
    // box texts go out as shown, in the current language; speciesCode and panelItemName are what
    // turn such texts into stored values.
    const QStringList conditions{ui->comboBox_animalType->currentText(), ui->lineEdit_sampleNumber->text(),
                                 ui->comboBox_detectType->currentText(), start, end};
    LOG_INFO("main", QStringLiteral("query conditions:") + conditions.join(QLatin1Char('|')));
    emit sigSwithPage(ResultCheckWidgetPage, QVariant(conditions));
}
