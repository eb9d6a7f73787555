#pragma once

#include <QWidget>

class QLabel;
class QRadioButton;

// A picture that acts as a radio button: the checked or unchecked image, a text over its
// lower half, and a hidden radio button carrying the state (callers group the buttons).
class IconRadio : public QWidget
{
    Q_OBJECT
public:
    explicit IconRadio(QWidget *parent = nullptr);

    // `text`: an item name and, after a line feed, its short name.
    void setTextAndRadioIcon(QString text, QString checkedIcon, QString uncheckedIcon);
    QRadioButton *getRadio();
    QLabel *getLabel();
    QString getItemName();
    QString getItemShortName();

private slots:
    void on_radioButton_toggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showIcon(const QString &path);

    QString m_checkedIcon;
    QString m_uncheckedIcon;
    QLabel *m_iconLabel;
    QLabel *m_textLabel;
    QRadioButton *m_radio;
};
