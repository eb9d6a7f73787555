#pragma once

#include "Widget/BaseWidget.h"

class Ui_QCQueryWidget;

// Page 21: the conditions of the QC record query: the panel and a range of days. Query hands
// the three texts to page 22; the only refusal is an end day before the start day. Leaving the
// page empties the two days; the panel stays chosen.
class QCQueryWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QCQueryWidget(QWidget *parent = nullptr);
    ~QCQueryWidget() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_query_clicked();
    void on_pushButton_back_clicked();

private:
    void initFace();

    Ui_QCQueryWidget *ui = nullptr;
};
