/*
 * Edits the wired card's address settings and shows its live state beside them. Two sources are
 * kept apart: the fields come from the [Ethernet] section of the ini file, the state and address
 * labels from the card itself. Saving checks the fields, writes the file and then sets the card,
 * and its three-way result picks the dialog. Each show reloads both sources, so edits that were
 * not saved are lost when the page is opened again.
 */
#include "Widget/Setting/WiredNetworkWidget.h"

#include "Config/Config.h"
#include "Util/Network/NetWorkInterface.h"
#include "Util/Network/WiredNetCard.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IpWidget.h"
#include "Widget/Setting/NetworkPageButtons.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString iniText(const char *key)
{
    return Config::readIniPara(QStringLiteral("Ethernet"), QLatin1String(key), "", QStringLiteral(INIT_INI_PATH));
}

} // namespace

WiredNetworkWidget::WiredNetworkWidget(QWidget *parent) : BaseWidget(parent)
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("WiredNetworkWidget"));
    setObjectName(QStringLiteral("WiredNetworkWidget"));
    resize(800, 1064);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(60, 30, 60, 40);
    layout->setSpacing(20);

    m_title = new QLabel(tr("有线网络"), this);
    m_title->setObjectName(QStringLiteral("label"));
    m_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_title);
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("label_state"));
    m_address = new QLabel(this);
    m_address->setObjectName(QStringLiteral("label_address"));
    layout->addWidget(m_state);
    layout->addWidget(m_address);

    // The two methods one under the other: their texts are too long to share a row in most
    // languages.
    auto *methods = new QVBoxLayout;
    m_dhcp = new QRadioButton(tr("自动获取IP地址(DHCP)"), this);
    m_dhcp->setObjectName(QStringLiteral("radioButton_dhcp"));
    m_static = new QRadioButton(tr("使用静态IP地址"), this);
    m_static->setObjectName(QStringLiteral("radioButton_static"));
    auto *group = new QButtonGroup(this);
    group->addButton(m_dhcp);
    group->addButton(m_static);
    methods->addWidget(m_dhcp);
    methods->addWidget(m_static);
    layout->addLayout(methods);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    m_ipLabel = new QLabel(tr("IP地址"), this);
    m_maskLabel = new QLabel(tr("子网掩码"), this);
    m_gwLabel = new QLabel(tr("默认网关"), this);
    m_ip = new IpWidget(this);
    m_ip->setObjectName(QStringLiteral("widget_ip"));
    m_mask = new IpWidget(this);
    m_mask->setObjectName(QStringLiteral("widget_mask"));
    m_gw = new IpWidget(this);
    m_gw->setObjectName(QStringLiteral("widget_gw"));
    grid->addWidget(m_ipLabel, 0, 0);
    grid->addWidget(m_ip, 0, 1);
    grid->addWidget(m_maskLabel, 1, 0);
    grid->addWidget(m_mask, 1, 1);
    grid->addWidget(m_gwLabel, 2, 0);
    grid->addWidget(m_gw, 2, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    m_wireless = new QPushButton(tr("切换到无线网络"), this);
    m_wireless->setObjectName(QStringLiteral("pushButton_wireless"));
    layout->addWidget(m_wireless);
    layout->addStretch(1);

    m_back = networkPageButton(this, QStringLiteral("back"), tr("返回"));
    m_ok = networkPageButton(this, QStringLiteral("OK"), tr("保存"));
    layout->addLayout(networkPageButtonRow(m_back, m_ok));

    // The two buttons exclude each other, so a change between them always toggles m_dhcp, and
    // watching this one covers both directions.
    connect(m_dhcp, &QRadioButton::toggled, this, &WiredNetworkWidget::onMethodChanged);
    // Finds the slots by object name and therefore runs after the named children exist.
    QMetaObject::connectSlotsByName(this);
    showStoredValues();
    initKbEvent();
    initRadioButtonStyle();
}

void WiredNetworkWidget::showStoredValues()
{
    // 0 selects DHCP; any other stored number selects the static method.
    const int method = Config::readIniPara(QStringLiteral("Ethernet"), QStringLiteral("ipMethodType"), 0,
                                           QStringLiteral(INIT_INI_PATH));
    (method == 0 ? m_dhcp : m_static)->setChecked(true);
    // Cleared first because the loop skips values that can't be used; without this, such a field
    // would keep the text of an earlier visit.
    m_ip->clear();
    m_mask->clear();
    m_gw->clear();
    const QList<QPair<IpWidget *, const char *>> fields = {{m_ip, "ip"}, {m_mask, "mask"}, {m_gw, "gw"}};
    for (const auto &field : fields) {
        // A stored text that normalizedIP turns into nothing leaves its field empty.
        const QString value = NetWorkInterface::normalizedIP(iniText(field.second));
        if (!value.isEmpty())
            field.first->setIp(value);
    }
    // The toggled signal alone isn't enough. On the first call with a stored method of 1, m_static
    // becomes checked while m_dhcp stays unchecked, so m_dhcp emits nothing and the fields would
    // not be updated.
    onMethodChanged();
    // Read again on each call, so a changed regional setting shows or hides the way to the
    // wireless page at the next show.
    m_wireless->setVisible(Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("WifiEnable"), true,
                                               QStringLiteral(INIT_INI_PATH)));
}

void WiredNetworkWidget::showCardState()
{
    WiredNetCard *card = WiredNetCard::getInstance();
    const bool running = card->isWiredRunning();
    m_state->setText(tr("有线网卡状态：") + (running ? tr("已连接") : tr("未连接")));
    QString ip, mask, gw, mac;
    card->getWiredInfo(ip, mask, gw, mac);
    // Without an address the line shows a dash and leaves out the mask; without a gateway the last
    // part is dropped.
    m_address->setText(tr("当前地址：") + (ip.isEmpty() ? QStringLiteral("-") : ip + QStringLiteral(" / ") + mask) +
                       (gw.isEmpty() ? QString() : tr("  网关：") + gw));
}

void WiredNetworkWidget::onMethodChanged()
{
    // Fields are only disabled under DHCP, not emptied, so going back to the static method brings
    // the typed values back.
    const bool manual = m_static->isChecked();
    for (QWidget *w :
         {static_cast<QWidget *>(m_ip), static_cast<QWidget *>(m_mask), static_cast<QWidget *>(m_gw),
          static_cast<QWidget *>(m_ipLabel), static_cast<QWidget *>(m_maskLabel), static_cast<QWidget *>(m_gwLabel)})
        w->setEnabled(manual);
}

WiredNetworkWidget::SaveResult WiredNetworkWidget::saveSettings()
{
    const QString path = QStringLiteral(INIT_INI_PATH);
    if (m_dhcp->isChecked()) {
        // Only the method is written. The stored address, mask and gateway stay in the file and
        // fill the fields again at the next show.
        Config::writeIniPara(QStringLiteral("Ethernet"), {QStringLiteral("ipMethodType")}, {0}, path);
        LOG_INFO("main", "WiredNetworkWidget save dhcp");
        WiredNetCard::getInstance()->startDhcp();
        return Applied;
    }
    const QString ip = m_ip->getIp();
    const QString mask = m_mask->getIp();
    const QString gw = m_gw->getIp();
    // The gateway may be left empty (a network without one); every given text must be an address.
    const bool gwEmpty = gw == QLatin1String("...");
    // All three texts are checked before anything is written, so a refusal leaves the file, the
    // card and the fields unchanged. A gateway of "..." passes as empty, while one with only some
    // parts filled in differs from "..." and has to pass isIPValid.
    if (!NetWorkInterface::isIPValid(ip) || !NetWorkInterface::isIPValid(mask) ||
        (!gwEmpty && !NetWorkInterface::isIPValid(gw))) {
        LOG_INFO("main", QStringLiteral("WiredNetworkWidget refused ip:%1 mask:%2 gw:%3").arg(ip, mask, gw));
        return Refused;
    }
    // Stored, applied and shown again as decimal bytes: what the page shows is what the card uses.
    const QString address = NetWorkInterface::normalizedIP(ip);
    const QString netmask = NetWorkInterface::normalizedIP(mask);
    const QString gateway = gwEmpty ? QString() : NetWorkInterface::normalizedIP(gw);
    m_ip->setIp(address);
    m_mask->setIp(netmask);
    // An empty gateway has no address to put back, so its field is left as it is.
    if (!gwEmpty)
        m_gw->setIp(gateway);
    // The method goes in together with the addresses. An empty gateway is written too, replacing
    // an older one that would otherwise return at the next show.
    Config::writeIniPara(
        QStringLiteral("Ethernet"),
        {QStringLiteral("ipMethodType"), QStringLiteral("ip"), QStringLiteral("mask"), QStringLiteral("gw")},
        {1, address, netmask, gateway}, path);
    LOG_INFO("main", QStringLiteral("WiredNetworkWidget save ip:%1 mask:%2 gw:%3").arg(address, netmask, gateway));
    // The file already holds the new values here. Failed therefore means that the card did not
    // take them, while the next show still offers them.
    return WiredNetCard::getInstance()->setWiredInfo(address, netmask, gateway) ? Applied : Failed;
}

void WiredNetworkWidget::on_pushButton_OK_clicked()
{
    const SaveResult result = saveSettings();
    // Leaves early because nothing was stored or applied, so the typed text stays for correction
    // and the card labels need no update.
    if (result == Refused) {
        DialogSingleton::getInstance()->showOkDlg(tr("IP地址格式错误"), BaseDialog::DlgType(0), true, true);
        return;
    }
    // Asks the card again after the attempt, successful or not, so the labels behind the dialog
    // show what it reports now.
    showCardState();
    DialogSingleton::getInstance()->showOkDlg(result == Applied ? tr("保存成功") : tr("设置失败"),
                                              BaseDialog::DlgType(result == Applied ? 1 : 0), true, true);
}

void WiredNetworkWidget::on_pushButton_back_clicked()
{
    emit sigSwithPage(SettingWidgetPage, QVariant());
}

void WiredNetworkWidget::on_pushButton_wireless_clicked()
{
    // Written before the page change, so code that runs on the signal already finds the new choice
    // in the file. Edits in the address fields are not saved on this way out.
    Config::writeIniPara(QStringLiteral("Network"), {QStringLiteral("NetworkPage")}, {1},
                         QStringLiteral(INIT_INI_PATH));
    emit sigSwithPage(WirelessNetworkWidgetPage, QVariant());
}

void WiredNetworkWidget::showEvent(QShowEvent *event)
{
    // Needed although the constructor has already filled the fields: the page object outlives a
    // single visit, and the file may have changed since.
    showStoredValues();
    showCardState();
    BaseWidget::showEvent(event);
}
