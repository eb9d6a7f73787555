#pragma once

#include <QWidget>

class Ui_IpWidget;

// A four-field entry for a dotted IPv4 address: each field takes up to three digits (a value
// above 255 stays as typed, for the page to refuse), the focus moves on after the third digit
// and on the "." key in a field that holds a digit (in the last field "." does nothing), back to
// the end of the previous field on the backspace key in an empty field, and every change is
// reported as the whole dotted text. A field the focus moves on to has its text selected, so the
// next digit replaces what it held; a "." while all of it is selected does nothing (the "."
// written after a part of three digits).
class IpWidget : public QWidget
{
    Q_OBJECT
public:
    explicit IpWidget(QWidget *parent = nullptr);
    ~IpWidget() override;

    // The four field texts joined with "." as they stand.
    QString getIp();
    // Needs exactly four non-empty dot-separated parts of one to three digits each, what the
    // fields can hold; otherwise logs and changes nothing.
    void setIp(QString ip);
    // `ip` is a text setIp shows.
    static bool canShow(const QString &ip);
    void clear();

signals:
    void sigIpChange(QString ip);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_lineEdit_ip_1_textChanged(const QString &text);
    void on_lineEdit_ip_2_textChanged(const QString &text);
    void on_lineEdit_ip_3_textChanged(const QString &text);
    void on_lineEdit_ip_4_textChanged(const QString &text);

private:
    void moveFocusOn(const QString &text, int field);
    void moveFocusTo(int field);
    void moveFocusBackTo(int field);

    Ui_IpWidget *ui;
};
