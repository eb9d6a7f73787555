#pragma once

#include "Widget/Review/ResultTableWidget.h"

#include <QStringList>

#include <QxOrm.h>

// Page 13: the stored patient reports that match the five conditions of page 12 (species,
// sample number, panel, first and last day), ten to a page, newest test first, with Back,
// Delete, Details and Upload. A list parameter is a new query (first page and row); an invalid
// one is a return from a detail page (the same query, page and row).
class ResultCheckWidget : public ResultTableWidget
{
    Q_OBJECT

public:
    explicit ResultCheckWidget(QWidget *parent = nullptr);
    ~ResultCheckWidget() override;

    // The query for the current conditions; `tail` (ordering and paging) goes at its end.
    // Every value is bound.
    qx::QxSqlQuery createQueryCondition(QString tail);

    QStringList queryConditionList;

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
