#pragma once

#include "ElecBox/WidgetParam.h"
#include "Widget/BaseWidget.h"
#include "Widget/Detect/HeaterWatch.h"

#include <QTimer>

#include <atomic>

class SharedMovie;
class Ui_HeatingWidget;

// Page 3: the card is heated to 37.50 C while the test's data and an animation show. The
// board's first "target reached" heater report after the page shows opens the add-sample page
// of the sample type (6 anticoagulated whole blood, 7 any other); no such report within
// 180000 ms gives the E017 message and page 0; a pulled card stops the heater and gives page 0.
class HeatingWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit HeatingWidget(QWidget *parent = nullptr);
    ~HeatingWidget() override;

    // The heater callback: runs on the board link's thread, touches no widget and only emits
    // sigHeatingDone.
    void setTemp(WidgetParam param);

signals:
    // The target was reached while the page showed: `page` is the add-sample page to open.
    // Emitted on the link thread and received queued on the GUI thread, which asks for the page
    // switch (whatever connection the main window makes to sigSwithPage).
    void sigHeatingDone(int page);

public slots:
    void heatTimerout();
    void slotPullCard();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showTestInfo();
    void slotHeatingDone(int page);

    Ui_HeatingWidget *ui;
    SharedMovie *m_movie;
    QTimer m_timer;
    // The add-sample page for this showing, chosen on the GUI thread when the page shows.
    std::atomic<int> m_nextPage{AddSampleWidgetPage};
    HeaterWatch m_heaterWatch;
};
