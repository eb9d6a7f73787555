#include "Widget/Detect/HeatingWidget.h"

#include "Config/Config.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "Util/result/ResultInterface.h"
#include "Widget/Detect/DetectTiming.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/SharedMovie.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

namespace {

const int kHeatTimeoutMs = 180000;
const int kTargetTemp = 3750; // 37.50 C

} // namespace

class Ui_HeatingWidget
{
public:
    QLabel *label_2;
    QWidget *layoutWidget;
    QGridLayout *gridLayout;
    QLabel *label_3;
    QLabel *label_detectProject;
    QLabel *label_7;
    QLabel *label_sampleNum;
    QLabel *label_5;
    QLabel *label_sampleType;
    QLabel *label_6;
    QLabel *label_animalName;
    QLabel *label;
    QLabel *label_animalType;
    QLabel *label_10;
    QLabel *label_reagentLotNumber;
    QLabel *label_temp;

    void setupUi(QWidget *widget)
    {
        widget->setObjectName(QStringLiteral("HeatingWidget"));
        widget->resize(800, 1064);
        label_2 = new QLabel(widget);
        label_2->setObjectName(QStringLiteral("label_2"));
        label_2->setGeometry(43, 32, 691, 50);
        label_2->setAlignment(Qt::AlignCenter);

        layoutWidget = new QWidget(widget);
        layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
        layoutWidget->setGeometry(40, 102, 721, 321);
        gridLayout = new QGridLayout(layoutWidget);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        gridLayout->setHorizontalSpacing(WidgetStyle::kCaptionValueSpacing);
        row(layoutWidget, 0, "label_3", "label_detectProject", &label_3, &label_detectProject);
        row(layoutWidget, 1, "label_7", "label_sampleNum", &label_7, &label_sampleNum);
        row(layoutWidget, 2, "label_5", "label_sampleType", &label_5, &label_sampleType);
        row(layoutWidget, 3, "label_6", "label_animalName", &label_6, &label_animalName);
        row(layoutWidget, 4, "label", "label_animalType", &label, &label_animalType);
        row(layoutWidget, 5, "label_10", "label_reagentLotNumber", &label_10, &label_reagentLotNumber);

        label_temp = new QLabel(widget);
        label_temp->setObjectName(QStringLiteral("label_temp"));
        label_temp->setGeometry(40, 440, 720, 480);
        label_temp->setAlignment(Qt::AlignCenter);

        retranslateUi(widget);
    }

    void retranslateUi(QWidget *widget)
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        label_2->setText(QCoreApplication::translate("HeatingWidget", "正在加热"));
        label_3->setText(QCoreApplication::translate("HeatingWidget", "检测项目"));
        label_7->setText(QCoreApplication::translate("HeatingWidget", "样本编号"));
        label_5->setText(QCoreApplication::translate("HeatingWidget", "样本类型"));
        label_6->setText(QCoreApplication::translate("HeatingWidget", "宠物昵称"));
        label->setText(QCoreApplication::translate("HeatingWidget", "动物种类"));
        label_10->setText(QCoreApplication::translate("HeatingWidget", "检测卡批号"));
    }

private:
    void row(QWidget *parent, int r, const char *captionName, const char *valueName, QLabel **caption, QLabel **value)
    {
        *caption = new QLabel(parent);
        (*caption)->setObjectName(QString::fromLatin1(captionName));
        *value = new QLabel(parent);
        (*value)->setObjectName(QString::fromLatin1(valueName));
        (*value)->setFrameShape(QFrame::NoFrame);
        gridLayout->addWidget(*caption, r, 0);
        gridLayout->addWidget(*value, r, 1);
    }
};

HeatingWidget::HeatingWidget(QWidget *parent)
    : BaseWidget(parent), ui(new Ui_HeatingWidget),
      m_movie(new SharedMovie(QStringLiteral(":/Icon/detect_heating.gif"), this)),
      m_heaterWatch(ElecFrame::SampleHeatWidget, [this](const WidgetParam &param) { setTemp(param); })
{
    ui->setupUi(this);
    ui->label_temp->setScaledContents(true);
    m_movie->showIn(ui->label_temp);
    connect(&m_timer, &QTimer::timeout, this, &HeatingWidget::heatTimerout);
    connect(this, &HeatingWidget::sigHeatingDone, this, &HeatingWidget::slotHeatingDone, Qt::QueuedConnection);
    connect(ElecThreadCtrl::getInstance()->elecFrame(), &ElecFrame::sigPullCard, this, &HeatingWidget::slotPullCard);
}

HeatingWidget::~HeatingWidget()
{
    m_heaterWatch.disarm();
    delete ui;
}

void HeatingWidget::showEvent(QShowEvent *event)
{
    LOG_INFO("main", "HeatingWidget::showEvent");
    showTestInfo();
    // The sample type is written before heating starts; the link thread reads only this choice.
    const QString sampleType = TestVarSingleton::getInstance()->sampleVar.sampleType;
    m_nextPage =
        sampleType == QCoreApplication::translate("QObject", "抗凝全血") ? AddAntiBloodWidgetPage : AddSampleWidgetPage;
    m_timer.start(DetectTiming::ms(kHeatTimeoutMs));
    m_movie->start();
    m_heaterWatch.setShown(true);
    ElecThreadCtrl::getInstance()->elecFrame()->elecHeatStartCmd(1, kTargetTemp);
    BaseWidget::showEvent(event);
}

void HeatingWidget::hideEvent(QHideEvent *event)
{
    m_heaterWatch.setShown(false);
    m_timer.stop();
    m_movie->stop();
    BaseWidget::hideEvent(event);
}

void HeatingWidget::showTestInfo()
{
    const SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
    ui->label_detectProject->setText(test.itemName);
    ui->label_sampleNum->setText(test.pid);
    ui->label_sampleType->setText(test.sampleType);
    ui->label_animalName->setText(test.animalName);
    ui->label_animalType->setText(ResultInterface::getInstance()->getAnimalTypeShow(EAnimalType(test.animalType)));
    ui->label_reagentLotNumber->setText(test.cardLot);
}

void HeatingWidget::setTemp(WidgetParam param)
{
    if (!m_heaterWatch.isShown())
        return;
    switch (HeaterWatch::status(param)) {
    case 1:
        LOG_INFO("main", QStringLiteral("It is heating; temp is ") + param.temperature);
        break;
    case 2:
        LOG_INFO("main", "heating is done");
        emit sigHeatingDone(m_nextPage.load());
        break;
    default:
        break;
    }
}

void HeatingWidget::slotHeatingDone(int page)
{
    // A card pulled meanwhile has already left the page: no add-sample page without a card.
    if (isVisible())
        emit sigSwithPage(page, QVariant());
}

void HeatingWidget::heatTimerout()
{
    if (!isVisible())
        return;
    LOG_INFO("main", "E017");
    DialogSingleton::getInstance()->showOkDlg(HeaterWatch::timeoutMessage(), BaseDialog::Warning, true, true);
    TestVarSingleton::getInstance()->sampleVar.endBeforeRun();
    emit sigSwithPage(InsertCardWidgetPage, QVariant());
}

void HeatingWidget::slotPullCard()
{
    if (!isVisible())
        return;
    ElecThreadCtrl::getInstance()->elecFrame()->elecHeatStartCmd(2, kTargetTemp);
    TestVarSingleton::getInstance()->sampleVar.endBeforeRun();
    emit sigSwithPage(InsertCardWidgetPage, QVariant());
}
