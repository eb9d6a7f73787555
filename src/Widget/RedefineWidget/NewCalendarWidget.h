#pragma once

#include <QDate>
#include <QPointer>
#include <QVector>
#include <QWidget>

class QCalendarWidget;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class Ui_NewCalendarWidget;

// The pop-up calendar window: a dimmed full-screen overlay with a white panel holding a title,
// a header row, three exchangeable pages (days, months, a twelve-year page) and Cancel and OK.
// OK writes the selected day into the field in the current date format. Reached through
// GlobalCalendar.
class NewCalendarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit NewCalendarWidget(QWidget *parent = nullptr);
    ~NewCalendarWidget() override;

    // The field OK writes; the title reads "开始时间" for "lineEdit_startTime", else "结束时间".
    void setLineEdit(QLineEdit *edit);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_calendarWidget_currentPageChanged(int year, int month);
    void on_calendarWidget_clicked(const QDate &date);
    void on_pushButton_month_clicked();
    void on_pushButton_year_clicked();
    void on_pushButton_prev_clicked();
    void on_pushButton_next_clicked();
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();
    void on_pushButton_OK_pressed();
    void on_pushButton_OK_released();
    void on_pushButton_Cancel_pressed();
    void on_pushButton_Cancel_released();

private:
    void initValue();
    void hideAllMonth();
    void hideAllYear();
    void setMonthBtnRed(int month);
    void setYearBtnRed(int year);
    void pressedYearBtn(QPushButton *button);
    void clickMonthBtn(int month);
    void clickYearBtn(QPushButton *button);
    void setCalendarYearAndMonth(QCalendarWidget *calendar, QPushButton *button);
    void setNextMonth(bool forward);
    void setNextYear(bool forward);
    void setNextTenYear(bool forward);
    void setYearAndMonth();
    void setMonthAndYearBtnShow(bool show);
    void setLabelYearShow(bool show);
    void setLabelYearLengthShow(bool show);
    void setMonthToChinese(int month, QString &name);
    void setOKPushButtonStyle(QPushButton *button, const QString &image, int look, const QString &caption);
    void setCancelPushButtonStyle(QPushButton *button, const QString &image, int look, const QString &caption);
    void turnPage(int direction);

    Ui_NewCalendarWidget *ui;
    QVector<QPushButton *> m_monthButtons;
    QVector<QPushButton *> m_yearButtons;
    QPointer<QLineEdit> m_lineEdit;
    QLabel *m_okIcon;
    QLabel *m_okText;
    QHBoxLayout *m_okLayout = nullptr;
    QLabel *m_cancelIcon;
    QLabel *m_cancelText;
    QHBoxLayout *m_cancelLayout = nullptr;
    // The year cell last pressed and the year it showed then (a press on cell 11 or 12 turns
    // the page, so the cell shows another year by the time it is clicked).
    QPushButton *m_pressedYearButton = nullptr;
    int m_pressedYear = 0;
};
