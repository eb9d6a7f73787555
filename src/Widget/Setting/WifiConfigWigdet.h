#pragma once

#include "Widget/BaseWidget.h"

class IconButton;
class QCheckBox;
class QLabel;

// Page 57: the Wi-Fi feature switch: the Wi-Fi card on or off through the Wi-Fi worker, stored
// in [WIFI] wifi_sw. The regional [AreaConfig] WifiEnable is shown, not changed.
class WifiConfigWigdet : public BaseWidget
{
    Q_OBJECT

public:
    explicit WifiConfigWigdet(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_checkBox_wifiCard_toggled(bool on);
    void on_pushButton_back_clicked();

private:
    QLabel *m_title = nullptr;
    QLabel *m_region = nullptr;
    QCheckBox *m_card = nullptr;
    IconButton *m_back = nullptr;
};
