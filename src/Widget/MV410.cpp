#include "Widget/MV410.h"

#include "Widget/Detect/InsertCardWidget.h"
#include "Widget/Detect/CardInfoCheckWidget.h"
#include "Widget/Detect/InputPidWidget.h"
#include "Widget/Detect/HeatingWidget.h"
#include "Widget/Setting/SettingWidget.h"
#include "Widget/Review/ResultWidget.h"
#include "Widget/Detect/AddAntiBloodWidget.h"
#include "Widget/Detect/AddSampleWidget.h"
#include "Widget/Detect/TestingWidget.h"
#include "Widget/Detect/TestResultWidget.h"
#include "Widget/TestErrorWidget.h"
#include "Widget/TestErrorDetailWidget.h"
#include "Widget/Review/QueryWidget.h"
#include "Widget/Review/ResultCheckWidget.h"
#include "Widget/Setting/WiredNetworkWidget.h"
#include "Widget/Setting/WirelessNetworkWidget.h"
#include "Widget/Setting/OrbisSettingWidget.h"
#include "Widget/Setting/AdvancedMaintenancePasswordWidget.h"
#include "Widget/Setting/DailyMaintenanceWidget.h"
#include "Widget/Setting/ExportWidget.h"
#include "Widget/QC/QCResultWidget.h"
#include "Widget/QC/QCQueryWidget.h"
#include "Widget/QC/QCqueryResultsWidget.h"
#include "Widget/QC/QCInputInformationWidget.h"
#include "Widget/SelfCheck/SelfCheckResultWidget.h"
#include "Widget/SelfCheck/SelfCheckingWidget.h"
#include "Widget/SelfCheck/SelfCheckFaultWidget.h"
#include "Widget/Setting/AdvanceWidget/AdvancedMaintenanceWidget.h"
#include "Widget/Setting/CloudServerTestCloudServerWidget.h"
#include "Widget/Setting/HospitalInformationWidget.h"
#include "Widget/Setting/SystemSettingWidget.h"
#include "Widget/Setting/PersonaliseWidget.h"
#include "Widget/Setting/AboutInformationWidget.h"
#include "Widget/QC/QCTestInsertCardWidget.h"
#include "Widget/QC/QCHeatingWidget.h"
#include "Widget/QC/QCAddSampleWidget.h"
#include "Widget/QC/QCTestingWidget.h"
#include "Widget/QC/QCTestResultWidget.h"
#include "Widget/SelfCheck/SelfCheckInsertCardWidget.h"
#include "Widget/Review/QueryDetailsWidget.h"
#include "Widget/QC/QCResultDetailWidget.h"
#include "Widget/Setting/VersionInformationWidget.h"
#include "Widget/Setting/Production/RNDWidget.h"
#include "Widget/Setting/Production/DebugWidget.h"
#include "Widget/Setting/AdvanceWidget/SystemTimeWidget.h"
#include "Widget/Setting/AdvanceWidget/HeatTestWidget.h"
#include "Widget/Setting/AdvanceWidget/McuParamWidget.h"
#include "Widget/Setting/Production/ScreenCaliWidget.h"
#include "Widget/Setting/Production/ProductionMain.h"
#include "Widget/QC/QCCardInfoCheckWidget.h"
#include "Widget/QC/QCTestErrorWidget.h"
#include "Widget/Setting/WifiConfigWigdet.h"
#include "Widget/Setting/ListSettingWidget.h"
#include "log/log.h"

#include <QStackedWidget>

MV410::MV410(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MV410"));
    setWindowTitle(QStringLiteral("MV410"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(800, 1280);
    m_stack = new QStackedWidget(this);
    m_stack->setGeometry(0, 216, 800, 1064);
    initPage();
    m_bInitEnd = true;
}

MV410::~MV410() = default;

void MV410::initPage()
{
    addStackWidget(BaseWidget::InsertCardWidgetPage, new InsertCardWidget(this));
    slotSwithPage(BaseWidget::InsertCardWidgetPage);
    addStackWidget(BaseWidget::CardInfoCheckWidgetPage, new CardInfoCheckWidget(this));
    addStackWidget(BaseWidget::InputPidWidgetPage, new InputPidWidget(this));
    addStackWidget(BaseWidget::HeatingWidgetPage, new HeatingWidget(this));
    addStackWidget(BaseWidget::SettingWidgetPage, new SettingWidget(this));
    addStackWidget(BaseWidget::ResultWidgetPage, new ResultWidget(this));
    addStackWidget(BaseWidget::AddAntiBloodWidgetPage, new AddAntiBloodWidget(this));
    addStackWidget(BaseWidget::AddSampleWidgetPage, new AddSampleWidget(this));
    addStackWidget(BaseWidget::TestingWidgetPage, new TestingWidget(this));
    addStackWidget(BaseWidget::TestResultWidgetPage, new TestResultWidget(this));
    addStackWidget(BaseWidget::TestErrorWidgetPage, new TestErrorWidget(this));
    addStackWidget(BaseWidget::TestErrorDetailWidgetPage, new TestErrorDetailWidget(this));
    addStackWidget(BaseWidget::QueryWidgetPage, new QueryWidget(this));
    addStackWidget(BaseWidget::ResultCheckWidgetPage, new ResultCheckWidget(this));
    addStackWidget(BaseWidget::WiredNetworkWidgetPage, new WiredNetworkWidget(this));
    addStackWidget(BaseWidget::WirelessNetworkWidgetPage, new WirelessNetworkWidget(this));
    addStackWidget(BaseWidget::OrbisSettingWidgetPage, new OrbisSettingWidget(this));
    addStackWidget(BaseWidget::AdvancedMaintenancePasswordWidgetPage, new AdvancedMaintenancePasswordWidget(this));
    addStackWidget(BaseWidget::DailyMaintenanceWidgetPage, new DailyMaintenanceWidget(this));
    addStackWidget(BaseWidget::ExportWidgetPage, new ExportWidget(this));
    addStackWidget(BaseWidget::QCResultWidgetPage, new QCResultWidget(this));
    addStackWidget(BaseWidget::QCQueryWidgetPage, new QCQueryWidget(this));
    addStackWidget(BaseWidget::QCqueryResultsWidgetPage, new QCqueryResultsWidget(this));
    addStackWidget(BaseWidget::QCInputInformationWidgetPage, new QCInputInformationWidget(this));
    addStackWidget(BaseWidget::SelfCheckResultWidgetPage, new SelfCheckResultWidget(this));
    addStackWidget(BaseWidget::SelfCheckingWidgetPage, new SelfCheckingWidget(this));
    addStackWidget(BaseWidget::SelfCheckFaultWidgetPage, new SelfCheckFaultWidget(this));
    addStackWidget(BaseWidget::AdvancedMaintenanceWidgetPage, new AdvancedMaintenanceWidget(this));
    addStackWidget(BaseWidget::CloudServerTestCloudServerWidgetPage, new CloudServerTestCloudServerWidget(this));
    addStackWidget(BaseWidget::HospitalInformationWidgetPage, new HospitalInformationWidget(this));
    addStackWidget(BaseWidget::SystemSettingWidgetPage, new SystemSettingWidget(this));
    addStackWidget(BaseWidget::PersonaliseWidgetPage, new PersonaliseWidget(this));
    addStackWidget(BaseWidget::AboutInformationWidgetPage, new AboutInformationWidget(this));
    addStackWidget(BaseWidget::QCTestInsertCardWidgetPage, new QCTestInsertCardWidget(this));
    addStackWidget(BaseWidget::QCHeatingWidgetPage, new QCHeatingWidget(this));
    addStackWidget(BaseWidget::QCAddSampleWidgetPage, new QCAddSampleWidget(this));
    addStackWidget(BaseWidget::QCTestingWidgetPage, new QCTestingWidget(this));
    addStackWidget(BaseWidget::QCTestResultWidgetPage, new QCTestResultWidget(this));
    addStackWidget(BaseWidget::SelfCheckInsertCardWidgetPage, new SelfCheckInsertCardWidget(this));
    addStackWidget(BaseWidget::QueryDetailsWidgetPage, new QueryDetailsWidget(this));
    addStackWidget(BaseWidget::QCResultDetailWidgetPage, new QCResultDetailWidget(this));
    addStackWidget(BaseWidget::VersionInformationWidgetPage, new VersionInformationWidget(this));
    addStackWidget(BaseWidget::RNDWidgetPage, new RNDWidget(this));
    addStackWidget(BaseWidget::DebugWidgetPage, new DebugWidget(this));
    addStackWidget(BaseWidget::SystemTimeWidgetPage, new SystemTimeWidget(this));
    addStackWidget(BaseWidget::HeatTestWidgetPage, new HeatTestWidget(this));
    addStackWidget(BaseWidget::McuParamWidgetPage, new McuParamWidget(this));
    addStackWidget(BaseWidget::ScreenCaliWidgetPage, new ScreenCaliWidget(this));
    addStackWidget(BaseWidget::ProductionMainPage, new ProductionMain(this));
    addStackWidget(BaseWidget::QCCardInfoCheckWidgetPage, new QCCardInfoCheckWidget(this));
    addStackWidget(BaseWidget::QCTestErrorWidgetPage, new QCTestErrorWidget(this));
    addStackWidget(BaseWidget::WifiConfigWigdetPage, new WifiConfigWigdet(this));
    addStackWidget(BaseWidget::ListSettingWidgetPage, new ListSettingWidget(this));
}

void MV410::addStackWidget(BaseWidget::WidgetPage page, BaseWidget *widget)
{
    connect(widget, &BaseWidget::sigSwithPage, this, &MV410::slotSwithPage, Qt::DirectConnection);
    m_pageMap.insert(page, widget);
    m_stack->addWidget(widget);
}

BaseWidget *MV410::page(int page) const
{
    return m_pageMap.value(static_cast<BaseWidget::WidgetPage>(page), nullptr);
}

int MV410::getStackCurWidget() const
{
    return static_cast<int>(m_pageMap.key(static_cast<BaseWidget *>(m_stack->currentWidget()), BaseWidget::InsertCardWidgetPage));
}

void MV410::slotSwithPage(int page, QVariant param)
{
    BaseWidget *target = this->page(page);
    if (!target) {
        LOG_INFO("main", QStringLiteral("slotSwithPage: no page %1").arg(page));
        return;
    }
    if (target == m_stack->currentWidget())
        return;
    target->m_param = param;
    m_stack->setCurrentWidget(target);
}
