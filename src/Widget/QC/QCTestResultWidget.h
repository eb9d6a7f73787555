#pragma once

#include "Widget/QC/QCResultPage.h"

// Page 39: the end of a QC run: the report just stored, with the information prompt. Finish
// returns to the QC records once the used card is out; leaving the page ends the run's record.
class QCTestResultWidget : public QCResultPage
{
    Q_OBJECT

public:
    explicit QCTestResultWidget(QWidget *parent = nullptr);

public slots:
    void slotShowQCResult() override;

protected:
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_Finish_clicked();
};
