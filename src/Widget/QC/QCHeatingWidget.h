#pragma once

#include "ElecBox/WidgetParam.h"
#include "Widget/BaseWidget.h"
#include "Widget/Detect/HeaterWatch.h"

#include <QTimer>

class QHideEvent;
class SharedMovie;
class QShowEvent;
class Ui_QCHeatingWidget;

// Page 36 of a QC run: the card is heated to 37.50 C while the run's item, QC lot and card lot
// show. The board's first "target reached" heater report after the page shows opens the QC
// add-control page; no such report within 180000 ms gives the E017 message and the QC record
// list; a pulled card stops the heater and returns to the QC record list.
class QCHeatingWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QCHeatingWidget(QWidget *parent = nullptr);
    ~QCHeatingWidget() override;

    // The heater callback: runs on the board link's thread, touches no widget and only emits
    // sigHeatingDone.
    void setTemp(WidgetParam param);

signals:
    // The target was reached while the page showed; received queued on the GUI thread.
    void sigHeatingDone();

public slots:
    void slotHeaterTimeout();
    void slotPullCard();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void initFace();
    void showQCInfo();
    void slotHeatingDone();

    Ui_QCHeatingWidget *ui;
    QTimer m_timer;
    SharedMovie *m_movie;
    HeaterWatch m_heaterWatch;
};
