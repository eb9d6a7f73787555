#pragma once

#include <QLineEdit>

// A line edit that reports every loss of focus, so that a table cell can save its value.
class RangeLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit RangeLineEdit(QWidget *parent = nullptr);

signals:
    void editFinshed();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};
