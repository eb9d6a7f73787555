/*
 * Polls the shared card state once a second while the page shows and emits the page switch when it
 * reads 1. The show and hide events start and stop the timer and the animation together, so a
 * hidden page neither polls nor switches.
 */
#include "Widget/Detect/InsertCardWidget.h"

#include "Global/TestVarSingleton.h"
#include "Widget/RedefineWidget/SharedMovie.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QLabel>

class Ui_InsertCardWidget
{
public:
    QLabel *label_shouGif;
    QLabel *label_10;
    QLabel *label;

    void setupUi(QWidget *page)
    {
        page->setObjectName(QStringLiteral("InsertCardWidget"));
        page->resize(800, 1064);

        label_shouGif = new QLabel(page);
        label_shouGif->setObjectName(QStringLiteral("label_shouGif"));
        label_shouGif->setGeometry(QRect(40, 217, 720, 480));
        label_shouGif->setAlignment(Qt::AlignCenter);

        label_10 = new QLabel(page);
        label_10->setObjectName(QStringLiteral("label_10"));
        label_10->setGeometry(QRect(44, 32, 711, 56));
        label_10->setAlignment(Qt::AlignCenter);

        label = new QLabel(page);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(QRect(40, 779, 721, 191));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);

        retranslateUi(page);
    }

    void retranslateUi(QWidget *page)
    {
        page->setWindowTitle(QStringLiteral("Form"));
        label_10->setText(QCoreApplication::translate("InsertCardWidget", "请插入检测卡"));
        label->setText(QCoreApplication::translate("InsertCardWidget", "*请插入检测卡后采集样本，“滴”声后，插卡成功"));
    }
};

InsertCardWidget::InsertCardWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_InsertCardWidget)
{
    ui->setupUi(this);
    m_movie = new SharedMovie(QStringLiteral(":/Icon/detect_insertCard.gif"), this);
    ui->label_shouGif->setScaledContents(false); // drawn at the label's size, shown as it is
    m_movie->showIn(ui->label_shouGif);
    connect(&m_timer, &QTimer::timeout, this, &InsertCardWidget::slotGetCardState);
}

InsertCardWidget::~InsertCardWidget()
{
    // Frees the struct of pointers only; the labels and the movie are children of the page.
    delete ui;
}

void InsertCardWidget::showEvent(QShowEvent *event)
{
    // The first look comes a full second after showing, so a card that is already in is noticed
    // then and not at once.
    m_timer.start(kPollMs);
    m_movie->start();
    BaseWidget::showEvent(event);
}

void InsertCardWidget::hideEvent(QHideEvent *event)
{
    // Ends the polling once the switch has hidden this page; while it stayed visible, each tick
    // with state 1 would emit the signal again.
    m_timer.stop();
    m_movie->stop();
    BaseWidget::hideEvent(event);
}

void InsertCardWidget::slotGetCardState()
{
    if (TestVarSingleton::getInstance()->cardState.load() != 1)
        return;
    LOG_INFO("main", QStringLiteral("InsertCardWidget:Insert Card"));
    emit sigSwithPage(CardInfoCheckWidgetPage, QVariant());
}
