#pragma once

#include "Widget/SelfCheck/SelfCheckListPage.h"

#include <QList>

#include <memory>

class DeviceSelfCheckReport;
class Ui_SelfCheckResultWidget;

// Page 25: the stored self-check reports, newest first, eight to a page: number, kind, time,
// passed or failed and a details button (enabled on failed reports; it only logs the report's
// id). Back leads to daily maintenance, the
// self-check button to the self-check card page.
class SelfCheckResultWidget : public SelfCheckListPage
{
    Q_OBJECT

public:
    explicit SelfCheckResultWidget(QWidget *parent = nullptr);
    ~SelfCheckResultWidget() override;

    // The text of the kind column for a report's check type (empty beyond 2).
    static QString checkTypeText(int checkType);

public slots:
    void slotShowTableInfo() override;
    void showResultDetails();

private slots:
    void on_pushButton_back_clicked();
    void on_pushButton_instrumentSelfCheck_clicked();

private:
    void initFace();
    void getAllPage();
    QList<std::shared_ptr<DeviceSelfCheckReport>> getPageResults(int page);

    Ui_SelfCheckResultWidget *ui = nullptr;
};
