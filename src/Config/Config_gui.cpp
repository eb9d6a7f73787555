#include "Config/Config.h"

#include <QLayout>
#include <QWidget>

void Config::breakLayout(QWidget *widget)
{
    if (!widget || !widget->layout())
        return;
    QLayout *layout = widget->layout();
    while (QLayoutItem *item = layout->takeAt(0))
        delete item;
    delete layout;
}

WidgetDisable::WidgetDisable(QWidget *widget, int levels)
{
    QWidget *target = widget;
    for (int i = 0; i < levels && target; ++i)
        target = qobject_cast<QWidget *>(target->parent());
    // A count of 0 disables nothing yet enables the widget at the end; a negative count
    // disables the widget itself.
    if (levels == 0) {
        m_widget = widget;
        return;
    }
    m_widget = target;
    if (m_widget)
        m_widget->setEnabled(false);
}

WidgetDisable::~WidgetDisable()
{
    if (m_widget)
        m_widget->setEnabled(true);
}
