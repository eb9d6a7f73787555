/*
 * Takes an aging from a button click to a stored outcome. Each click passes through a short timer
 * to agingRunning, which checks the card and the typed hours, then gives the run to agingThread
 * and the error text it returns to agingResult. agingThread puts the work on the global pool and
 * stays in its own loop, ticking the countdown until the task is finished. onAgingTimeout takes no
 * arguments, so m_type and m_remainSeconds have to be set before that loop starts. An empty error
 * text means success.
 */
#include "Widget/Setting/Production/AgingWidget.h"

#include "Config/Config.h"
#include "Global/TestVarSingleton.h"
#include "LedBox/LedThreadCtrl.h"
#include "Util/Production/ProductionSampling.h"
#include "Util/Production/ProductionTiming.h"
#include "Util/Production/StatusSave.h"
#include "Widget/RedefineWidget/StatusButton.h"

#include <QFuture>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

using ProductionSampling::say;

AgingWidget::AgingWidget(QWidget *parent)
    : ProductionTab(parent),
      m_agingRun([](AgingType type, int hours) { return Aging::getInstance()->startAging(type, hours); })
{
    // initWidget dereferences the buttons that setupUi creates, so setupUi has to come first.
    setupUi();
    initKbEvent();
    initWidget();
}

AgingWidget::~AgingWidget() = default;

// Takes effect at the next run: agingThread copies m_agingRun before it starts the task, so a run
// in progress keeps the function it began with. The function must not be empty, since calling an
// empty std::function throws.
void AgingWidget::replaceAgingRun(AgingRun run)
{
    m_agingRun = std::move(run);
}

void AgingWidget::setupUi()
{
    setObjectName(QStringLiteral("AgingWidget"));
    resize(800, 1064);
    setWindowTitle(QStringLiteral("Form"));

    setupStatusLine(QRect(10, 30, 771, 70));
    label_status->setMinimumHeight(70);
    QVBoxLayout *verticalLayout = setupStepColumn(QRect(10, 135, 781, 152));
    QWidget *layoutWidget = verticalLayout->parentWidget();

    // The last two parameters are references to the member pointers, so one call both builds a row
    // and fills the members that the rest of the class uses.
    auto addRow = [&](const char *layoutName, const char *buttonName, const char *editName, const char *hours,
                      const char *labelName, int labelMinWidth, StatusButton *&button, QLineEdit *&edit) {
        auto *row = new QHBoxLayout;
        row->setObjectName(QLatin1String(layoutName));
        button = new StatusButton(layoutWidget);
        button->setObjectName(QLatin1String(buttonName));
        button->setMinimumHeight(70);
        button->setMaximumSize(760, 70);
        row->addWidget(button);
        edit = new QLineEdit(layoutWidget);
        edit->setObjectName(QLatin1String(editName));
        edit->setMaximumSize(80, 80);
        edit->setAlignment(Qt::AlignCenter);
        edit->setText(QLatin1String(hours));
        row->addWidget(edit);
        auto *unit = new QLabel(layoutWidget);
        unit->setObjectName(QLatin1String(labelName));
        unit->setMinimumWidth(labelMinWidth);
        unit->setMaximumWidth(60);
        unit->setText(QStringLiteral("小时"));
        row->addWidget(unit);
        verticalLayout->addLayout(row);
    };
    // The texts "1" and "8" are only the starting hours; the edits are read when a run begins, so
    // what the operator typed counts.
    addRow("horizontalLayout", "widget_normal_aging", "lineEdit_normal", "1", "label_2", 0, widget_normal_aging,
           lineEdit_normal);
    addRow("horizontalLayout_2", "widget_high_aging", "lineEdit_high", "8", "label", 50, widget_high_aging,
           lineEdit_high);
}

// Called once, from the constructor. A second call would connect the buttons twice, and one click
// would then start two runs.
void AgingWidget::initWidget()
{
    widget_normal_aging->setButtonName(agingName(NormalTempAging));
    widget_high_aging->setButtonName(agingName(HighTempAging));
    connect(widget_normal_aging, &StatusButton::sigButtonClick, this, &AgingWidget::slotNormalAging);
    connect(widget_high_aging, &StatusButton::sigButtonClick, this, &AgingWidget::slotHighAging);
}

QString AgingWidget::agingName(AgingType type)
{
    return type == HighTempAging ? QStringLiteral("高温老化") : QStringLiteral("常温老化");
}

void AgingWidget::showEvent(QShowEvent *event)
{
    // The buttons are set from the stored record at each show, so they follow changes made while
    // the tab was hidden.
    initStatus();
    ProductionTab::showEvent(event);
}

void AgingWidget::hideEvent(QHideEvent *event)
{
    ProductionTab::hideEvent(event);
}

QString AgingWidget::samplePrompt() const
{
    return QStringLiteral("请加样,然后点击确定开始老化");
}

void AgingWidget::initStatus()
{
    const ProductionStatus status = StatusSave::getInstance()->getProStatus();
    // The stored byte is cast straight to the button's enum. agingResult stores StatusButton::PASS
    // or FAIL, so renumbering the enum would change the meaning of records already saved.
    widget_normal_aging->setStatus(StatusButton::BtnStatus(status.agingNormal));
    widget_high_aging->setStatus(StatusButton::BtnStatus(status.agingHigh));
}

void AgingWidget::slotNormalAging()
{
    say(QStringLiteral("slotNormalAging"));
    // agingRunning does not return until the aging is over. The timer lets the click handler
    // finish first, and with this as its context the call is dropped if the tab is destroyed in
    // the meantime.
    QTimer::singleShot(10, this, [this] { agingRunning(NormalTempAging); });
}

void AgingWidget::slotHighAging()
{
    say(QStringLiteral("slotHighAging"));
    QTimer::singleShot(10, this, [this] { agingRunning(HighTempAging); });
}

void AgingWidget::agingRunning(AgingType type)
{
    m_type = type;
    // A local object, so it is held until agingRunning returns: through the whole run, and on each
    // early return as well.
    WidgetDisable lock(this, 3);
    if (!chekcCard(type))
        return;
    // Looked at again because the card check of a normal-temperature run takes time, and the card
    // can be pulled out during it.
    if (!cardInSlot()) {
        showDialog(QStringLiteral("E015:中途拔卡"));
        return;
    }
    // Whole hours only: the run itself counts whole hours, so a fraction would run shorter
    // than the countdown says (and "0.5" not at all).
    QLineEdit *edit = type == HighTempAging ? lineEdit_high : lineEdit_normal;
    bool ok = false;
    // Surrounding blanks are dropped, so " 8 " gives 8. An empty text or "1.5" leaves ok false,
    // while "-1" converts but is refused by the test for hours <= 0.
    const int hours = edit->text().trimmed().toInt(&ok);
    if (!ok || hours <= 0) {
        showDialog(type == HighTempAging ? QStringLiteral("高温老化时间设置有误")
                                         : QStringLiteral("常温老化时间设置有误"));
        return;
    }
    // Widened before multiplying: 8 hours give 28800 seconds, and a very large entry does not
    // overflow int.
    m_remainSeconds = qint64(hours) * 60 * 60;
    agingResult(type, agingThread(type, hours));
}

// High temperature needs only a card in the slot. Normal temperature also needs runCardCheck to
// return exactly 1; any other result stops the run and leaves the card error in the status line.
bool AgingWidget::chekcCard(AgingType type)
{
    const QString name = agingName(type);
    if (!cardInSlot()) {
        showDialog(QStringLiteral("请插入检测卡再进行") + name);
        return false;
    }
    if (type == HighTempAging) {
        setStatusText(name + QStringLiteral("中,请稍候..."));
        return true;
    }
    setStatusText(name + QStringLiteral(",正在检卡"));
    if (runCardCheck() != 1) {
        setStatusText(name + QStringLiteral(",卡错误"));
        return false;
    }
    setStatusText(name + QStringLiteral("中,请稍候..."));
    return true;
}

QString AgingWidget::agingThread(AgingType type, int hours)
{
    say(QStringLiteral("agingThread"));
    // The lamp and device state of before the run come back after it: a fault they showed
    // is still there.
    LedFrame *lamp = LedThreadCtrl::getInstance()->ledFrame();
    const LedFrame::HorseLampStatus lampBefore = lamp->horseLEDColor();
    TestVarSingleton *vars = TestVarSingleton::getInstance();
    const int stateBefore = vars->devState;
    lamp->setHorseLEDColor(LedFrame::LampBusy);
    vars->devState = 2;
    (type == HighTempAging ? widget_high_aging : widget_normal_aging)
        ->setValue(type == HighTempAging ? QStringLiteral("高温老化中") : QStringLiteral("常温老化中"));

    QString error;
    // The task gets its own copy, so replacing m_agingRun during the run does not touch the
    // function being executed.
    const AgingRun run = m_agingRun;
    // The task writes its result into the local variable error through a reference, so this
    // function must not return before the task has finished. The loop below ensures that, and
    // error is read only after it.
    QFuture<void> task =
        QtConcurrent::run(QThreadPool::globalInstance(), [&error, run, type, hours] { error = run(type, hours); });
    // The task decides when the loop ends, not the counter, which is for display only. The end can
    // be noticed about a second late, because the check comes after each sleep.
    while (!task.isFinished()) {
        onAgingTimeout();
        ProductionTiming::sleep(1000);
    }

    // A lamp that showed nothing before the run goes to ready; any other colour is put back as it
    // was.
    lamp->setHorseLEDColor(lampBefore == LedFrame::LampNone ? LedFrame::LampReady : lampBefore);
    vars->devState = stateBefore;
    return error;
}

void AgingWidget::onAgingTimeout()
{
    const QString text = m_type == HighTempAging ? QStringLiteral("高温老化中,剩余时间 %1 秒")
                                                 : QStringLiteral("常温老化中,剩余时间 %1 秒");
    // Shown first, then lowered: a run of 1 hour starts at 3600 and shows 3599 at the next tick.
    setStatusText(text.arg(m_remainSeconds));
    --m_remainSeconds;
}

void AgingWidget::agingResult(AgingType type, QString error)
{
    // Fetched after the run, not before it, so that hours-old values of the other steps are not
    // carried into the save.
    ProductionStatus status = StatusSave::getInstance()->getProStatus();
    const QString name = agingName(type);
    StatusButton *button = type == HighTempAging ? widget_high_aging : widget_normal_aging;
    quint8 outcome;
    if (!error.isEmpty()) {
        button->setValue(name + QStringLiteral("失败;") + error);
        outcome = StatusButton::FAIL;
    } else {
        button->setValue(name + QStringLiteral("成功;"));
        outcome = StatusButton::PASS;
    }
    // Both branches name a field of the same type, so the conditional yields the field of status
    // itself and not a copy.
    storeOutcome(status, type == HighTempAging ? status.agingHigh : status.agingNormal, outcome, button);
    setStatusText(QStringLiteral("老化完成"));
}
