#pragma once

#include "Widget/BaseWidget.h"

class QLabel;
class QPushButton;
class QSerialPort;

// The 4G modem tab of the production page: the SIM card's ICCID, the registration with the
// network operator and the signal quality, each read by one AT command on the modem's AT port
// while the tab is shown.
class _4GWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit _4GWidget(QWidget *parent = nullptr);
    ~_4GWidget() override;

    // Opens and configures the AT port (115200 8N1, no flow control).
    bool init4GSerial();
    void seriaPortUnInit();

    QString getIccid();
    QString getStatus();
    QString getSignal();

    // The values the answers give (the parsing of the three exchanges).
    static QString parseIccid(const QByteArray &answer);
    static QString parseStatus(const QByteArray &answer);
    static QString parseSignal(const QByteArray &answer);

    // How long an exchange waits for its answer.
    static constexpr int kAnswerWaitMs = 1000;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_iccid_clicked();
    void on_pushButton_status_clicked();
    void on_pushButton_signal_clicked();

private:
    void setupUi();
    // Writes `command` and returns what arrived within kAnswerWaitMs.
    QByteArray exchange(const QByteArray &command);

    QSerialPort *m_port = nullptr;
    QLabel *label_iccid = nullptr;
    QLabel *label_status = nullptr;
    QLabel *label_signal = nullptr;
    QPushButton *pushButton_iccid = nullptr;
    QPushButton *pushButton_status = nullptr;
    QPushButton *pushButton_signal = nullptr;
};
