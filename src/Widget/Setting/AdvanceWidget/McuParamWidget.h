#pragma once

#include "Widget/BaseWidget.h"

class Ui_McuParamWidget;

// Page 51: the four pump periods and ten LED brightness values of the parameter block the
// controller-board link holds, read 50 ms after each show. Read-only; Back returns to page 28.
class McuParamWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit McuParamWidget(QWidget *parent = nullptr);
    ~McuParamWidget() override;

    void showElecParam();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_back_clicked();

private:
    Ui_McuParamWidget *ui;
};
