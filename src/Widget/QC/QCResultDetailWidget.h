#pragma once

#include "Widget/QC/QCResultPage.h"

// Page 43: one stored QC result picked in a QC record list, opened with [origin, id] (origin 0
// the QC records, 1 the query results); Back returns to that list where it was.
class QCResultDetailWidget : public QCResultPage
{
    Q_OBJECT

public:
    explicit QCResultDetailWidget(QWidget *parent = nullptr);

public slots:
    void slotShowQCResult() override;

private slots:
    void on_pushButton_back_clicked();
};
