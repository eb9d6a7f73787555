#pragma once

#include "Widget/Detect/TestResultDetailWidget.h"

// Page 42: one stored patient report, opened by the result lists with [origin, id] (origin 0
// the result list, any other value the filtered list). Every show reads the report again. A
// result beyond the measuring range turns on the warning line only, without a dialog. Back
// returns to the list it came from, on the same page and row.
class QueryDetailsWidget : public TestResultDetailWidget
{
    Q_OBJECT

public:
    explicit QueryDetailsWidget(QWidget *parent = nullptr);

public slots:
    void slotSetTestResult();

protected slots:
    void on_pushButton_Finish_clicked() override;

protected:
    void showWarnningDlg(QStringList results) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};
