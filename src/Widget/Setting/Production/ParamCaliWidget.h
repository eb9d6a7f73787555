#pragma once

#include "Util/Production/IParamGeneration.h"
#include "Widget/Setting/Production/ProductionTab.h"

#include <memory>

class IconButton;
class StatusButton;
class QVBoxLayout;

// The calibration tab of the production page: pressure sensors, NTC sensor, LED currents and
// pump periods, one step button each. A run locks the whole production page, stores pass or
// fail in the production status record and shows the calibrated values; showing the tab shows
// the stored outcomes and the values the controller board holds.
class ParamCaliWidget : public ProductionTab
{
    Q_OBJECT

public:
    explicit ParamCaliWidget(QWidget *parent = nullptr);
    ~ParamCaliWidget() override;

    // Test fixtures: the calibration driver the tab uses from now on.
    void replaceDriver(std::unique_ptr<IParamGeneration> driver);

public slots:
    void slotPressureCali();
    void slotNtcCali();
    void slotLedCali();
    void slotPumpCali();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    QString samplePrompt() const override;

private slots:
    void on_pushButton_back_clicked();

private:
    void setupUi();
    void initWidget();
    void initStatus();
    void initParam();
    void showPreParam(const QList<float> &values);
    void showLedCur(const QList<int> &currents);
    void showPumpVT(const QList<QPair<int, int>> &settings);

    std::unique_ptr<IParamGeneration> m_driver;

    StatusButton *widget_pressureCali = nullptr;
    StatusButton *widget_ntcCali = nullptr;
    StatusButton *widget_ledCali = nullptr;
    StatusButton *widget_pumpCali = nullptr;
    IconButton *pushButton_back = nullptr;
};
