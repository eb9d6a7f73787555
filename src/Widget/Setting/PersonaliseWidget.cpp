#include "Widget/Setting/PersonaliseWidget.h"

#include "Config/Config.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "log/log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

namespace {

const char *const kGroup = "Personalise";

} // namespace

class Ui_PersonaliseWidget
{
public:
    QLabel *label;
    QCheckBox *checkBox_remind;
    QLabel *label_5;
    QComboBox *comboBox_add;
    IconButton *pushButton_back;
    IconButton *pushButton_OK;

    void setupUi(QWidget *widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("PersonaliseWidget"));
        widget->resize(800, 1064);
        label = new QLabel(widget);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(74, 31, 641, 40);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("font-size:32px;font-weight:500;color:#4D4D4D;"));
        checkBox_remind = new QCheckBox(widget);
        checkBox_remind->setObjectName(QStringLiteral("checkBox_remind"));
        checkBox_remind->setGeometry(60, 120, 680, 56);
        checkBox_remind->setLayoutDirection(Qt::RightToLeft);
        label_5 = new QLabel(widget);
        label_5->setObjectName(QStringLiteral("label_5"));
        label_5->setGeometry(60, 200, 300, 56);
        label_5->setStyleSheet(QStringLiteral("font-size:24px;color:#4D4D4D;"));
        comboBox_add = new QComboBox(widget);
        comboBox_add->setObjectName(QStringLiteral("comboBox_add"));
        comboBox_add->setGeometry(440, 200, 300, 56);
        comboBox_add->addItems({QString(), QString(), QString()});
        pushButton_back = new IconButton(widget);
        pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
        pushButton_back->setGeometry(100, 940, 240, 64);
        pushButton_OK = new IconButton(widget);
        pushButton_OK->setObjectName(QStringLiteral("pushButton_OK"));
        pushButton_OK->setGeometry(460, 940, 240, 64);
        retranslateUi(widget);
        QMetaObject::connectSlotsByName(widget);
    }

    void retranslateUi(QWidget *widget)
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        label->setText(QCoreApplication::translate("PersonaliseWidget", "个性化"));
        checkBox_remind->setText(QCoreApplication::translate("PersonaliseWidget", "加样提醒"));
        label_5->setText(QCoreApplication::translate("PersonaliseWidget", "提醒频次"));
        comboBox_add->setItemText(0, QCoreApplication::translate("PersonaliseWidget", "2.5分钟"));
        comboBox_add->setItemText(1, QCoreApplication::translate("PersonaliseWidget", "5分钟"));
        comboBox_add->setItemText(2, QCoreApplication::translate("PersonaliseWidget", "10分钟"));
    }
};

PersonaliseWidget::PersonaliseWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_PersonaliseWidget)
{
    setObjectName(QStringLiteral("PersonaliseWidget"));
    ui->setupUi(this);
    initCheckBoxSwitchStyle();
    initComboBoxStyle();
    ui->pushButton_back->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                                       QStringLiteral(":/Icon/pushButton_back_click.png"),
                                       QStringLiteral(":/Icon/pushButton_back_grey.png"), tr("返回"));
    ui->pushButton_OK->setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"),
                                     QStringLiteral(":/Icon/pushButton_OK_click.png"),
                                     QStringLiteral(":/Icon/pushButton_OK_grey.png"), tr("确定"));
}

PersonaliseWidget::~PersonaliseWidget()
{
    delete ui;
}

void PersonaliseWidget::showEvent(QShowEvent *event)
{
    const QString path = QStringLiteral(INIT_INI_PATH);
    const QString group = QLatin1String(kGroup);
    ui->checkBox_remind->setChecked(Config::readIniPara(group, QStringLiteral("SampleReminder"), true, path));
    const int frequency = Config::readIniPara(group, QStringLiteral("ReminderFrequency"), 0, path);
    ui->comboBox_add->setCurrentIndex(frequency >= 0 && frequency < ui->comboBox_add->count() ? frequency : 0);
    BaseWidget::showEvent(event);
}

void PersonaliseWidget::on_checkBox_remind_toggled(bool checked)
{
    ui->comboBox_add->setEnabled(checked);
}

void PersonaliseWidget::on_pushButton_OK_clicked()
{
    LOG_INFO("main", QStringLiteral("Save reminder %1 frequency %2")
                         .arg(ui->checkBox_remind->isChecked())
                         .arg(ui->comboBox_add->currentIndex()));
    Config::writeIniPara(QLatin1String(kGroup), {QStringLiteral("SampleReminder"), QStringLiteral("ReminderFrequency")},
                         {ui->checkBox_remind->isChecked(), ui->comboBox_add->currentIndex()},
                         QStringLiteral(INIT_INI_PATH));
}

void PersonaliseWidget::on_pushButton_back_clicked()
{
    emit sigSwithPage(SettingWidgetPage, QVariant());
}
