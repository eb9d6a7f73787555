#pragma once

#include <QLineEdit>

// The line edit of date fields. A press on it in a page opens the pop-up calendar (through the
// page's event filter), never the keyboard.
class DateLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DateLineEdit(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
