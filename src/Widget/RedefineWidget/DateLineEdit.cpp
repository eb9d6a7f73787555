/*
 * Emits clicked for a left or right press before QLineEdit handles it, so directly connected slots
 * run first.
 */
#include "Widget/RedefineWidget/DateLineEdit.h"

#include <QMouseEvent>

DateLineEdit::DateLineEdit(QWidget *parent) : QLineEdit(parent) {}

void DateLineEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        emit clicked();
    QLineEdit::mousePressEvent(event);
}
