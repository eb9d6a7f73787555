#include "Widget/Setting/Production/ParamCheckWidget.h"

#include "Config/Config.h"
#include "Util/Production/ParamGenerationImpl.h"
#include "Util/Production/ProductionSampling.h"
#include "Util/Production/StatusSave.h"
#include "Widget/RedefineWidget/StatusButton.h"

#include <QLabel>
#include <QVBoxLayout>

using ProductionSampling::say;

namespace {

// A stored measured value back as the number it was (x 100 in the record).
float unscaled(qint16 value)
{
    return float(value) / 100.0f;
}

} // namespace

ParamCheckWidget::ParamCheckWidget(QWidget *parent)
    : ProductionTab(parent), m_driver(std::make_unique<ParamCheckImpl>())
{
    setupUi();
    initWidget();
}

ParamCheckWidget::~ParamCheckWidget() = default;

void ParamCheckWidget::replaceDriver(std::unique_ptr<IParamCheck> driver)
{
    m_driver = std::move(driver);
}

void ParamCheckWidget::setupUi()
{
    setObjectName(QStringLiteral("ParamCheckWidget"));
    resize(800, 1064);
    setWindowTitle(QStringLiteral("Form"));

    setupStatusLine(QRect(10, 10, 781, 120));
    label_status->setWordWrap(true);
    QVBoxLayout *column = setupStepColumn(QRect(10, 160, 781, 521));
    widget_pressureChk = addStep(column, "widget_pressureChk", {762, 70}, {760, 70});
    widget_hTempPressureChk = addStep(column, "widget_hTempPressureChk", {762, 70}, {760, 70});
    widget_ntcChk = addStep(column, "widget_ntcChk", {762, 70}, {760, 70});
    widget_ledChk = addStep(column, "widget_ledChk", {762, 120}, {762, 120});
    widget_pumpChk = addStep(column, "widget_pumpChk", {762, 80}, {760, 80});
}

void ParamCheckWidget::initWidget()
{
    widget_pressureChk->setButtonName(QStringLiteral("常温压力检验"));
    widget_hTempPressureChk->setButtonName(QStringLiteral("高温压力检验"));
    widget_ntcChk->setButtonName(QStringLiteral("NTC检验"));
    widget_ledChk->setButtonName(QStringLiteral("LED检验"));
    widget_pumpChk->setButtonName(QStringLiteral("泵周期检验"));
    connect(widget_pressureChk, &StatusButton::sigButtonClick, this, &ParamCheckWidget::slotPressureChk);
    connect(widget_hTempPressureChk, &StatusButton::sigButtonClick, this, &ParamCheckWidget::slothTempPressureChk);
    connect(widget_ntcChk, &StatusButton::sigButtonClick, this, &ParamCheckWidget::slotNtcChk);
    connect(widget_ledChk, &StatusButton::sigButtonClick, this, &ParamCheckWidget::slotLedChk);
    connect(widget_pumpChk, &StatusButton::sigButtonClick, this, &ParamCheckWidget::slotPumpChk);
}

void ParamCheckWidget::showEvent(QShowEvent *event)
{
    initStatus();
    ProductionTab::showEvent(event);
}

void ParamCheckWidget::hideEvent(QHideEvent *event)
{
    ProductionTab::hideEvent(event);
}

QString ParamCheckWidget::samplePrompt() const
{
    return QStringLiteral("请加样,然后点击确定开始泵检验");
}

QString ParamCheckWidget::pressureText(const QList<float> &values)
{
    QStringList entries;
    for (int k = 0; k < values.size(); ++k) {
        const double value = double(values.at(k));
        entries.append(k + 1 == values.size() ? QStringLiteral("temp:%1℃;").arg(value, 0, 'f', 2)
                                              : QStringLiteral("ch%1:%2;").arg(k + 1).arg(value, 0, 'f', 2));
    }
    return joinHalves(entries);
}

QString ParamCheckWidget::ledText(const QList<int> &readings)
{
    QStringList entries;
    for (int k = 0; k < readings.size(); ++k)
        entries.append(QStringLiteral("pd%1:%2;").arg(k + 1).arg(readings.at(k)));
    return joinFours(entries);
}

QString ParamCheckWidget::pumpText(const QList<float> &periods)
{
    QString text;
    for (int k = 0; k < periods.size(); ++k)
        text += QStringLiteral("ch%1:%2;").arg(k + 1).arg(double(periods.at(k)), 0, 'f', 2);
    return text;
}

void ParamCheckWidget::initStatus()
{
    const ProductionStatus status = StatusSave::getInstance()->getProStatus();
    widget_pressureChk->setStatus(StatusButton::BtnStatus(status.pressureNormalChk));
    widget_hTempPressureChk->setStatus(StatusButton::BtnStatus(status.pressureHighChk));
    widget_ntcChk->setStatus(StatusButton::BtnStatus(status.ntcChk));
    widget_ledChk->setStatus(StatusButton::BtnStatus(status.ledChk));
    widget_pumpChk->setStatus(StatusButton::BtnStatus(status.pumpPeriodChk));

    QList<float> normal;
    QList<float> high;
    for (int k = 0; k < 5; ++k) {
        normal.append(unscaled(status.normalPressure[k]));
        high.append(unscaled(status.highPressure[k]));
    }
    normal.append(unscaled(status.normalTemp));
    high.append(unscaled(status.highTemp));
    widget_pressureChk->setValue(pressureText(normal));
    widget_hTempPressureChk->setValue(pressureText(high));
    widget_ntcChk->setValue(QStringLiteral("%1℃").arg(double(unscaled(status.ntcTemp)), 0, 'f', 3));
    QList<int> readings;
    for (qint16 value : status.ledValue)
        readings.append(value);
    widget_ledChk->setValue(ledText(readings));
    QList<float> periods;
    for (qint16 value : status.pumpPeriod)
        periods.append(unscaled(value));
    widget_pumpChk->setValue(pumpText(periods));
}

void ParamCheckWidget::slotPressureChk()
{
    pressureCheck(IParamCheck::NormalTempChk);
}

void ParamCheckWidget::slothTempPressureChk()
{
    pressureCheck(IParamCheck::HighTempChk);
}

void ParamCheckWidget::pressureCheck(IParamCheck::PressureChkType type)
{
    const bool high = type == IParamCheck::HighTempChk;
    const QString name = high ? QStringLiteral("高温压力检验") : QStringLiteral("常温压力检验");
    StatusButton *button = high ? widget_hTempPressureChk : widget_pressureChk;
    if (cardInSlot()) {
        showDialog(QStringLiteral("请拔卡再进行压力检验"));
        return;
    }
    ProductionStatus status = StatusSave::getInstance()->getProStatus();
    if (status.pressureCali != StatusButton::PASS) {
        showDialog(QStringLiteral("请先进行压力校准,再进行检验"));
        return;
    }
    WidgetDisable lock(this, 3);
    button->setValue(QStringLiteral("检验中"));
    setStatusText(name + QStringLiteral("中,请稍候..."));
    QString err;
    const QList<float> values = m_driver->startPressureChk(type, err);
    // Channels 1..5, then the temperature: six fields in the record, stored whatever the outcome.
    qint16 *fields = high ? status.highPressure : status.normalPressure;
    for (int k = 0; k < values.size() && k < 6; ++k)
        fields[k] = StatusSave::scaledValue(double(values.at(k)));
    button->setValue(pressureText(values));
    quint8 outcome;
    if (!err.isEmpty()) {
        setStatusText(name + QStringLiteral("失败;") + QLatin1Char('\n') + err);
        outcome = StatusButton::FAIL;
    } else {
        setStatusText(name + QStringLiteral("成功"));
        outcome = StatusButton::PASS;
    }
    storeOutcome(status, high ? status.pressureHighChk : status.pressureNormalChk, outcome, button);
}

void ParamCheckWidget::slotNtcChk()
{
    if (!cardInSlot()) {
        showDialog(QStringLiteral("请插入NTC检测卡再进行检验"));
        return;
    }
    ProductionStatus status = StatusSave::getInstance()->getProStatus();
    if (status.ntcCali != StatusButton::PASS) {
        showDialog(QStringLiteral("请先进行NTC校准,再进行检验"));
        return;
    }
    WidgetDisable lock(this, 3);
    setStatusText(QStringLiteral("NTC校准中,请稍候..."));
    widget_ntcChk->setValue(QStringLiteral("检验中"));
    QString err;
    const float t = m_driver->startNtcChk(err);
    quint8 outcome;
    if (!err.isEmpty()) {
        widget_ntcChk->setValue(QStringLiteral("检验结束"));
        setStatusText(QStringLiteral("NTC校准失败;") + QLatin1Char('\n') + err);
        outcome = StatusButton::FAIL;
    } else {
        status.ntcTemp = StatusSave::scaledValue(double(t));
        widget_ntcChk->setValue(QStringLiteral("%1℃").arg(double(t), 0, 'f', 3));
        setStatusText(QStringLiteral("NTC校准成功;"));
        outcome = StatusButton::PASS;
    }
    storeOutcome(status, status.ntcChk, outcome, widget_ntcChk);
}

void ParamCheckWidget::slotLedChk()
{
    if (!cardInSlot()) {
        showDialog(QStringLiteral("请插入检测卡再进行检验"));
        return;
    }
    WidgetDisable lock(this, 3);
    setStatusText(QStringLiteral("正在扫码..."));
    const int target = ledCardTarget(readLedCardCode());
    if (target == 0) {
        setStatusText(QStringLiteral("LED校准卡错误"));
        return;
    }
    ProductionStatus status = StatusSave::getInstance()->getProStatus();
    if (status.ledCali != StatusButton::PASS) {
        showDialog(QStringLiteral("请先进行LED校准,再进行检验"));
        return;
    }
    setStatusText(QStringLiteral("LED检验中,请稍候..."));
    widget_ledChk->setValue(QStringLiteral("检验中"));
    QString err;
    const QList<QPair<int, int>> pairs = m_driver->startLedChk(target, err);
    quint8 outcome;
    if (!err.isEmpty()) {
        widget_ledChk->setValue(QStringLiteral("检验结束"));
        setStatusText(QStringLiteral("LED检验失败;") + QLatin1Char('\n') + err);
        outcome = StatusButton::FAIL;
    } else {
        QList<int> readings;
        for (int k = 0; k < pairs.size() && k < 10; ++k) {
            status.ledValue[k] = qint16(pairs.at(k).second);
            readings.append(pairs.at(k).second);
        }
        widget_ledChk->setValue(ledText(readings));
        setStatusText(QStringLiteral("LED检验成功;"));
        outcome = StatusButton::PASS;
    }
    storeOutcome(status, status.ledChk, outcome, widget_ledChk);
}

void ParamCheckWidget::slotPumpChk()
{
    if (!cardInSlot()) {
        showDialog(QStringLiteral("请插入检测卡再进行检验"));
        return;
    }
    ProductionStatus status = StatusSave::getInstance()->getProStatus();
    if (status.pumpPeriodCali != StatusButton::PASS) {
        showDialog(QStringLiteral("请先进行周期校准,再进行检验"));
        return;
    }
    WidgetDisable lock(this, 3);
    setStatusText(QStringLiteral("泵周期检验中,正在检卡"));
    if (runCardCheck() != 1) {
        setStatusText(QStringLiteral("泵周期检验,卡错误"));
        return;
    }
    setStatusText(QStringLiteral("泵周期检验中,请稍候..."));
    widget_pumpChk->setValue(QStringLiteral("检验中"));
    QString err;
    const QList<QPair<QPair<int, int>, float>> list = m_driver->startPumpPeriodChk(err);
    say(QStringLiteral("PumpPeriodChk res:") + err);
    quint8 outcome;
    if (!err.isEmpty()) {
        widget_pumpChk->setValue(QStringLiteral("检验结束"));
        setStatusText(QStringLiteral("泵周期检验失败;") + err);
        outcome = StatusButton::FAIL;
    } else {
        QList<float> periods;
        for (int k = 0; k < list.size() && k < 4; ++k) {
            status.pumpPeriod[k] = StatusSave::scaledValue(double(list.at(k).second));
            periods.append(list.at(k).second);
        }
        widget_pumpChk->setValue(pumpText(periods));
        setStatusText(QStringLiteral("泵周期检验成功;"));
        outcome = StatusButton::PASS;
    }
    storeOutcome(status, status.pumpPeriodChk, outcome, widget_pumpChk);
}
