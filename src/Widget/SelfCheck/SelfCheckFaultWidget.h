#pragma once

#include "Widget/SelfCheck/SelfCheckListPage.h"

#include <QList>

#include <memory>

class FaultInfoTable;
class Ui_SelfCheckFaultWidget;

// Page 27: the faults still open, newest first, eight to a page. Clear offers a reboot when
// only power-on faults are open (a reboot's power-on self-check is what solves them), otherwise
// starts a self-check with the self-check card that clears faults. Back returns to the page the
// fault icon was pressed on (daily maintenance for the self-check and error pages).
class SelfCheckFaultWidget : public SelfCheckListPage
{
    Q_OBJECT

public:
    explicit SelfCheckFaultWidget(QWidget *parent = nullptr);
    ~SelfCheckFaultWidget() override;

public slots:
    void slotShowTableInfo() override;

private slots:
    void on_pushButton_back_clicked();
    void on_pushButton_solve_clicked();

private:
    void initFace();
    void getAllPage();
    QList<std::shared_ptr<FaultInfoTable>> getPageResults(int page);

    Ui_SelfCheckFaultWidget *ui = nullptr;
};
