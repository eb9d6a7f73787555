/*
 * Lays out the sample form in code, loads it from the shared sampleVar record each time the page
 * shows, and writes it back once Next has passed its checks. Between those points edits live in
 * the widgets alone, where the textChanged slots trim them and hide warnings. The on_ slots are
 * connected by object name, so the names given in setupUi are part of the wiring. A pulled card is
 * the other way out and leaves the form unstored.
 */
#include "Widget/Detect/InputPidWidget.h"

#include "Config/Config.h"
#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/GlobalEnum.h"
#include "Global/TestVarSingleton.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/IconRadio.h"
#include "Widget/RedefineWidget/WarningLabel.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegExpValidator>

class Ui_InputPidWidget
{
public:
    QWidget *layoutWidget;
    QGridLayout *gridLayout;
    WarningLabel *label_imput_pw;
    QLineEdit *lineEdit_pid;
    QLabel *label_pid_warning;
    QLabel *label_4;
    QLineEdit *lineEdit_animalName;
    QLabel *label_7;
    QComboBox *comboBox_sexual;
    QLabel *label_5;
    QLineEdit *lineEdit_animalAge;
    QComboBox *comboBox_animalAge;
    QLabel *label_9;
    QLabel *label_itemName;
    QLabel *label_11;
    QLabel *label_sampleType;
    WarningLabel *label_imput_pw_2;
    QLabel *labelDetectProject_warning;
    QWidget *widget_animalType;
    IconButton *pushButton_next;

    void setupUi(QWidget *page)
    {
        page->setObjectName(QStringLiteral("InputPidWidget"));
        page->resize(800, 1064);

        layoutWidget = new QWidget(page);
        layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
        layoutWidget->setGeometry(QRect(41, 53, 701, 473));
        gridLayout = new QGridLayout(layoutWidget);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(10);
        gridLayout->setContentsMargins(0, 0, 0, 0);

        label_imput_pw = new WarningLabel(layoutWidget);
        label_imput_pw->setObjectName(QStringLiteral("label_imput_pw"));
        gridLayout->addWidget(label_imput_pw, 0, 0);
        lineEdit_pid = edit(layoutWidget, "lineEdit_pid");
        gridLayout->addWidget(lineEdit_pid, 0, 1, 1, 2);

        label_pid_warning = warning(layoutWidget, "label_pid_warning");
        gridLayout->addWidget(label_pid_warning, 1, 1, 1, 2);

        label_4 = label(layoutWidget, "label_4");
        gridLayout->addWidget(label_4, 2, 0);
        lineEdit_animalName = edit(layoutWidget, "lineEdit_animalName");
        gridLayout->addWidget(lineEdit_animalName, 2, 1, 1, 2);

        label_7 = label(layoutWidget, "label_7");
        gridLayout->addWidget(label_7, 3, 0);
        // Four empty entries are created here because setItemText in retranslateUi changes
        // existing entries only; the count must match the indices 0 to 3 used there.
        comboBox_sexual = combo(layoutWidget, "comboBox_sexual", 4);
        gridLayout->addWidget(comboBox_sexual, 3, 1, 1, 2);

        label_5 = label(layoutWidget, "label_5");
        gridLayout->addWidget(label_5, 4, 0);
        lineEdit_animalAge = edit(layoutWidget, "lineEdit_animalAge");
        gridLayout->addWidget(lineEdit_animalAge, 4, 1);
        comboBox_animalAge = combo(layoutWidget, "comboBox_animalAge", 4);
        comboBox_animalAge->setFixedWidth(160);
        gridLayout->addWidget(comboBox_animalAge, 4, 2);

        label_9 = label(layoutWidget, "label_9");
        gridLayout->addWidget(label_9, 5, 0);
        label_itemName = label(layoutWidget, "label_itemName");
        gridLayout->addWidget(label_itemName, 5, 1, 1, 2);

        label_11 = label(layoutWidget, "label_11");
        gridLayout->addWidget(label_11, 6, 0);
        label_sampleType = label(layoutWidget, "label_sampleType");
        gridLayout->addWidget(label_sampleType, 6, 1, 1, 2);

        label_imput_pw_2 = new WarningLabel(layoutWidget);
        label_imput_pw_2->setObjectName(QStringLiteral("label_imput_pw_2"));
        gridLayout->addWidget(label_imput_pw_2, 7, 0);

        labelDetectProject_warning = warning(layoutWidget, "labelDetectProject_warning");
        gridLayout->addWidget(labelDetectProject_warning, 8, 0, 1, 3);
        gridLayout->setColumnStretch(1, 1);

        widget_animalType = new QWidget(page);
        widget_animalType->setObjectName(QStringLiteral("widget_animalType"));
        widget_animalType->setGeometry(QRect(40, 529, 701, 391));

        pushButton_next = new IconButton(page);
        pushButton_next->setObjectName(QStringLiteral("pushButton_next"));
        pushButton_next->setGeometry(QRect(280, 940, 240, 64));

        retranslateUi(page);
    }

    void retranslateUi(QWidget *page)
    {
        page->setWindowTitle(QStringLiteral("Form"));
        setMarkedText(label_imput_pw, QCoreApplication::translate("InputPidWidget", "样本编号"));
        label_pid_warning->setText(QCoreApplication::translate("InputPidWidget", "请输入样本编号"));
        label_4->setText(QCoreApplication::translate("InputPidWidget", "宠物昵称"));
        label_7->setText(QCoreApplication::translate("InputPidWidget", "宠物性别"));
        comboBox_sexual->setItemText(0, QCoreApplication::translate("InputPidWidget", "雄性"));
        comboBox_sexual->setItemText(1, QCoreApplication::translate("InputPidWidget", "雄性（已绝育）"));
        comboBox_sexual->setItemText(2, QCoreApplication::translate("InputPidWidget", "雌性"));
        comboBox_sexual->setItemText(3, QCoreApplication::translate("InputPidWidget", "雌性（已绝育）"));
        label_5->setText(QCoreApplication::translate("InputPidWidget", "宠物年龄"));
        comboBox_animalAge->setItemText(0, QCoreApplication::translate("InputPidWidget", "岁"));
        comboBox_animalAge->setItemText(1, QCoreApplication::translate("InputPidWidget", "月"));
        comboBox_animalAge->setItemText(2, QCoreApplication::translate("InputPidWidget", "周"));
        comboBox_animalAge->setItemText(3, QCoreApplication::translate("InputPidWidget", "天"));
        label_9->setText(QCoreApplication::translate("InputPidWidget", "检测项目:"));
        label_11->setText(QCoreApplication::translate("InputPidWidget", "样本类型:"));
        setMarkedText(label_imput_pw_2, QCoreApplication::translate("InputPidWidget", "动物种类"));
        labelDetectProject_warning->setText(QCoreApplication::translate("InputPidWidget", "请选择动物种类"));
    }

private:
    // A caption with its red star: the column is made wide enough for the whole text and the star.
    static void setMarkedText(WarningLabel *caption, const QString &text)
    {
        caption->setLimitText(text);
        caption->setText(QString());
        caption->setMinimumSize(caption->layout()->sizeHint());
    }
    static QLabel *label(QWidget *parent, const char *name)
    {
        auto *l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    }
    static QLabel *warning(QWidget *parent, const char *name)
    {
        QLabel *l = label(parent, name);
        // Hidden explicitly, which keeps the warning out of sight when the page itself is shown
        // and its grid row collapsed until show() is called.
        l->hide();
        return l;
    }
    static QLineEdit *edit(QWidget *parent, const char *name)
    {
        auto *e = new QLineEdit(parent);
        e->setObjectName(QString::fromLatin1(name));
        e->setMinimumHeight(56);
        return e;
    }
    static QComboBox *combo(QWidget *parent, const char *name, int items)
    {
        auto *c = new QComboBox(parent);
        c->setObjectName(QString::fromLatin1(name));
        c->setMinimumHeight(56);
        for (int i = 0; i < items; ++i)
            c->addItem(QString());
        return c;
    }
};

InputPidWidget::InputPidWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_InputPidWidget)
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("InputPidWidget"));
    ui->setupUi(this);
    ui->pushButton_next->setIconAndQss(QStringLiteral(":/Icon/pushButton_next_normal.png"),
                                       QStringLiteral(":/Icon/pushButton_next_click.png"),
                                       QStringLiteral(":/Icon/pushButton_next_grey.png"), tr("下一步"));
    // Keeps typed input to digits; the textChanged slot adds the other rules, no leading zero and
    // at most three digits.
    ui->lineEdit_animalAge->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("[0-9]+$"), Qt::CaseSensitive), ui->lineEdit_animalAge));
    // Puts the automatic number into the shared record, not the field; the field receives it in
    // fillFromRecord when the page shows.
    TestVarSingleton::getInstance()->sampleVar.pid = Config::pidAutoNumber(QString(), 0);

    initAnimalRadios();
    initKbEvent();
    initComboBoxStyle();
    // Has to follow setupUi, which creates and names the widgets. Renaming lineEdit_pid, for
    // example, would leave on_lineEdit_pid_textChanged unconnected although the code still
    // compiles.
    QMetaObject::connectSlotsByName(this);
    connect(ElecThreadCtrl::getInstance()->elecFrame(), &ElecFrame::sigPullCard, this, &InputPidWidget::slotPullCard);
}

InputPidWidget::~InputPidWidget()
{
    delete ui;
}

// Builds one radio per table entry and registers it in m_animalGroup under its enum id, the value
// later stored as animalType. The ids must not be negative, since Next takes a negative checkedId
// as no choice.
void InputPidWidget::initAnimalRadios()
{
    struct Animal
    {
        int id;
        int row;
        int column;
        QString text;
        const char *name;
    };
    const QList<Animal> animals = {
        {eCat, 0, 0, tr("猫"), "cat"},
        {eDog, 0, 1, tr("狗"), "dog"},
        {eHorse, 1, 0, tr("马"), "horse"},
        {eOther, 1, 1, tr("其它"), "other"},
    };
    auto *grid = new QGridLayout(ui->widget_animalType);
    grid->setObjectName(QStringLiteral("gridLayout_animalType"));
    grid->setHorizontalSpacing(50);
    grid->setVerticalSpacing(20);
    grid->setContentsMargins(0, 0, 0, 0);
    // Cells are shifted by one, and the empty rows and columns 0 and 3 share the spare space,
    // which centres the 2 x 2 block. The horse at (1, 0) lands in cell (2, 1).
    grid->setRowStretch(0, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(3, 1);
    for (const Animal &animal : animals) {
        auto *radio = new IconRadio(ui->widget_animalType);
        radio->setObjectName(QStringLiteral("iconRadio_%1").arg(QLatin1String(animal.name)));
        radio->setFixedSize(205, 185);
        // The first arg fills %1 and leaves %2 for the state: cat gives :/Icon/catFour_%2.png,
        // then catFour_true.png and catFour_false.png.
        const QString icon = QStringLiteral(":/Icon/%1Four_%2.png").arg(QLatin1String(animal.name));
        radio->setTextAndRadioIcon(animal.text, icon.arg(QStringLiteral("true")), icon.arg(QStringLiteral("false")));
        grid->addWidget(radio, animal.row + 1, animal.column + 1);
        m_animalGroup.addButton(radio->getRadio(), animal.id);
    }
    m_animalGroup.setExclusive(true);
    connect(&m_animalGroup, &QButtonGroup::idToggled, this, &InputPidWidget::slotAnimalToggled);
}

// The setting is read on each show, so a changed PidNumberType takes effect the next time the page
// opens. With type 0 the number field is disabled and displays the record's number; other values
// let the operator edit it.
void InputPidWidget::showEvent(QShowEvent *event)
{
    LOG_INFO("main", QStringLiteral("InputPidWidget::showEvent"));
    const int numberType = Config::readIniPara(QStringLiteral("Personalise"), QStringLiteral("PidNumberType"), 0,
                                               QStringLiteral(INIT_INI_PATH));
    ui->lineEdit_pid->setEnabled(numberType != 0);
    fillFromRecord();
    ui->label_pid_warning->hide();
    ui->labelDetectProject_warning->hide();
    ElecThreadCtrl::getInstance()->elecFrame()->elecHeatStartCmd(1, kHeatTarget);
    BaseWidget::showEvent(event);
}

void InputPidWidget::hideEvent(QHideEvent *event)
{
    BaseWidget::hideEvent(event);
}

// Copies the record into the widgets. The setters fire the textChanged slots, so the length limits
// hold here too, while the record itself stays as it is until Next.
void InputPidWidget::fillFromRecord()
{
    const SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
    ui->label_pid_warning->hide();
    ui->labelDetectProject_warning->hide();
    ui->lineEdit_pid->setText(test.pid);
    ui->label_itemName->setText(test.itemName);
    ui->label_sampleType->setText(test.sampleType);
    ui->lineEdit_animalName->setText(test.animalName);
    // An empty text selects the first entry. Otherwise the entry is looked up by its displayed
    // text, so what Next stored must still equal an entry to be selected.
    if (test.animalSexual.isEmpty())
        ui->comboBox_sexual->setCurrentIndex(0);
    else
        ui->comboBox_sexual->setCurrentText(test.animalSexual);
    // Reverses the joining done by Next: an age such as 3岁 is split into the digits 3 and the unit
    // 岁.
    ui->lineEdit_animalAge->setText(Config::retainDigits(test.animalAge));
    const QString unit = Config::retainChars(test.animalAge);
    if (unit.isEmpty())
        ui->comboBox_animalAge->setCurrentIndex(0);
    else
        ui->comboBox_animalAge->setCurrentText(unit);

    // A cleared record (-1) leaves every radio unchecked: the animal is chosen for each test.
    m_animalGroup.setExclusive(false);
    // An exclusive group refuses to uncheck its checked button, so exclusivity is off just for
    // this loop.
    for (QAbstractButton *button : m_animalGroup.buttons())
        button->setChecked(false);
    m_animalGroup.setExclusive(true);
    // button() gives null for an id outside the group, which is how -1 ends with nothing checked.
    if (QAbstractButton *button = m_animalGroup.button(test.animalType))
        button->setChecked(true);
}

// setText calls this slot again with the shortened text, so the outer call returns at once and the
// inner one deals with the warning. A pasted number of 30 characters is cut to the first 25.
void InputPidWidget::on_lineEdit_pid_textChanged(const QString &text)
{
    if (text.size() > kMaxTextLength) {
        ui->lineEdit_pid->setText(text.left(kMaxTextLength));
        return;
    }
    if (!text.isEmpty())
        ui->label_pid_warning->hide();
}

// Two limits apply: 25 characters in all and 10 Chinese ones. Each pass chops one character from
// the end, and setText starts the next pass until the count fits: 12 Chinese characters become 11,
// then 10, where name equals text and the recursion stops.
void InputPidWidget::on_lineEdit_animalName_textChanged(const QString &text)
{
    QString name = text.left(kMaxTextLength);
    if (Config::chineseTextCount(name) > kMaxChineseInName)
        name.chop(1);
    if (name != text)
        ui->lineEdit_animalName->setText(name);
}

// A first character outside 1 to 9 empties the field: deleting the 1 of 105 leaves 05, which is
// cleared. 1234 is cut to 123. The empty text returns first because at(0) needs a character, and
// clear() itself comes back here with none.
void InputPidWidget::on_lineEdit_animalAge_textChanged(const QString &text)
{
    if (text.isEmpty())
        return;
    const QChar first = text.at(0);
    if (first < QLatin1Char('1') || first > QLatin1Char('9'))
        ui->lineEdit_animalAge->clear();
    else if (text.size() > kMaxAgeDigits)
        ui->lineEdit_animalAge->setText(text.left(kMaxAgeDigits));
}

// In an exclusive group a new choice gives two toggles, one off and one on, and only the second
// counts. The unchecking in fillFromRecord ends at the first return as well.
void InputPidWidget::slotAnimalToggled(int id, bool checked)
{
    if (!checked)
        return;
    LOG_INFO("main", QStringLiteral("Animal %1 Button clicked").arg(id));
    ui->labelDetectProject_warning->hide();
}

void InputPidWidget::on_pushButton_next_clicked()
{
    const QString pid = ui->lineEdit_pid->text();
    if (pid.isEmpty()) {
        ui->label_pid_warning->show();
        return;
    }
    const int animal = m_animalGroup.checkedId();
    if (animal < 0) {
        ui->labelDetectProject_warning->show();
        return;
    }
    // A number made of zeros alone is refused: 000 has three zeros in three characters, while 0010
    // passes. An empty number would also match (0 equals 0), so it has to be caught above.
    if (pid.count(QLatin1Char('0')) == pid.size()) {
        DialogSingleton::getInstance()->showOkDlg(tr("样本编号输入错误，不能全部为0"), BaseDialog::Warning, true, true);
        return;
    }
    SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
    test.pid = pid;
    test.animalName = ui->lineEdit_animalName->text();
    test.animalSexual = ui->comboBox_sexual->currentText();
    const QString age = ui->lineEdit_animalAge->text();
    // The unit is stored only with a number: 3 and 岁 give 3岁, while an empty field gives an empty
    // age and not a bare unit.
    test.animalAge = age.isEmpty() ? QString() : age + ui->comboBox_animalAge->currentText();
    test.animalType = animal;
    emit sigSwithPage(HeatingWidgetPage, QVariant());
}

void InputPidWidget::slotPullCard()
{
    if (!isVisible())
        return;
    // The same command as in showEvent, with 2 in place of 1; the target is passed along again.
    ElecThreadCtrl::getInstance()->elecFrame()->elecHeatStartCmd(2, kHeatTarget);
    TestVarSingleton::getInstance()->sampleVar.endBeforeRun();
    emit sigSwithPage(InsertCardWidgetPage, QVariant());
}
