/*
 * Keeps one QDateTime as the picker's state and rewrites six number labels from it after every
 * change. A one-second timer runs between show and hide, and m_edited decides whether a tick
 * copies the system clock or adds a second to the picked time. The arrow slots all end in step(),
 * which sets that flag; showing and saving clear it. The arrows are tied to their slots by object
 * name, so names and slots must change together.
 */
#include "Widget/RedefineWidget/TimeWidget.h"

#include "Config/Config.h"
#include "Util/Language/MultiLanguage.h"
#include "log/log.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

// Holds plain pointers; the parent widgets given at creation own the children, so deleting this
// object destroys none of them.
class Ui_TimeWidget
{
public:
    QFrame *frame_date;
    QFrame *frame_year;
    QFrame *frame_month;
    QFrame *frame_day;
    QFrame *frame_hour;
    QFrame *frame_minute;
    QFrame *frame_second;
    QLabel *label_slash1;
    QLabel *label_slash2;
    QLabel *label_7;
    QLabel *label_8;
    QLabel *label_year;
    QLabel *label_month;
    QLabel *label_day;
    QLabel *label_hour;
    QLabel *label_minute;
    QLabel *label_second;
    QList<QPushButton *> upButtons;
    QList<QPushButton *> downButtons;

    // The date columns and slashes get their places from setDtFmt, the time columns by hand: hour
    // spans x 300 to 366, the colon 370 to 380, minute starts at 380, and second ends at 526
    // inside the 530 px width.
    void setupUi(QWidget *widget)
    {
        widget->setObjectName(QStringLiteral("TimeWidget"));
        widget->resize(530, 172);
        frame_date = new QFrame(widget);
        frame_date->setObjectName(QStringLiteral("frame_date"));
        frame_date->setGeometry(10, 10, 271, 154);
        frame_year = column(frame_date, "year", 100, QSize(96, 48), QSize(96, 56), &label_year);
        frame_month = column(frame_date, "month", 66, QSize(64, 48), QSize(64, 56), &label_month);
        frame_day = column(frame_date, "day", 66, QSize(64, 48), QSize(64, 56), &label_day);
        label_slash1 = separator(frame_date, "label_slash1", QStringLiteral("/"));
        label_slash2 = separator(frame_date, "label_slash2", QStringLiteral("/"));
        frame_hour = column(widget, "hour", 66, QSize(64, 48), QSize(64, 56), &label_hour);
        frame_hour->move(300, 10);
        label_7 = separator(widget, "label_7", QStringLiteral(":"));
        label_7->move(370, 10);
        frame_minute = column(widget, "minute", 66, QSize(64, 48), QSize(64, 56), &label_minute);
        frame_minute->move(380, 10);
        label_8 = separator(widget, "label_8", QStringLiteral(":"));
        label_8->move(450, 10);
        frame_second = column(widget, "second", 66, QSize(64, 48), QSize(64, 56), &label_second);
        frame_second->move(460, 10);
        label_year->setText(QStringLiteral("0000"));
    }

private:
    // Stacks up arrow, value and down arrow without gaps: 48 + 56 + 48 = 152 of the 154 px height.
    // The frame is returned for placing, the value label through `label` because setLabelTime
    // writes to it later.
    QFrame *column(QWidget *parent, const char *field, int width, QSize button, QSize value, QLabel **label)
    {
        auto *frame = new QFrame(parent);
        frame->setObjectName(QStringLiteral("frame_%1").arg(field));
        frame->setFixedSize(width, 154);
        auto *layout = new QVBoxLayout(frame);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *up = new QPushButton(frame);
        // Gives names such as pushButton_year_up, the part between "on_" and "_clicked" in the
        // slot's name.
        up->setObjectName(QStringLiteral("pushButton_%1_up").arg(field));
        up->setFixedSize(button);
        *label = new QLabel(frame);
        (*label)->setObjectName(QStringLiteral("label_%1").arg(field));
        (*label)->setFixedSize(value);
        (*label)->setAlignment(Qt::AlignCenter);
        (*label)->setText(QStringLiteral("00"));
        (*label)->setStyleSheet(QStringLiteral("background-color:#F5F5F5;border:1px solid #CCCCCC;font-size:24px;"
                                               "color:#4C4C4C;"));
        auto *down = new QPushButton(frame);
        down->setObjectName(QStringLiteral("pushButton_%1_down").arg(field));
        down->setFixedSize(button);
        layout->addWidget(up, 0, Qt::AlignHCenter);
        layout->addWidget(*label, 0, Qt::AlignHCenter);
        layout->addWidget(down, 0, Qt::AlignHCenter);
        upButtons << up;
        downButtons << down;
        return frame;
    }

    QLabel *separator(QWidget *parent, const char *name, const QString &text)
    {
        auto *label = new QLabel(parent);
        label->setObjectName(QString::fromLatin1(name));
        label->setFixedSize(10, 154);
        label->setAlignment(Qt::AlignCenter);
        label->setText(text);
        label->setStyleSheet(QStringLiteral("font-size:24px;color:#4D4D4D;"));
        return label;
    }
};

TimeWidget::TimeWidget(QWidget *parent) : BaseWidget(parent), ui(new Ui_TimeWidget)
{
    ui->setupUi(this);
    initFace();
    connect(&m_timer, &QTimer::timeout, this, &TimeWidget::onTimeout);
    // Links only children that already exist and carry their names, so setupUi has to run before
    // it.
    QMetaObject::connectSlotsByName(this);
}

TimeWidget::~TimeWidget()
{
    delete ui;
}

void TimeWidget::initFace()
{
    // The order must match values[] in setLabelTime, which pairs the two by index; with this list
    // still empty that method would write nothing.
    m_labels = {ui->label_year, ui->label_month, ui->label_day, ui->label_hour, ui->label_minute, ui->label_second};
    setDtFmt(MultiLanguage::getInstance()->m_dateFormat);
    initAllButton();
    setLabelTime();
}

void TimeWidget::setDtFmt(QString fmt)
{
    qDebug() << "TimeWidget::setDtFmt" << fmt;
    // QWidget::setLayout does not replace a layout that is still installed, so the old one has to
    // go first.
    Config::breakLayout(ui->frame_date);
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    const bool yearFirst = fmt == QLatin1String("yyyy/MM/dd");
    layout->addWidget(yearFirst ? ui->frame_year : ui->frame_day);
    layout->addWidget(ui->label_slash1);
    layout->addWidget(ui->frame_month);
    layout->addWidget(ui->label_slash2);
    layout->addWidget(yearFirst ? ui->frame_day : ui->frame_year);
    ui->frame_date->setLayout(layout);
}

// Leaves m_edited alone: while it is false, the next tick puts the system clock in place of this
// time.
void TimeWidget::setTime(QDateTime dateTime)
{
    m_time = dateTime;
    setLabelTime();
}

QDateTime TimeWidget::getTime()
{
    return m_time;
}

// Sets the edited flag too, so from here the ticks add seconds to this reading and isEdited()
// answers true.
void TimeWidget::refreshTime()
{
    m_time = QDateTime::currentDateTime();
    setLabelTime();
    m_edited = true;
}

QDateTime TimeWidget::latestTime()
{
    return QDateTime(QDate(2038, 1, 1), QTime(0, 0, 0), Qt::LocalTime);
}

bool TimeWidget::saveTime()
{
    // Cleared on every path, so after a save, refused or not, the next tick shows the system clock
    // again.
    m_edited = false;
    // The limit itself still passes: 2038-01-01 00:00:00 goes on to be written, one second later
    // is refused.
    if (m_time > latestTime()) {
        m_time = QDateTime::currentDateTime();
        setLabelTime();
        return false;
    }
    const QDateTime picked = m_time;
    const bool ok = Config::saveTimeToRtc(picked);
    LOG_INFO("main", ok ? QStringLiteral("saveTime ok") : QStringLiteral("saveTime false"));
    return ok;
}

void TimeWidget::onTimeout()
{
    // A picked time runs on by itself, and 23:59:59 rolls over into the next day. Otherwise the
    // clock is read anew, so a late tick leaves no lasting error.
    if (m_edited)
        m_time = m_time.addSecs(1);
    else
        m_time = QDateTime::currentDateTime();
    setLabelTime();
}

// Each show starts from the system clock and drops a time that was set or stepped before it.
void TimeWidget::showEvent(QShowEvent *event)
{
    BaseWidget::showEvent(event);
    m_edited = false;
    m_timer.start(1000);
    m_time = QDateTime::currentDateTime();
    setLabelTime();
}

void TimeWidget::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    BaseWidget::hideEvent(event);
}

void TimeWidget::setLabelTime()
{
    const QDate date = m_time.date();
    const QTime time = m_time.time();
    // An invalid QTime gives -1 for its parts, hence the lower bound of 0 in the loop.
    const int values[6] = {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
    for (int i = 0; i < m_labels.size(); ++i) {
        // A null time (before the first update) shows zeros.
        const QString text = QStringLiteral("0000") + QString::number(qMax(0, values[i]));
        // Cuts the zero-padded number from the right: 7 becomes 00007 and then 07, the year 2024
        // becomes 00002024 and then 2024.
        m_labels.at(i)->setText(text.right(i == 0 ? 4 : 2));
    }
}

void TimeWidget::initAllButton()
{
    for (QPushButton *button : qAsConst(ui->upButtons))
        setButtonStyleSheet(button, QStringLiteral(":/Icon/arrow_up_normal.png"),
                            QStringLiteral(":/Icon/arrow_up_click.png"), QString(), 1);
    for (QPushButton *button : qAsConst(ui->downButtons))
        setButtonStyleSheet(button, QStringLiteral(":/Icon/arrow_down_normal.png"),
                            QStringLiteral(":/Icon/arrow_down_click.png"), QString(), 0);
}

void TimeWidget::setButtonStyleSheet(QPushButton *button, QString normal, QString pressed, QString disabled, int up)
{
    const QString corners = up ? QStringLiteral("border-top-left-radius:10px;border-top-right-radius:10px;")
                               : QStringLiteral("border-bottom-left-radius:10px;border-bottom-right-radius:10px;");
    // Centres the icon by padding from the top: a 20 px icon in a 48 px button gets (48 - 20) / 2
    // = 14, one taller than the button gets 0. The height is valid before the first show because
    // column() fixed the size. The pressed state reuses the inset of the normal icon.
    const int inset = qMax(0, (button->height() - QPixmap(normal).height()) / 2);
    // %1 is the selector, %2 the corners, %3 the image, %4 the border colour and %5 the padding.
    const QString rule = QStringLiteral("%1{%2outline: 0px;background-image: url(%3);background-origin: content;"
                                        "background-position: top;background-repeat: no-repeat;"
                                        "border: 1px solid %4;%5}");
    const QString padding = QStringLiteral("padding-top: %1px;").arg(inset);
    button->setStyleSheet(rule.arg("QPushButton", corners, normal, "#CCCCCC", padding) +
                          rule.arg("QPushButton:pressed", corners, pressed, "#BE3731", padding) +
                          rule.arg("QPushButton:disabled", corners, disabled, "#CCCCCC", QString()));
    button->setText(QString());
}

// Without the flag the next tick would overwrite the step with the system clock. No range is
// checked here; saveTime applies the upper limit.
void TimeWidget::step(const QDateTime &stepped)
{
    m_edited = true;
    m_time = stepped;
    setLabelTime();
}

// The second, minute and hour arrows shift the whole date and time by seconds, so they carry:
// second up at 23:59:59 gives 00:00:00 on the next day.
void TimeWidget::on_pushButton_second_up_clicked()
{
    step(m_time.addSecs(1));
}

void TimeWidget::on_pushButton_second_down_clicked()
{
    step(m_time.addSecs(-1));
}

void TimeWidget::on_pushButton_minute_up_clicked()
{
    step(m_time.addSecs(60));
}

void TimeWidget::on_pushButton_minute_down_clicked()
{
    step(m_time.addSecs(-60));
}

void TimeWidget::on_pushButton_hour_up_clicked()
{
    step(m_time.addSecs(3600));
}

void TimeWidget::on_pushButton_hour_down_clicked()
{
    step(m_time.addSecs(-3600));
}

void TimeWidget::on_pushButton_day_up_clicked()
{
    step(m_time.addDays(1));
}

void TimeWidget::on_pushButton_day_down_clicked()
{
    step(m_time.addDays(-1));
}

// addMonths falls back to the last day of a shorter month: 31 January goes to 28 or 29 February,
// and a step down from there gives 28 or 29 January, not the 31st.
void TimeWidget::on_pushButton_month_up_clicked()
{
    step(m_time.addMonths(1));
}

void TimeWidget::on_pushButton_month_down_clicked()
{
    step(m_time.addMonths(-1));
}

// 29 February moves to 28 February when the target year is no leap year.
void TimeWidget::on_pushButton_year_up_clicked()
{
    step(m_time.addYears(1));
}

void TimeWidget::on_pushButton_year_down_clicked()
{
    step(m_time.addYears(-1));
}
