#pragma once

#include "Widget/BaseWidget.h"

class DateLineEdit;
class IconButton;
class QLabel;
class QLineEdit;
class QPushButton;
class StatusButton;
class TouchTest;

// The device tab of the production page (and page 48): the partner and internal serial
// numbers, the MAC address and the production date of the device, the running kernel, and the
// display colour, touch, camera and internal code-label checks, each stored in its byte of the
// production status record.
class DebugWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit DebugWidget(QWidget *parent = nullptr);
    ~DebugWidget() override;

    // The message that refuses a partner serial number ("60000AAddddd" or empty), empty when
    // it may be stored.
    static QString partnerSerialError(const QString &serial);
    // The same for an internal serial number ("001ddAdAdddd").
    static QString internalSerialError(const QString &serial);
    // A valid MAC address with colons between its pairs, as the network start-up applies it.
    static QString colonMacAddress(const QString &mac);

    // The text the scanner's answer belongs to: 0 the camera check, 1 the code-label check.
    int scanMode = 0;

public slots:
    void slotColorChk();
    void slotTouchChk();
    void slotCameraChk();
    void slotQrcodeChk();
    void slotTouchChkEnd(bool flag);
    void slotRecvCode(QString msg);
    void slotScanCodeFail();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_SNCode_clicked();
    void on_pushButton_SNCode_In_clicked();
    void on_pushButton_MacAddr_clicked();
    void on_pushButton_ProduceDate_clicked();

private:
    void setupUi();
    void initWidget();
    void initStatus();
    // Writes one key of the device identity; the confirmation on success, a warning otherwise.
    void storeIdentity(const QString &key, const QString &value, const QString &confirmation);
    void startScan(int mode);

    IconButton *pushButton_back = nullptr;
    QLineEdit *lineEdit_SNCode = nullptr;
    QPushButton *pushButton_SNCode = nullptr;
    QLineEdit *lineEdit_SNCode_In = nullptr;
    QPushButton *pushButton_SNCode_In = nullptr;
    QLineEdit *lineEdit_MacAddr = nullptr;
    QPushButton *pushButton_MacAddr = nullptr;
    DateLineEdit *lineEdit_ProduceDate = nullptr;
    QPushButton *pushButton_ProduceDate = nullptr;
    QLabel *label = nullptr;
    QLabel *label_kernel_verion = nullptr;
    StatusButton *widget_color_chk = nullptr;
    StatusButton *widget_touch_chk = nullptr;
    StatusButton *widget_camera = nullptr;
    StatusButton *widget_qrcode = nullptr;

    TouchTest *m_touchTest = nullptr;
};
