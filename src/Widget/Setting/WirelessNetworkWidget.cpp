/*
 * The constructor builds the page around a Wi-Fi panel, which reports changes of its two switches
 * by signal. The page keeps no copy of either flag: a show reads both from the INI file into the
 * panel, and each signal writes its own flag back. Both exits only emit the page-change signal,
 * but the way to the wired page first stops the scan and stores the choice of page.
 */
#include "Widget/Setting/WirelessNetworkWidget.h"

#include "Config/Config.h"
#include "SingletonThreads/wifi/WirelessNetworkSingleton.h"
#include "Widget/Setting/NetworkPageButtons.h"
#include "Widget/Setting/WifiPanel.h"
#include "Widget/WidgetStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool wifiKey(const char *key)
{
    return Config::readIniPara(QStringLiteral("WIFI"), QLatin1String(key), false, QStringLiteral(INIT_INI_PATH));
}

} // namespace

WirelessNetworkWidget::WirelessNetworkWidget(QWidget *parent) : BaseWidget(parent)
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("WirelessNetworkWidget"));
    setObjectName(QStringLiteral("WirelessNetworkWidget"));
    resize(800, 1064);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(60, 30, 60, 40);
    layout->setSpacing(16);
    m_title = new QLabel(tr("无线网络"), this);
    m_title->setObjectName(QStringLiteral("label"));
    m_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title);
    m_panel = new WifiPanel(this);
    layout->addWidget(m_panel, 1);
    m_wired = new QPushButton(tr("切换到有线网络"), this);
    m_wired->setObjectName(QStringLiteral("pushButton_wired"));
    layout->addWidget(m_wired);
    m_back = networkPageButton(this, QStringLiteral("back"), tr("返回"));
    layout->addLayout(networkPageButtonRow(m_back));

    connect(m_panel, &WifiPanel::sigSwitchChanged, this, &WirelessNetworkWidget::onSwitchChanged);
    connect(m_panel, &WifiPanel::sigAutoChanged, this, &WirelessNetworkWidget::onAutoChanged);
    // Qt pairs on_pushButton_wired_clicked with the child named pushButton_wired, so this must run
    // after the children are made and named. Renaming the slot or the button alone leaves the
    // button without effect.
    QMetaObject::connectSlotsByName(this);
    initKbEvent();
}

void WirelessNetworkWidget::showEvent(QShowEvent *event)
{
    // The stored flags go into the panel before applySwitch runs, so that it finds the switch as
    // last saved and not as the previous visit left it.
    m_panel->showSwitch(wifiKey("wifi_sw"), wifiKey("wifi_auto"));
    m_panel->applySwitch();
    BaseWidget::showEvent(event);
}

void WirelessNetworkWidget::onSwitchChanged(bool on)
{
    // Writes wifi_sw alone; wifi_auto keeps its stored value while the switch is off.
    Config::writeIniPara(QStringLiteral("WIFI"), {QStringLiteral("wifi_sw")}, {on}, QStringLiteral(INIT_INI_PATH));
}

void WirelessNetworkWidget::onAutoChanged(bool on)
{
    Config::writeIniPara(QStringLiteral("WIFI"), {QStringLiteral("wifi_auto")}, {on}, QStringLiteral(INIT_INI_PATH));
}

void WirelessNetworkWidget::on_pushButton_back_clicked()
{
    emit sigSwithPage(SettingWidgetPage, QVariant());
}

void WirelessNetworkWidget::on_pushButton_wired_clicked()
{
    WirelessNetworkSingleton::getInstance()->wifiThread.stopScan();
    Config::writeIniPara(QStringLiteral("Network"), {QStringLiteral("NetworkPage")}, {0},
                         QStringLiteral(INIT_INI_PATH));
    emit sigSwithPage(WiredNetworkWidgetPage, QVariant());
}
