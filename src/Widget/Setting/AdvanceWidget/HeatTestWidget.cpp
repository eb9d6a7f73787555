/*
 * Runs the card heating test by sending start and stop commands to the controller board and
 * showing what it reports. A report comes in through m_heaterWatch on the link's thread, passes
 * setTemp and the queued sigHeatReport, and reaches showReport on the GUI thread after a short
 * delay. Widgets are touched only at that last stage. Hiding the page or pulling the card puts the
 * page back to ready and sends the stop command.
 */
#include "Widget/Setting/AdvanceWidget/HeatTestWidget.h"

#include "Config/Config.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

const int kTargetTemp = 3750; // 37.50 C
const int kStartGapMs = 1000;
// Wait between a report's arrival on the GUI thread and its display.
const int kReportDelayMs = 100;

// Asks for the frame at each use, so the page keeps no pointer to it.
ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

} // namespace

class Ui_HeatTestWidget
{
public:
    QLabel *label;
    QPushButton *pushButton_heatTest;
    QLabel *label_heat_status;
    QWidget *layoutWidget;
    QHBoxLayout *horizontalLayout;
    QLabel *label_15;
    QLabel *label_temp;
    IconButton *pushButton_back;

    void setupUi(QWidget *widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("HeatTestWidget"));
        widget->resize(800, 1064);
        label = new QLabel(widget);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(74, 31, 641, 50);
        label->setAlignment(Qt::AlignCenter);
        pushButton_heatTest = new QPushButton(widget);
        pushButton_heatTest->setObjectName(QStringLiteral("pushButton_heatTest"));
        pushButton_heatTest->setGeometry(275, 160, 250, 64);
        label_heat_status = new QLabel(widget);
        label_heat_status->setObjectName(QStringLiteral("label_heat_status"));
        label_heat_status->setGeometry(40, 280, 720, 50);
        label_heat_status->setAlignment(Qt::AlignCenter);
        layoutWidget = new QWidget(widget);
        layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
        layoutWidget->setGeometry(200, 360, 400, 50);
        horizontalLayout = new QHBoxLayout(layoutWidget);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        label_15 = new QLabel(layoutWidget);
        label_15->setObjectName(QStringLiteral("label_15"));
        label_temp = new QLabel(layoutWidget);
        label_temp->setObjectName(QStringLiteral("label_temp"));
        horizontalLayout->addWidget(label_15);
        horizontalLayout->addWidget(label_temp, 1);
        pushButton_back = new IconButton(widget);
        pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
        pushButton_back->setGeometry(280, 940, 240, 64);
        retranslateUi(widget);
        QMetaObject::connectSlotsByName(widget);
    }

    void retranslateUi(QWidget *widget)
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        label->setText(QCoreApplication::translate("HeatTestWidget", "加热测试"));
        pushButton_heatTest->setText(QCoreApplication::translate("HeatTestWidget", "温控测试"));
        label_heat_status->setText(QCoreApplication::translate("HeatTestWidget", "准备"));
        label_15->setText(QCoreApplication::translate("HeatTestWidget", "热学温度"));
    }
};

HeatTestWidget::HeatTestWidget(QWidget *parent)
    : BaseWidget(parent), ui(new Ui_HeatTestWidget),
      m_heaterWatch(ElecFrame::HeatTestWidget, [this](const WidgetParam &param) { setTemp(param); })
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("HeatTestWidget"));
    setObjectName(QStringLiteral("HeatTestWidget"));
    ui->setupUi(this);
    ui->pushButton_back->setIconAndQss(
        QStringLiteral(":/Icon/pushButton_back_normal.png"), QStringLiteral(":/Icon/pushButton_back_click.png"),
        QStringLiteral(":/Icon/pushButton_back_grey.png"), QCoreApplication::translate("QObject", "返回"));
    // The queued connection moves the report from the link's thread to the GUI thread, and the two
    // texts travel as copies. The timer has to be started there too, since it runs in the page's
    // event loop; with the page as its context it is dropped if the page is destroyed first.
    connect(
        this, &HeatTestWidget::sigHeatReport, this,
        [this](const QString &status, const QString &temperature) {
            QTimer::singleShot(kReportDelayMs, this, [this, status, temperature] { showReport(status, temperature); });
        },
        Qt::QueuedConnection);
    connect(board(), &ElecFrame::sigPullCard, this, &HeatTestWidget::pullCardSlot);
}

HeatTestWidget::~HeatTestWidget()
{
    // No heater report reaches the page once its destruction has begun.
    m_heaterWatch.disarm();
    delete ui;
}

void HeatTestWidget::showEvent(QShowEvent *event)
{
    m_heaterWatch.setShown(true);
    BaseWidget::showEvent(event);
}

void HeatTestWidget::hideEvent(QHideEvent *event)
{
    // Cleared first, so setTemp drops reports that come in from now on. One already on its way
    // still reaches showReport, but while the page stays hidden it can change no more than the
    // temperature text.
    m_heaterWatch.setShown(false);
    setReady();
    // Command 2 stops the heating, command 1 in startHeatTest starts it. The stop goes out at
    // every hide, whether or not a test was started.
    board()->elecHeatStartCmd(2, kTargetTemp);
    BaseWidget::hideEvent(event);
}

// Shared by leaving the page and pulling the card. The last temperature stays on display.
void HeatTestWidget::setReady()
{
    ui->pushButton_heatTest->setEnabled(true);
    ui->label_heat_status->setText(QCoreApplication::translate("HeatTestWidget", "准备"));
}

void HeatTestWidget::on_pushButton_heatTest_clicked()
{
    // A card state of 0 means no card is inserted. The test sits in this slot and not in
    // startHeatTest, so other callers of that method must check for a card themselves.
    if (TestVarSingleton::getInstance()->cardState.load() == 0) {
        DialogSingleton::getInstance()->showOkDlg(QCoreApplication::translate("QObject", "请插入检测卡再进行温控测试"),
                                                  BaseDialog::Warning, true, true);
        return;
    }
    startHeatTest();
}

void HeatTestWidget::startHeatTest()
{
    LOG_INFO("main", "Heat test start");
    ui->pushButton_heatTest->setEnabled(false);
    ui->label_heat_status->setText(QCoreApplication::translate("HeatTestWidget", "加热中..."));
    if (!m_startAllowed)
        return;
    m_startAllowed = false;
    // Opens the gate again: after a command at 0 ms the next can go out from 1000 ms on.
    QTimer::singleShot(kStartGapMs, this, [this] { m_startAllowed = true; });
    board()->elecHeatStartCmd(1, kTargetTemp);
}

void HeatTestWidget::setTemp(WidgetParam param)
{
    if (!m_heaterWatch.isShown())
        return;
    LOG_INFO("main", QStringLiteral("Heat test temp:%1").arg(param.temperature));
    emit sigHeatReport(param.heatStatus, param.temperature);
}

// Shows the temperature of every report, but goes on only for status 2, target reached. The status
// is text: "2" with blanks or a line end around it counts, while an empty or non-numeric one fails
// the conversion and is ignored.
void HeatTestWidget::showReport(const QString &status, const QString &temperature)
{
    ui->label_temp->setText(temperature);
    bool ok = false;
    if (status.trimmed().toInt(&ok) != 2 || !ok)
        return;
    // The page can be destroyed during the wait below. The guard then turns null and is tested
    // before isVisible() would touch the page.
    QPointer<HeatTestWidget> alive(this);
    Config::msSleep(1000);
    // A page that was left (or is going away) during the wait stays Ready.
    if (!alive || !isVisible())
        return;
    LOG_INFO("main", "Heat test end");
    ui->pushButton_heatTest->setEnabled(true);
    ui->label_heat_status->setText(QCoreApplication::translate("HeatTestWidget", "加热完成"));
    Config::msSleep(100);
}

void HeatTestWidget::pullCardSlot()
{
    // A hidden page has already sent its stop in hideEvent, so a card pulled later needs no
    // command from here.
    if (!isVisible())
        return;
    setReady();
    board()->elecHeatStartCmd(2, kTargetTemp);
}

void HeatTestWidget::on_pushButton_back_clicked()
{
    // Sends no stop itself; hideEvent does that as the page goes. The empty parameter lets the
    // menu keep its level.
    emit sigSwithPage(AdvancedMaintenanceWidgetPage, QVariant());
}
