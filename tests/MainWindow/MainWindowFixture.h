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

inline QStackedWidget *stack(MV410 *window)
{
    return window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
}

// A label of the window's own frame, not one of a page with the same name.
inline QLabel *label(MV410 *window, const char *name)
{
    QStackedWidget *pages = stack(window);
    for (QLabel *found : window->findChildren<QLabel *>(QLatin1String(name)))
        if (!pages || !pages->isAncestorOf(found))
            return found;
    return nullptr;
}

} // namespace mainwindow
