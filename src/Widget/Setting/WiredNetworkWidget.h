#pragma once

#include "Widget/BaseWidget.h"

class IconButton;
class IpWidget;
class QLabel;
class QPushButton;
class QRadioButton;

// Page 14: the wired card's state and address, DHCP or a static address (address, mask,
// gateway, checked before anything is stored or applied), and the switch to the wireless page
// when the region allows Wi-Fi.
class WiredNetworkWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit WiredNetworkWidget(QWidget *parent = nullptr);

    enum SaveResult
    {
        Refused,
        Applied,
        Failed
    };
    // Stores and applies the entry; Refused (nothing stored, nothing run) for an entry that is
    // not an address, Failed when the card did not take it.
    SaveResult saveSettings();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_back_clicked();
    void on_pushButton_wireless_clicked();
    void onMethodChanged();

private:
    void showStoredValues();
    void showCardState();

    QLabel *m_title = nullptr;
    QLabel *m_state = nullptr;
    QLabel *m_address = nullptr;
    QRadioButton *m_dhcp = nullptr;
    QRadioButton *m_static = nullptr;
    QLabel *m_ipLabel = nullptr;
    QLabel *m_maskLabel = nullptr;
    QLabel *m_gwLabel = nullptr;
    IpWidget *m_ip = nullptr;
    IpWidget *m_mask = nullptr;
    IpWidget *m_gw = nullptr;
    QPushButton *m_wireless = nullptr;
    IconButton *m_back = nullptr;
    IconButton *m_ok = nullptr;
};
