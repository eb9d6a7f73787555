#pragma once

#include "Util/Production/IParamGeneration.h"
#include "Widget/Setting/Production/ProductionTab.h"

#include <memory>

class StatusButton;
class QVBoxLayout;
struct ProductionStatus;

// The check tab of the production page: pressure at normal and at high temperature, NTC sensor,
// LED readings and pump periods. Each check needs its calibration to have passed, locks the
// whole production page while it runs and stores pass or fail and its measured values (x 100)
// in the production status record; showing the tab shows what the record holds.
class ParamCheckWidget : public ProductionTab
{
    Q_OBJECT

public:
    explicit ParamCheckWidget(QWidget *parent = nullptr);
    ~ParamCheckWidget() override;

    // Test fixtures: the check driver the tab uses from now on.
    void replaceDriver(std::unique_ptr<IParamCheck> driver);

public slots:
    void slotPressureChk();
    void slothTempPressureChk();
    void slotNtcChk();
    void slotLedChk();
    void slotPumpChk();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    QString samplePrompt() const override;

private:
    void setupUi();
    void initWidget();
    void initStatus();
    void pressureCheck(IParamCheck::PressureChkType type);

    // The button texts of the measured values.
    static QString pressureText(const QList<float> &values);
    static QString ledText(const QList<int> &readings);
    static QString pumpText(const QList<float> &periods);

    std::unique_ptr<IParamCheck> m_driver;

    StatusButton *widget_pressureChk = nullptr;
    StatusButton *widget_hTempPressureChk = nullptr;
    StatusButton *widget_ntcChk = nullptr;
    StatusButton *widget_ledChk = nullptr;
    StatusButton *widget_pumpChk = nullptr;
};
