#include "Widget/Setting/Production/ParamCaliWidget.h"

#include "Config/Config.h"
#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Util/Production/ParamGenerationImpl.h"
#include "Util/Production/StatusSave.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/StatusButton.h"

#include <QLabel>
#include <QVBoxLayout>

ParamCaliWidget::ParamCaliWidget(QWidget *parent)
    : ProductionTab(parent), m_driver(std::make_unique<ParamGenerationImpl>())
{
    setupUi();
    initWidget();
}

ParamCaliWidget::~ParamCaliWidget() = default;

void ParamCaliWidget::replaceDriver(std::unique_ptr<IParamGeneration> driver)
{
    m_driver = std::move(driver);
}

void ParamCaliWidget::setupUi()
{
    setObjectName(QStringLiteral("ParamCaliWidget"));
    resize(800, 1064);
    setWindowTitle(QStringLiteral("Form"));

    setupStatusLine(QRect(10, 20, 781, 120));
    label_status->setWordWrap(true);
    QVBoxLayout *column = setupStepColumn(QRect(10, 170, 781, 501));
    widget_pressureCali = addStep(column, "widget_pressureCali", {762, 70}, {760, 70});
    widget_ntcCali = addStep(column, "widget_ntcCali", {762, 70}, {760, 70});
    widget_ledCali = addStep(column, "widget_ledCali", {762, 120}, {762, 120});
    widget_pumpCali = addStep(column, "widget_pumpCali", {762, 80}, {760, 80});

    // Lies below the part of the tab that the production page shows.
    pushButton_back = new IconButton(this);
    pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
    pushButton_back->setGeometry(288, 960, 244, 64);
    pushButton_back->setText(QStringLiteral("返回"));

    QMetaObject::connectSlotsByName(this);
}

void ParamCaliWidget::initWidget()
{
    widget_pressureCali->setButtonName(QStringLiteral("压力校准"));
    widget_ntcCali->setButtonName(QStringLiteral("NTC校准"));
    widget_ledCali->setButtonName(QStringLiteral("LED校准"));
    widget_pumpCali->setButtonName(QStringLiteral("泵周期校准"));
    connect(widget_pressureCali, &StatusButton::sigButtonClick, this, &ParamCaliWidget::slotPressureCali);
    connect(widget_ntcCali, &StatusButton::sigButtonClick, this, &ParamCaliWidget::slotNtcCali);
    connect(widget_ledCali, &StatusButton::sigButtonClick, this, &ParamCaliWidget::slotLedCali);
    connect(widget_pumpCali, &StatusButton::sigButtonClick, this, &ParamCaliWidget::slotPumpCali);
}

void ParamCaliWidget::showEvent(QShowEvent *event)
{
    initStatus();
    initParam();
    ProductionTab::showEvent(event);
}

void ParamCaliWidget::hideEvent(QHideEvent *event)
{
    ProductionTab::hideEvent(event);
}

QString ParamCaliWidget::samplePrompt() const
{
    return QStringLiteral("请加样,然后点击确定开始泵校准");
}

void ParamCaliWidget::initStatus()
{
    const ProductionStatus status = StatusSave::getInstance()->getProStatus();
    widget_pressureCali->setStatus(StatusButton::BtnStatus(status.pressureCali));
    widget_ntcCali->setStatus(StatusButton::BtnStatus(status.ntcCali));
    widget_ledCali->setStatus(StatusButton::BtnStatus(status.ledCali));
    widget_pumpCali->setStatus(StatusButton::BtnStatus(status.pumpPeriodCali));
}

void ParamCaliWidget::initParam()
{
    const ElecParam param = ElecThreadCtrl::getInstance()->elecFrame()->elecParam();
    QList<float> pressures;
    for (qint16 value : param.pressuerSensorCaliValue)
        pressures.append(float(value));
    showPreParam(pressures);
    widget_ntcCali->setValue(QStringLiteral("%1℃").arg(double(param.ntcCaliValue) / 10.0, 0, 'f', 1));
    QList<int> currents;
    for (int i = 0; i < 10; ++i)
        currents.append(param.ledCtrlCurrennt[i]);
    showLedCur(currents);
    QList<QPair<int, int>> settings;
    for (int k = 0; k < 4; ++k)
        settings.append({param.pumpPeriod[k], param.pumpStepWidth[k]});
    showPumpVT(settings);
}

void ParamCaliWidget::showPreParam(const QList<float> &values)
{
    QStringList entries;
    for (int i = 0; i < values.size(); ++i)
        entries.append(QStringLiteral("ch%1:%2;").arg(i + 1).arg(double(values.at(i)), 0, 'f', 2));
    widget_pressureCali->setValue(joinHalves(entries));
}

void ParamCaliWidget::showLedCur(const QList<int> &currents)
{
    QStringList entries;
    for (int i = 0; i < currents.size(); ++i)
        entries.append(QStringLiteral("Led%1:%2;").arg(i + 1).arg(currents.at(i)));
    widget_ledCali->setValue(joinFours(entries));
}

void ParamCaliWidget::showPumpVT(const QList<QPair<int, int>> &settings)
{
    QStringList entries;
    for (int i = 0; i < settings.size(); ++i)
        entries.append(
            QStringLiteral("ch%1:T:%2;V:%3;").arg(i + 1).arg(settings.at(i).first).arg(settings.at(i).second));
    widget_pumpCali->setValue(joinHalves(entries));
}

void ParamCaliWidget::slotPressureCali()
{
    if (cardInSlot()) {
        showDialog(QStringLiteral("请拔卡再进行压力校准"));
        return;
    }
    ProductionStatus status = StatusSave::getInstance()->getProStatus();
    WidgetDisable lock(this, 3);
    setStatusText(QStringLiteral("压力校准中,请稍候..."));
    widget_pressureCali->setValue(QStringLiteral("校准中"));
    QString err;
    const QList<float> values = m_driver->startPressureCali(err);
    quint8 outcome;
    if (!err.isEmpty()) {
        setStatusText(QStringLiteral("压力校准失败") + QLatin1Char('\n') + err);
        outcome = StatusButton::FAIL;
    } else {
        showPreParam(values);
        setStatusText(QStringLiteral("压力校准成功"));
        outcome = StatusButton::PASS;
    }
    storeOutcome(status, status.pressureCali, outcome, widget_pressureCali);
}

void ParamCaliWidget::slotNtcCali()
{
    if (!cardInSlot()) {
        showDialog(QStringLiteral("请插入NTC检测卡再进行校准"));
        return;
    }
    ProductionStatus status = StatusSave::getInstance()->getProStatus();
    WidgetDisable lock(this, 3);
    setStatusText(QStringLiteral("NTC校准中,请稍候..."));
    widget_ntcCali->setValue(QStringLiteral("校准中"));
    QString err;
    const float t = m_driver->startNtcCali(err);
    quint8 outcome;
    if (!err.isEmpty()) {
        widget_ntcCali->setValue(QStringLiteral("校准结束"));
        setStatusText(QStringLiteral("NTC校准失败;") + QLatin1Char('\n') + err);
        outcome = StatusButton::FAIL;
    } else {
        widget_ntcCali->setValue(QStringLiteral("%1℃").arg(double(t), 0, 'f', 1));
        setStatusText(QStringLiteral("NTC校准成功;"));
        outcome = StatusButton::PASS;
    }
    storeOutcome(status, status.ntcCali, outcome, widget_ntcCali);
}

void ParamCaliWidget::slotLedCali()
{
    if (!cardInSlot()) {
        showDialog(QStringLiteral("请插入检测卡再进行校准"));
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
    setStatusText(QStringLiteral("LED校准中,请稍候..."));
    widget_ledCali->setValue(QStringLiteral("校准中"));
    QString err;
    const QList<QPair<int, int>> pairs = m_driver->startLedCali(target, err);
    quint8 outcome;
    if (!err.isEmpty()) {
        widget_ledCali->setValue(QStringLiteral("校准结束"));
        setStatusText(QStringLiteral("LED校准失败;") + QLatin1Char('\n') + err);
        outcome = StatusButton::FAIL;
    } else {
        QStringList readings;
        QList<int> currents;
        for (int i = 0; i < pairs.size(); ++i) {
            readings.append(QStringLiteral("pd%1:%2;").arg(i + 1).arg(pairs.at(i).second));
            currents.append(pairs.at(i).first);
        }
        setStatusText(QStringLiteral("LED校准成功;") + QLatin1Char('\n') + joinHalves(readings));
        showLedCur(currents);
        outcome = StatusButton::PASS;
    }
    storeOutcome(status, status.ledCali, outcome, widget_ledCali);
}

void ParamCaliWidget::slotPumpCali()
{
    if (!cardInSlot()) {
        showDialog(QStringLiteral("请插入检测卡再进行校准"));
        return;
    }
    ProductionStatus status = StatusSave::getInstance()->getProStatus();
    WidgetDisable lock(this, 3);
    setStatusText(QStringLiteral("泵周期校准,正在检卡"));
    if (runCardCheck() != 1) {
        setStatusText(QStringLiteral("泵周期校准,卡错误"));
        return;
    }
    setStatusText(QStringLiteral("泵周期校准中,请稍候..."));
    widget_pumpCali->setValue(QStringLiteral("校准中"));
    QString err;
    const QList<QPair<QPair<int, int>, float>> list = m_driver->startPumpPeriodCali(err);
    quint8 outcome;
    if (!err.isEmpty()) {
        widget_pumpCali->setValue(QStringLiteral("校准结束"));
        setStatusText(QStringLiteral("泵周期校准失败;") + err);
        outcome = StatusButton::FAIL;
    } else {
        QList<QPair<int, int>> settings;
        QString periods;
        for (int i = 0; i < list.size(); ++i) {
            settings.append(list.at(i).first);
            periods += QStringLiteral("ch%1:%2;").arg(i + 1).arg(double(list.at(i).second), 0, 'f', 2);
        }
        showPumpVT(settings);
        setStatusText(QStringLiteral("泵周期校准成功;") + QLatin1Char('\n') + periods);
        outcome = StatusButton::PASS;
    }
    storeOutcome(status, status.pumpPeriodCali, outcome, widget_pumpCali);
}

void ParamCaliWidget::on_pushButton_back_clicked()
{
    // Nothing inside the production page takes this request.
    emit sigSwithPage(46, QVariant());
}
