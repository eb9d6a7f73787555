/*
 * Asks for a test card with an animation and waits for the board to report one. The signal is
 * connected once, in the constructor, and stays connected for the life of the page, so
 * slotInsertCard() decides by visibility whether a card concerns it. The animation is started by
 * showEvent() and stopped by hideEvent().
 */
#include "Widget/QC/QCTestInsertCardWidget.h"

#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "Widget/RedefineWidget/SharedMovie.h"
#include "Widget/WidgetStyle.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

QCTestInsertCardWidget::QCTestInsertCardWidget(QWidget *parent) : BaseWidget(parent)
{
    WidgetStyle::setFamilyStyleSheet(this, QStringLiteral("QCTestInsertCardWidget"));
    setObjectName(QStringLiteral("QCTestInsertCardWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(800, 1064);

    label_10 = new QLabel(this);
    label_10->setObjectName(QStringLiteral("label_10"));
    label_10->setGeometry(54, 32, 700, 56);
    label_10->setAlignment(Qt::AlignCenter);
    label_10->setText(tr("请插入检测卡"));

    label_shouGif = new QLabel(this);
    label_shouGif->setObjectName(QStringLiteral("label_shouGif"));
    label_shouGif->setGeometry(40, 244, 720, 480);
    label_shouGif->setAlignment(Qt::AlignCenter);

    QWidget *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("widget_bottom"));
    bar->setGeometry(0, 940, 800, 64);
    QHBoxLayout *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    pushButton_cancel = new IconButton(bar);
    pushButton_cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    pushButton_cancel->setFixedSize(240, 64);
    // Equal stretches on both sides centre the button: (800 - 240) / 2 = 280 pixels each.
    barLayout->addStretch(1);
    barLayout->addWidget(pushButton_cancel);
    barLayout->addStretch(1);

    m_movie = new SharedMovie(QStringLiteral(":/Icon/detect_insertCard.gif"), this);
    // initFace() uses the movie, the label and the button, so it comes after all three; the
    // connection by name needs the button's object name.
    initFace();
    QMetaObject::connectSlotsByName(this);
    connect(ElecThreadCtrl::getInstance()->elecFrame(), &ElecFrame::sigInsertCard, this,
            &QCTestInsertCardWidget::slotInsertCard);
}

void QCTestInsertCardWidget::initFace()
{
    // The picture is stretched to the label's 720 x 480, whatever size the animation has.
    label_shouGif->setScaledContents(true);
    m_movie->showIn(label_shouGif);
    pushButton_cancel->setIconAndQss(
        QStringLiteral(":/Icon/pushButton_cancel_normal.png"), QStringLiteral(":/Icon/pushButton_cancel_click.png"),
        QStringLiteral(":/Icon/pushButton_cancel_grey.png"), QCoreApplication::translate("QObject", "取消"));
}

void QCTestInsertCardWidget::showEvent(QShowEvent *event)
{
    m_movie->start();
    BaseWidget::showEvent(event);
}

void QCTestInsertCardWidget::hideEvent(QHideEvent *event)
{
    m_movie->stop();
    BaseWidget::hideEvent(event);
}

void QCTestInsertCardWidget::slotInsertCard()
{
    // Without this test a card inserted while another page shows would switch to the QC card
    // check.
    if (!isVisible())
        return;
    LOG_INFO("main", QStringLiteral("QCTestInsertCardWidget:Insert Card"));
    emit sigSwithPage(QCCardInfoCheckWidgetPage, QVariant());
}

void QCTestInsertCardWidget::on_pushButton_cancel_clicked()
{
    const int answer = DialogSingleton::getInstance()->showInfoDlg(
        QCoreApplication::translate("QObject", "确定要取消检测吗？"), QCoreApplication::translate("QObject", "确定"),
        QCoreApplication::translate("QObject", "取消"));
    // Only answer 1 leaves the page; any other keeps it waiting for a card. The empty parameter
    // makes the record list start on its first page.
    if (answer == 1)
        emit sigSwithPage(QCResultWidgetPage, QVariant());
}
