/*
 * Builds the add-control page by hand and ties its life to being shown. The constructor lays out
 * the form, then wires the count, the start button and the card signal. showEvent fills in the run
 * data and starts the count and the animation, and hideEvent stops both. The page never changes
 * the stack itself: a press, a time-out and a pulled card each end in sigSwithPage with the number
 * of the next page.
 */
#include "Widget/QC/QCAddSampleWidget.h"

#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Widget/QC/QCRunInfo.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/SharedMovie.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

// The child widgets belong to the page through their Qt parent, so deleting this object frees only
// the holder and not the widgets it points to.
class Ui_QCAddSampleWidget
{
public:
    QLabel *label_9;
    QWidget *layoutWidget;
    QGridLayout *gridLayout;
    QCRunInfo info;
    QLabel *label_showGif;
    CircularProgessBar *circularProgress;
    IconButton *pushButton_startDetect;

    void setupUi(QWidget *widget)
    {
        widget->setObjectName(QStringLiteral("QCAddSampleWidget"));
        widget->resize(800, 1064);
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
        // Has to run before retranslateUi, which writes the captions through info.label,
        // info.label_3 and info.label_7.
        info.build(layoutWidget, gridLayout);

        label_showGif = new QLabel(widget);
        label_showGif->setObjectName(QStringLiteral("label_showGif"));
        label_showGif->setGeometry(40, 382, 720, 480);
        label_showGif->setAlignment(Qt::AlignCenter);

        circularProgress = new CircularProgessBar(widget);
        circularProgress->setObjectName(QStringLiteral("circularProgress"));
        // The ring lies inside the picture area: the picture spans x 40 to 760 and y 382 to 862,
        // the ring x 568 to 728 and y 670 to 830. It is created after the picture label, so it is
        // stacked above it.
        circularProgress->setGeometry(568, 670, 160, 160);
        circularProgress->setFixedSize(160, 160);

        pushButton_startDetect = new IconButton(widget);
        pushButton_startDetect->setObjectName(QStringLiteral("pushButton_startDetect"));
        pushButton_startDetect->setGeometry(280, 960, 240, 64);
        pushButton_startDetect->setFixedSize(240, 64);

        retranslateUi(widget);
    }

    void retranslateUi(QWidget *widget)
    {
        widget->setWindowTitle(QStringLiteral("Form"));
        label_9->setText(QCoreApplication::translate("QCAddSampleWidget", "请加入质控品"));
        info.label->setText(QCoreApplication::translate("QCAddSampleWidget", "项目"));
        info.label_3->setText(QCoreApplication::translate("QCAddSampleWidget", "质控品批号"));
        info.label_7->setText(QCoreApplication::translate("QCAddSampleWidget", "检测卡批号"));
    }
};

QCAddSampleWidget::QCAddSampleWidget(QWidget *parent)
    : BaseWidget(parent), ui(new Ui_QCAddSampleWidget), m_countdown(QStringLiteral("QCAddSampleWidget"))
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("QCAddSampleWidget"));
    ui->setupUi(this);
    initFace();
    // This handler does not test for visibility as slotPullCard does; it relies on hideEvent
    // stopping the count.
    connect(&m_countdown, &AddSampleCountdown::sigTimedOut, this,
            [this] { emit sigSwithPage(QCResultWidgetPage, QVariant()); });
    // Connects the start button to on_pushButton_startDetect_clicked by object name, so it must
    // follow setupUi, and renaming only the button or only the slot loses the press.
    QMetaObject::connectSlotsByName(this);
}

QCAddSampleWidget::~QCAddSampleWidget()
{
    delete ui;
}

void QCAddSampleWidget::initFace()
{
    m_movie = new SharedMovie(QStringLiteral(":/Icon/detect_addSample.gif"), this);
    m_movie->showIn(ui->label_showGif);
    ui->label_showGif->setScaledContents(true);
    ui->pushButton_startDetect->setIconAndQss(QStringLiteral(":/Icon/pushButton_startDetection_normal.png"),
                                              QStringLiteral(":/Icon/pushButton_startDetection_click.png"),
                                              QStringLiteral(":/Icon/pushButton_startDetection_grey.png"),
                                              QCoreApplication::translate("QObject", "开始检测"));
    connect(ElecThreadCtrl::getInstance()->elecFrame(), &ElecFrame::sigPullCard, this,
            &QCAddSampleWidget::slotPullCard);
    m_countdown.setRing(ui->circularProgress);
}

void QCAddSampleWidget::showEvent(QShowEvent *event)
{
    showQCInfo();
    m_countdown.start(AddSampleCountdown::FirstTickAtOnce);
    m_movie->start();
    // Hidden after the count has started, so the page opens without the ring that initFace handed
    // to the count.
    ui->circularProgress->hide();
    BaseWidget::showEvent(event);
}

void QCAddSampleWidget::hideEvent(QHideEvent *event)
{
    m_countdown.stop();
    m_movie->stop();
    BaseWidget::hideEvent(event);
}

void QCAddSampleWidget::showQCInfo()
{
    ui->info.show();
}

void QCAddSampleWidget::on_pushButton_startDetect_clicked()
{
    LOG_INFO("main", "QC start");
    emit sigSwithPage(QCTestingWidgetPage, QVariant());
}

void QCAddSampleWidget::slotPullCard()
{
    // The connection lasts as long as the page object, so a pull also arrives while another page
    // shows; without this test it would switch away from that page.
    if (isVisible())
        emit sigSwithPage(QCResultWidgetPage, QVariant());
}
