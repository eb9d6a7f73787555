#pragma once

#include "Widget/Detect/TestResultDetailWidget.h"

class ResultWarningDlg;

// Page 9: the report of the test just finished (its id is the page parameter). Showing it
// refreshes the device state, plays the information prompt, loads the report, hands a stored
// report once to the hub and LIS workers and shows it; a result beyond the measuring limits
// raises ResultWarningDlg and the warning line. Finish returns to the insert-card page once
// the used card is out. Leaving the page moves the sample number on.
class TestResultWidget : public TestResultDetailWidget
{
    Q_OBJECT

public:
    explicit TestResultWidget(QWidget *parent = nullptr);

    ResultWarningDlg *warningDlg() const { return m_warningDlg; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showWarnningDlg(QStringList results) override;

protected slots:
    void on_pushButton_Finish_clicked() override;

private:
    void showTestResult();
    void newPid();

    ResultWarningDlg *m_warningDlg = nullptr;
    // The newest report handed to the workers: each stored report goes to them once.
    int m_lastHandedId = 0;
};
