#pragma once

#include "Widget/MV410.h"

#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

// Reaches into the main window's form by object name.
namespace mainwindow {

inline QRadioButton *radio(MV410 *window, const char *name)
{
    return window->findChild<QRadioButton *>(QLatin1String(name));
}

inline QLabel *label(MV410 *window, const char *name)
{
    return window->findChild<QLabel *>(QLatin1String(name));
}

inline QStackedWidget *stack(MV410 *window)
{
    return window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
}

} // namespace mainwindow
