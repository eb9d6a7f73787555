/*
 * Takes a network from the scan list to a connection and a database row. The worker's scan fills
 * the list; a tap joins an open network at once, while an encrypted one first goes through the
 * password entry. startConnect then marks the panel busy and hands the network to the worker,
 * whose finish signal ends the busy state, stores the network on success and tells the owner
 * through sigConnected. m_pending holds the network being entered or joined, m_connected the last
 * one joined, and m_busy blocks a second attempt in between.
 */
#include "Widget/Setting/WifiPanel.h"

#include "Database/WirelessNetworkReport.h"
#include "SingletonThreads/StatusBar/StatusBarThread.h"
#include "SingletonThreads/wifi/WirelessNetworkSingleton.h"
#include "Util/wifi/WifiConnect.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlError>
#include <QStyle>
#include <QVBoxLayout>

#include <memory>

namespace {

const int kSsidRole = Qt::UserRole;
// Position of the entry in m_networks. The visible text can't identify the network, because an
// encrypted one has a suffix after its name.
const int kIndexRole = Qt::UserRole + 1;

using ReportList = QList<std::shared_ptr<WirelessNetworkReport>>;

// The name is bound as a parameter, so quotes in a network name don't disturb the query. A failed
// query gives an empty list, the same answer as for an unknown name, so callers test only for
// emptiness.
ReportList rowsOf(const QString &ssid)
{
    ReportList rows;
    qx::QxSqlQuery query(QStringLiteral("WHERE networkName = ?"), {ssid});
    if (qx::dao::fetch_by_query(query, rows).type() != QSqlError::NoError)
        rows.clear();
    return rows;
}

QString strengthIcon(const WifiInfo &info)
{
    // The flag is set on a copy, so the icon is requested as for a connected network while the
    // scan entry keeps its real state.
    WifiInfo shown = info;
    shown.isConnected = true;
    return StatusBarThread::getWifiIcon(shown);
}

} // namespace

WifiPanel::WifiPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WifiPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    auto *switches = new QHBoxLayout;
    m_switch = new QCheckBox(this);
    m_switch->setObjectName(QStringLiteral("checkBox_wifiSwitch"));
    m_auto = new QCheckBox(this);
    m_auto->setObjectName(QStringLiteral("checkBox_wifiAuto"));
    switches->addWidget(m_switch);
    switches->addStretch(1);
    switches->addWidget(m_auto);
    layout->addLayout(switches);

    m_listTitle = new QLabel(this);
    m_listTitle->setObjectName(QStringLiteral("label_listTitle"));
    layout->addWidget(m_listTitle);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listWidget_wifi"));
    m_list->setIconSize(QSize(32, 32));
    layout->addWidget(m_list, 1);

    m_entry = new QWidget(this);
    m_entry->setObjectName(QStringLiteral("widget_password"));
    auto *entry = new QVBoxLayout(m_entry);
    entry->setContentsMargins(0, 0, 0, 0);
    m_entryName = new QLabel(m_entry);
    m_entryName->setObjectName(QStringLiteral("label_network"));
    entry->addWidget(m_entryName);
    auto *passwordRow = new QHBoxLayout;
    m_password = new QLineEdit(m_entry);
    m_password->setObjectName(QStringLiteral("lineEdit_password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(64);
    m_showPassword = new QCheckBox(m_entry);
    m_showPassword->setObjectName(QStringLiteral("checkBox_showPassword"));
    passwordRow->addWidget(m_password, 1);
    passwordRow->addWidget(m_showPassword);
    entry->addLayout(passwordRow);
    auto *entryButtons = new QHBoxLayout;
    m_cancel = new QPushButton(m_entry);
    m_cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    m_connect = new QPushButton(m_entry);
    m_connect->setObjectName(QStringLiteral("pushButton_connect"));
    entryButtons->addWidget(m_cancel);
    entryButtons->addStretch(1);
    entryButtons->addWidget(m_connect);
    entry->addLayout(entryButtons);
    m_entry->hide();
    layout->addWidget(m_entry);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("label_status"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    m_savedTitle = new QLabel(this);
    m_savedTitle->setObjectName(QStringLiteral("label_savedTitle"));
    layout->addWidget(m_savedTitle);
    auto *savedRow = new QHBoxLayout;
    m_saved = new QListWidget(this);
    m_saved->setObjectName(QStringLiteral("listWidget_saved"));
    m_saved->setMaximumHeight(160);
    m_forget = new QPushButton(this);
    m_forget->setObjectName(QStringLiteral("pushButton_forget"));
    savedRow->addWidget(m_saved, 1);
    savedRow->addWidget(m_forget, 0, Qt::AlignTop);
    layout->addLayout(savedRow);

    // Boxes a finger can hit, as on the other touch pages.
    m_switch->setStyleSheet(WidgetStyle::checkBoxSwitch(true));
    for (QCheckBox *box : {m_auto, m_showPassword})
        box->setStyleSheet(WidgetStyle::checkBoxTick());
    // Most widgets above were created without text; this call fills them, and the same method
    // serves a later change of language.
    retranslate();

    connect(m_switch, &QCheckBox::toggled, this, &WifiPanel::onSwitchToggled);
    connect(m_auto, &QCheckBox::toggled, this, &WifiPanel::sigAutoChanged);
    connect(m_list, &QListWidget::itemClicked, this, &WifiPanel::onItemClicked);
    connect(m_connect, &QPushButton::clicked, this, &WifiPanel::onConnectClicked);
    connect(m_cancel, &QPushButton::clicked, this, &WifiPanel::onCancelClicked);
    connect(m_forget, &QPushButton::clicked, this, &WifiPanel::onForgetClicked);
    connect(m_showPassword, &QCheckBox::toggled, this,
            [this](bool show) { m_password->setEchoMode(show ? QLineEdit::Normal : QLineEdit::Password); });
    // The worker is shared, so each existing panel receives these signals, including results of
    // attempts started elsewhere. onFinishConnect uses m_busy to recognise its own.
    WirelessNetworkSingleton *wifi = WirelessNetworkSingleton::getInstance();
    connect(wifi, &WirelessNetworkSingleton::sigFinishScan, this, &WifiPanel::onScan);
    connect(wifi, &WirelessNetworkSingleton::sigFinishConnect, this, &WifiPanel::onFinishConnect);
    connect(wifi, &WirelessNetworkSingleton::sigWifiStatus, this, &WifiPanel::onWifiStatus);
    refreshRemembered();
}

void WifiPanel::retranslate()
{
    m_switch->setText(tr("无线网络"));
    m_auto->setText(tr("自动连接"));
    m_listTitle->setText(tr("可用网络"));
    m_showPassword->setText(tr("显示密码"));
    m_password->setPlaceholderText(tr("请输入密码"));
    m_cancel->setText(tr("取消"));
    m_connect->setText(tr("连接"));
    m_savedTitle->setText(tr("已记住的网络"));
    m_forget->setText(tr("忘记网络"));
}

void WifiPanel::showSwitch(bool on, bool autoConnect)
{
    // With signals on, a changed switch would run applySwitch and reach the worker, and both boxes
    // would announce a change the operator never made.
    const QSignalBlocker blockSwitch(m_switch);
    const QSignalBlocker blockAuto(m_auto);
    m_switch->setChecked(on);
    m_auto->setChecked(autoConnect);
    m_list->setEnabled(on);
    refreshRemembered();
}

bool WifiPanel::isSwitchOn() const
{
    return m_switch->isChecked();
}

bool WifiPanel::isAutoOn() const
{
    return m_auto->isChecked();
}

void WifiPanel::applySwitch()
{
    // The state is read from the box, so an owner can call showSwitch, which leaves the worker
    // alone, and then this method to put that state into effect.
    const bool on = m_switch->isChecked();
    WirelessNetworkSingleton::getInstance()->switchWifi(on);
    if (on) {
        WirelessNetworkSingleton::getInstance()->refreshWifiList();
    } else {
        m_connected = WifiInfo();
        m_networks.clear();
        m_list->clear();
        m_entry->hide();
        showStatus(QString());
    }
    // During an attempt the list stays locked even with the switch on; setBusy(false) opens it
    // again.
    m_list->setEnabled(on && !m_busy);
}

void WifiPanel::onSwitchToggled(bool on)
{
    // Applied before it is announced: when the switch goes off, a listener already finds
    // connectedSsid() empty.
    applySwitch();
    emit sigSwitchChanged(on);
}

void WifiPanel::onScan(QList<WifiInfo> list)
{
    // A scan that ends after the switch went off would otherwise refill the list that applySwitch
    // has just cleared.
    if (!m_switch->isChecked())
        return;
    // Replaced together with the list entries, so the index stored in each entry fits this copy
    // until the next scan.
    m_networks = list;
    // Clearing the list loses the selection, so it is restored by name: a pending network that
    // moves from row 0 to row 2 is selected again at row 2. This does not count as a tap, since
    // setCurrentItem doesn't emit itemClicked.
    const QString selected = m_pending.ssid;
    m_list->clear();
    for (int i = 0; i < list.size(); ++i) {
        const WifiInfo &info = list.at(i);
        QString text = info.ssid;
        if (info.isEncrypted)
            text += QStringLiteral("    ") + tr("加密");
        auto *item = new QListWidgetItem(QIcon(strengthIcon(info)), text, m_list);
        item->setData(kSsidRole, info.ssid);
        item->setData(kIndexRole, i);
        if (!selected.isEmpty() && info.ssid == selected)
            m_list->setCurrentItem(item);
    }
}

void WifiPanel::onItemClicked(QListWidgetItem *item)
{
    if (m_busy || !item)
        return;
    const int index = item->data(kIndexRole).toInt();
    if (index < 0 || index >= m_networks.size())
        return;
    WifiInfo info = m_networks.at(index);
    // From here on the name returned by realSsid is used for the password entry, the database
    // lookup and the connection.
    info.ssid = WirelessNetworkSingleton::getInstance()->wifiThread.realSsid(info);
    if (!info.isEncrypted) {
        info.password.clear();
        startConnect(info);
        return;
    }
    showPasswordEntry(info);
}

void WifiPanel::showPasswordEntry(const WifiInfo &info)
{
    m_pending = info;
    m_entryName->setText(info.ssid);
    m_password->clear();
    // Unticking a ticked box also returns the field to masked echo through its toggled handler, so
    // each entry starts hidden.
    m_showPassword->setChecked(false);
    showStatus(QString());
    m_entry->show();
    m_password->setFocus();
}

void WifiPanel::onConnectClicked()
{
    // m_pending has no name after a cancel or a finished attempt, and there is nothing to join
    // then.
    if (m_busy || m_pending.ssid.isEmpty())
        return;
    WifiInfo info = m_pending;
    info.password = m_password->text();
    if (info.password.isEmpty()) {
        // A remembered network is joined with its stored key.
        const ReportList rows = rowsOf(info.ssid);
        // With no stored row the password stays empty and the attempt still starts; the worker's
        // result then decides the message.
        if (!rows.isEmpty())
            info.password = rows.first()->password;
    }
    // The typed text is dropped before the attempt, so after a failure it has to be entered again.
    m_password->clear();
    startConnect(info);
}

void WifiPanel::onCancelClicked()
{
    m_password->clear();
    m_pending = WifiInfo();
    m_entry->hide();
}

void WifiPanel::startConnect(WifiInfo info)
{
    // Only the copy passed to the worker carries the password. m_pending keeps the name, which
    // onScan needs to hold the selection during the attempt.
    m_pending = info;
    m_pending.password.clear();
    info.isConnecting = true;
    m_entry->hide();
    showStatus(tr("正在连接 %1 ...").arg(info.ssid));
    // Must come before the worker starts: onFinishConnect ignores a result that arrives while the
    // panel isn't busy, and the panel would then stay locked.
    setBusy(true);
    WirelessNetworkSingleton::getInstance()->wifiThread.startConnect(info);
}

void WifiPanel::showStatus(const QString &text, const char *outcome)
{
    m_status->setText(text);
    // The text is already updated here; only a changed outcome needs new styling. Two failures in
    // a row replace the message without a second polish.
    if (m_status->property("outcome").toString() == QLatin1String(outcome))
        return;
    m_status->setProperty("outcome", QString::fromLatin1(outcome));
    // Qt doesn't re-evaluate style sheet rules when a dynamic property changes, so the label is
    // unpolished and polished to take the new colour.
    m_status->style()->unpolish(m_status);
    m_status->style()->polish(m_status);
}

void WifiPanel::setBusy(bool busy)
{
    m_busy = busy;
    // The list needs both conditions, idle and switched on. Locking the switch keeps the operator
    // from clearing the panel in the middle of an attempt.
    m_list->setEnabled(!busy && m_switch->isChecked());
    m_switch->setEnabled(!busy);
    m_forget->setEnabled(!busy);
}

void WifiPanel::onFinishConnect(WifiInfo info)
{
    if (!m_busy)
        return;
    setBusy(false);
    m_pending = WifiInfo();
    if (info.isConnected) {
        // Set before sigConnected, so a listener can already use connectedSsid() and
        // connectedKey().
        m_connected = info;
        showStatus(tr("已连接 %1").arg(info.ssid), "connected");
        // Stored before the refresh, so the saved list includes this network. A failed save is not
        // shown to the operator and leaves the connection as it is.
        rememberNetwork(info.ssid, info.password);
        refreshRemembered();
        WirelessNetworkSingleton::getInstance()->refreshWifiList();
        emit sigConnected(info);
        return;
    }
    m_connected = WifiInfo();
    // Only this result blames the password; any other failure gets the general message.
    if (info.connectResult == QLatin1String("INCORRECT"))
        showStatus(tr("密码错误，连接 %1 失败").arg(info.ssid), "failed");
    else
        showStatus(tr("无法连接到 %1").arg(info.ssid), "failed");
}

void WifiPanel::onWifiStatus(bool up)
{
    // Only the loss of the link matters here, because a successful connection is reported by
    // onFinishConnect. A running attempt stays busy until its own result arrives.
    if (up)
        return;
    m_connected = WifiInfo();
    showStatus(tr("无线网络已断开"), "failed");
}

void WifiPanel::onForgetClicked()
{
    QListWidgetItem *item = m_saved->currentItem();
    if (!item)
        return;
    // The entry's text is the stored name itself, so it serves as the lookup key. Only the stored
    // data goes: m_connected and the current link are left alone.
    forgetNetwork(item->text());
    refreshRemembered();
}

void WifiPanel::refreshRemembered()
{
    m_saved->clear();
    m_saved->addItems(rememberedNetworks());
}

bool WifiPanel::rememberNetwork(const QString &ssid, const QString &key)
{
    if (ssid.isEmpty())
        return false;
    ReportList rows = rowsOf(ssid);
    // Reusing the fetched row keeps its id, so save updates it; a new object is inserted instead.
    auto row = rows.isEmpty() ? std::make_shared<WirelessNetworkReport>() : rows.first();
    row->networkName = ssid;
    // A network joined with its stored key can bring that value back here, so storedKey may
    // receive its own earlier result.
    row->password = WifiConnect::storedKey(ssid, key);
    row->connectTime = QDateTime::currentDateTime();
    const QSqlError error = qx::dao::save(row);
    LOG_INFO("sql", QStringLiteral("remember wifi %1:%2").arg(ssid, error.text()));
    return error.type() == QSqlError::NoError;
}

bool WifiPanel::forgetNetwork(const QString &ssid)
{
    bool deleted = false;
    // Deletes all rows with this name, and |= still evaluates the right side after a success, so
    // no row is skipped. One deleted row is enough for true; an unknown name or a failed lookup
    // gives false.
    for (const auto &row : rowsOf(ssid))
        deleted |= qx::dao::delete_by_id(row).type() == QSqlError::NoError;
    LOG_INFO("main", QStringLiteral("forget wifi %1:%2").arg(ssid).arg(deleted ? 1 : 0));
    return deleted;
}

QStringList WifiPanel::rememberedNetworks()
{
    ReportList rows;
    qx::QxSqlQuery query(QStringLiteral("ORDER BY connectTime DESC"));
    // A failed query looks like an empty memory to the caller.
    if (qx::dao::fetch_by_query(query, rows).type() != QSqlError::NoError)
        return {};
    QStringList names;
    for (const auto &row : qAsConst(rows))
        names << row->networkName;
    return names;
}
