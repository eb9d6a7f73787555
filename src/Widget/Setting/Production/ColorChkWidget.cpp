/*
 * Fills a window with one colour and moves on at each press, counting in tapCount, which showEvent
 * sets back so that a window shown again starts from red.
 */
#include "Widget/Setting/Production/ColorChkWidget.h"

#include <QMouseEvent>

ColorChkWidget::ColorChkWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ColorChkWidget"));
    resize(800, 1280);
    setWindowTitle(QStringLiteral("Form"));
    // The colour is the whole content of the window and changes at each tap.
    setStyleSheet(QStringLiteral("background-color: rgb(239, 41, 41);"));
    QMetaObject::connectSlotsByName(this);
}

void ColorChkWidget::showEvent(QShowEvent *event)
{
    tapCount = 0;
    setStyleSheet(QStringLiteral("background-color: red;"));
    QWidget::showEvent(event);
}

void ColorChkWidget::mousePressEvent(QMouseEvent *event)
{
    // Holds the count before this press: 0 gives green, 1 blue, 2 hides the window, and higher
    // counts change nothing.
    const int taps = tapCount++;
    if (taps == 0)
        setStyleSheet(QStringLiteral("background-color: green;"));
    else if (taps == 1)
        setStyleSheet(QStringLiteral("background-color: blue;"));
    else if (taps == 2)
        hide();
    QWidget::mousePressEvent(event);
}
