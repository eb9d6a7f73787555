#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

// A row of a push button, a value field and a status field ("NO", "PASS" or "FAIL"), used by
// the production tabs.
class StatusButton : public QWidget
{
    Q_OBJECT

public:
    enum BtnStatus
    {
        NO = 0,
        PASS = 1,
        FAIL = 2,
    };

    explicit StatusButton(QWidget *parent = nullptr);

    void setButtonName(QString name);
    void setValue(QString value);
    // Any value outside NO..FAIL changes nothing.
    void setStatus(StatusButton::BtnStatus status);
    QString baseStyle() const;

signals:
    void sigButtonClick();

private slots:
    void on_pushButton_clicked();

private:
    QHBoxLayout *horizontalLayout;
    QPushButton *pushButton;
    QLabel *label_value;
    QLabel *label_status;
};
