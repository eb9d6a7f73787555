#pragma once

#include <QPointer>

class NewCalendarWidget;
class QLineEdit;

// The one pop-up calendar of the program: the window is built once and serves every date
// field. GUI thread only.
class GlobalCalendar
{
public:
    static GlobalCalendar *GetInstance();

    // The field that the next showCalendar serves (and that OK writes).
    void setCalendarLineEdit(QLineEdit *edit);
    QLineEdit *calendarLineEdit() const { return m_lineEdit; }
    // Opens the calendar full screen on the stored field's date.
    void showCalendar();
    // Closes the calendar; the field is not written.
    void hideCalendar();
    NewCalendarWidget *calendar() const { return m_calendar; }

private:
    GlobalCalendar();
    ~GlobalCalendar();
    // Deletes the window while the application object still exists.
    static void releaseWindow();
    GlobalCalendar(const GlobalCalendar &) = delete;
    GlobalCalendar &operator=(const GlobalCalendar &) = delete;

    NewCalendarWidget *m_calendar = nullptr;
    // Cleared by Qt when the field's page is deleted.
    QPointer<QLineEdit> m_lineEdit;
};
