/*
 * Builds and runs an add-sample page around a form supplied by the derived class. Each show
 * refreshes the sample's details and restarts the countdown; each hide stops it. The page is left
 * by starting the test, going back, pulling the card or timing out, and each of these emits
 * sigSwithPage with the target page. Only the last two end the sample in the shared sampleVar
 * first; the others leave it as it is.
 */
#include "Widget/Detect/AddSamplePage.h"

#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

void Ui_AddSampleForm::build(QWidget *widget, const QString &name, int height, int ringTop)
{
    widget->setObjectName(name);
    widget->resize(800, height);

    label_9 = new QLabel(widget);
    label_9->setObjectName(QStringLiteral("label_9"));
    label_9->setGeometry(49, 32, 691, 50);
    label_9->setAlignment(Qt::AlignCenter);

    layoutWidget = new QWidget(widget);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(40, 102, 721, 182);
    gridLayout = new QGridLayout(layoutWidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setHorizontalSpacing(WidgetStyle::kCaptionValueSpacing);
    const auto label = [this](QWidget *parent, const char *objectName) {
        auto *l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(objectName));
        return l;
    };
    label_3 = label(layoutWidget, "label_3");
    label_detectProject = label(layoutWidget, "label_detectProject");
    label_5 = label(layoutWidget, "label_5");
    label_sampleType = label(layoutWidget, "label_sampleType");
    label_4 = label(layoutWidget, "label_4");
    label_animalName = label(layoutWidget, "label_animalName");
    gridLayout->addWidget(label_3, 0, 0);
    gridLayout->addWidget(label_detectProject, 0, 1);
    gridLayout->addWidget(label_5, 1, 0);
    gridLayout->addWidget(label_sampleType, 1, 1);
    gridLayout->addWidget(label_4, 2, 0);
    gridLayout->addWidget(label_animalName, 2, 1);
    gridLayout->setColumnStretch(1, 1);

    // Created before the step labels and the ring, so these siblings are stacked above it. It runs
    // from y 300 to 20 below the ring: with ringTop 693 the ring ends at 853 and this label at
    // 873.
    label_addSampleTip = label(widget, "label_addSampleTip");
    label_addSampleTip->setGeometry(40, 300, 720, ringTop + 160 + 20 - 300);

    label_step1 = label(widget, "label_step1");
    label_step1->setGeometry(70, 320, 480, 110);
    label_step1->setWordWrap(true);
    label_step2 = label(widget, "label_step2");
    label_step2->setGeometry(70, 450, 480, 110);
    label_step2->setWordWrap(true);

    circularProgress = new CircularProgessBar(widget);
    circularProgress->setObjectName(QStringLiteral("circularProgress"));
    circularProgress->setGeometry(568, ringTop, 160, 160);
    circularProgress->setFixedSize(160, 160);

    pushButton_back = new IconButton(widget);
    pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
    // The buttons follow the page height, leaving 40 below them. Across the width of 800 they keep
    // 120 at each side and 80 between.
    pushButton_back->setGeometry(120, height - 104, 240, 64);
    pushButton_back->setFixedSize(240, 64);
    pushButton_startDetect = new IconButton(widget);
    pushButton_startDetect->setObjectName(QStringLiteral("pushButton_startDetect"));
    pushButton_startDetect->setGeometry(440, height - 104, 240, 64);
    pushButton_startDetect->setFixedSize(240, 64);
}

// Takes ownership of the form, which must be allocated with new.
AddSamplePage::AddSamplePage(Ui_AddSampleForm *form, const QString &logName, QWidget *parent)
    : BaseWidget(parent), ui(form), m_logName(logName), m_countdown(logName)
{
    // The two pages' roots are named as they log.
    WidgetStyle::setFamilyStyleSheet(this, logName);
    // The virtual call reaches the derived form even from this base constructor, because the form
    // is a complete object of its own. initFace and connectSlotsByName need the widgets it
    // creates.
    ui->setupUi(this);
    initFace();
    // Arrives after the time-out message has closed, and ends the sample just as a pulled card
    // does.
    connect(&m_countdown, &AddSampleCountdown::sigTimedOut, this, [this] {
        TestVarSingleton::getInstance()->sampleVar.endBeforeRun();
        emit sigSwithPage(InsertCardWidgetPage, QVariant());
    });
    // Connects the on_<objectName>_clicked slots by the names set in build. Renaming a button or
    // slot on one side only still compiles, but the click is no longer connected.
    QMetaObject::connectSlotsByName(this);
}

AddSamplePage::~AddSamplePage()
{
    // Frees the form object only; the widgets it points to are children of the page and go with
    // it.
    delete ui;
}

void AddSamplePage::initFace()
{
    ui->pushButton_back->setIconAndQss(
        QStringLiteral(":/Icon/PreviousStep.png"), QStringLiteral(":/Icon/PreviousStep_clicked.png"),
        QStringLiteral(":/Icon/PreviousStep_disable.png"), QCoreApplication::translate("QObject", "上一步"));
    ui->pushButton_startDetect->setIconAndQss(QStringLiteral(":/Icon/pushButton_startDetection_normal.png"),
                                              QStringLiteral(":/Icon/pushButton_startDetection_click.png"),
                                              QStringLiteral(":/Icon/pushButton_startDetection_grey.png"),
                                              QCoreApplication::translate("QObject", "开始检测"));
    // This connection lasts as long as the page, so the signal also arrives while the page is
    // hidden; slotPullCard filters that.
    connect(ElecThreadCtrl::getInstance()->elecFrame(), &ElecFrame::sigPullCard, this, &AddSamplePage::slotPullCard);
    m_countdown.setRing(ui->circularProgress);
}

void AddSamplePage::showEvent(QShowEvent *event)
{
    // The click handler disabled the button, so a page shown again must enable it.
    ui->pushButton_startDetect->setEnabled(true);
    showTestInfo();
    // The ring stays hidden, yet the countdown keeps setting its value and text.
    ui->circularProgress->hide();
    m_countdown.start(AddSampleCountdown::FirstTickAfter100ms);
    BaseWidget::showEvent(event);
}

void AddSamplePage::hideEvent(QHideEvent *event)
{
    // Without this a page already left would go on prompting and could still report a time-out.
    m_countdown.stop();
    BaseWidget::hideEvent(event);
}

void AddSamplePage::showTestInfo()
{
    // The labels hold a copy of these values, so a later change to sampleVar appears only at the
    // next show.
    const SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
    ui->label_detectProject->setText(test.itemName);
    ui->label_sampleType->setText(test.sampleType);
    ui->label_animalName->setText(test.animalName);
}

void AddSamplePage::on_pushButton_startDetect_clicked()
{
    // Disabled first, so that a second tap cannot request the page switch again before this page
    // is hidden.
    ui->pushButton_startDetect->setEnabled(false);
    startTest();
}

void AddSamplePage::startTest()
{
    LOG_INFO("main", m_logName + QStringLiteral("::startTest"));
    emit sigSwithPage(TestingWidgetPage, QVariant());
}

void AddSamplePage::on_pushButton_back_clicked()
{
    emit sigSwithPage(InputPidWidgetPage, QVariant());
}

void AddSamplePage::slotPullCard()
{
    // A card pulled while another page is showing must not end the sample or switch pages from
    // here.
    if (!isVisible())
        return;
    TestVarSingleton::getInstance()->sampleVar.endBeforeRun();
    emit sigSwithPage(InsertCardWidgetPage, QVariant());
}
