/*
 * Runs the card self-check on screen: it starts a run when the page shows, reveals the result item
 * by item and stores it. showEvent resets the items and, after a short delay, calls
 * startSelfCheck, which keeps the run's number in m_run; slotSelfCheckEnd accepts only that
 * number. Two values guard against late events: m_run ties a result to its run, and m_showing ties
 * delayed steps to the showing that began them. The device state in TestVarSingleton is shared
 * with other code; here the value 2 marks a run under way and decides what a card pull and the
 * Back button do. hideEvent gives up a run still waiting for its result.
 */
#include "Widget/SelfCheck/SelfCheckingWidget.h"

#include "Config/Config.h"
#include "Database/DeviceSelfCheckReport.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/TestVarSingleton.h"
#include "LedBox/LedThreadCtrl.h"
#include "SingletonThreads/SelfCheck/SelfCheckThread.h"
#include "Util/result/ErrorCodeInterface.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IconButton.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QPixmap>
#include <QTimer>

class Ui_SelfCheckingWidget
{
public:
    QLabel *label = nullptr;
    QWidget *gridWidget = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_insertCard = nullptr;
    QLabel *label_6 = nullptr;
    QLabel *label_camera = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_heat = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *label_light = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *label_airtightness = nullptr;
    IconButton *pushButton_back = nullptr;

    void setupUi(QWidget *page)
    {
        page->setObjectName(QStringLiteral("SelfCheckingWidget"));
        page->resize(800, 1064);
        label = new QLabel(page);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(QRect(40, 32, 720, 56));
        label->setAlignment(Qt::AlignCenter);

        gridWidget = new QWidget(page);
        gridWidget->setObjectName(QStringLiteral("gridWidget"));
        gridWidget->setGeometry(QRect(200, 240, 400, 400));
        auto *grid = new QGridLayout(gridWidget);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(40);
        row(grid, 0, label_2, "label_2", label_insertCard, "label_insertCard");
        row(grid, 1, label_6, "label_6", label_camera, "label_camera");
        row(grid, 2, label_3, "label_3", label_heat, "label_heat");
        row(grid, 3, label_4, "label_4", label_light, "label_light");
        row(grid, 4, label_5, "label_5", label_airtightness, "label_airtightness");

        pushButton_back = new IconButton(page);
        pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
        pushButton_back->setGeometry(QRect(280, 940, 240, 64));
        retranslateUi(page);
        // Needs the object names set above: it finds on_pushButton_back_clicked by the child name
        // pushButton_back.
        QMetaObject::connectSlotsByName(page);
    }

    void retranslateUi(QWidget *page)
    {
        page->setWindowTitle(QStringLiteral("Form"));
        label->setText(QCoreApplication::translate("SelfCheckingWidget", "仪器自检"));
        label_2->setText(QCoreApplication::translate("SelfCheckingWidget", "插卡模块自检"));
        label_6->setText(QCoreApplication::translate("SelfCheckingWidget", "摄像头自检"));
        label_3->setText(QCoreApplication::translate("SelfCheckingWidget", "加热模块自检"));
        label_4->setText(QCoreApplication::translate("SelfCheckingWidget", "光学模块自检"));
        label_5->setText(QCoreApplication::translate("SelfCheckingWidget", "泵模块自检"));
    }

private:
    // Makes one line of the grid and hands both labels back through the pointer references, so the
    // fields of this struct are set by the call.
    static void row(QGridLayout *grid, int r, QLabel *&name, const char *nameId, QLabel *&status, const char *statusId)
    {
        // The grid was constructed on gridWidget, so this is never null here and the labels become
        // gridWidget's children.
        QWidget *parent = grid->parentWidget();
        name = new QLabel(parent);
        name->setObjectName(QLatin1String(nameId));
        name->setMinimumHeight(40);
        status = new QLabel(parent);
        status->setObjectName(QLatin1String(statusId));
        status->setFixedSize(32, 32);
        status->setScaledContents(true);
        grid->addWidget(name, r, 0);
        grid->addWidget(status, r, 1);
    }
};

SelfCheckingWidget::SelfCheckingWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_SelfCheckingWidget)
{
    ui->setupUi(this);
    ui->pushButton_back->setIconAndQss(QStringLiteral(":/Icon/pushButton_back_normal.png"),
                                       QStringLiteral(":/Icon/pushButton_back_click.png"),
                                       QStringLiteral(":/Icon/pushButton_back_grey.png"), tr("返回"));
    // One movie serves all the running items. Its frames are scaled to 32 by 32, the fixed size of
    // the status labels, and the page owns it as its parent.
    m_loadingMovie = new QMovie(QStringLiteral(":/Icon/loading.gif"), QByteArray(), this);
    m_loadingMovie->setScaledSize(QSize(32, 32));

    // Both connections are made once and last as long as the page, so the slots are also called
    // while it is hidden and have to check isVisible() themselves.
    connect(ElecThreadCtrl::getInstance()->elecFrame(), &ElecFrame::sigPullCard, this,
            &SelfCheckingWidget::slotPullCard);
    connect(SelfCheckThread::getInstance(), &SelfCheckThread::sigSelfCheckEnd, this,
            &SelfCheckingWidget::slotSelfCheckEnd);

    m_errCodeMap.insert(QStringLiteral("E002.1"), QObject::tr("自检卡压力值异常"));
    m_errCodeMap.insert(QStringLiteral("E002.2"), QObject::tr("自检卡反射值超出范围"));
    m_errCodeMap.insert(QStringLiteral("E002.4"), QObject::tr("自检卡二维码解析错误"));
    m_errCodeMap.insert(QStringLiteral("E002.7"), QObject::tr("加热组件温升异常"));
    // The card self-check can also find the pump voltage out of range, and a run the board did
    // not stream fails with the board link's fault: the boot screen's texts, so that the fault
    // is opened and stored with them.
    m_errCodeMap.insert(QStringLiteral("E001.1"), QObject::tr("泵组件电压异常"));
    m_errCodeMap.insert(SelfCheckThread::commFaultCode(), QObject::tr("上下位机通讯异常"));
}

SelfCheckingWidget::~SelfCheckingWidget()
{
    delete ui;
}

QString SelfCheckingWidget::rebootQuestion()
{
    return QObject::tr("仪器发生故障,请重启仪器清除故障?");
}

// Setting a pixmap replaces the movie in that label only, so the other running items keep turning.
// A new status value needs a case here, or the label keeps its old picture.
void SelfCheckingWidget::setLabelPixmap(QLabel *label, SelfCheckingWidget::SelfCheckStatus status)
{
    switch (status) {
    case Passed:
        label->setPixmap(QPixmap(QStringLiteral(":/Icon/selfCheck_Passed.png")));
        break;
    case Failed:
        label->setPixmap(QPixmap(QStringLiteral(":/Icon/selfCheck_Failed.png")));
        break;
    case Running:
        label->setMovie(m_loadingMovie);
        break;
    }
}

void SelfCheckingWidget::showEvent(QShowEvent *event)
{
    TestVarSingleton *var = TestVarSingleton::getInstance();
    var->testType = 2;
    // The camera and card items are settled at once and not revealed later: the camera's comes
    // from the earlier reading of the card's code, and the card's is set to passed without a
    // check.
    setLabelPixmap(ui->label_camera, var->selfCheckCodeOk ? Passed : Failed);
    setLabelPixmap(ui->label_insertCard, Passed);
    setLabelPixmap(ui->label_heat, Running);
    setLabelPixmap(ui->label_light, Running);
    setLabelPixmap(ui->label_airtightness, Running);
    m_loadingMovie->start();
    LedThreadCtrl::getInstance()->ledFrame()->setHorseLEDColor(LedFrame::LampBusy);
    // The number taken here lets only the newest showing's timer start a run. If the page shows as
    // number 4, hides and shows again as 5 within the delay, the first timer finds 4 against 5 and
    // does nothing.
    const int showing = ++m_showing;
    QTimer::singleShot(kStartDelayMs, this, [this, showing] {
        if (showing == m_showing)
            startSelfCheck();
    });
    BaseWidget::showEvent(event);
}

void SelfCheckingWidget::startSelfCheck()
{
    // Left within the delay (a pull): no run without the page, and no busy state nobody ends.
    if (!isVisible()) {
        LOG_INFO("main", QStringLiteral("SelfCheckingWidget::startSelfCheck page left, no run"));
        return;
    }
    if (m_run != 0)
        return; // this showing's run is under way
    // Set before the run starts, so that a card pull from here on is treated as a pull during a
    // run.
    TestVarSingleton::getInstance()->devState = 2;
    m_run = SelfCheckThread::getInstance()->startSelfCheck(SelfCheckThread::CardSelfCheck);
    LOG_INFO("main", QStringLiteral("SelfCheckingWidget::startSelfCheck run:%1").arg(m_run));
}

void SelfCheckingWidget::slotSelfCheckEnd(QStringList codes, int run)
{
    if (!isVisible())
        return;
    // A given-up run may still report. With m_run at 8, a late result of run 7 is dropped and the
    // page goes on waiting for 8; when m_run is 0 no number is accepted.
    if (run == 0 || run != m_run) {
        LOG_INFO("main",
                 QStringLiteral("SelfCheckingWidget::slotSelfCheckEnd run:%1 dropped, the page waits for run:%2")
                     .arg(run)
                     .arg(m_run));
        return;
    }
    // Cleared before the waits below: the result counts as taken, so a second report of the same
    // run is dropped and hideEvent no longer abandons it. A new showing can then start its own run
    // during the waits.
    m_run = 0;
    LOG_INFO("main", QStringLiteral("SelfCheckingWidget::slotSelfCheckEnd"));
    // The card's code is judged outside the run, so its fault is added here to be stored with the
    // run's own codes.
    if (!TestVarSingleton::getInstance()->selfCheckCodeOk)
        codes.append(QStringLiteral("E002.4"));

    // A run the board did not stream judged none of the board's modules.
    const bool notRun = codes.contains(SelfCheckThread::commFaultCode());
    bool pumpFailed = notRun;
    bool lightFailed = notRun;
    bool heatFailed = notRun;
    for (const QString &code : codes) {
        // Matches by substring, so a code with text around it counts as well. Codes that match
        // none of the three, such as E002.4, change no item here but are still stored.
        if (code.contains(QLatin1String("E002.1")))
            pumpFailed = true;
        else if (code.contains(QLatin1String("E002.2")))
            lightFailed = true;
        else if (code.contains(QLatin1String("E002.7")))
            heatFailed = true;
    }
    // The waits serve other events: a pull may leave the page and a new showing start its own
    // run, whose items this run's steps then leave alone.
    const int showing = m_showing;
    // Reveals the items in the order of the grid, top to bottom. With only E002.1 in the codes,
    // heating passes at once, optics passes a second later and the pump item fails after two
    // seconds.
    setLabelPixmap(ui->label_heat, heatFailed ? Failed : Passed);
    Config::msSleep(kRevealStepMs);
    if (showing == m_showing)
        setLabelPixmap(ui->label_light, lightFailed ? Failed : Passed);
    Config::msSleep(kRevealStepMs);
    if (showing == m_showing) {
        setLabelPixmap(ui->label_airtightness, pumpFailed ? Failed : Passed);
        // Stopped only with the last item, and only for its own showing: the movie is shared, so
        // stopping it later would freeze the items of a new run.
        m_loadingMovie->stop();
    }

    // Stored whether or not a new showing began during the waits; only the messages below depend
    // on that.
    const bool stored =
        ErrorCodeInterface::saveSelfCheckToDb(DeviceSelfCheckReport::InsertCardSelfCheck, codes, m_errCodeMap);
    if (showing != m_showing) {
        // A later showing runs now: the device stays busy with it and the question waits for it.
        if (m_run != 0) {
            TestVarSingleton::getInstance()->devState = 2;
            LedThreadCtrl::getInstance()->ledFrame()->setHorseLEDColor(LedFrame::LampBusy);
        }
        return;
    }
    // Gathers the link fault and a failed save into one message, so that at most one warning opens
    // for a run.
    QStringList told;
    if (notRun) {
        const QString code = SelfCheckThread::commFaultCode();
        told << code + QLatin1Char(':') + m_errCodeMap.value(code);
    }
    if (!stored)
        told << ErrorCodeInterface::notStoredText();
    if (!told.isEmpty())
        DialogSingleton::getInstance()->showOkDlg(told.join(QLatin1Char('\n')), BaseDialog::Warning, true, true);
    checkStartFault();
}

void SelfCheckingWidget::checkStartFault()
{
    // solveFaultCheck marks a self-check meant to clear faults; after any other run no reboot is
    // offered.
    if (!TestVarSingleton::getInstance()->solveFaultCheck)
        return;
    // True means that no power-on fault is left open, so there is nothing a reboot would have to
    // clear.
    if (ErrorCodeInterface::checkFaultCode(DeviceSelfCheckReport::BootSelfCheck))
        return;
    if (DialogSingleton::getInstance()->showInfoDlg(rebootQuestion(), QObject::tr("确定"), QObject::tr("取消")) == 1)
        Config::reboot();
}

void SelfCheckingWidget::slotPullCard()
{
    if (!isVisible())
        return;
    LOG_INFO("main", QStringLiteral("SelfCheckingWidget::slotPullCard"));
    // After the run's end a pull is expected, as Back asks for the card to be taken out; only a
    // pull in the busy state is an error.
    if (TestVarSingleton::getInstance()->devState == 2) {
        emit sigSwithPage(QCTestErrorWidgetPage, QStringLiteral("E015"));
        LOG_INFO("main", QStringLiteral("slotPullCard  E015 "));
    }
}

void SelfCheckingWidget::on_pushButton_back_clicked()
{
    TestVarSingleton *var = TestVarSingleton::getInstance();
    // The busy case is decided first, so the request to pull the card comes only when no run is
    // under way. On a yes the page just asks for the switch; the run itself is given up in
    // hideEvent.
    if (var->devState == 2) {
        if (DialogSingleton::getInstance()->showInfoDlg(QObject::tr("确定要取消自检测试"), QObject::tr("确定"),
                                                        QObject::tr("取消")) == 1)
            emit sigSwithPage(DailyMaintenanceWidgetPage, QVariant());
        return;
    }
    if (var->cardState != 0) {
        DialogSingleton::getInstance()->showOkDlg(QObject::tr("请拔出自检卡"), BaseDialog::Warning, true, true);
        return;
    }
    emit sigSwithPage(DailyMaintenanceWidgetPage, QVariant());
}

void SelfCheckingWidget::hideEvent(QHideEvent *event)
{
    LOG_INFO("main", QStringLiteral("SelfCheckingWidget::hideEvent"));
    // This covers each way of leaving, be it Back, a pull or another page switch, so those paths
    // need no abandon call of their own.
    if (m_run != 0) {
        // Left before its result: the run is given up, whatever it reports later.
        SelfCheckThread::getInstance()->abandonSelfCheck(m_run);
        m_run = 0;
    }
    m_loadingMovie->stop();
    // showEvent and startSelfCheck left the device marked busy, so its state is worked out anew
    // when the page goes.
    ErrorCodeInterface::updateDevState();
    BaseWidget::hideEvent(event);
}
