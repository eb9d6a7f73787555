#pragma once

#include "Widget/BaseWidget.h"

#include <QDateTime>
#include <QList>
#include <QTimer>

class QLabel;
class QPushButton;
class Ui_TimeWidget;

// Date and time picker: year, month, day, hour, minute and second, each a framed number
// between an up and a down arrow. While shown its time runs on once a second, following the
// system clock until the operator steps a field; saveTime sets the system clock and the RTC.
class TimeWidget : public BaseWidget
{
    Q_OBJECT
public:
    explicit TimeWidget(QWidget *parent = nullptr);
    ~TimeWidget() override;

    // "yyyy/MM/dd" orders the date fields year, month, day; any other format day, month, year.
    void setDtFmt(QString fmt);
    void setTime(QDateTime dateTime);
    QDateTime getTime();
    void refreshTime();
    // Times after 2038-01-01 00:00:00 are refused (false) and the picker shows the current time.
    bool saveTime();
    // True once the operator stepped a field since the picker was last shown or saved.
    bool isEdited() const { return m_edited; }
    // The latest time the picker sets on the clock.
    static QDateTime latestTime();

public slots:
    void onTimeout();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_second_up_clicked();
    void on_pushButton_second_down_clicked();
    void on_pushButton_minute_up_clicked();
    void on_pushButton_minute_down_clicked();
    void on_pushButton_hour_up_clicked();
    void on_pushButton_hour_down_clicked();
    void on_pushButton_day_up_clicked();
    void on_pushButton_day_down_clicked();
    void on_pushButton_month_up_clicked();
    void on_pushButton_month_down_clicked();
    void on_pushButton_year_up_clicked();
    void on_pushButton_year_down_clicked();

private:
    void initFace();
    void initAllButton();
    void setButtonStyleSheet(QPushButton *button, QString normal, QString pressed, QString disabled, int up);
    void setLabelTime();
    void step(const QDateTime &stepped);

    Ui_TimeWidget *ui;
    bool m_edited = false;
    QList<QLabel *> m_labels;
    QDateTime m_time;
    QTimer m_timer;
};
