#pragma once

#include "Widget/BaseWidget.h"
#include "Widget/Setting/StoredAddress.h"

class QLabel;
class QLineEdit;
class IconButton;
class IpWidget;

// Page 58: LIS link settings. Built at program start, it starts the LIS worker (when
// [AreaConfig] LisEn allows it) and shows the link state the worker reports. The operator
// enters the LIS address and port; Save stores them in [Lis] ServerIP / ServerPort once both
// pass the checks and drops the link, so that the worker's next attempt uses them.
class ListSettingWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit ListSettingWidget(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void slotConnect(bool connected);
    void on_pushButton_save_clicked();
    void on_pushButton_back_clicked();

private:
    void buildForm();
    void retranslate();

    QLabel *m_title = nullptr;
    QLabel *m_stateCaption = nullptr;
    QLabel *m_state = nullptr;
    QLabel *m_ipCaption = nullptr;
    IpWidget *m_ip = nullptr;
    StoredAddress m_address;
    QLabel *m_portCaption = nullptr;
    QLineEdit *m_port = nullptr;
    IconButton *m_save = nullptr;
    IconButton *m_back = nullptr;
    bool m_connected = false;
};
