#pragma once

#include "Widget/Review/ResultTableWidget.h"

// Page 5: every visible patient report, ten to a page, newest test first, with Delete, Query,
// Details and Upload. Shown with a parameter whose int value is not 0 (the detail pages send 1
// when they go back) it keeps its page and selected row; otherwise it starts at the first page
// and row.
class ResultWidget : public ResultTableWidget
{
    Q_OBJECT

public:
    explicit ResultWidget(QWidget *parent = nullptr);
    ~ResultWidget() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

protected slots:
    void on_pushButton_btn1_clicked() override;
    void on_pushButton_btn2_clicked() override;
    void on_pushButton_btn3_clicked() override;
    void on_pushButton_btn4_clicked() override;

protected:
    void getAllPage() override;
    QList<QSharedPointer<TestReport>> getPageResults(int page) override;
};
