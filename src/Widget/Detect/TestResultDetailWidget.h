#pragma once

#include "Database/TestReport.h"
#include "Widget/BaseWidget.h"

#include <QSharedPointer>
#include <QStringList>

class QSlider;
class Ui_TestResultDetailWidget;

// The panel that shows one stored patient report: the information block, a table of up to
// four sub-items (result, reference range and a low/normal/high bar each), a red warning line
// for results beyond the card's measuring limits and one button. Abstract: a page built on it
// says what its button does and how it warns of such results.
class TestResultDetailWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit TestResultDetailWidget(QWidget *parent = nullptr);
    ~TestResultDetailWidget() override;

    // The button as "Finish" (OK pictures) or as "Back".
    void initBtn1();
    void initBtn2();
    // Empties every data row of the result table (bars included); the header stays.
    void clearTable();
    void setWarnningVisable(bool visible);
    void showTestInfo(QSharedPointer<TestReport> report);
    // Fills the result table; calls showWarnningDlg just before, with one result text per
    // sub-item. A report of more than four sub-items, or with fewer results, ranges or bar
    // positions than sub-items, leaves the table as it is.
    void showTableInfo(QSharedPointer<TestReport> report);

    // The bar of a result at `value` per cent: three equal parts low, normal and high.
    static QString sliderSheet(float value);
    // True when a result text holds ">" or "<" (a value beyond the measuring range).
    static bool hasBeyondRange(const QStringList &results);

protected slots:
    virtual void on_pushButton_Finish_clicked() = 0;

protected:
    virtual void showWarnningDlg(QStringList results) = 0;

private:
    void initFace();
    void setSliderValue(QSlider *slider, float value);

    Ui_TestResultDetailWidget *ui = nullptr;
};
