#pragma once

#include "Global/AccessCode.h"
#include "Widget/BaseWidget.h"

class Ui_AdvancedMaintenancePasswordWidget;

// Page 17: the access-code page, the gate to the service screens. The typed code alone
// decides what opens: the advanced maintenance page at its basic or full level, or the
// production page; any other text is refused. Five wrong codes in a row lock the page for
// 30 s. The field is emptied whenever the page hides.
class AdvancedMaintenancePasswordWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit AdvancedMaintenancePasswordWidget(QWidget *parent = nullptr);
    // For tests: the gate with a clock of their own.
    AdvancedMaintenancePasswordWidget(QWidget *parent, std::function<qint64()> clock);
    ~AdvancedMaintenancePasswordWidget() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_back_clicked();
    void on_pushButton_OK_clicked();
    void on_lineEdit_pasword_textChanged(const QString &text);

private:
    void initFace();

    Ui_AdvancedMaintenancePasswordWidget *ui;
    AccessCodeGate m_gate;
};
