#pragma once

#include "Widget/BaseWidget.h"

class IconButton;
class QLabel;
class QPushButton;
class WifiPanel;

// Page 15: the Wi-Fi switch ([WIFI] wifi_sw) and automatic connection ([WIFI] wifi_auto), the
// networks the Wi-Fi worker found, joining one with its password, the remembered networks, and
// the switch to the wired page.
class WirelessNetworkWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit WirelessNetworkWidget(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_pushButton_back_clicked();
    void on_pushButton_wired_clicked();
    void onSwitchChanged(bool on);
    void onAutoChanged(bool on);

private:
    QLabel *m_title = nullptr;
    WifiPanel *m_panel = nullptr;
    QPushButton *m_wired = nullptr;
    IconButton *m_back = nullptr;
};
