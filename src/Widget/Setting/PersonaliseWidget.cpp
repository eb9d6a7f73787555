/*
 * Shows and stores the sample number rule, the reminder, the FIB unit and a paged table of
 * reference ranges. Each showing reloads the controls from the [Personalise] section at once and
 * the table from the database a moment later. Edits then live in the widgets until OK writes them,
 * the section first and then the changed rows of the page on show. Dynamic properties tie the
 * table to the database: the label in column 0 carries the row's database id, the editors in
 * columns 2 and 3 their row index.
 */
#include "Widget/Setting/PersonaliseWidget.h"

#include "Config/Config.h"
#include "Global/TestVarSingleton.h"
#include "Util/result/ResultInterface.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/RangeLineEdit.h"
#include "Widget/RedefineWidget/TableFrame.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegExpValidator>
#include <QSignalBlocker>
#include <QTimer>

#include <QxOrm.h>

namespace {

const char *const kGroup = "Personalise";
// Serves both as the height of the table and as the LIMIT of the page query, so that a fetched
// page fits the table.
const int kRowsPerPage = 4;
const int kPrefixLength = 21;
const int kFibRow = 2; // every page holds one animal kind: aPTT, PT, FIB, TT

QString group()
{
    return QLatin1String(kGroup);
}

QString iniPath()
{
    return QStringLiteral(INIT_INI_PATH);
}

QString storedPrefix()
{
    return Config::readIniPara(group(), QStringLiteral("PidPrefix"), QString(), iniPath());
}

QString storedFibUnit()
{
    return Config::readIniPara(group(), QStringLiteral("FibUnit"), QStringLiteral("g/L"), iniPath());
}

// Any stored text other than exactly "g/L" counts as mg/dL; a missing key counts as g/L through
// the default in storedFibUnit.
bool isStoredUnitGL()
{
    return storedFibUnit() == QLatin1String("g/L");
}

// Texts made here are compared for equality later, so the number of decimals has to be the same on
// both sides: 2.5 with two decimals is "2.50", which differs from "2.5".
QString fixed(float value, int decimals)
{
    return QString::number(double(value), 'f', decimals);
}

} // namespace

// Creates the page's widgets, which the page owns as their parent. Their object names are what
// ties them to the on_<object>_<signal> slots.
class Ui_PersonaliseWidget
{
public:
    IconButton *pushButton_back;
    IconButton *pushButton_OK;
    QLabel *label;
    QLabel *label_2;
    QLabel *label_3;
    QComboBox *comboBox;
    QLabel *label_4;
    QLineEdit *lineEdit_prefixLength;
    QRadioButton *radioButton_Next;
    QRadioButton *radioButton_Previous;
    QCheckBox *checkBox_remind;
    QLabel *label_5;
    QComboBox *comboBox_add;
    QLabel *label_7;
    QRadioButton *radioButton_gL;
    QRadioButton *radioButton_mgdL;
    QButtonGroup *unitGroup;
    QLabel *label_6;
    TableFrame *table_range;
    QLabel *label_Page;
    IconButton *pushButton_Up;
    IconButton *pushButton_Down;

    template <class T> static T *make(QWidget *parent, const char *name, const QRect &geometry)
    {
        auto *w = new T(parent);
        w->setObjectName(QLatin1String(name));
        w->setGeometry(geometry);
        return w;
    }

    void setupUi(QWidget *widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("PersonaliseWidget"));
        widget->resize(800, 1064);
        label = make<QLabel>(widget, "label", {74, 20, 652, 40});
        label->setAlignment(Qt::AlignCenter);
        label_2 = make<QLabel>(widget, "label_2", {60, 76, 680, 40});

        label_3 = make<QLabel>(widget, "label_3", {60, 124, 320, 56});
        comboBox = make<QComboBox>(widget, "comboBox", {400, 124, 340, 56});
        // The empty entries reserve the places that retranslateUi names with setItemText, which
        // does nothing for an index that does not exist. Their number also bounds the indexes
        // initPidNumber accepts from the ini.
        comboBox->addItems({QString(), QString()});
        label_4 = make<QLabel>(widget, "label_4", {60, 190, 320, 56});
        lineEdit_prefixLength = make<QLineEdit>(widget, "lineEdit_prefixLength", {400, 190, 340, 56});
        lineEdit_prefixLength->setMinimumHeight(56);
        lineEdit_prefixLength->setFocusPolicy(Qt::ClickFocus);
        // Stands in the field just until the first showing, when initPidNumber replaces or clears
        // it.
        lineEdit_prefixLength->setText(QStringLiteral("0001"));
        radioButton_Next = make<QRadioButton>(widget, "radioButton_Next", {60, 254, 680, 44});
        radioButton_Next->setChecked(true);
        radioButton_Previous = make<QRadioButton>(widget, "radioButton_Previous", {60, 300, 680, 66});

        checkBox_remind = make<QCheckBox>(widget, "checkBox_remind", {60, 372, 680, 56});
        checkBox_remind->setLayoutDirection(Qt::RightToLeft);
        label_5 = make<QLabel>(widget, "label_5", {60, 434, 320, 56});
        comboBox_add = make<QComboBox>(widget, "comboBox_add", {400, 434, 340, 56});
        comboBox_add->addItems({QString(), QString(), QString()});

        label_7 = make<QLabel>(widget, "label_7", {60, 498, 320, 56});
        radioButton_gL = make<QRadioButton>(widget, "radioButton_gL", {400, 498, 160, 56});
        radioButton_mgdL = make<QRadioButton>(widget, "radioButton_mgdL", {570, 498, 170, 56});
        // Radio buttons with the same parent exclude each other, which would let just one of the
        // four on this page be checked. This group sets the unit pair apart from the start-up
        // pair.
        unitGroup = new QButtonGroup(widget);
        unitGroup->setObjectName(QStringLiteral("unitGroup"));
        unitGroup->addButton(radioButton_gL);
        unitGroup->addButton(radioButton_mgdL);

        label_6 = make<QLabel>(widget, "label_6", {60, 560, 680, 40});
        table_range = make<TableFrame>(widget, "table_range", {70, 604, 660, 256});
        table_range->setFixedWidth(660);
        pushButton_Up = make<IconButton>(widget, "pushButton_Up", {250, 870, 64, 48});
        label_Page = make<QLabel>(widget, "label_Page", {330, 870, 140, 48});
        label_Page->setAlignment(Qt::AlignCenter);
        pushButton_Down = make<IconButton>(widget, "pushButton_Down", {486, 870, 64, 48});

        pushButton_back = make<IconButton>(widget, "pushButton_back", {100, 940, 240, 64});
        pushButton_OK = make<IconButton>(widget, "pushButton_OK", {460, 940, 240, 64});
        retranslateUi(widget);
        // Runs after the widgets have their names and first states, so building the page does not
        // set off the change slots.
        QMetaObject::connectSlotsByName(widget);
    }

    void retranslateUi(QWidget *widget)
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        pushButton_back->setText(QCoreApplication::translate("PersonaliseWidget", "返回"));
        pushButton_OK->setText(QCoreApplication::translate("PersonaliseWidget", "保存"));
        label->setText(QCoreApplication::translate("PersonaliseWidget", "个性化"));
        label_2->setText(QCoreApplication::translate("PersonaliseWidget", "样本编号规则"));
        label_3->setText(QCoreApplication::translate("PersonaliseWidget", "样本编号录入方式"));
        comboBox->setItemText(0, QCoreApplication::translate("PersonaliseWidget", "自动递增"));
        comboBox->setItemText(1, QCoreApplication::translate("PersonaliseWidget", "手动输入"));
        label_4->setText(QCoreApplication::translate("PersonaliseWidget", "前缀"));
        radioButton_Next->setText(QCoreApplication::translate("PersonaliseWidget", "开机后下一个样本编号"));
        radioButton_Previous->setText(QCoreApplication::translate("PersonaliseWidget", "开机继续关机前的样本编号"));
        checkBox_remind->setText(QCoreApplication::translate("PersonaliseWidget", "加样提醒"));
        label_5->setText(QCoreApplication::translate("PersonaliseWidget", "提醒频次"));
        comboBox_add->setItemText(0, QCoreApplication::translate("PersonaliseWidget", "2.5分钟"));
        comboBox_add->setItemText(1, QCoreApplication::translate("PersonaliseWidget", "5分钟"));
        comboBox_add->setItemText(2, QCoreApplication::translate("PersonaliseWidget", "10分钟"));
        label_7->setText(QCoreApplication::translate("PersonaliseWidget", "FIB单位"));
        radioButton_gL->setText(QStringLiteral("g/L"));
        radioButton_mgdL->setText(QStringLiteral("mg/dL"));
        label_6->setText(QCoreApplication::translate("PersonaliseWidget", "参考范围"));
    }
};

PersonaliseWidget::PersonaliseWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_PersonaliseWidget)
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("PersonaliseWidget"));
    setObjectName(QStringLiteral("PersonaliseWidget"));
    ui->setupUi(this);
    initFace();
}

PersonaliseWidget::~PersonaliseWidget()
{
    delete ui;
}

void PersonaliseWidget::initFace()
{
    initKbEvent();
    initComboBoxStyle();
    initRadioButtonStyle();
    initCheckBoxSwitchStyle();
    ui->pushButton_back->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                                       QStringLiteral(":/Icon/pushButton_back_click.png"),
                                       QStringLiteral(":/Icon/pushButton_back_grey.png"), tr("返回"));
    ui->pushButton_OK->setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"),
                                     QStringLiteral(":/Icon/pushButton_OK_click.png"),
                                     QStringLiteral(":/Icon/pushButton_OK_grey.png"), tr("保存"));
    // The ids 0 and 1 are the values kept as PidStartUpType: initPidNumber finds the button by id
    // and saveToConfigFile writes checkedId, so changing them would change the meaning of stored
    // settings.
    m_startUpGroup = new QButtonGroup(this);
    m_startUpGroup->setExclusive(true);
    m_startUpGroup->addButton(ui->radioButton_Next, 0);
    m_startUpGroup->addButton(ui->radioButton_Previous, 1);
    initTable();
}

void PersonaliseWidget::initTable()
{
    ui->pushButton_Up->setIconAndQss(QStringLiteral(":/Icon/page_up_normal.png"),
                                     QStringLiteral(":/Icon/page_up_click.png"),
                                     QStringLiteral(":/Icon/page_up_grey.png"), QString());
    ui->pushButton_Down->setIconAndQss(QStringLiteral(":/Icon/page_down_normal.png"),
                                       QStringLiteral(":/Icon/page_down_click.png"),
                                       QStringLiteral(":/Icon/page_down_grey.png"), QString());
    // Both stay off until slotShowTableInfo has counted the pages.
    ui->pushButton_Up->setEnabled(false);
    ui->pushButton_Down->setEnabled(false);
    TableFrame *table = ui->table_range;
    QFont font = table->m_cellFont;
    font.setPixelSize(24);
    table->m_cellFont = font;
    table->setTableHeader(56, {tr("动物种类"), tr("项目"), tr("下限"), tr("上限")});
    // The four columns take 4 x 164 = 656 of the frame's 660 pixels.
    table->createTable(kRowsPerPage, 4, {164, 164, 164, 164});
    table->setRadiusType(10, 0, 10, 0);
    table->initCellStyleSheet(TableFrame::HalfGrid);
}

void PersonaliseWidget::showEvent(QShowEvent *event)
{
    initPidNumber();
    // Cleared after initPidNumber, because setting the controls there runs their change slots,
    // which raise these flags. Cleared earlier, Back could ask about changes the operator never
    // made.
    m_isModified = false;
    m_isPidModified = false;
    m_curPage = 0;
    // The table is filled from the event loop, after this handler has returned.
    QTimer::singleShot(10, this, &PersonaliseWidget::slotShowTableInfo);
    BaseWidget::showEvent(event);
}

void PersonaliseWidget::hideEvent(QHideEvent *event)
{
    BaseWidget::hideEvent(event);
}

void PersonaliseWidget::initPidNumber()
{
    const int numberType = Config::readIniPara(group(), QStringLiteral("PidNumberType"), 0, iniPath());
    // A stored index outside the list falls back to 0, for instance 5 with the two entries here.
    // setCurrentIndex emits nothing when the index stays the same, so the prefix field is also set
    // directly below.
    ui->comboBox->setCurrentIndex(numberType >= 0 && numberType < ui->comboBox->count() ? numberType : 0);
    if (numberType != 0)
        ui->lineEdit_prefixLength->clear();
    else
        ui->lineEdit_prefixLength->setText(storedPrefix());
    const int startUp = Config::readIniPara(group(), QStringLiteral("PidStartUpType"), 0, iniPath());
    // An id that belongs to neither button gives a null pointer, and the choice falls back to the
    // next number.
    if (QAbstractButton *button = m_startUpGroup->button(startUp))
        button->setChecked(true);
    else
        ui->radioButton_Next->setChecked(true);
    ui->checkBox_remind->setChecked(Config::readIniPara(group(), QStringLiteral("SampleReminder"), true, iniPath()));
    const int frequency = Config::readIniPara(group(), QStringLiteral("ReminderFrequency"), 0, iniPath());
    ui->comboBox_add->setCurrentIndex(frequency >= 0 && frequency < ui->comboBox_add->count() ? frequency : 0);
}

// Index 0 is automatic numbering, the one mode that uses the prefix and the start-up choice.
// Coming back to it reads the prefix from the ini again, so a prefix typed but not saved is
// dropped by switching to manual and back.
void PersonaliseWidget::on_comboBox_currentIndexChanged(int index)
{
    m_isModified = true;
    m_isPidModified = true;
    const bool automatic = index == 0;
    ui->radioButton_Next->setEnabled(automatic);
    ui->radioButton_Previous->setEnabled(automatic);
    ui->lineEdit_prefixLength->setEnabled(automatic);
    if (automatic)
        ui->lineEdit_prefixLength->setText(storedPrefix());
    else
        ui->lineEdit_prefixLength->clear();
}

void PersonaliseWidget::on_lineEdit_prefixLength_textChanged(const QString &text)
{
    m_isModified = true;
    m_isPidModified = true;
    // setText runs this slot again, so a long paste shrinks by one character per nested call until
    // it fits: 24 characters become 23, 22 and then 21. The cut is made at the end, wherever the
    // text was inserted.
    if (text.length() > kPrefixLength)
        ui->lineEdit_prefixLength->setText(text.left(text.length() - 1));
}

void PersonaliseWidget::on_radioButton_Next_toggled(bool)
{
    m_isModified = true;
    m_isPidModified = true;
}

void PersonaliseWidget::on_radioButton_Previous_toggled(bool)
{
    m_isModified = true;
    m_isPidModified = true;
}

void PersonaliseWidget::on_checkBox_remind_toggled(bool checked)
{
    m_isModified = true;
    // Switching the reminder off locks the interval but keeps its index, which OK still stores.
    ui->comboBox_add->setEnabled(checked);
}

void PersonaliseWidget::on_comboBox_add_currentIndexChanged(int)
{
    m_isModified = true;
}

// The unit pair is exclusive, so this button toggles whichever of the two is picked, and one slot
// serves both directions.
void PersonaliseWidget::on_radioButton_gL_toggled(bool)
{
    m_isModified = true;
    switchUnit();
}

void PersonaliseWidget::freshUnitBtn()
{
    if (isStoredUnitGL()) {
        // With its signal let through, the button would run switchUnit over the table and mark the
        // page as modified. The group still unchecks mg/dL, since it does not depend on that
        // signal.
        const bool blocked = ui->radioButton_gL->blockSignals(true);
        ui->radioButton_gL->setChecked(true);
        ui->radioButton_gL->blockSignals(blocked);
    } else {
        ui->radioButton_mgdL->setChecked(true);
    }
}

void PersonaliseWidget::switchUnit()
{
    const bool toGL = ui->radioButton_gL->isChecked();
    const float factor = toGL ? 0.01f : 100.0f;
    QLineEdit *lower = nullptr;
    QLineEdit *upper = nullptr;
    if (!rowEditors(kFibRow, lower, upper))
        return;
    ReferenceRangeTable stored;
    // The stored values are used only when this fetch succeeds; otherwise both fields are
    // converted from their text.
    const bool known = storedRange(kFibRow, stored);
    const float values[2] = {stored.lowwerReference, stored.upperReference};
    QLineEdit *editors[2] = {lower, upper};
    for (int side = 0; side < 2; ++side) {
        QLineEdit *edit = editors[side];
        // A field the operator left as it was shows the stored value in the new unit; only a
        // typed value is converted from its text (converting the two-decimal text of a stored
        // value would change it).
        if (known && edit->text() == shownText(stored, values[side], !toGL))
            edit->setText(shownText(stored, values[side], toGL));
        else
            edit->setText(fixed(edit->text().toFloat() * factor, 2));
    }
}

float PersonaliseWidget::shownValue(const QString &item, float value) const
{
    // Uses the unit picked on the page, which may not be saved yet. With neither button checked it
    // counts as g/L.
    return shownValue(item, value, !ui->radioButton_mgdL->isChecked());
}

// Converts a database value for display in the given unit. Items with a single unit pass
// unchanged. When the ini holds the other unit, the factor is applied here: 4.0 asked for in mg/dL
// while g/L is stored gives 400, and asked for in g/L while mg/dL is stored it stays 4.0.
float PersonaliseWidget::shownValue(const QString &item, float value, bool inGL) const
{
    ResultInterface *results = ResultInterface::getInstance();
    if (!results->isMuitlUnitItem(item))
        return value;
    if (inGL == isStoredUnitGL())
        return results->valueConverToShow(item, value);
    // The FIB row in the unit picked on the page (the factor OK will store with).
    return inGL ? value : value * 100.0f;
}

// Gives the exact text an untouched field holds. switchUnit and saveRefRangeToDb compare against
// it to tell a typed value from a stored one, so a field filled in another format would look
// edited.
QString PersonaliseWidget::shownText(const ReferenceRangeTable &range, float value, bool inGL) const
{
    return fixed(shownValue(range.subItemName, value, inGL), range.decPrecision);
}

// Fetches the database row behind a table row, using the id slotShowTableInfo left on the label in
// column 0. It returns false for a row the page does not fill and for a failed fetch; range must
// not be used then.
bool PersonaliseWidget::storedRange(int row, ReferenceRangeTable &range) const
{
    QLabel *kind = ui->table_range->getTableCell(row, 0);
    const QVariant id = kind ? kind->property("id") : QVariant();
    if (!id.isValid())
        return false;
    range.id = id.toInt();
    const QSqlError error = qx::dao::fetch_by_id(range);
    if (error.type() != QSqlError::NoError) {
        LOG_INFO("sql", QStringLiteral("fetch range %1 error:%2").arg(range.id).arg(error.text()));
        return false;
    }
    return true;
}

void PersonaliseWidget::saveToConfigFile()
{
    // Done only when the numbering controls were touched, because it replaces the current sample
    // number. Saving just a reminder or a unit leaves that number alone.
    if (m_isPidModified) {
        LOG_INFO("main", QStringLiteral("Save number seq"));
        const int numberType = ui->comboBox->currentIndex();
        Config::writeIniPara(group(), {QStringLiteral("PidNumberType")}, {numberType}, iniPath());
        SampleTestVar &sample = TestVarSingleton::getInstance()->sampleVar;
        // Manual mode leaves the stored prefix and start-up choice as they are. The prefix field
        // is empty in that mode, so writing it would lose the prefix that automatic mode brings
        // back.
        if (numberType != 0) {
            sample.pid.clear();
        } else {
            Config::writeIniPara(group(), {QStringLiteral("PidPrefix")}, {ui->lineEdit_prefixLength->text()},
                                 iniPath());
            Config::writeIniPara(group(), {QStringLiteral("PidStartUpType")}, {m_startUpGroup->checkedId()}, iniPath());
            sample.pid = Config::pidAutoNumber(QString(), 2);
        }
    }
    Config::writeIniPara(group(), {QStringLiteral("ClinicalSignificance")}, {false}, iniPath());
    Config::writeIniPara(group(), {QStringLiteral("SampleReminder")}, {ui->checkBox_remind->isChecked()}, iniPath());
    Config::writeIniPara(group(), {QStringLiteral("ReminderFrequency")}, {ui->comboBox_add->currentIndex()}, iniPath());
    const bool mgdL = ui->radioButton_mgdL->isChecked();
    // Unit and coefficient are written together because they have to agree: 100.0 goes with mg/dL
    // and 1.0 with g/L.
    Config::writeIniPara(group(), {QStringLiteral("FibUnit"), QStringLiteral("FibUnitCoef")},
                         {mgdL ? QStringLiteral("mg/dL") : QStringLiteral("g/L"), mgdL ? 100.0 : 1.0}, iniPath());
}

void PersonaliseWidget::on_pushButton_OK_clicked()
{
    // Stays off until the save is finished, so that one click leads to one save.
    ui->pushButton_OK->setEnabled(false);
    Config::msSleep(200);
    // The settings go first. Once the picked unit is also the stored one, shownValue in
    // saveRefRangeToDb converts through ResultInterface, which also turns typed values back into
    // database values.
    saveToConfigFile();
    const bool rangesStored = saveRefRangeToDb();
    m_isModified = false;
    m_isPidModified = false;
    ui->pushButton_OK->setEnabled(true);
    if (rangesStored)
        DialogSingleton::getInstance()->showOkDlg(QObject::tr("保存成功"), BaseDialog::DlgType(1), true, true);
    else
        DialogSingleton::getInstance()->showOkDlg(QObject::tr("参考范围保存失败"), BaseDialog::DlgType(0), true, true);
}

void PersonaliseWidget::on_pushButton_back_clicked()
{
    // The question comes up only after a change, and the answer 0 keeps the operator on the page.
    // Leaving stores nothing; the next showing loads the stored settings again.
    if (m_isModified && DialogSingleton::getInstance()->showInfoDlg(QObject::tr("确认不保存？"), QObject::tr("确定"),
                                                                    QObject::tr("取消")) == 0)
        return;
    emit sigSwithPage(SettingWidgetPage, QVariant());
}

// ---- Reference range table ----

void PersonaliseWidget::slotShowTableInfo()
{
    // Brings the unit buttons back to the stored unit before the cells are filled. The texts below
    // are made with valueConverToShow, and they match what shownText expects only while the picked
    // unit and the stored one agree.
    freshUnitBtn();
    getAllPage();
    const QList<RangePtr> ranges = getPageRanges(m_curPage);
    LOG_INFO("main", QStringLiteral("resultCount:%1").arg(ranges.size()));
    // More rows than the table has would make the loop below ask for cells that do not exist.
    if (ranges.size() > kRowsPerPage) {
        LOG_INFO("main", QStringLiteral("page result count error:%1").arg(ranges.size()));
        return;
    }
    TableFrame *table = ui->table_range;
    table->clearTable(false);
    // An id left from the page before would make an empty row count as filled. With 10 ranges the
    // third page holds 2, and rows 2 and 3 must carry no id, so that saving passes over them.
    for (int i = 0; i < kRowsPerPage; ++i) {
        if (QLabel *kind = table->getTableCell(i, 0))
            kind->setProperty("id", QVariant());
    }
    ResultInterface *results = ResultInterface::getInstance();
    // Accepts digits, a point and exactly three decimals. A shorter entry such as "2.5" counts as
    // unfinished and can still be typed, while a fourth decimal or a letter is refused. Texts set
    // by the code are not held back.
    static const QRegExp pattern(QStringLiteral("^([0-9]\\d*|0)\\.\\d{3}$"), Qt::CaseSensitive, QRegExp::RegExp);
    for (int i = 0; i < ranges.size(); ++i) {
        const ReferenceRangeTable &range = *ranges.at(i);
        QLabel *kind = table->getTableCell(i, 0);
        kind->setText(results->getAnimalTypeShow(range.animalType));
        kind->setProperty("id", range.id);
        table->getTableCell(i, 1)->setText(range.subItemName);
        const float values[2] = {range.lowwerReference, range.upperReference};
        for (int side = 0; side < 2; ++side) {
            QLabel *cell = table->getTableCell(i, 2 + side);
            auto *layout = new QHBoxLayout;
            layout->setContentsMargins(0, 0, 0, 0);
            auto *edit = new RangeLineEdit;
            layout->addWidget(edit);
            // The layout makes the cell the parent of the editor, which is how rowEditor finds it
            // again.
            cell->setLayout(layout);
            edit->setValidator(new QRegExpValidator(pattern, edit));
            initLineEdit(edit, table->cellBackground(cell));
            edit->setText(fixed(results->valueConverToShow(range.subItemName, values[side]), range.decPrecision));
            // Here "id" is the table row, 0 to 3, which slotEditFinished reads; on the label in
            // column 0 the same name holds the database id.
            edit->setProperty("id", i);
            connect(edit, &RangeLineEdit::editFinshed, this, &PersonaliseWidget::slotEditFinished);
            // Connected after the first setText, so that filling the table does not count as an
            // edit.
            connect(edit, &QLineEdit::textChanged, this, &PersonaliseWidget::slot_table_lineEdit_textChanged);
        }
    }
    showPageNumber();
    setPageButtonStatus();
}

void PersonaliseWidget::getAllPage()
{
    const long allCount = qx::dao::count<ReferenceRangeTable>();
    LOG_INFO("main", QStringLiteral("allCount:%1").arg(allCount));
    // Rounds up, so a part page counts as a page: 10 ranges give (10 + 3) / 4 = 3, 8 give 2 and
    // none give 0.
    m_pageCount = int((allCount + kRowsPerPage - 1) / kRowsPerPage);
    LOG_INFO("main", QStringLiteral("m_pageCount:%1").arg(m_pageCount));
    // The number of ranges may have shrunk since the last count; a page past the end then becomes
    // the first one.
    if (m_curPage >= m_pageCount)
        m_curPage = 0;
}

QList<PersonaliseWidget::RangePtr> PersonaliseWidget::getPageRanges(int page)
{
    // Pages count from 0, so page 2 asks for LIMIT 4 OFFSET 8. A failed query is just logged, and
    // the caller shows the rows the list holds.
    const QString text = QStringLiteral(" LIMIT %1 OFFSET %2").arg(kRowsPerPage).arg(page * kRowsPerPage);
    LOG_INFO("main", QStringLiteral("query:%1").arg(text));
    QList<RangePtr> ranges;
    const QSqlError error = qx::dao::fetch_by_query(qx::QxSqlQuery(text), ranges);
    if (error.type() != QSqlError::NoError)
        LOG_INFO("sql", QStringLiteral("daoError:%1").arg(error.text()));
    return ranges;
}

void PersonaliseWidget::showPageNumber()
{
    if (m_pageCount == 0)
        ui->label_Page->clear();
    else
        ui->label_Page->setText(QStringLiteral("%1/%2").arg(m_curPage + 1).arg(m_pageCount));
}

void PersonaliseWidget::setPageButtonStatus()
{
    // On the first page there is nothing above, on the last nothing below. With no pages the
    // second test is 0 < -1, so both buttons are off.
    ui->pushButton_Up->setEnabled(m_curPage > 0);
    ui->pushButton_Down->setEnabled(m_curPage < m_pageCount - 1);
}

void PersonaliseWidget::initLineEdit(QLineEdit *edit, QString colour)
{
    // The cell's own background, so the editor does not stand out of its row.
    edit->setStyleSheet(QStringLiteral("QLineEdit{outline: 0px; border-width:0px 0px 0px 0px;background: %1;"
                                       "                            font-size: 24px;font-weight: 400;"
                                       "color: #4D4D4D;line-height: 33px;}")
                            .arg(colour));
    edit->installEventFilter(this);
    edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    edit->setFocusPolicy(Qt::ClickFocus);
}

// Gives null for a cell that does not exist and for one without an editor, as in the unfilled rows
// of a short page.
QLineEdit *PersonaliseWidget::rowEditor(int row, int column) const
{
    QLabel *cell = ui->table_range->getTableCell(row, column);
    return cell ? cell->findChild<QLineEdit *>() : nullptr;
}

// Finds both editors of a row or fails. When the lower one is missing, upper is not set, so
// callers use the pair only after true.
bool PersonaliseWidget::rowEditors(int row, QLineEdit *&lower, QLineEdit *&upper) const
{
    lower = rowEditor(row, 2);
    if (!lower) {
        LOG_INFO("main", QStringLiteral("can not find low edit"));
        return false;
    }
    upper = rowEditor(row, 3);
    if (!upper) {
        LOG_INFO("main", QStringLiteral("can not find up edit"));
        return false;
    }
    return true;
}

void PersonaliseWidget::slot_table_lineEdit_textChanged(const QString &)
{
    m_isModified = true;
}

// Checks a row when one of its editors reports the end of editing. Both fields are judged
// together, in the unit picked on the page, and either both are kept or both go back to the stored
// values.
void PersonaliseWidget::slotEditFinished()
{
    LOG_INFO("main", QStringLiteral("slotEditFinished"));
    const QObject *editor = sender();
    if (!editor)
        return;
    const int row = editor->property("id").toInt();
    LOG_INFO("main", QStringLiteral("row:%1").arg(row));
    QLineEdit *lower = nullptr;
    QLineEdit *upper = nullptr;
    if (!rowEditors(row, lower, upper))
        return;
    const float a = lower->text().toFloat();
    const float b = upper->text().toFloat();

    // Without the stored row there are no bounds to check against nor values to restore.
    ReferenceRangeTable stored;
    if (!storedRange(row, stored))
        return;
    // Brought into the unit of the fields first; comparing a field in mg/dL with a limit in g/L
    // would be wrong by a factor of 100.
    const float o = shownValue(stored.subItemName, stored.lowwerReference);
    const float p = shownValue(stored.subItemName, stored.upperReference);
    const float q = shownValue(stored.subItemName, stored.lowwerLimit);
    const float r = shownValue(stored.subItemName, stored.upperLimit);
    const int d = stored.decPrecision;

    QString message;
    // The first failing test gives the message. Empty fields come first because toFloat reads them
    // as 0. Once all four pass, a < b, a >= q and b <= r hold, so both values lie within the
    // limits. With limits 0.50 and 9.00, a lower value of 0.40 is refused.
    if (lower->text().isEmpty() || upper->text().isEmpty())
        message = QObject::tr("下限或上限输入不能为空");
    else if (a >= b)
        message = QObject::tr("下限不能大于或等于上限");
    else if (a < q)
        message = QObject::tr("下限不能小于XX").replace(QLatin1String("XX"), fixed(q, d));
    else if (b > r)
        message = QObject::tr("上限不能大于XX").replace(QLatin1String("XX"), fixed(r, d));

    if (message.isEmpty()) {
        // Rewritten with the row's own decimals, for example "2.500" as "2.50", so that a value
        // typed as it was stored matches shownText again and is not taken for a change.
        lower->setText(fixed(a, d));
        upper->setText(fixed(b, d));
        return;
    }
    // Only over this page: a check run because the operator left it (by the navigation bar) has
    // nothing to tell; the edits are dropped as Back drops them, and the next showing reloads.
    QTimer::singleShot(100, this, [this, message] {
        if (isVisible())
            DialogSingleton::getInstance()->showOkDlg(message, BaseDialog::DlgType(0), true, false);
    });
    // The stored values return at once, without waiting for the delayed message.
    lower->setText(fixed(o, d));
    upper->setText(fixed(p, d));
}

// Stores the changed ranges of the page on show. False means that something could not be read or
// written; rows that could be read may still have been stored. A page without changes writes
// nothing and succeeds.
bool PersonaliseWidget::saveRefRangeToDb()
{
    ResultInterface *results = ResultInterface::getInstance();
    QList<RangePtr> ranges;
    bool complete = true;
    for (int row = 0; row < kRowsPerPage; ++row) {
        QLabel *kind = ui->table_range->getTableCell(row, 0);
        if (!kind || !kind->property("id").isValid())
            continue; // a row the page does not fill (a short last page)
        QLineEdit *lower = nullptr;
        QLineEdit *upper = nullptr;
        // Nothing has been written at this point, so giving up here leaves the database as it was.
        if (!rowEditors(row, lower, upper))
            return false;
        auto range = RangePtr::create();
        if (!storedRange(row, *range)) {
            // Writing it back would overwrite the row's names and bounds with empty values.
            complete = false;
            continue;
        }
        // A field is stored only when it shows something else than its stored value does: the
        // shown text has the row's decimals, so storing it back would round the stored value.
        bool changed = false;
        // Pointers into the fetched row, so a converted value lands directly in the object to be
        // stored, and the other columns go back as they were read.
        float *values[2] = {&range->lowwerReference, &range->upperReference};
        QLineEdit *editors[2] = {lower, upper};
        for (int side = 0; side < 2; ++side) {
            // A stored 2.347 with two decimals shows as "2.35". Left alone, the field equals that
            // text and 2.347 stays; a typed "2.40" differs and is converted and stored.
            if (editors[side]->text() == shownText(*range, *values[side], !ui->radioButton_mgdL->isChecked()))
                continue;
            *values[side] = results->valueConverToDb(range->subItemName, editors[side]->text().toFloat());
            changed = true;
        }
        if (changed)
            ranges.append(range);
    }
    if (ranges.isEmpty())
        return complete;
    const QSqlError error = qx::dao::update(ranges);
    if (error.type() != QSqlError::NoError) {
        LOG_INFO("sql", QStringLiteral("update ranges error:%1").arg(error.text()));
        return false;
    }
    // Still false when a row was skipped above, even though the other changed rows are now stored.
    return complete;
}

void PersonaliseWidget::on_pushButton_Up_clicked()
{
    if (m_curPage <= 0)
        return;
    // Reloading rebuilds the cells from the database, so table edits have to be saved before
    // turning the page.
    --m_curPage;
    slotShowTableInfo();
}

void PersonaliseWidget::on_pushButton_Down_clicked()
{
    // Also covers an empty table: with no pages the test is 0 >= -1, and the page stays at 0.
    if (m_curPage >= m_pageCount - 1)
        return;
    ++m_curPage;
    slotShowTableInfo();
}
