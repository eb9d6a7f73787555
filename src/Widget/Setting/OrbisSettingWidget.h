#pragma once

#include "Widget/BaseWidget.h"
#include "Widget/Setting/StoredAddress.h"

class Ui_OrbisSettingWidget;

// Page 16: result-hub link settings. Built once at program start, it starts the hub link (when
// [AreaConfig] OrbisEn allows it) and stops it when it goes. It shows whether the link is up and
// the hub's address, and takes the mode (the address from the hub's announcement, or one set
// here) with the manual address; Save writes [Orbis] and hands the change to the link.
class OrbisSettingWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit OrbisSettingWidget(QWidget *parent = nullptr);
    ~OrbisSettingWidget() override;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_pushButton_back_clicked();
    void on_pushButton_save_clicked();
    void on_radioButton_auto_toggled(bool checked);
    void slotTcpConnected(bool bConnected);
    void slotUploadResultEnd(bool bSuccess);

private:
    void initFace();
    void loadSettings();
    void showLinkState();

    Ui_OrbisSettingWidget *ui;
    StoredAddress m_address;
};
