#pragma once

#include "Widget/BaseWidget.h"

class Ui_AboutInformationWidget;

// Page 33: the instrument's name and logo, the software, cloud library and controller-board
// versions and the serial number as a barcode. Every value is read again each time the page
// shows; the page changes nothing.
class AboutInformationWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit AboutInformationWidget(QWidget *parent = nullptr);
    ~AboutInformationWidget() override;

    // A version as shown: cut before its last "." unless `full` (a text without "." stays whole).
    static QString shownVersion(const QString &version, bool full);

public slots:
    void showVersion();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_back_clicked();

private:
    Ui_AboutInformationWidget *ui;
};
