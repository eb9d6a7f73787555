#pragma once

#include "Widget/QC/QCRecordListPage.h"

#include <QStringList>

class Ui_QCqueryResultsWidget;

// Page 22: the stored QC results that match the query page's conditions (panel, first and last
// day). Entered with a condition list it starts on the first page; entered without one (back
// from a record's details) it keeps its conditions, page and row.
class QCqueryResultsWidget : public QCRecordListPage
{
    Q_OBJECT

public:
    explicit QCqueryResultsWidget(QWidget *parent = nullptr);
    ~QCqueryResultsWidget() override;

    // The pattern matched against the head of qualityControlDetectProject for a panel text of
    // the query page in any interface language: its item names and a blank. Any other text is
    // looked for anywhere in the project text.
    static QString projectPattern(const QString &item);

protected:
    void showEvent(QShowEvent *event) override;
    qx::QxSqlQuery createQueryCondition(const QString &suffix) const override;
    bool canList() const override { return m_conditions.size() == 3; }
    int detailOrigin() const override { return 1; }

private slots:
    void on_pushButton_back_clicked();
    void on_pushButton_delete_clicked();

private:
    void initFace();

    Ui_QCqueryResultsWidget *ui = nullptr;
    QStringList m_conditions;
};
