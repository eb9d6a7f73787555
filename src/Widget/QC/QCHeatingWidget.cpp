/*
 * Runs the heating step of a QC run as a race between a heater report, a time-out and a pulled
 * card. Reports enter through m_heaterWatch and setTemp on the board link's thread; a queued
 * signal carries the result to the GUI thread, where the page change is requested. The shown flag
 * in m_heaterWatch is set and cleared with the page, and the GUI slots test visibility, so late
 * events do not move a page that has already been left.
 */
#include "Widget/QC/QCHeatingWidget.h"

#include "ElecBox/ElecThreadCtrl.h"
#include "Widget/Detect/DetectTiming.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/QC/QCRunInfo.h"
#include "Widget/RedefineWidget/SharedMovie.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

namespace {

// Three minutes; DetectTiming::ms turns it into the interval the timer really gets.
const int kHeatTimeoutMs = 180000;
const int kTargetTemp = 3750; // 37.50 C

} // namespace

class Ui_QCHeatingWidget
{
public:
    QLabel *label_2;
    QWidget *layoutWidget;
    QGridLayout *gridLayout;
    QCRunInfo info;
    QLabel *label_temp;

    void setupUi(QWidget *widget)
    {
        widget->setObjectName(QStringLiteral("QCHeatingWidget"));
        widget->resize(800, 1064);
        label_2 = new QLabel(widget);
        label_2->setObjectName(QStringLiteral("label_2"));
        label_2->setGeometry(43, 32, 701, 50);
        label_2->setAlignment(Qt::AlignCenter);

        layoutWidget = new QWidget(widget);
        layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
        layoutWidget->setGeometry(40, 102, 711, 181);
        gridLayout = new QGridLayout(layoutWidget);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        gridLayout->setHorizontalSpacing(WidgetStyle::kCaptionValueSpacing);
        info.build(layoutWidget, gridLayout);

        label_temp = new QLabel(widget);
        label_temp->setObjectName(QStringLiteral("label_temp"));
        label_temp->setGeometry(40, 382, 720, 480);
        label_temp->setAlignment(Qt::AlignCenter);

        retranslateUi(widget);
    }

    void retranslateUi(QWidget *widget)
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        label_2->setText(QCoreApplication::translate("QCHeatingWidget", "正在加热"));
        info.label->setText(QCoreApplication::translate("QCHeatingWidget", "项目"));
        info.label_3->setText(QCoreApplication::translate("QCHeatingWidget", "质控品批号"));
        info.label_7->setText(QCoreApplication::translate("QCHeatingWidget", "检测卡批号"));
    }
};

QCHeatingWidget::QCHeatingWidget(QWidget *parent)
    : BaseWidget(parent), ui(new Ui_QCHeatingWidget),
      m_movie(new SharedMovie(QStringLiteral(":/Icon/detect_heating.gif"), this)),
      m_heaterWatch(ElecFrame::QCHeatWidget, [this](const WidgetParam &param) { setTemp(param); })
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("QCHeatingWidget"));
    ui->setupUi(this);
    initFace();
    connect(&m_timer, &QTimer::timeout, this, &QCHeatingWidget::slotHeaterTimeout);
    // Queued explicitly because setTemp emits from another thread; the slot must run on the GUI
    // thread to ask for the page change.
    connect(this, &QCHeatingWidget::sigHeatingDone, this, &QCHeatingWidget::slotHeatingDone, Qt::QueuedConnection);
    connect(ElecThreadCtrl::getInstance()->elecFrame(), &ElecFrame::sigPullCard, this, &QCHeatingWidget::slotPullCard);
}

QCHeatingWidget::~QCHeatingWidget()
{
    // The callback captures this, so it is cut off before the form and the members are destroyed.
    m_heaterWatch.disarm();
    delete ui;
}

void QCHeatingWidget::initFace()
{
    ui->label_temp->setScaledContents(true);
    m_movie->showIn(ui->label_temp);
}

void QCHeatingWidget::showEvent(QShowEvent *event)
{
    m_timer.start(DetectTiming::ms(kHeatTimeoutMs));
    m_movie->start();
    // Set before the heat command is sent, so that a report arriving right after it is not dropped
    // by the test in setTemp.
    m_heaterWatch.setShown(true);
    ElecThreadCtrl::getInstance()->elecFrame()->elecHeatStartCmd(1, kTargetTemp);
    showQCInfo();
    BaseWidget::showEvent(event);
}

void QCHeatingWidget::hideEvent(QHideEvent *event)
{
    m_heaterWatch.setShown(false);
    m_timer.stop();
    m_movie->stop();
    BaseWidget::hideEvent(event);
}

void QCHeatingWidget::showQCInfo()
{
    ui->info.show();
}

void QCHeatingWidget::setTemp(WidgetParam param)
{
    // Asks the watch and not isVisible(), since this code runs outside the GUI thread and must not
    // touch the widget.
    if (!m_heaterWatch.isShown())
        return;
    LOG_INFO("main", QStringLiteral("It is heating; temp is ") + param.temperature);
    // Status 2 is the target reached. Further reports may emit again before the page is hidden;
    // slotHeatingDone ignores those delivered after that.
    if (HeaterWatch::status(param) == 2)
        emit sigHeatingDone();
}

void QCHeatingWidget::slotHeatingDone()
{
    // A card pulled meanwhile has already left the page: no add-control page without a card.
    if (isVisible())
        emit sigSwithPage(QCAddSampleWidgetPage, QVariant());
}

void QCHeatingWidget::slotHeaterTimeout()
{
    if (!isVisible())
        return;
    LOG_INFO("main", "E017");
    DialogSingleton::getInstance()->showOkDlg(HeaterWatch::timeoutMessage(), BaseDialog::Warning, true, true);
    emit sigSwithPage(QCResultWidgetPage, QVariant());
}

void QCHeatingWidget::slotPullCard()
{
    if (!isVisible())
        return;
    // Command 2 stops what command 1 in showEvent started. The visibility test above keeps a pull
    // on another page from sending it here.
    ElecThreadCtrl::getInstance()->elecFrame()->elecHeatStartCmd(2, kTargetTemp);
    emit sigSwithPage(QCResultWidgetPage, QVariant());
}
