#pragma once

#include "Widget/BaseWidget.h"

#include <QString>

class Ui_QueryWidget;

// Page 12: the conditions for listing stored patient results: species, sample number, panel
// and a range of test days. Search hands the five texts unchanged to page 13; the only
// refusal is a start day after the end day. Every show starts from an empty form.
class QueryWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit QueryWidget(QWidget *parent = nullptr);
    ~QueryWidget() override;

    // The stored species code ("Cat", "Dog", "Horse", "Other") of a species entry of the form
    // in any interface language; empty for any other text.
    static QString speciesCode(const QString &text);
    // The card item ("FIB", "aPTT/PT", "aPTT/PT/FIB/TT") of a panel entry of the form in any
    // interface language; empty for any other text.
    static QString panelItemName(const QString &text);
    // With both days given and the end day before the start day (in the current date format):
    // shows "开始时间不能大于结束时间" and answers true. Empty days are never refused.
    static bool refuseDateRange(const QString &start, const QString &end);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_back_clicked();
    void on_pushButton_query_clicked();

private:
    void initFace();

    Ui_QueryWidget *ui = nullptr;
};
