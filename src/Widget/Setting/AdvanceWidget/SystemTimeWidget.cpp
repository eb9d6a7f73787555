#include "Widget/Setting/AdvanceWidget/SystemTimeWidget.h"

#include "Config/Config.h"
#include "Global/AreaConfig.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/file/MVFileInterface.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/Setting/AdvanceWidget/SelectLanWidget.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const int kUdiskWaitMs = 1000;
const int kRebootDelayMs = 2000;

// The eight feature switches in row order: check box and ini key.
struct Switch
{
    const char *box;
    const char *key;
};
const Switch kSwitches[] = {
    {"checkBox_sync_time_en", "TimeSync"},
    {"checkBox_wifi_en", "WifiEnable"},
    {"checkBox_orbis_en", "OrbisEn"},
    {"checkBox_lis_en", "LisEn"},
    {"checkBox_cloud_en", "CloudBussEnable"},
    {"checkBox_ota_en", "OtaEnable"},
    {"checkBox_timing_udate_en", "UpdateTiming"},
    {"checkBox_upload_result_en", "UploadResult"},
};

QList<quint16> switchValues(const AreaConfig &c)
{
    return {c.TimeSync,        c.WifiEnable, c.OrbisEn,      c.LisEn,
            c.CloudBussEnable, c.OtaEnable,  c.UpdateTiming, c.UploadResult};
}

} // namespace

class Ui_SystemTimeWidget
{
public:
    QLabel *label;
    QWidget *layoutWidget;
    QVBoxLayout *verticalLayout;
    QLineEdit *lineEdit_id;
    QComboBox *comboBox_area;
    QList<QCheckBox *> switches; // kSwitches order
    QList<QLabel *> labels;      // the row labels, title excluded
    SelectLanWidget *widget_lan;
    IconButton *pushButton_back;
    IconButton *pushButton_import;

    QHBoxLayout *row(const char *layoutName, const char *labelName, QWidget *control)
    {
        auto *layout = new QHBoxLayout;
        layout->setObjectName(QLatin1String(layoutName));
        auto *text = new QLabel(layoutWidget);
        text->setObjectName(QLatin1String(labelName));
        labels.append(text);
        layout->addWidget(text);
        layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        layout->addWidget(control);
        verticalLayout->addLayout(layout);
        return layout;
    }

    void setupUi(QWidget *widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("SystemTimeWidget"));
        widget->resize(800, 1064);
        label = new QLabel(widget);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(200, 31, 400, 50);
        label->setMinimumWidth(400);
        label->setAlignment(Qt::AlignCenter);
        layoutWidget = new QWidget(widget);
        layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
        layoutWidget->setGeometry(60, 100, 680, 820);
        verticalLayout = new QVBoxLayout(layoutWidget);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        lineEdit_id = new QLineEdit(layoutWidget);
        lineEdit_id->setObjectName(QStringLiteral("lineEdit_id"));
        lineEdit_id->setMinimumSize(400, 56);
        row("horizontalLayout", "label_2", lineEdit_id);
        comboBox_area = new QComboBox(layoutWidget);
        comboBox_area->setObjectName(QStringLiteral("comboBox_area"));
        comboBox_area->setMinimumSize(300, 56);
        comboBox_area->addItem(QString());
        comboBox_area->addItem(QString());
        row("horizontalLayout_2", "label_3", comboBox_area);
        const char *const layouts[] = {"horizontalLayout_3",  "horizontalLayout_4", "horizontalLayout_9",
                                       "horizontalLayout_10", "horizontalLayout_5", "horizontalLayout_6",
                                       "horizontalLayout_7",  "horizontalLayout_8"};
        const char *const labelNames[] = {"label_4", "label_5", "label_10", "label_11",
                                          "label_6", "label_7", "label_8",  "label_9"};
        for (int i = 0; i < 8; ++i) {
            auto *box = new QCheckBox(layoutWidget);
            box->setObjectName(QLatin1String(kSwitches[i].box));
            switches.append(box);
            row(layouts[i], labelNames[i], box);
        }
        widget_lan = new SelectLanWidget(layoutWidget);
        widget_lan->setObjectName(QStringLiteral("widget_lan"));
        widget_lan->setMinimumHeight(160);
        verticalLayout->addWidget(widget_lan);

        // Read, not changed by touch.
        lineEdit_id->setEnabled(false);
        comboBox_area->setEnabled(false);
        for (QCheckBox *box : switches)
            box->setEnabled(false);
        for (QLabel *text : labels)
            text->setEnabled(false);
        widget_lan->setEnabled(false);

        pushButton_back = new IconButton(widget);
        pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
        pushButton_back->setGeometry(100, 960, 240, 64);
        pushButton_import = new IconButton(widget);
        pushButton_import->setObjectName(QStringLiteral("pushButton_import"));
        pushButton_import->setGeometry(460, 960, 240, 64);
        retranslateUi(widget);
        QMetaObject::connectSlotsByName(widget);
    }

    void retranslateUi(QWidget *widget)
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        label->setText(QCoreApplication::translate("SystemTimeWidget", "国际化配置"));
        const char *const texts[] = {
            QT_TRANSLATE_NOOP("SystemTimeWidget", "配置编号"),   QT_TRANSLATE_NOOP("SystemTimeWidget", "服务器"),
            QT_TRANSLATE_NOOP("SystemTimeWidget", "时间同步"),   QT_TRANSLATE_NOOP("SystemTimeWidget", "Wi-Fi功能"),
            QT_TRANSLATE_NOOP("SystemTimeWidget", "Orbis功能"),  QT_TRANSLATE_NOOP("SystemTimeWidget", "Lis功能"),
            QT_TRANSLATE_NOOP("SystemTimeWidget", "云平台业务"), QT_TRANSLATE_NOOP("SystemTimeWidget", "远程升级"),
            QT_TRANSLATE_NOOP("SystemTimeWidget", "时序更新"),   QT_TRANSLATE_NOOP("SystemTimeWidget", "检测数据上报")};
        for (int i = 0; i < labels.size(); ++i)
            labels.at(i)->setText(QCoreApplication::translate("SystemTimeWidget", texts[i]));
        comboBox_area->setItemText(0, QCoreApplication::translate("SystemTimeWidget", "中国大陆"));
        comboBox_area->setItemText(1, QCoreApplication::translate("SystemTimeWidget", "国外"));
    }
};

SystemTimeWidget::SystemTimeWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_SystemTimeWidget)
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("SystemTimeWidget"));
    setObjectName(QStringLiteral("SystemTimeWidget"));
    ui->setupUi(this);
    initKbEvent();
    initCheckBoxSwitchStyle();
    initComboBoxStyle();
    ui->widget_lan->initUI();
    ui->pushButton_back->setBackLook();
    ui->pushButton_import->setOkLook(QObject::tr("导入配置"));
}

SystemTimeWidget::~SystemTimeWidget()
{
    delete ui;
}

void SystemTimeWidget::showEvent(QShowEvent *event)
{
    initUI();
    BaseWidget::showEvent(event);
}

void SystemTimeWidget::initUI()
{
    const QString group = QStringLiteral("AreaConfig");
    const QString ini = QStringLiteral(INIT_INI_PATH);
    ui->lineEdit_id->setText(Config::readIniPara(group, QStringLiteral("ConfigId"), QString(), ini));
    ui->comboBox_area->setCurrentIndex(Config::readIniPara(group, QStringLiteral("ServerType"), 0, ini));
    for (int i = 0; i < ui->switches.size(); ++i)
        ui->switches.at(i)->setChecked(Config::readIniPara(group, QLatin1String(kSwitches[i].key), true, ini));
    QStringList codes =
        Config::readIniPara(group, QStringLiteral("Languages"), QString(), ini).split(';', Qt::SkipEmptyParts);
    if (codes.isEmpty())
        codes = getAllLanguages();
    ui->widget_lan->setSelectLans(codes);
}

void SystemTimeWidget::showConfig(const AreaConfig &cfg)
{
    ui->lineEdit_id->setText(cfg.ConfigId);
    ui->comboBox_area->setCurrentIndex(int(cfg.ServerType));
    const QList<quint16> values = switchValues(cfg);
    for (int i = 0; i < ui->switches.size(); ++i)
        ui->switches.at(i)->setChecked(values.at(i) != 0);
    ui->widget_lan->setSelectLans(cfg.Languages.split(';'));
}

void SystemTimeWidget::on_pushButton_back_clicked()
{
    emit sigSwithPage(AdvancedMaintenanceWidgetPage, QVariant());
}

void SystemTimeWidget::on_pushButton_import_clicked()
{
    static bool bBusy = false;
    if (bBusy)
        return;
    bBusy = true;
    struct Clear
    {
        ~Clear() { bBusy = false; }
    } clear;

    DialogSingleton *dialogs = DialogSingleton::getInstance();
    const QString uPath = MVFileInterface::getUdiskPath(kUdiskWaitMs);
    if (uPath.isEmpty()) {
        LOG_INFO("main", QStringLiteral("uPath.isEmpty()"));
        dialogs->showOkDlg(QObject::tr("找不到U盘,请检查U盘!"), BaseDialog::Warning, true, true);
        return;
    }
    // The stick folder without its trailing "/".
    const QString stick = uPath.endsWith('/') ? uPath.left(uPath.size() - 1) : uPath;
    QString error;
    QString zipPath;
    QString unzipped;
    AreaConfig cfg;
    const char *failed = nullptr;
    if (!findConfigFile(stick, zipPath, error))
        failed = "findConfigFile failed";
    else if (!unzipFile(stick, zipPath, unzipped, error))
        failed = "unzipFile failed";
    else if (!parseConfig(unzipped, cfg, error))
        failed = "parseConfig failed";
    else if (!importSwLogo(unzipped, error))
        failed = "importSwLogo failed";
    else if (!importKlLogo(unzipped, error))
        failed = "importKlLogo failed";
    if (failed) {
        LOG_INFO("main", QLatin1String(failed));
        dialogs->showOkDlg(error, BaseDialog::Warning, true, true);
        return;
    }
    saveConfigToIni(cfg);
    LOG_INFO("main", QStringLiteral("regional configuration %1 imported").arg(cfg.ConfigId));
    showConfig(cfg);
    QTimer::singleShot(kRebootDelayMs, Qt::CoarseTimer, this, [] { Config::reboot(); });
    dialogs->showOkDlg(QObject::tr("配置文件导入成功,仪器将自动重启"), BaseDialog::Success, false, true);
}
