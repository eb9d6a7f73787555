#pragma once

#include "ElecBox/WidgetParam.h"
#include "Widget/BaseWidget.h"
#include "Widget/Detect/HeaterWatch.h"

class Ui_HeatTestWidget;

// Page 52: heats an inserted card to 37.50 C, shows every heater report that arrives while the
// page is on screen and announces completion one second after the board reports its target
// reached. Pulling the card while the page shows, or leaving the page, stops the heating.
class HeatTestWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit HeatTestWidget(QWidget *parent = nullptr);
    ~HeatTestWidget() override;

    void startHeatTest();
    // The heater callback: runs on the board link's thread, reads only the shown flag, logs and
    // hands the report's texts to the GUI thread.
    void setTemp(WidgetParam param);

signals:
    void sigHeatReport(QString status, QString temperature);

public slots:
    void pullCardSlot();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_heatTest_clicked();
    void on_pushButton_back_clicked();

private:
    void showReport(const QString &status, const QString &temperature);
    void setReady();

    Ui_HeatTestWidget *ui;
    // At most one start command a second (GUI thread only).
    bool m_startAllowed = true;
    HeaterWatch m_heaterWatch;
};
