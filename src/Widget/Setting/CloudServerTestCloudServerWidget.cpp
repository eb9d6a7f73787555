#include "Widget/Setting/CloudServerTestCloudServerWidget.h"

#include "Cloud/CloudSingleton.h"
#include "Config/Config.h"
#include "Platform/Platform.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/IpWidget.h"
#include "log/log.h"

#include <CloudLinkKit.h>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QtConcurrent>

namespace {

const char *const kGroup = "CloudService";

} // namespace

class Ui_CloudServerTestCloudServerWidget
{
public:
    QLabel *label_title;
    QLabel *label_type;
    QRadioButton *radioButton_formal;
    QRadioButton *radioButton_test;
    QLabel *label_ip;
    IpWidget *widget_ip;
    QLabel *label_port;
    QLineEdit *lineEdit_port;
    QLabel *label_signal;
    QLabel *label_bar[5];
    IconButton *pushButton_back;
    IconButton *pushButton_OK;

    void setupUi(QWidget *widget)
    {
        widget->resize(800, 1064);
        label_title = new QLabel(widget);
        label_title->setObjectName(QStringLiteral("label_title"));
        label_title->setGeometry(74, 31, 641, 40);
        label_title->setAlignment(Qt::AlignCenter);
        label_type = new QLabel(widget);
        label_type->setObjectName(QStringLiteral("label_type"));
        label_type->setGeometry(60, 120, 240, 56);
        radioButton_formal = new QRadioButton(widget);
        radioButton_formal->setObjectName(QStringLiteral("radioButton_formal"));
        // The two servers one under the other: their names are too long to share a row in most
        // languages.
        radioButton_formal->setGeometry(300, 120, 440, 56);
        radioButton_test = new QRadioButton(widget);
        radioButton_test->setObjectName(QStringLiteral("radioButton_test"));
        radioButton_test->setGeometry(300, 176, 440, 56);
        label_ip = new QLabel(widget);
        label_ip->setObjectName(QStringLiteral("label_ip"));
        label_ip->setGeometry(60, 256, 240, 56);
        widget_ip = new IpWidget(widget);
        widget_ip->setObjectName(QStringLiteral("widget_ip"));
        // The entry's own height (58) on the row of the caption.
        widget_ip->setGeometry(300, 255, 440, 58);
        label_port = new QLabel(widget);
        label_port->setObjectName(QStringLiteral("label_port"));
        label_port->setGeometry(60, 336, 240, 56);
        lineEdit_port = new QLineEdit(widget);
        lineEdit_port->setObjectName(QStringLiteral("lineEdit_port"));
        lineEdit_port->setGeometry(300, 336, 440, 56);
        lineEdit_port->setMaxLength(5);
        label_signal = new QLabel(widget);
        label_signal->setObjectName(QStringLiteral("label_signal"));
        label_signal->setGeometry(60, 416, 240, 56);
        for (int i = 0; i < 5; ++i) {
            // Five bars of rising height, standing on one line.
            label_bar[i] = new QLabel(widget);
            label_bar[i]->setObjectName(QStringLiteral("label_bar%1").arg(i + 1));
            const int height = 12 + i * 10;
            label_bar[i]->setGeometry(300 + i * 24, 464 - height, 16, height);
        }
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
        label_title->setText(QCoreApplication::translate("CloudServerTestCloudServerWidget", "云服务"));
        label_type->setText(QCoreApplication::translate("CloudServerTestCloudServerWidget", "服务器"));
        radioButton_formal->setText(QCoreApplication::translate("CloudServerTestCloudServerWidget", "正式服务器"));
        radioButton_test->setText(QCoreApplication::translate("CloudServerTestCloudServerWidget", "测试服务器"));
        label_ip->setText(QCoreApplication::translate("CloudServerTestCloudServerWidget", "服务器地址"));
        label_port->setText(QCoreApplication::translate("CloudServerTestCloudServerWidget", "端口"));
        label_signal->setText(QCoreApplication::translate("CloudServerTestCloudServerWidget", "4G信号"));
    }
};

CloudServerTestCloudServerWidget::CloudServerTestCloudServerWidget(QWidget *parent)
    : BaseWidget(parent), ui(new Ui_CloudServerTestCloudServerWidget)
{
    setObjectName(QStringLiteral("CloudServerTestCloudServerWidget"));
    ui->setupUi(this);
    auto *group = new QButtonGroup(this);
    group->addButton(ui->radioButton_formal);
    group->addButton(ui->radioButton_test);
    initKbEvent();
    initRadioButtonStyle();
    ui->pushButton_back->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                                       QStringLiteral(":/Icon/pushButton_back_click.png"),
                                       QStringLiteral(":/Icon/pushButton_back_grey.png"), tr("返回"));
    ui->pushButton_OK->setIconAndQss(QStringLiteral(":/Icon/pushButton_OK_normal.png"),
                                     QStringLiteral(":/Icon/pushButton_OK_click.png"),
                                     QStringLiteral(":/Icon/pushButton_OK_grey.png"), tr("确定"));
    showBars(0);

    initCloudDir();
    readServer();
    QTimer::singleShot(kStartDelayMs, this, &CloudServerTestCloudServerWidget::startCloud);

    m_signalTimer.setInterval(kSignalPeriodMs);
    connect(&m_signalTimer, &QTimer::timeout, this, &CloudServerTestCloudServerWidget::readSignal);
}

CloudServerTestCloudServerWidget::~CloudServerTestCloudServerWidget()
{
    delete ui;
}

void CloudServerTestCloudServerWidget::initCloudDir()
{
    struct Folder
    {
        const char *path;
        const char *missing;
    };
    const Folder folders[] = {
        {"/root/MV410/CloudUpgrade/", "cloud upgrade dir not exist"},
        {"/root/MV410/CloudQRCode/", "cloud qrcode dir not exist"},
        {"/root/MV410/CloudLog/", "cloud log dir not exist"},
        {"/root/MV410/LogTemp/", "log temp dir not exist"},
        {"/root/MV410/config", "config dir not exist"},
        {"/opt/quectel", "quectel dir not exist"},
    };
    for (const Folder &folder : folders) {
        const QString path = Platform::path(QLatin1String(folder.path));
        if (QDir(path).exists())
            continue;
        LOG_INFO("cloud", QLatin1String(folder.missing));
        QDir().mkpath(path);
    }
    // The modem's connection manager, where the cloud library looks for it.
    const QString link = Platform::path(QStringLiteral("/opt/quectel/quectel-CM"));
    if (!QFileInfo(link).isSymLink() && !QFileInfo::exists(link)) {
        if (!QFile::link(Platform::path(QStringLiteral("/usr/bin/quectel-CM")), link))
            LOG_INFO("cloud", QStringLiteral("link quectel-CM failed"));
    }
}

void CloudServerTestCloudServerWidget::readServer()
{
    const QString path = QStringLiteral(INIT_INI_PATH);
    m_serviceType = Config::readIniPara(QLatin1String(kGroup), QStringLiteral("ServiceType"), 1, path);
    if (m_serviceType == 2) {
        m_ip = Config::readIniPara(QLatin1String(kGroup), QStringLiteral("TestServiceIp"), QString(), path);
        m_port = Config::readIniPara(QLatin1String(kGroup), QStringLiteral("TestServicePort"), QString(), path);
    } else {
        m_ip = Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("ServerAddr"), QString(), path);
        m_port.clear();
    }
}

void CloudServerTestCloudServerWidget::startCloud()
{
    CloudSingleton::getInstance()->initYum(m_serviceType, m_ip, m_port);
}

int CloudServerTestCloudServerWidget::signalBars(int value)
{
    if (value <= 0 || value > 31)
        return 0;
    if (value <= 4)
        return 1;
    if (value <= 9)
        return 2;
    if (value <= 15)
        return 3;
    if (value <= 21)
        return 4;
    return 5;
}

void CloudServerTestCloudServerWidget::showBars(int bars)
{
    m_bars = bars;
    for (int i = 0; i < 5; ++i) {
        ui->label_bar[i]->setProperty("lit", i < bars);
        // The state colour changes while the page shows.
        ui->label_bar[i]->setStyleSheet(i < bars ? QStringLiteral("background:#2E9BD6;")
                                                 : QStringLiteral("background:#D0D0D0;"));
    }
}

void CloudServerTestCloudServerWidget::readSignal()
{
    if (m_signalBusy)
        return;
    m_signalBusy = true;
    auto *watcher = new QFutureWatcher<int>(this);
    connect(watcher, &QFutureWatcher<int>::finished, this, [this, watcher] {
        m_signalBusy = false;
        if (m_signalTimer.isActive())
            showBars(signalBars(watcher->result()));
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([] { return getSignalValue(); }));
}

void CloudServerTestCloudServerWidget::showEvent(QShowEvent *event)
{
    const QString path = QStringLiteral(INIT_INI_PATH);
    const int type = Config::readIniPara(QLatin1String(kGroup), QStringLiteral("ServiceType"), 1, path);
    ui->radioButton_test->setChecked(type == 2);
    ui->radioButton_formal->setChecked(type != 2);
    m_address.show(ui->widget_ip,
                   Config::readIniPara(QLatin1String(kGroup), QStringLiteral("TestServiceIp"), QString(), path));
    ui->lineEdit_port->setText(
        Config::readIniPara(QLatin1String(kGroup), QStringLiteral("TestServicePort"), QString(), path));
    on_radioButton_test_toggled(type == 2);
    startRead4gSignal();
    m_signalTimer.start();
    BaseWidget::showEvent(event);
}

void CloudServerTestCloudServerWidget::hideEvent(QHideEvent *event)
{
    m_signalTimer.stop();
    stopRead4gSignal();
    BaseWidget::hideEvent(event);
}

void CloudServerTestCloudServerWidget::on_radioButton_test_toggled(bool checked)
{
    ui->widget_ip->setEnabled(checked);
    ui->lineEdit_port->setEnabled(checked);
}

void CloudServerTestCloudServerWidget::on_pushButton_OK_clicked()
{
    const int type = ui->radioButton_test->isChecked() ? 2 : 1;
    const QString ip = m_address.text(ui->widget_ip).trimmed();
    const QString port = ui->lineEdit_port->text().trimmed();
    LOG_INFO("main", QStringLiteral("Save cloud service type:%1 ip:%2 port:%3").arg(type).arg(ip, port));
    Config::writeIniPara(
        QLatin1String(kGroup),
        {QStringLiteral("ServiceType"), QStringLiteral("TestServiceIp"), QStringLiteral("TestServicePort")},
        {type, ip, port}, QStringLiteral(INIT_INI_PATH));
    DialogSingleton::getInstance()->showOkDlg(tr("保存成功"), BaseDialog::Success, true, false);
}

void CloudServerTestCloudServerWidget::on_pushButton_back_clicked()
{
    emit sigSwithPage(AdvancedMaintenanceWidgetPage, QVariant());
}
