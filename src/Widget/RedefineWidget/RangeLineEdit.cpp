/*
 * Emits editFinshed before the base class handles each loss of focus.
 */
#include "Widget/RedefineWidget/RangeLineEdit.h"

RangeLineEdit::RangeLineEdit(QWidget *parent) : QLineEdit(parent) {}

void RangeLineEdit::focusOutEvent(QFocusEvent *event)
{
    emit editFinshed();
    QLineEdit::focusOutEvent(event);
}
