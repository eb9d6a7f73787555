#pragma once

#include "Widget/QC/QCRecordListPage.h"

class Ui_QCResultWidget;

// Page 20: the QC home page, every stored QC result that is not hidden. Entered with the int 1
// (back from a record's details) it shows the page and row it showed before; any other entry
// starts on the first page.
class QCResultWidget : public QCRecordListPage
{
    Q_OBJECT

public:
    explicit QCResultWidget(QWidget *parent = nullptr);
    ~QCResultWidget() override;

protected:
    void showEvent(QShowEvent *event) override;
    qx::QxSqlQuery createQueryCondition(const QString &suffix) const override;
    int detailOrigin() const override { return 0; }

private slots:
    void on_pushButton_back_clicked();
    void on_pushButton_delete_clicked();
    void on_pushButton_query_clicked();
    void on_pushButton_qualityControlTest_clicked();

private:
    void initFace();

    Ui_QCResultWidget *ui = nullptr;
};
