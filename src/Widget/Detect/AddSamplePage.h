#pragma once

#include "Widget/BaseWidget.h"
#include "Widget/Detect/AddSampleCountdown.h"

#include <QString>

class CircularProgessBar;
class IconButton;
class QGridLayout;
class QLabel;

// The form shared by the two add-sample pages; each page's own form class sets its texts.
class Ui_AddSampleForm
{
public:
    virtual ~Ui_AddSampleForm() = default;

    QLabel *label_9;
    QWidget *layoutWidget;
    QGridLayout *gridLayout;
    QLabel *label_3;
    QLabel *label_detectProject;
    QLabel *label_5;
    QLabel *label_sampleType;
    QLabel *label_4;
    QLabel *label_animalName;
    QLabel *label_addSampleTip;
    QLabel *label_step1;
    QLabel *label_step2;
    CircularProgessBar *circularProgress;
    IconButton *pushButton_back;
    IconButton *pushButton_startDetect;

    virtual void setupUi(QWidget *widget) = 0;
    virtual void retranslateUi(QWidget *widget) = 0;

protected:
    // Builds the objects: `name` is the page's object name, `height` the page height, `ringTop`
    // the top of the (hidden) ring; the picture behind label_addSampleTip is the
    // page's (style sheet).
    void build(QWidget *widget, const QString &name, int height, int ringTop);
};

// Base of the add-sample pages 6 and 7: the operator prepares and adds the sample, then presses
// start (page 8). While the page shows, the count runs towards the E011 time-out (then page 0)
// and plays the add-sample reminder; back gives page 2, a pulled card page 0. No board command
// is sent and nothing is stored here.
class AddSamplePage : public BaseWidget
{
    Q_OBJECT

public:
    ~AddSamplePage() override;

public slots:
    void slotPullCard();

protected:
    // Takes ownership of `form`; `logName` is the page's class name in its log lines.
    AddSamplePage(Ui_AddSampleForm *form, const QString &logName, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    Ui_AddSampleForm *ui;

private slots:
    void on_pushButton_startDetect_clicked();
    void on_pushButton_back_clicked();

private:
    void initFace();
    void showTestInfo();
    void startTest();

    QString m_logName;
    AddSampleCountdown m_countdown;
};
