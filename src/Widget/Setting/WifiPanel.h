#pragma once

#include "Util/wifi/WifiInfo.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The Wi-Fi switch, the automatic-connection box, the list of networks the Wi-Fi worker found
// (strongest first), the password entry of the network tapped, the outcome of a connection and
// the remembered networks with their forget button. Used by the wireless network page and by
// the first-start wizard. The password is typed into a password field (shown only while the
// operator asks) and is never logged; a network is remembered with its pre-shared key.
class WifiPanel : public QWidget
{
    Q_OBJECT

public:
    explicit WifiPanel(QWidget *parent = nullptr);

    // Shows the switch in the given state without side effects.
    void showSwitch(bool on, bool autoConnect);
    bool isSwitchOn() const;
    bool isAutoOn() const;
    // Switches wlan0 and the worker's scanning to the switch's state.
    void applySwitch();
    // Name of the network connected on this panel (empty when none).
    QString connectedSsid() const { return m_connected.ssid; }
    // The stored key of that network.
    QString connectedKey() const { return m_connected.password; }
    void retranslate();

    // Remembers a network (one row per name): sets its key and the time of the connection.
    static bool rememberNetwork(const QString &ssid, const QString &key);
    // Forgets a network; true when a row was deleted.
    static bool forgetNetwork(const QString &ssid);
    // The remembered networks' names, newest connection first.
    static QStringList rememberedNetworks();

signals:
    void sigSwitchChanged(bool on);
    void sigAutoChanged(bool on);
    void sigConnected(WifiInfo info);

private slots:
    void onSwitchToggled(bool on);
    void onScan(QList<WifiInfo> list);
    void onItemClicked(QListWidgetItem *item);
    void onConnectClicked();
    void onCancelClicked();
    void onFinishConnect(WifiInfo info);
    void onWifiStatus(bool up);
    void onForgetClicked();

private:
    // What the panel shows of a connection; `outcome` "connected" or "failed" colours it.
    void showStatus(const QString &text, const char *outcome = "");
    void startConnect(WifiInfo info);
    void showPasswordEntry(const WifiInfo &info);
    void refreshRemembered();
    void setBusy(bool busy);

    QCheckBox *m_switch = nullptr;
    QCheckBox *m_auto = nullptr;
    QListWidget *m_list = nullptr;
    QWidget *m_entry = nullptr;
    QLabel *m_entryName = nullptr;
    QLineEdit *m_password = nullptr;
    QCheckBox *m_showPassword = nullptr;
    QPushButton *m_connect = nullptr;
    QPushButton *m_cancel = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_savedTitle = nullptr;
    QListWidget *m_saved = nullptr;
    QPushButton *m_forget = nullptr;
    QLabel *m_listTitle = nullptr;

    QList<WifiInfo> m_networks;
    WifiInfo m_pending;
    WifiInfo m_connected;
    bool m_busy = false;
};
