/*
 * Builds one parentless calendar window on the first GetInstance call, then only points it at a
 * field, shows it and hides it.
 */
#include "Widget/RedefineWidget/GlobalCalendar.h"

#include "Widget/RedefineWidget/NewCalendarWidget.h"

#include <QCoreApplication>
#include <QLineEdit>

GlobalCalendar *GlobalCalendar::GetInstance()
{
    static GlobalCalendar instance;
    return &instance;
}

GlobalCalendar::GlobalCalendar() : m_calendar(new NewCalendarWidget(nullptr))
{
    m_calendar->setGeometry(0, 0, 800, 1280);
    m_calendar->hide();
    // The static instance outlives the application object, but a widget must not, so the window is
    // deleted while the application shuts down.
    qAddPostRoutine(&GlobalCalendar::releaseWindow);
}

void GlobalCalendar::releaseWindow()
{
    GlobalCalendar *instance = GetInstance();
    delete instance->m_calendar;
    instance->m_calendar = nullptr;
}

GlobalCalendar::~GlobalCalendar()
{
    // Already null after releaseWindow, which makes this delete harmless.
    delete m_calendar;
}

void GlobalCalendar::setCalendarLineEdit(QLineEdit *edit)
{
    m_lineEdit = edit;
}

void GlobalCalendar::showCalendar()
{
    // Null once releaseWindow has run.
    if (!m_calendar)
        return;
    if (m_lineEdit)
        m_calendar->setLineEdit(m_lineEdit);
    m_calendar->setGeometry(0, 0, 800, 1280);
    m_calendar->show();
    m_calendar->raise();
}

void GlobalCalendar::hideCalendar()
{
    if (m_calendar)
        m_calendar->hide();
}
