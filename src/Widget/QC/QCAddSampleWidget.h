#pragma once

#include "Widget/BaseWidget.h"
#include "Widget/Detect/AddSampleCountdown.h"

class QHideEvent;
class SharedMovie;
class QShowEvent;
class Ui_QCAddSampleWidget;

// Page 37 of a QC run: the operator adds the control material and presses start (the QC
// testing page). While the page shows, the count runs towards the E011 time-out (then the QC
// record list) and plays the add-sample reminder; a pulled card returns to the QC record list.
// No board command is sent and nothing is stored here.
class QCAddSampleWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QCAddSampleWidget(QWidget *parent = nullptr);
    ~QCAddSampleWidget() override;

    const AddSampleCountdown &countdown() const { return m_countdown; }

public slots:
    void slotPullCard();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_startDetect_clicked();

private:
    void initFace();
    void showQCInfo();

    Ui_QCAddSampleWidget *ui;
    SharedMovie *m_movie = nullptr;
    AddSampleCountdown m_countdown;
};
