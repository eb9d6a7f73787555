#pragma once

#include <QWidget>

class OKInformationDialog;
class TouchTableWidget;

// The full-screen touch test: a grid of 16 x 10 cells of 80 px over the 800 x 1280 screen.
// Every cell touched ends it with success; a press held still for about four seconds ends it
// with failure. The result is shown, then the window hides and reports it.
class TouchTest : public QWidget
{
    Q_OBJECT

public:
    explicit TouchTest(QWidget *parent = nullptr);

signals:
    void sigTouchChkEnd(bool flag);

public slots:
    void slotTouchEnd(bool flag);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setupUi();

    TouchTableWidget *tableWidget = nullptr;
    OKInformationDialog *m_resultDialog = nullptr;
    // A report while the result is on screen (a finger still held) is not taken again.
    bool m_reporting = false;
};
