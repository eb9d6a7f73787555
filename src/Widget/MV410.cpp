/*
 * Runs the main window: a status strip, three navigation buttons and a stack of pages built once
 * at start. Pages, buttons, card events and the fault icon ask for a page through slotSwithPage,
 * which checks the request, closes popups, hands over the parameter and changes the stack. The
 * stack's change signal then updates the navigation buttons and locks them during a run. Board and
 * status signals arrive queued, a one-second timer drives the clock, and the daylight saving query
 * runs on a pool thread.
 */
#include "Widget/MV410.h"

#include "Database/DeviceSelfCheckReport.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/IoControl.h"
#include "Global/TestVarSingleton.h"
#include "Keyboard/GlobalKeyboard.h"
#include "SingletonThreads/StatusBar/StatusBarThread.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/result/ErrorCodeInterface.h"
#include "Widget/Detect/AddAntiBloodWidget.h"
#include "Widget/Detect/AddSampleWidget.h"
#include "Widget/Detect/CardInfoCheckWidget.h"
#include "Widget/Detect/HeatingWidget.h"
#include "Widget/Detect/InputPidWidget.h"
#include "Widget/Detect/InsertCardWidget.h"
#include "Widget/Detect/TestResultWidget.h"
#include "Widget/Detect/TestingWidget.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/QC/QCAddSampleWidget.h"
#include "Widget/QC/QCCardInfoCheckWidget.h"
#include "Widget/QC/QCHeatingWidget.h"
#include "Widget/QC/QCInputInformationWidget.h"
#include "Widget/QC/QCQueryWidget.h"
#include "Widget/QC/QCResultDetailWidget.h"
#include "Widget/QC/QCResultWidget.h"
#include "Widget/QC/QCTestErrorWidget.h"
#include "Widget/QC/QCTestInsertCardWidget.h"
#include "Widget/QC/QCTestResultWidget.h"
#include "Widget/QC/QCTestingWidget.h"
#include "Widget/QC/QCqueryResultsWidget.h"
#include "Widget/RedefineWidget/GlobalCalendar.h"
#include "Widget/RedefineWidget/RedefLabel.h"
#include "Widget/Review/QueryDetailsWidget.h"
#include "Widget/Review/QueryWidget.h"
#include "Widget/Review/ResultCheckWidget.h"
#include "Widget/Review/ResultWidget.h"
#include "Widget/SelfCheck/SelfCheckFaultWidget.h"
#include "Widget/SelfCheck/SelfCheckInsertCardWidget.h"
#include "Widget/SelfCheck/SelfCheckResultWidget.h"
#include "Widget/SelfCheck/SelfCheckingWidget.h"
#include "Widget/Setting/AboutInformationWidget.h"
#include "Widget/Setting/AdvanceWidget/AdvancedMaintenanceWidget.h"
#include "Widget/Setting/AdvanceWidget/HeatTestWidget.h"
#include "Widget/Setting/AdvanceWidget/McuParamWidget.h"
#include "Widget/Setting/AdvanceWidget/SystemTimeWidget.h"
#include "Widget/Setting/AdvancedMaintenancePasswordWidget.h"
#include "Widget/Setting/CloudServerTestCloudServerWidget.h"
#include "Widget/Setting/DailyMaintenanceWidget.h"
#include "Widget/Setting/ExportWidget.h"
#include "Widget/Setting/HospitalInformationWidget.h"
#include "Widget/Setting/ListSettingWidget.h"
#include "Widget/Setting/OrbisSettingWidget.h"
#include "Widget/Setting/PersonaliseWidget.h"
#include "Widget/Setting/Production/DebugWidget.h"
#include "Widget/Setting/Production/ProductionMain.h"
#include "Widget/Setting/Production/RNDWidget.h"
#include "Widget/Setting/Production/ScreenCaliWidget.h"
#include "Widget/Setting/SettingWidget.h"
#include "Widget/Setting/SystemSettingWidget.h"
#include "Widget/Setting/VersionInformationWidget.h"
#include "Widget/Setting/WifiConfigWigdet.h"
#include "Widget/Setting/WiredNetworkWidget.h"
#include "Widget/Setting/WirelessNetworkWidget.h"
#include "Widget/TestErrorDetailWidget.h"
#include "Widget/TestErrorWidget.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QtConcurrent>

namespace {

// Pages of the patient test (the test button is checked on them), of the review.
const QSet<int> kDetectPages = {0, 1, 2, 3, 6, 7, 8, 9};
// The numbers in these sets are values of BaseWidget::WidgetPage as getStackCurWidget returns
// them, not positions in the stack. They are plain ints, so the compiler does not notice when the
// enum is renumbered; the sets must then be changed by hand.
const QSet<int> kReviewPages = {5, 12, 13};
// A patient test in progress: only the test button may be pressed.
const QSet<int> kPatientTestPages = {1, 2, 3, 6, 7, 8, 9, 10};
// A QC run, a self-check or production: only the settings button may be pressed.
const QSet<int> kOtherRunPages = {23, 26, 35, 36, 37, 38, 39, 40, 54, 55, 56};
// Pages on which an inserted card does not open the card-check page.
const QSet<int> kCardKeepsPages = {19, 35, 40, 44, 52, 54, 55};

// A status icon with a fixed picture.
QLabel *statusLabel(QLabel *label, const char *name, int x, const char *image)
{
    label->setObjectName(QLatin1String(name));
    label->setGeometry(x, 25, 32, 32);
    // Without an image the label gets neither picture nor scaling here: slotRefreshBarIcon
    // supplies the picture of the wifi and fault icons later.
    if (image) {
        label->setPixmap(QPixmap(QLatin1String(image)));
        label->setScaledContents(true);
    }
    return label;
}

} // namespace

// Creates the window's widgets at fixed coordinates for a screen of 800 x 1280: the strip takes
// the top 216 pixels and the stack the other 1064. The widgets are children of the window, so
// deleting this object frees none of them.
class Ui_MV410
{
public:
    QStackedWidget *stackedWidget;
    QFrame *frame;
    QLabel *label_Udisk;
    QLabel *label_wifi;
    QLabel *label_network;
    QLabel *label_printer;
    RedefLabel *label_lis;
    RedefLabel *label_fault;
    RedefLabel *label_sys_time;
    QLabel *label_cameraBypass;
    QRadioButton *radioButton_Detect;
    QLabel *label_left;
    QRadioButton *radioButton_Review;
    QLabel *label_right;
    QRadioButton *radioButton_Setting;

    void setupUi(QWidget *window)
    {
        window->setObjectName(QStringLiteral("MV410"));
        window->resize(800, 1280);

        stackedWidget = new QStackedWidget(window);
        stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
        stackedWidget->setGeometry(0, 216, 800, 1064);
        stackedWidget->setFixedSize(800, 1064);

        frame = new QFrame(window);
        frame->setObjectName(QStringLiteral("frame"));
        // Reaches 3 pixels over the left, top and right edges of the window. Its children count
        // from its own corner, so an icon at x 34 appears at x 31 of the window.
        frame->setGeometry(-3, -3, 806, 216);

        label_Udisk = statusLabel(new QLabel(frame), "label_Udisk", 34, ":/Icon/statusBar_Udisk.png");
        label_wifi = statusLabel(new QLabel(frame), "label_wifi", 96, nullptr);
        // Set by hand because statusLabel skips it without an image; pictures set later are then
        // fitted to 32 x 32.
        label_wifi->setScaledContents(true);
        label_network = statusLabel(new QLabel(frame), "label_network", 158, ":/Icon/statusBar_network.png");
        label_printer = statusLabel(new QLabel(frame), "label_printer", 220, ":/Icon/statusBar_printer.png");
        label_lis = new RedefLabel(frame);
        statusLabel(label_lis, "label_lis", 282, ":/Icon/20230302/Lis_state.png");
        label_fault = new RedefLabel(frame);
        statusLabel(label_fault, "label_fault", 340, nullptr);
        label_fault->setAlignment(Qt::AlignCenter);

        label_sys_time = new RedefLabel(frame);
        label_sys_time->setObjectName(QStringLiteral("label_sys_time"));
        label_sys_time->setGeometry(389, 25, 391, 32);
        label_sys_time->setMinimumWidth(240);
        label_sys_time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Stands here until the first timer tick replaces it, about a second after the start.
        label_sys_time->setText(QStringLiteral("2025/07/08 14:50:12"));
        // Shown while scans answer with the built-in card code instead of the camera.
        label_cameraBypass = new QLabel(frame);
        label_cameraBypass->setObjectName(QStringLiteral("label_cameraBypass"));
        // Between the clock and the navigation buttons, which would cover a taller label.
        label_cameraBypass->setGeometry(389, 57, 391, 24);
        label_cameraBypass->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

        // Buttons and dividers join without gaps: 22 + 250 = 272, + 3 = 275, + 250 = 525, + 3 =
        // 528. Radio buttons with the same parent exclude each other, so checking one unchecks the
        // one before.
        radioButton_Detect = navigationButton(frame, "radioButton_Detect", 22);
        label_left = divider(frame, "label_left", 272);
        radioButton_Review = navigationButton(frame, "radioButton_Review", 275);
        label_right = divider(frame, "label_right", 525);
        radioButton_Setting = navigationButton(frame, "radioButton_Setting", 528);

        retranslateUi(window);
        // Needs the object names set above. The slots are bound from here on, so adding the first
        // page to the stack already runs on_stackedWidget_currentChanged.
        QMetaObject::connectSlotsByName(window);
    }

    void retranslateUi(QWidget *window)
    {
        window->setWindowTitle(QStringLiteral("MV410"));
        radioButton_Detect->setText(QCoreApplication::translate("MV410", "检测"));
        radioButton_Review->setText(QCoreApplication::translate("MV410", "回顾"));
        radioButton_Setting->setText(QCoreApplication::translate("MV410", "设置"));
        label_cameraBypass->setText(QCoreApplication::translate("MV410", "摄像头已关闭,使用内置二维码"));
    }

private:
    static QRadioButton *navigationButton(QWidget *parent, const char *name, int x)
    {
        auto *button = new QRadioButton(parent);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(x, 81, 250, 120);
        button->setFixedSize(250, 120);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    }
    static QLabel *divider(QWidget *parent, const char *name, int x)
    {
        auto *label = new QLabel(parent);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(x, 81, 3, 120);
        label->setFixedSize(3, 120);
        return label;
    }
};

MV410::MV410(QWidget *parent) : QWidget(parent), ui(new Ui_MV410)
{
    // One thread is enough, as askDst never starts a query while another is running.
    m_dstPool.setMaxThreadCount(1);
    WidgetStyle::ensureApplicationStyleSheet(); // the look of the window's own widgets
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Keyboard and dialogs are set up before the pages, since a page change hides both.
    GlobalKeyboard::GetInstance()->initKeyBoard();
    DialogSingleton::getInstance()->init(this);
    initWidget();
    initPage();
    initSysTimer();

    // Queued, so that the slot runs in the window's thread and may touch widgets. Connected before
    // start(), so the first refresh is not missed.
    connect(StatusBarThread::getInstance(), &StatusBarThread::sigRefreshIcon, this, &MV410::slotRefreshBarIcon,
            Qt::QueuedConnection);
    StatusBarThread::getInstance()->start();

    ElecFrame *board = ElecThreadCtrl::getInstance()->elecFrame();
    // Card events are queued as well: the page change happens from the event loop, not inside the
    // board's emit.
    connect(board, &ElecFrame::sigInsertCard, this, &MV410::slotInsertCard, Qt::QueuedConnection);
    connect(board, &ElecFrame::sigPullCard, this, &MV410::slotPullCard, Qt::QueuedConnection);
    // Set last, when pages, timer and connections are all in place.
    m_bInitEnd = true;
}

MV410::~MV410()
{
    // The stack changes its current page while the pages go: nothing of the window may run then.
    disconnect(ui->stackedWidget, nullptr, this, nullptr);
    // Only the struct of pointers goes here; the widgets follow with the QWidget base class. Slots
    // that use ui must not run after this line, which is why the stack was disconnected first.
    delete ui;
    ui = nullptr;
    IoControl::switchMcuPower(false);
    m_sysTimer.stop();
    // A "date" still running is waited for here, not after the window is gone.
    m_dstPool.clear();
    // clear() drops a query that has not started, and this call blocks until one already running
    // has ended.
    m_dstPool.waitForDone();
}

void MV410::initWidget()
{
    // Sends presses on the fault icon to eventFilter, which opens the fault page.
    ui->label_fault->installEventFilter(this);
    // The icons start hidden, because nothing is known about the devices before the first status
    // refresh.
    ui->label_Udisk->hide();
    ui->label_wifi->hide();
    ui->label_network->hide();
    ui->label_fault->hide();
    ui->label_printer->hide();
    ui->label_lis->hide();
    ui->label_cameraBypass->setVisible(TestVarSingleton::getInstance()->closeCamera.load());
}

// Builds the pages once; they stay in the stack until the window goes. QStackedWidget makes the
// first page added the current one, so the start page comes first. The order of the others is
// free, because pages are found through m_pageMap and not by index.
void MV410::initPage()
{
    // Pages are built inside the stack: moving a built page into it afterwards would restyle
    // every widget of the page once more.
    addStackWidget(BaseWidget::InsertCardWidgetPage, new InsertCardWidget(ui->stackedWidget));
    slotSwithPage(BaseWidget::InsertCardWidgetPage);
    addStackWidget(BaseWidget::CardInfoCheckWidgetPage, new CardInfoCheckWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::InputPidWidgetPage, new InputPidWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::HeatingWidgetPage, new HeatingWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::SettingWidgetPage, new SettingWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::ResultWidgetPage, new ResultWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::AddAntiBloodWidgetPage, new AddAntiBloodWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::AddSampleWidgetPage, new AddSampleWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::TestingWidgetPage, new TestingWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::TestResultWidgetPage, new TestResultWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::TestErrorWidgetPage, new TestErrorWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::TestErrorDetailWidgetPage, new TestErrorDetailWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::QueryWidgetPage, new QueryWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::ResultCheckWidgetPage, new ResultCheckWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::WiredNetworkWidgetPage, new WiredNetworkWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::WirelessNetworkWidgetPage, new WirelessNetworkWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::OrbisSettingWidgetPage, new OrbisSettingWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::AdvancedMaintenancePasswordWidgetPage, new AdvancedMaintenancePasswordWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::DailyMaintenanceWidgetPage, new DailyMaintenanceWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::ExportWidgetPage, new ExportWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::QCResultWidgetPage, new QCResultWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::QCQueryWidgetPage, new QCQueryWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::QCqueryResultsWidgetPage, new QCqueryResultsWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::QCInputInformationWidgetPage, new QCInputInformationWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::SelfCheckResultWidgetPage, new SelfCheckResultWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::SelfCheckingWidgetPage, new SelfCheckingWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::SelfCheckFaultWidgetPage, new SelfCheckFaultWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::AdvancedMaintenanceWidgetPage, new AdvancedMaintenanceWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::CloudServerTestCloudServerWidgetPage, new CloudServerTestCloudServerWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::HospitalInformationWidgetPage, new HospitalInformationWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::SystemSettingWidgetPage, new SystemSettingWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::PersonaliseWidgetPage, new PersonaliseWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::AboutInformationWidgetPage, new AboutInformationWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::QCTestInsertCardWidgetPage, new QCTestInsertCardWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::QCHeatingWidgetPage, new QCHeatingWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::QCAddSampleWidgetPage, new QCAddSampleWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::QCTestingWidgetPage, new QCTestingWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::QCTestResultWidgetPage, new QCTestResultWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::SelfCheckInsertCardWidgetPage, new SelfCheckInsertCardWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::QueryDetailsWidgetPage, new QueryDetailsWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::QCResultDetailWidgetPage, new QCResultDetailWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::VersionInformationWidgetPage, new VersionInformationWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::RNDWidgetPage, new RNDWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::DebugWidgetPage, new DebugWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::SystemTimeWidgetPage, new SystemTimeWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::HeatTestWidgetPage, new HeatTestWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::McuParamWidgetPage, new McuParamWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::ScreenCaliWidgetPage, new ScreenCaliWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::ProductionMainPage, new ProductionMain(ui->stackedWidget));
    addStackWidget(BaseWidget::QCCardInfoCheckWidgetPage, new QCCardInfoCheckWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::QCTestErrorWidgetPage, new QCTestErrorWidget(ui->stackedWidget));
    addStackWidget(BaseWidget::WifiConfigWigdetPage, new WifiConfigWigdet(ui->stackedWidget));
    addStackWidget(BaseWidget::ListSettingWidgetPage, new ListSettingWidget(ui->stackedWidget));
}

void MV410::addStackWidget(BaseWidget::WidgetPage page, BaseWidget *widget)
{
    // Direct, so the page has already changed when the emit returns, and sender() in
    // allowFactoryPage still names the page that asked.
    connect(widget, &BaseWidget::sigSwithPage, this, &MV410::slotSwithPage, Qt::DirectConnection);
    // Comes before addWidget: adding the first page emits currentChanged at once, and its handler
    // looks the page up in this map.
    m_pageMap.insert(page, widget);
    ui->stackedWidget->addWidget(widget);
}

void MV410::initSysTimer()
{
    // The finished signal reaches the window's thread, so m_dstCached is read and written there
    // only and needs no lock. A cancelled future has no result to read, hence the test.
    connect(&m_dstWatcher, &QFutureWatcher<bool>::finished, this, [this] {
        if (!m_dstWatcher.isCanceled())
            m_dstCached = m_dstWatcher.result();
    });
    connect(&m_sysTimer, &QTimer::timeout, this, &MV410::slotUpdateSysTime);
    m_sysTimer.start(1000);
}

BaseWidget *MV410::page(int page) const
{
    // Only a number that names a page becomes one: any other int is not a value of the enum.
    for (auto it = m_pageMap.cbegin(); it != m_pageMap.cend(); ++it) {
        if (static_cast<int>(it.key()) == page)
            return it.value();
    }
    // slotSwithPage takes null as a reason to stay on the current page.
    return nullptr;
}

// Looks up the current widget in m_pageMap in reverse. An empty stack or a widget missing from the
// map gives 0, which is also a page number and counts as a patient test page in kDetectPages.
int MV410::getStackCurWidget() const
{
    auto *current = qobject_cast<BaseWidget *>(ui->stackedWidget->currentWidget());
    for (auto it = m_pageMap.cbegin(); it != m_pageMap.cend(); ++it) {
        if (it.value() == current)
            return static_cast<int>(it.key());
    }
    return 0;
}

void MV410::clearWidFocus(QWidget *widget)
{
    // findChildren searches at any depth, so edits inside nested frames are included. A page
    // opened again does not start with the edit that had the focus last time.
    for (QLineEdit *edit : widget->findChildren<QLineEdit *>())
        edit->clearFocus();
}

// Decides whether a page may open. Four factory pages need m_productionGranted; other pages pass.
// The grant comes from the access-code page asking for the production page and then covers all
// four. Example: after that request the debug page opens too; once the settings page has been
// asked for, the same debug request is refused.
bool MV410::allowFactoryPage(int page)
{
    // The grant ends with the request itself, even when the settings page is already showing and
    // no change follows.
    if (page == BaseWidget::SettingWidgetPage)
        m_productionGranted = false;
    const bool factory = page == BaseWidget::RNDWidgetPage || page == BaseWidget::DebugWidgetPage ||
                         page == BaseWidget::ScreenCaliWidgetPage || page == BaseWidget::ProductionMainPage;
    if (!factory)
        return true;
    // The access-code page asks for the production page only when the production code was given.
    BaseWidget *codePage = this->page(BaseWidget::AdvancedMaintenancePasswordWidgetPage);
    // sender() is the object whose signal is being handled, so a navigation button or another page
    // asking for production gains no grant here. The null test covers the time before the code
    // page has been added.
    if (page == BaseWidget::ProductionMainPage && codePage && sender() == codePage)
        m_productionGranted = true;
    if (!m_productionGranted)
        LOG_INFO(
            "main",
            QStringLiteral("Page %1 refused: no production access, page %2 stays").arg(page).arg(getStackCurWidget()));
    return m_productionGranted;
}

// The single way to change pages. An unknown number, a refused factory page and the page already
// showing each end the call before anything is hidden or changed, so the current page keeps its
// popups.
void MV410::slotSwithPage(int page, QVariant param)
{
    BaseWidget *target = this->page(page);
    if (!target) {
        LOG_INFO("main", QStringLiteral("No page %1, page %2 stays").arg(page).arg(getStackCurWidget()));
        return;
    }
    if (!allowFactoryPage(page))
        return;
    // The parameter is dropped in this case: m_param of the showing page keeps its old value, and
    // the page gets no new show event.
    if (target == ui->stackedWidget->currentWidget())
        return;
    // Calendar, keyboard and dialog float above the stack and would otherwise stay open over the
    // new page.
    GlobalCalendar::GetInstance()->hideCalendar();
    GlobalKeyboard::GetInstance()->hidekb();
    DialogSingleton::getInstance()->hideDlg();
    clearWidFocus(target);
    // Has to precede the change, because the page's show event runs inside setCurrentWidget and
    // may read it. An empty QVariant, as the navigation buttons send, overwrites what an earlier
    // visit left.
    target->m_param = param;
    // Emits currentChanged before it returns, so the navigation buttons and locks match the new
    // page when this method ends.
    ui->stackedWidget->setCurrentWidget(target);
}

// Runs after each change of the stack and brings the navigation strip in line with the page. The
// index is ignored, because the page sets hold enum values.
void MV410::on_stackedWidget_currentChanged(int index)
{
    Q_UNUSED(index)
    const int page = getStackCurWidget();
    LOG_INFO("main", QStringLiteral("Current page %1").arg(page));

    // The navigation button that belongs to the page; other pages leave it as it is.
    QRadioButton *checked = nullptr;
    // Page 10 is in kPatientTestPages but not in kDetectPages: the checked button stays as it was
    // there, while the locks below still apply.
    if (kDetectPages.contains(page))
        checked = ui->radioButton_Detect;
    else if (kReviewPages.contains(page))
        checked = ui->radioButton_Review;
    else if (page == BaseWidget::SelfCheckFaultWidgetPage)
        checked = ui->radioButton_Setting;
    if (checked) {
        // With signals on, setChecked would emit toggled, and its slot would jump to the button's
        // start page, away from the page just opened. The button that loses its check still emits
        // toggled(false), which the slots ignore.
        const bool blocked = checked->blockSignals(true);
        checked->setChecked(true);
        checked->blockSignals(blocked);
        // Done here because the blocked toggled slot cannot do it. A divider is visible only
        // between two unchecked buttons: left for settings, right for the test, none for the
        // review in the middle.
        ui->label_left->setVisible(checked == ui->radioButton_Setting);
        ui->label_right->setVisible(checked == ui->radioButton_Detect);
    }

    // Locks while a run goes on.
    const bool patientTest = kPatientTestPages.contains(page);
    const bool otherRun = kOtherRunPages.contains(page);
    // On page 7 only the test button is enabled, on page 23 only the settings button, and on page
    // 5 all three.
    const bool detect = !otherRun;
    const bool review = !patientTest && !otherRun;
    const bool setting = !patientTest;
    ui->radioButton_Detect->setEnabled(detect);
    ui->radioButton_Review->setEnabled(review);
    ui->radioButton_Setting->setEnabled(setting);
}

void MV410::on_radioButton_Detect_toggled(bool checked)
{
    // toggled also fires when another button takes the check; only the newly checked one may
    // change the page. Pressing a button that is already checked changes no state, so it emits
    // nothing and the page stays.
    if (!checked)
        return;
    ui->label_left->hide();
    ui->label_right->show();
    slotSwithPage(BaseWidget::InsertCardWidgetPage, QVariant());
}

void MV410::on_radioButton_Review_toggled(bool checked)
{
    if (!checked)
        return;
    // The review button sits between both dividers, so neither is shown.
    ui->label_left->hide();
    ui->label_right->hide();
    slotSwithPage(BaseWidget::ResultWidgetPage, QVariant());
}

void MV410::on_radioButton_Setting_toggled(bool checked)
{
    if (!checked)
        return;
    // The dividers are set before the page change, since on_stackedWidget_currentChanged updates
    // them only for pages that have a button of their own.
    ui->label_left->show();
    ui->label_right->hide();
    slotSwithPage(BaseWidget::SettingWidgetPage, QVariant());
}

void MV410::slotInsertCard()
{
    // Card events are ignored while the window itself is hidden.
    if (!isVisible())
        return;
    const int page = getStackCurWidget();
    LOG_INFO("main", QStringLiteral("slotInsertCard curPage:%1").arg(page));
    if (kCardKeepsPages.contains(page))
        return;
    // When the card-check page is already showing, slotSwithPage ends early, so a second insert
    // event does not restart it.
    slotSwithPage(BaseWidget::CardInfoCheckWidgetPage, QVariant());
}

// Pulling the card never changes the page; it only has the device state worked out again, except
// on the two pages tested below.
void MV410::slotPullCard()
{
    if (!isVisible())
        return;
    const int page = getStackCurWidget();
    if (page == BaseWidget::VersionInformationWidgetPage || page == BaseWidget::ProductionMainPage)
        return;
    ErrorCodeInterface::updateDevState();
}

// Starts the daylight saving query on the pool, so the clock does not wait for it. A query that
// takes three seconds makes the ticks in between return here; the answer arrives through the
// finished handler in initSysTimer. The lambda captures nothing of the window.
void MV410::askDst()
{
    if (m_dstWatcher.isRunning())
        return;
    m_dstWatcher.setFuture(QtConcurrent::run(&m_dstPool, [] { return MultiLanguage::getInstance()->isDstEn(); }));
}

void MV410::slotUpdateSysTime()
{
    const MultiLanguage *language = MultiLanguage::getInstance();
    QString text =
        QDateTime::currentDateTime().toString(language->m_dateFormat + QLatin1Char(' ') + language->m_timeFormat);
    // Uses the answer of an earlier tick, because askDst is called only at the end and returns at
    // once. A change of daylight saving therefore shows a tick or more late.
    if (TestVarSingleton::getInstance()->showDst.load() && m_dstCached)
        text += QStringLiteral("(BST)");
    m_clockText = text;
    ui->label_sys_time->drawText(text);
    // Read again on each tick, so switching the camera bypass shows within about a second.
    ui->label_cameraBypass->setVisible(TestVarSingleton::getInstance()->closeCamera.load());
    askDst();
}

void MV410::slotRefreshBarIcon()
{
    // A copy taken under the poller's lock: the poller goes on with its next pass meanwhile.
    const StatusBarIcons icons = StatusBarThread::getInstance()->icons();
    ui->label_Udisk->setVisible(icons.usb.isShow);
    ui->label_wifi->setVisible(icons.wifi.isShow);
    // The picture is loaded only for a visible icon; a hidden label keeps its last one.
    if (icons.wifi.isShow)
        ui->label_wifi->setPixmap(QPixmap(icons.wifi.iconPath));
    ui->label_network->setVisible(icons.wired.isShow);
    ui->label_fault->setVisible(icons.fault.isShow);
    if (icons.fault.isShow) {
        // A fault may come without a picture. Clearing removes the one from an earlier fault,
        // while the label stays visible and can still be pressed.
        if (icons.fault.iconPath.isEmpty())
            ui->label_fault->clear();
        else
            ui->label_fault->setPixmap(QPixmap(icons.fault.iconPath));
    }
    ui->label_lis->setVisible(icons.lis.isShow);
}

// Turns a press on the fault icon into a visit to the fault page, if at least one of the three
// checks still reports a fault. With no fault left the press has no effect.
bool MV410::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && obj->objectName() == QLatin1String("label_fault")) {
        // Every kind is asked (each logs its answer).
        const bool insertCardOk = ErrorCodeInterface::checkFaultCode(DeviceSelfCheckReport::InsertCardSelfCheck);
        const bool bootOk = ErrorCodeInterface::checkFaultCode(DeviceSelfCheckReport::BootSelfCheck);
        const bool testOk = ErrorCodeInterface::checkFaultCode(DeviceSelfCheckReport::TestSelfCheck);
        // The answers are combined only here: joining the calls with && directly would skip the
        // later ones after the first fault. The current page goes along as the parameter, so the
        // fault page can tell where it was opened from.
        if (!(insertCardOk && bootOk && testOk))
            slotSwithPage(BaseWidget::SelfCheckFaultWidgetPage, getStackCurWidget());
    }
    // The base class returns false, so the event is not swallowed and goes on to the label.
    return QObject::eventFilter(obj, event);
}
