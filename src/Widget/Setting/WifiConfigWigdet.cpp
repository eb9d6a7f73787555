/*
 * Keeps one check box in step with the ini file and the Wi-Fi worker. A show loads the stored
 * state into the box with its signals blocked, and a later toggle stores the new state and then
 * passes it to the worker. Going back therefore has nothing left to save.
 */
#include "Widget/Setting/WifiConfigWigdet.h"

#include "Config/Config.h"
#include "SingletonThreads/wifi/WirelessNetworkSingleton.h"
#include "Widget/Setting/NetworkPageButtons.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

WifiConfigWigdet::WifiConfigWigdet(QWidget *parent) : BaseWidget(parent)
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("WifiConfigWigdet"));
    setObjectName(QStringLiteral("WifiConfigWigdet"));
    resize(800, 1064);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(60, 30, 60, 40);
    layout->setSpacing(24);
    m_title = new QLabel(tr("无线网络功能"), this);
    m_title->setObjectName(QStringLiteral("label"));
    m_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title);
    m_card = new QCheckBox(tr("打开无线网卡"), this);
    m_card->setObjectName(QStringLiteral("checkBox_wifiCard"));
    layout->addWidget(m_card);
    m_region = new QLabel(this);
    m_region->setObjectName(QStringLiteral("label_region"));
    m_region->setWordWrap(true);
    layout->addWidget(m_region);
    layout->addStretch(1);
    m_back = networkPageButton(this, QStringLiteral("back"), tr("返回"));
    layout->addLayout(networkPageButtonRow(m_back));
    // Slots are matched by object name, so the check box and the button must exist before this
    // call; a renamed box would no longer reach its slot.
    QMetaObject::connectSlotsByName(this);
    initCheckBoxSwitchStyle();
}

void WifiConfigWigdet::showEvent(QShowEvent *event)
{
    const QString path = QStringLiteral(INIT_INI_PATH);
    {
        // Without the blocker, a stored state that differs from the box would emit toggled, and
        // merely opening the page would write the file and switch the card.
        const QSignalBlocker blocker(m_card);
        m_card->setChecked(Config::readIniPara(QStringLiteral("WIFI"), QStringLiteral("wifi_sw"), false, path));
    }
    // This value only fills the label; the check box stays usable whatever it says.
    const bool regional = Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("WifiEnable"), true, path);
    m_region->setText(tr("区域配置：") + (regional ? tr("允许使用无线网络") : tr("不允许使用无线网络")));
    BaseWidget::showEvent(event);
}

void WifiConfigWigdet::on_checkBox_wifiCard_toggled(bool on)
{
    LOG_INFO("main", QStringLiteral("WifiConfigWigdet wifi card:%1").arg(on ? 1 : 0));
    Config::writeIniPara(QStringLiteral("WIFI"), {QStringLiteral("wifi_sw")}, {on}, QStringLiteral(INIT_INI_PATH));
    WirelessNetworkSingleton::getInstance()->switchWifi(on);
}

void WifiConfigWigdet::on_pushButton_back_clicked()
{
    emit sigSwithPage(SettingWidgetPage, QVariant());
}
