#pragma once

#include "Widget/BaseWidget.h"
#include "Widget/Setting/StoredAddress.h"

#include <QString>
#include <QTimer>

class Ui_CloudServerTestCloudServerWidget;

// Page 29: the cloud service. Built once at start, it makes the cloud working folders and,
// 10 s later, starts the cloud business and the cloud task thread with the server it read
// then. While shown it shows the 4G signal; OK stores the server choice, Back returns to the
// advanced maintenance page.
class CloudServerTestCloudServerWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit CloudServerTestCloudServerWidget(QWidget *parent = nullptr);
    ~CloudServerTestCloudServerWidget() override;

    // Bars shown for a 4G signal value: 0 or less none, 1-4 one, 5-9 two, 10-15 three,
    // 16-21 four, 22-31 five, above 31 none.
    static int signalBars(int value);
    // The bars shown now.
    int shownBars() const { return m_bars; }

    // The delay from construction to the start of the cloud business.
    static const int kStartDelayMs = 10000;
    static const int kSignalPeriodMs = 5000;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_back_clicked();
    void on_radioButton_test_toggled(bool checked);

private:
    void initCloudDir();
    void readServer();
    void startCloud();
    void readSignal();
    void showBars(int bars);

    Ui_CloudServerTestCloudServerWidget *ui;
    int m_serviceType = 1;
    QString m_ip;
    QString m_port;
    StoredAddress m_address;
    QTimer m_signalTimer;
    bool m_signalBusy = false;
    int m_bars = 0;
};
