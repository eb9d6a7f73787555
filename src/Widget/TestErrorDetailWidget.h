#pragma once

#include "Widget/BaseWidget.h"

class Ui_TestErrorDetailWidget;

// Page 11: a stored patient report that ended with an error: its code and message. Opened by
// the result lists with [origin, id] (origin 0 the result list, any other value the filtered
// list); Back returns to the list it came from. The page only reads the report.
class TestErrorDetailWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit TestErrorDetailWidget(QWidget *parent = nullptr);
    ~TestErrorDetailWidget() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_Back_clicked();

private:
    void showResult();
    // The code line and the message line as a fresh page shows them.
    void resetLabels();

    Ui_TestErrorDetailWidget *ui = nullptr;
};
