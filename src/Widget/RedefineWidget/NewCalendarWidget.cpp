/*
 * Builds a date picker in code and runs it as three pages around one QCalendarWidget, which holds
 * the shown year and month and the selected day. The constructor creates the widget tree, then the
 * cell vectors, then the connections, and later steps rely on earlier ones. Showing the window
 * reads the date from the attached field and opens the day page. The header buttons lead to the
 * month or year page; a chosen year leads on to the months, and a chosen month back to the days.
 * OK writes the selected day to the field; Cancel leaves the field alone.
 */
#include "Widget/RedefineWidget/NewCalendarWidget.h"

#include "Resource/EmbeddedResources.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/WindowMemory.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>
#include <QTextCharFormat>

namespace {

const char *const kNormalCell = "background: #FFFFFF;color: #000000;border: 1px solid #ffffff;border-radius: 4px;"
                                "font-size: 24px;font-weight: 400;";
const char *const kMarkedCell = "background: #BE3731;color: #FFFFFF;border: 1px solid #ffffff;border-radius: 4px;"
                                "font-size: 24px;font-weight: 400;";
// Ends with a semicolon because navigationButton() appends an image rule straight after it.
const char *const kHeaderButton = "background: #FFFFFF;border: 1px solid #FFFFFF;font-size: 24px;color: #4D4D4D;";
const char *const kHeaderLabel = "font-size: 28px;color: #4D4D4D;";
// The x at which header parts are parked while hidden. The panel is 560 px wide, so this is 10 px
// from its right edge; showing a part again must also restore its geometry.
const int kOutsideX = 550;

// Month names in both contexts that translate them (the header uses "QObject", the month
// cells "NewCalendarWidget").
const char *const kMonths[12] = {
    QT_TRANSLATE_NOOP("QObject", "一月"),   QT_TRANSLATE_NOOP("QObject", "二月"),
    QT_TRANSLATE_NOOP("QObject", "三月"),   QT_TRANSLATE_NOOP("QObject", "四月"),
    QT_TRANSLATE_NOOP("QObject", "五月"),   QT_TRANSLATE_NOOP("QObject", "六月"),
    QT_TRANSLATE_NOOP("QObject", "七月"),   QT_TRANSLATE_NOOP("QObject", "八月"),
    QT_TRANSLATE_NOOP("QObject", "九月"),   QT_TRANSLATE_NOOP("QObject", "十月"),
    QT_TRANSLATE_NOOP("QObject", "十一月"), QT_TRANSLATE_NOOP("QObject", "十二月"),
};

} // namespace

// The window's widget tree.
class Ui_NewCalendarWidget
{
public:
    // The white panel, which is the parent of the title, the header row, the pages and both bottom
    // buttons. Their coordinates are relative to it.
    QWidget *widget;
    QLabel *label_information;
    QPushButton *pushButton_prev;
    QPushButton *pushButton_month;
    QPushButton *pushButton_year;
    QPushButton *pushButton_next;
    QLabel *label_year;
    QLabel *label_yearLength;
    QWidget *layoutWidget;
    QHBoxLayout *horizontalLayout;
    QCalendarWidget *calendarWidget;
    QWidget *widget_month;
    QGridLayout *gridLayout_month;
    QWidget *widget_year;
    QGridLayout *gridLayout_year;
    QWidget *widget_week;
    QHBoxLayout *horizontalLayout_week;
    QLabel *label_week[7];
    // Index i is month i + 1.
    QPushButton *pushButton_month_n[12];
    // The cells get their texts from setYearBtnRed(), not from retranslateUi().
    QPushButton *pushButton_year_n[12];
    QPushButton *pushButton_Cancel;
    QPushButton *pushButton_OK;

    // Creates the tree from the outside in: the helpers below use `widget`, `layoutWidget` and
    // `horizontalLayout`, so these must exist before the helpers are called. Object names matter
    // here, since connectSlotsByName() later finds the senders by them.
    void setupUi(QWidget *window)
    {
        window->setObjectName(QStringLiteral("NewCalendarWidget"));
        window->resize(800, 1280);

        widget = new QWidget(window);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setGeometry(120, 280, 560, 720);
        widget->setAttribute(Qt::WA_StyledBackground);
        // The #widget selector keeps the rounded white look on the panel itself; a sheet without a
        // selector would also apply to its children.
        widget->setStyleSheet(QStringLiteral("#widget{background: #FFFFFF;border-radius: 20px;}"));

        label_information = new QLabel(widget);
        label_information->setObjectName(QStringLiteral("label_information"));
        label_information->setGeometry(39, 30, 481, 40);
        label_information->setAlignment(Qt::AlignCenter);
        label_information->setStyleSheet(QStringLiteral("font-size: 32px;color: #4D4D4D;"));

        pushButton_prev = navigationButton("pushButton_prev", QRect(50, 100, 75, 30),
                                           QStringLiteral("image: url(:/Icon/arrow_left_normal.png);"));
        pushButton_month = navigationButton("pushButton_month", QRect(180, 100, 80, 30), QString());
        pushButton_year = navigationButton("pushButton_year", QRect(300, 100, 80, 30), QString());
        pushButton_next = navigationButton("pushButton_next", QRect(430, 100, 75, 30),
                                           QStringLiteral("image: url(:/Icon/arrow_right_normal.png);"));

        // Both labels cover x 180 to 380, the span of the month button (180 to 260) and the year
        // button (300 to 380) together. They stand in for the buttons on the month and year pages.
        label_year = headerLabel("label_year");
        label_yearLength = headerLabel("label_yearLength");

        layoutWidget = new QWidget(widget);
        layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
        layoutWidget->setGeometry(40, 170, 480, 420);
        horizontalLayout = new QHBoxLayout(layoutWidget);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        horizontalLayout->setSpacing(0);

        // The calendar and the two cell pages share one row that is 480 px wide, and each of them
        // is fixed at that width. A hidden widget takes no room in a layout, so the row fits as
        // long as one page shows at a time.
        calendarWidget = new QCalendarWidget(layoutWidget);
        calendarWidget->setObjectName(QStringLiteral("calendarWidget"));
        calendarWidget->setFixedSize(480, 420);
        calendarWidget->setFirstDayOfWeek(Qt::Sunday);
        calendarWidget->setGridVisible(false);
        // The panel's own header row does the navigation, through turnPage() and the page buttons.
        calendarWidget->setNavigationBarVisible(false);
        calendarWidget->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        calendarWidget->setFocusPolicy(Qt::NoFocus);
        calendarWidget->setStyleSheet(
            QStringLiteral("QCalendarWidget QAbstractItemView{background: #FFFFFF;font-size: 24px;color: #4D4D4D;"
                           "selection-background-color: #BE3731;selection-color: #FFFFFF;outline: 0px;}"
                           "QCalendarWidget QAbstractItemView:disabled{color: #CCCCCC;}"));
        // Seven equal columns across the fixed width, whatever the font asks for.
        if (auto *table = calendarWidget->findChild<QTableView *>()) {
            table->horizontalHeader()->setMinimumSectionSize(1);
            table->verticalHeader()->setMinimumSectionSize(1);
        }
        horizontalLayout->addWidget(calendarWidget);

        widget_month = cellPage("widget_month", &gridLayout_month, "pushButton_month_%1", pushButton_month_n);
        widget_year = cellPage("widget_year", &gridLayout_year, "pushButton_year_%1", pushButton_year_n);
        horizontalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

        // Created after layoutWidget, so it is stacked above it and covers the top 60 px of the
        // calendar, where the calendar has its own row of day names. It must be hidden on the
        // other pages, or it would cover their cells too.
        widget_week = new QWidget(widget);
        widget_week->setObjectName(QStringLiteral("widget_week"));
        widget_week->setGeometry(41, 171, 480, 60);
        widget_week->setAttribute(Qt::WA_StyledBackground);
        widget_week->setStyleSheet(QStringLiteral("background: #FFFFFF;"));
        horizontalLayout_week = new QHBoxLayout(widget_week);
        horizontalLayout_week->setContentsMargins(0, 0, 3, 3);
        horizontalLayout_week->setSpacing(0);
        // Column 0 is Sunday, which has to agree with setFirstDayOfWeek() above and with the order
        // of `weekdays` in retranslateUi().
        for (int i = 0; i < 7; ++i) {
            label_week[i] = new QLabel(widget_week);
            label_week[i]->setObjectName(QStringLiteral("label_week_%1").arg(i + 1));
            label_week[i]->setAlignment(Qt::AlignCenter);
            label_week[i]->setStyleSheet(QStringLiteral("font-size: 24px;color: #4D4D4D;background: #FFFFFF;"));
            horizontalLayout_week->addWidget(label_week[i]);
        }

        pushButton_Cancel = new QPushButton(widget);
        pushButton_Cancel->setObjectName(QStringLiteral("pushButton_Cancel"));
        pushButton_Cancel->setGeometry(30, 620, 230, 64);
        pushButton_Cancel->setFixedSize(230, 64);
        pushButton_OK = new QPushButton(widget);
        pushButton_OK->setObjectName(QStringLiteral("pushButton_OK"));
        pushButton_OK->setGeometry(300, 620, 230, 64);
        pushButton_OK->setFixedSize(230, 64);

        // Comes last because it writes to labels and cells that must already exist.
        retranslateUi();
    }

    // Sets the texts that do not depend on the shown date. The title is a default that
    // setLineEdit() replaces once a field is attached.
    void retranslateUi()
    {
        label_information->setText(QCoreApplication::translate("NewCalendarWidget", "开始时间"));
        static const char *const months[12] = {
            QT_TRANSLATE_NOOP("NewCalendarWidget", "一月"),   QT_TRANSLATE_NOOP("NewCalendarWidget", "二月"),
            QT_TRANSLATE_NOOP("NewCalendarWidget", "三月"),   QT_TRANSLATE_NOOP("NewCalendarWidget", "四月"),
            QT_TRANSLATE_NOOP("NewCalendarWidget", "五月"),   QT_TRANSLATE_NOOP("NewCalendarWidget", "六月"),
            QT_TRANSLATE_NOOP("NewCalendarWidget", "七月"),   QT_TRANSLATE_NOOP("NewCalendarWidget", "八月"),
            QT_TRANSLATE_NOOP("NewCalendarWidget", "九月"),   QT_TRANSLATE_NOOP("NewCalendarWidget", "十月"),
            QT_TRANSLATE_NOOP("NewCalendarWidget", "十一月"), QT_TRANSLATE_NOOP("NewCalendarWidget", "十二月"),
        };
        for (int i = 0; i < 12; ++i)
            pushButton_month_n[i]->setText(QCoreApplication::translate("NewCalendarWidget", months[i]));
        static const char *const weekdays[7] = {
            QT_TRANSLATE_NOOP("NewCalendarWidget", "周日"), QT_TRANSLATE_NOOP("NewCalendarWidget", "周一"),
            QT_TRANSLATE_NOOP("NewCalendarWidget", "周二"), QT_TRANSLATE_NOOP("NewCalendarWidget", "周三"),
            QT_TRANSLATE_NOOP("NewCalendarWidget", "周四"), QT_TRANSLATE_NOOP("NewCalendarWidget", "周五"),
            QT_TRANSLATE_NOOP("NewCalendarWidget", "周六"),
        };
        for (int i = 0; i < 7; ++i)
            label_week[i]->setText(QCoreApplication::translate("NewCalendarWidget", weekdays[i]));
    }

private:
    // Makes a header button on the panel. The name must match the middle part of its slot:
    // "pushButton_prev" is what ties the button to on_pushButton_prev_clicked().
    QPushButton *navigationButton(const char *name, const QRect &geometry, const QString &image)
    {
        auto *button = new QPushButton(widget);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(geometry);
        button->setStyleSheet(QLatin1String(kHeaderButton) + image);
        return button;
    }
    QLabel *headerLabel(const char *name)
    {
        auto *label = new QLabel(widget);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(180, 100, 200, 30);
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QLatin1String(kHeaderLabel));
        return label;
    }
    // Builds a page of twelve buttons in three rows of four and adds it to the shared row. Cell i
    // goes to row i / 4, column i % 4, so i = 6 lands in row 1, column 2, and is named with number
    // 7. `cells` must have room for twelve pointers; the new grid is handed back through `grid`.
    QWidget *cellPage(const char *name, QGridLayout **grid, const char *cellName, QPushButton **cells)
    {
        auto *page = new QWidget(layoutWidget);
        page->setObjectName(QLatin1String(name));
        page->setFixedSize(480, 420);
        page->setAttribute(Qt::WA_StyledBackground);
        page->setStyleSheet(QStringLiteral("background: #FFFFFF;"));
        *grid = new QGridLayout(page);
        for (int i = 0; i < 12; ++i) {
            cells[i] = new QPushButton(page);
            cells[i]->setObjectName(QString::fromLatin1(cellName).arg(i + 1));
            cells[i]->setFixedSize(112, 80);
            cells[i]->setStyleSheet(QLatin1String(kNormalCell));
            (*grid)->addWidget(cells[i], i / 4, i % 4);
        }
        horizontalLayout->addWidget(page);
        return page;
    }
};

NewCalendarWidget::NewCalendarWidget(QWidget *parent) : QWidget(parent), ui(new Ui_NewCalendarWidget)
{
    // Runs before anything below names a ":/Icon" picture.
    EmbeddedResources::init();
    ui->setupUi(this);
    // These labels have to exist before the two style calls below, which put them into the
    // buttons. The layout then makes them children of their button.
    m_okIcon = new QLabel(this);
    m_okText = new QLabel(this);
    m_cancelIcon = new QLabel(this);
    m_cancelText = new QLabel(this);

    // QCalendarWidget shows weekend days in red by default; giving them Monday's format makes the
    // columns look alike.
    const QTextCharFormat weekday = ui->calendarWidget->weekdayTextFormat(Qt::Monday);
    ui->calendarWidget->setWeekdayTextFormat(Qt::Saturday, weekday);
    ui->calendarWidget->setWeekdayTextFormat(Qt::Sunday, weekday);

    setCancelPushButtonStyle(ui->pushButton_Cancel, QStringLiteral(":/Icon/pushButton_cancel_normal.png"), 2,
                             QObject::tr("取消"));
    setOKPushButtonStyle(ui->pushButton_OK, QStringLiteral(":/Icon/pushButton_OK_normal.png"), 2, QObject::tr("确定"));

    // Fills the cell vectors that the hide calls and the connection loop below go through.
    initValue();
    hideAllMonth();
    hideAllYear();
    setYearAndMonth();

    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The callback destroys the native window but not its subwindows; the widget objects stay.
    // destroy() is protected in QWidget, hence the lambda made inside the class.
    WindowMemory::releaseWhenHidden(this, [this] { destroy(true, false); });

    // Connects the on_<name>_<signal> slots to the children named in setupUi(), so renaming a
    // widget or a slot alone breaks the link without a compile error.
    QMetaObject::connectSlotsByName(this);
    // The cells are connected by hand because their handlers need to know which cell was hit. The
    // press marks the cell and the click acts on it; `month` and `cell` are captured by value, so
    // each connection keeps its own.
    for (int i = 0; i < 12; ++i) {
        const int month = i + 1;
        connect(m_monthButtons[i], &QPushButton::pressed, this, [this, month] { setMonthBtnRed(month); });
        connect(m_monthButtons[i], &QPushButton::clicked, this, [this, month] { clickMonthBtn(month); });
        QPushButton *cell = m_yearButtons[i];
        connect(cell, &QPushButton::pressed, this, [this, cell] { pressedYearBtn(cell); });
        connect(cell, &QPushButton::clicked, this, [this, cell] { clickYearBtn(cell); });
    }
}

NewCalendarWidget::~NewCalendarWidget()
{
    // Frees just the struct of pointers; the widgets in it are children of this window and go with
    // it.
    delete ui;
}

// With null the title keeps its last text and OK writes nothing. The field is held by a QPointer,
// so a field deleted later also reads as null.
void NewCalendarWidget::setLineEdit(QLineEdit *edit)
{
    m_lineEdit = edit;
    if (!edit)
        return;
    ui->label_information->setText(edit->objectName() == QLatin1String("lineEdit_startTime") ? QObject::tr("开始时间")
                                                                                             : QObject::tr("结束时间"));
}

void NewCalendarWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Black at alpha 60 of 255 dims what lies behind the translucent window. The panel is a child
    // and is painted over it.
    painter.fillRect(rect(), QColor(0, 0, 0, 60));
}

// Starts afresh on the day page, whichever page was open when the window was last hidden. The text
// is parsed with the same format that OK writes, so a written date is read back as the same day.
void NewCalendarWidget::showEvent(QShowEvent *event)
{
    hideAllMonth();
    hideAllYear();
    QDate date;
    const QString text = m_lineEdit ? m_lineEdit->text() : QString();
    if (!text.isEmpty())
        date = QDate::fromString(text, MultiLanguage::getInstance()->m_dateFormat);
    // An empty field, or one that does not read as a date in the current format, opens on today.
    if (!date.isValid())
        date = QDateTime::currentDateTime().date();
    // The page and the selection are set before setYearAndMonth(), which takes the header texts
    // from the calendar.
    ui->calendarWidget->setCurrentPage(date.year(), date.month());
    ui->calendarWidget->setSelectedDate(date);
    setYearAndMonth();
    QWidget::showEvent(event);
}

void NewCalendarWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
}

// Runs on page changes from the month and year pages as well, so the header buttons already have
// the right texts when they are shown again.
void NewCalendarWidget::on_calendarWidget_currentPageChanged(int year, int month)
{
    ui->pushButton_year->setText(QString::number(year));
    QString name;
    setMonthToChinese(month, name);
    ui->pushButton_month->setText(name);
}

// A click on a day changes the calendar's own selection, and nothing reaches the field until OK
// reads it.
void NewCalendarWidget::on_calendarWidget_clicked(const QDate &) {}

// Switches from the days to the months: the calendar and header buttons go, the year label takes
// their place, and the shown month is marked.
void NewCalendarWidget::on_pushButton_month_clicked()
{
    setMonthAndYearBtnShow(false);
    setLabelYearShow(true);
    hideAllYear();
    setMonthBtnRed(ui->calendarWidget->monthShown());
}

// The cells must be filled before the range label, which is built from their texts. For 2024 they
// run from 2020 to 2031, the fifth is marked, and the label reads "2020-2031".
void NewCalendarWidget::on_pushButton_year_clicked()
{
    hideAllMonth();
    ui->calendarWidget->hide();
    setYearBtnRed(ui->calendarWidget->yearShown());
    setMonthAndYearBtnShow(false);
    setLabelYearLengthShow(true);
}

void NewCalendarWidget::on_pushButton_prev_clicked()
{
    turnPage(-1);
}

void NewCalendarWidget::on_pushButton_next_clicked()
{
    turnPage(+1);
}

// Moves by a month, a year or ten years, depending on the page. isVisibleTo(this) asks whether a
// widget would show if this window did, so a hidden page also counts for its cells.
void NewCalendarWidget::turnPage(int direction)
{
    const bool forward = direction > 0;
    // One page is visible at a time, so exactly one of the three steps acts.
    if (ui->calendarWidget->isVisibleTo(this)) {
        setNextMonth(forward);
        setYearAndMonth();
        ui->widget_year->hide();
        ui->widget_month->hide();
    }
    if (m_monthButtons[0]->isVisibleTo(this)) {
        setNextYear(forward);
        setMonthBtnRed(ui->calendarWidget->monthShown());
        setLabelYearShow(true);
    }
    if (m_yearButtons[0]->isVisibleTo(this)) {
        // The calendar moves first, since the cells, the mark and the range label are then worked
        // out from its new year.
        setNextTenYear(forward);
        hideAllMonth();
        ui->calendarWidget->hide();
        setYearBtnRed(ui->calendarWidget->yearShown());
        setMonthAndYearBtnShow(false);
        setLabelYearLengthShow(true);
    }
}

// Writes the selected day, not the shown page. Turning pages does not change the selection, so
// going from 5 March to June and pressing OK without a click on a day still writes 5 March.
void NewCalendarWidget::on_pushButton_OK_clicked()
{
    const QString text = ui->calendarWidget->selectedDate().toString(MultiLanguage::getInstance()->m_dateFormat);
    if (m_lineEdit) {
        // Clearing first makes a filled field emit textChanged even when the same date is written
        // again; its listeners see an empty text in between.
        m_lineEdit->clear();
        m_lineEdit->setText(text);
    }
    hide();
}

void NewCalendarWidget::on_pushButton_Cancel_clicked()
{
    hide();
}

void NewCalendarWidget::on_pushButton_OK_pressed()
{
    setOKPushButtonStyle(ui->pushButton_OK, QStringLiteral(":/Icon/pushButton_OK_click.png"), 0, QObject::tr("确定"));
}

// QAbstractButton emits released before clicked, so the normal look is back before the click hides
// the window, and the next opening does not show a pressed button.
void NewCalendarWidget::on_pushButton_OK_released()
{
    setOKPushButtonStyle(ui->pushButton_OK, QStringLiteral(":/Icon/pushButton_OK_normal.png"), 2, QObject::tr("确定"));
}

void NewCalendarWidget::on_pushButton_Cancel_pressed()
{
    setCancelPushButtonStyle(ui->pushButton_Cancel, QStringLiteral(":/Icon/pushButton_cancel_click.png"), 0,
                             QObject::tr("取消"));
}

void NewCalendarWidget::on_pushButton_Cancel_released()
{
    setCancelPushButtonStyle(ui->pushButton_Cancel, QStringLiteral(":/Icon/pushButton_cancel_normal.png"), 2,
                             QObject::tr("取消"));
}

// Copies the cell pointers into vectors in index order. Clearing them first keeps a repeated call
// from adding the cells twice.
void NewCalendarWidget::initValue()
{
    m_monthButtons.clear();
    m_yearButtons.clear();
    for (int i = 0; i < 12; ++i) {
        m_monthButtons << ui->pushButton_month_n[i];
        m_yearButtons << ui->pushButton_year_n[i];
        // Without focus the buttons are not reached by Tab and do not take the focus when clicked.
        ui->pushButton_month_n[i]->setFocusPolicy(Qt::NoFocus);
        ui->pushButton_year_n[i]->setFocusPolicy(Qt::NoFocus);
    }
    for (QPushButton *button : {ui->pushButton_Cancel, ui->pushButton_month, ui->pushButton_year, ui->pushButton_OK,
                                ui->pushButton_prev, ui->pushButton_next})
        button->setFocusPolicy(Qt::NoFocus);
}

// Hides the cells as well as their page. setMonthBtnRed() shows both again, so the two methods
// have to stay in step.
void NewCalendarWidget::hideAllMonth()
{
    for (QPushButton *button : qAsConst(m_monthButtons))
        button->hide();
    ui->widget_month->hide();
}

void NewCalendarWidget::hideAllYear()
{
    for (QPushButton *button : qAsConst(m_yearButtons))
        button->hide();
    ui->widget_year->hide();
}

// Also opens the month page, so callers that want it closed must hide it afterwards. A month
// outside 1 to 12 shows the page with no cell marked.
void NewCalendarWidget::setMonthBtnRed(int month)
{
    ui->widget_month->show();
    for (QPushButton *button : qAsConst(m_monthButtons)) {
        button->show();
        button->setStyleSheet(QLatin1String(kNormalCell));
    }
    if (month >= 1 && month <= 12)
        m_monthButtons[month - 1]->setStyleSheet(QLatin1String(kMarkedCell));
}

// Opens the year page on the decade of `year` and marks that year. 2027 gives marked = 7 and start
// = 2020, so the cells read 2020 to 2031 and index 7 is red. The mark falls on one of the first
// ten cells; the last two belong to the next decade.
void NewCalendarWidget::setYearBtnRed(int year)
{
    ui->widget_year->show();
    const int marked = year % 10;
    const int start = year - marked;
    qDebug() << "year page start:" << start;
    for (int i = 0; i < 12; ++i) {
        QPushButton *cell = m_yearButtons[i];
        cell->setText(QString::number(start + i));
        qDebug() << "year cell" << i + 1 << ":" << start + i;
        cell->show();
        cell->setStyleSheet(QLatin1String(kNormalCell));
    }
    // The remainder of a negative year is negative in C++, for example -5 % 10 = -5, and cannot
    // serve as an index.
    if (marked >= 0)
        m_yearButtons[marked]->setStyleSheet(QLatin1String(kMarkedCell));
}

// Remembers the year before redrawing, because the redraw can change the cell's text. Pressing
// index 10 on the 2020 page stores 2030; the page then starts at 2030 and the same cell reads
// 2040.
void NewCalendarWidget::pressedYearBtn(QPushButton *button)
{
    m_pressedYearButton = button;
    m_pressedYear = button->text().toInt();
    setYearBtnRed(m_pressedYear);
}

// Keeps the shown year and returns to the days. hideAllMonth() has to follow setMonthBtnRed(),
// which shows the month page again.
void NewCalendarWidget::clickMonthBtn(int month)
{
    ui->calendarWidget->setCurrentPage(ui->calendarWidget->yearShown(), month);
    ui->calendarWidget->show();
    setMonthBtnRed(month);
    hideAllMonth();
    setYearAndMonth();
}

// A chosen year leads to the month page, not straight to the days. The calendar is moved first,
// because the year label reads its year.
void NewCalendarWidget::clickYearBtn(QPushButton *button)
{
    setCalendarYearAndMonth(ui->calendarWidget, button);
    setMonthBtnRed(ui->calendarWidget->monthShown());
    setLabelYearLengthShow(false);
    setLabelYearShow(true);
    hideAllYear();
}

void NewCalendarWidget::setCalendarYearAndMonth(QCalendarWidget *calendar, QPushButton *button)
{
    // The year the cell showed when it was pressed.
    const int year = button == m_pressedYearButton ? m_pressedYear : button->text().toInt();
    // Forgets the press, so a later click that does not match a stored press falls back to the
    // cell's text.
    m_pressedYearButton = nullptr;
    calendar->setCurrentPage(year, calendar->monthShown());
}

// The calendar carries over the year by itself: after December 2024 comes January 2025.
void NewCalendarWidget::setNextMonth(bool forward)
{
    if (forward)
        ui->calendarWidget->showNextMonth();
    else
        ui->calendarWidget->showPreviousMonth();
}

void NewCalendarWidget::setNextYear(bool forward)
{
    if (forward)
        ui->calendarWidget->showNextYear();
    else
        ui->calendarWidget->showPreviousYear();
}

// Steps by ten although twelve years are shown, so neighbouring pages overlap by two: 2020 to 2031
// is followed by 2030 to 2041. The month stays as it was.
void NewCalendarWidget::setNextTenYear(bool forward)
{
    QCalendarWidget *calendar = ui->calendarWidget;
    calendar->setCurrentPage(calendar->yearShown() + (forward ? 10 : -10), calendar->monthShown());
}

// Puts the header and calendar back to the day page with texts from the calendar. It does not hide
// the month or year page; callers do that themselves.
void NewCalendarWidget::setYearAndMonth()
{
    setMonthAndYearBtnShow(true);
    ui->pushButton_year->setText(QString::number(ui->calendarWidget->yearShown()));
    setLabelYearShow(false);
    setLabelYearLengthShow(false);
}

// Switches the day page's parts together: the two header buttons, the calendar and the weekday
// row. Showing also refreshes the month name, while the year text is left to setYearAndMonth().
void NewCalendarWidget::setMonthAndYearBtnShow(bool show)
{
    if (show) {
        // Full geometry again, because hiding moved these widgets to kOutsideX.
        ui->pushButton_month->setGeometry(180, 100, 80, 30);
        ui->pushButton_year->setGeometry(300, 100, 80, 30);
        ui->pushButton_month->show();
        ui->pushButton_year->show();
        QString name;
        setMonthToChinese(ui->calendarWidget->monthShown(), name);
        ui->pushButton_month->setText(name);
        ui->calendarWidget->show();
        ui->widget_week->setGeometry(41, 171, 480, 60);
        ui->widget_week->show();
        return;
    }
    ui->calendarWidget->hide();
    ui->widget_week->hide();
    ui->pushButton_month->hide();
    ui->pushButton_year->hide();
    ui->widget_week->move(kOutsideX, ui->widget_week->y());
    ui->pushButton_month->move(kOutsideX, ui->pushButton_month->y());
    ui->pushButton_year->move(kOutsideX, ui->pushButton_year->y());
}

void NewCalendarWidget::setLabelYearShow(bool show)
{
    if (show) {
        ui->label_year->setText(QString::number(ui->calendarWidget->yearShown()));
        ui->label_year->setGeometry(180, 100, 200, 30);
        ui->label_year->show();
    } else {
        ui->label_year->move(kOutsideX, 100);
        ui->label_year->hide();
    }
}

// Takes the range from the first and last year cells, so setYearBtnRed() must have filled them for
// the current page before this is called with true.
void NewCalendarWidget::setLabelYearLengthShow(bool show)
{
    if (show) {
        ui->label_yearLength->clear();
        ui->label_yearLength->setText(m_yearButtons[0]->text() + QLatin1Char('-') + m_yearButtons[11]->text());
        ui->label_yearLength->setGeometry(180, 100, 200, 30);
        ui->label_yearLength->show();
    } else {
        ui->label_yearLength->move(kOutsideX, 100);
        ui->label_yearLength->hide();
    }
}

// Leaves `name` untouched for a month outside 1 to 12; the callers pass an empty string, so the
// button would then show no text.
void NewCalendarWidget::setMonthToChinese(int month, QString &name)
{
    if (month >= 1 && month <= 12)
        name = QObject::tr(kMonths[month - 1]);
}

namespace {

// Look 2 normal, 0 pressed, 1 disabled.
void styleCaptionButton(QPushButton *button, const QString &image, int look, const QString &caption, QLabel *icon,
                        QLabel *text, QHBoxLayout *&layout)
{
    QString buttonSheet;
    QString labelSheet;
    switch (look) {
    case 0:
        buttonSheet = QStringLiteral("background: #666666;font-size:28px;border: 1px solid #666666;"
                                     "border-radius: 10px;font-weight: 400;color: #FFFFFF;");
        labelSheet = QStringLiteral("border-radius: 1px;border:1px solid #666666;color: #FFFFFF;");
        break;
    case 1:
        buttonSheet = QStringLiteral("background: #CCCCCC;;font-size:28px;border: 1px solid #CCCCCC;"
                                     "border-radius: 10px;font-weight: 400;color: #E6E6E6;");
        labelSheet = QStringLiteral("border-radius: 1px;border:1px solid #CCCCCC;background: #CCCCCC;color: #E6E6E6;");
        break;
    // Any look other than 0 and 1 gets the normal style.
    default:
        buttonSheet = QStringLiteral("background: #FFFFFF;font-size:28px;border: 1px solid #666666;"
                                     "border-radius: 10px;font-weight: 400;color: #666666;");
        labelSheet = QStringLiteral("border-radius: 1px;border:1px solid #FFFFFF;color: #666666;");
        break;
    }
    // Look 1 disables the button, and any other look enables it again.
    button->setEnabled(look != 1);
    button->setStyleSheet(buttonSheet);
    icon->setStyleSheet(labelSheet);
    text->setStyleSheet(labelSheet);

    icon->setFixedSize(34, 34);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(QPixmap(image));
    text->setText(caption);
    text->setFixedHeight(28);
    // The caption is shown by the label beside the icon, so the button's own text must be empty or
    // both would be drawn.
    button->setText(QString());

    // A widget that already has a layout refuses a second one, so the old one goes first. Deleting
    // it removes its spacers but not the icon and text labels, which are used again. On the first
    // call the pointer is null and the delete does nothing.
    delete layout;
    layout = new QHBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Equal expanding spacers on both sides keep the icon and caption centred as a pair.
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(icon);
    layout->addSpacing(2);
    layout->addWidget(text);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Makes both labels children of the button. As `layout` is a reference to the caller's member,
    // the next call finds this layout and replaces it.
    button->setLayout(layout);
    // The caption's font comes from the button's sheet.
    text->ensurePolished();
    // Measured after setLayout(), since the button's 28 px font reaches the label once it is a
    // child of the button. The fixed width then follows the length of the translated caption.
    text->setFixedWidth(text->sizeHint().width());
}

} // namespace

// Each button has its own icon, text and layout members, because a label can sit in one button at
// a time.
void NewCalendarWidget::setOKPushButtonStyle(QPushButton *button, const QString &image, int look,
                                             const QString &caption)
{
    styleCaptionButton(button, image, look, caption, m_okIcon, m_okText, m_okLayout);
}

void NewCalendarWidget::setCancelPushButtonStyle(QPushButton *button, const QString &image, int look,
                                                 const QString &caption)
{
    styleCaptionButton(button, image, look, caption, m_cancelIcon, m_cancelText, m_cancelLayout);
}
