#pragma once

#include "Widget/BaseWidget.h"
#include "Widget/SelfCheck/ListPager.h"

#include <QList>

#include <memory>

class DeviceSelfCheckReport;
class QHideEvent;
class QShowEvent;
class Ui_SelfCheckResultWidget;

// Page 25: the stored self-check reports, newest first, eight to a page: number, kind, time,
// passed or failed and a details button (enabled on failed reports; it only logs the report's
// id). The page it showed last is kept between visits. Back leads to daily maintenance, the
// self-check button to the self-check card page.
class SelfCheckResultWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit SelfCheckResultWidget(QWidget *parent = nullptr);
    ~SelfCheckResultWidget() override;

    static constexpr int kFillDelayMs = 10;

    // The text of the kind column for a report's check type (empty beyond 2).
    static QString checkTypeText(int checkType);

public slots:
    void slotShowTableInfo();
    void showResultDetails();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_pushButton_Previous_clicked();
    void on_pushButton_Next_clicked();
    void on_pushButton_back_clicked();
    void on_pushButton_instrumentSelfCheck_clicked();

private:
    void initFace();
    void getAllPage();
    QList<std::shared_ptr<DeviceSelfCheckReport>> getPageResults(int page);
    void showPageNumber();
    void setPageButtonStatus();

    Ui_SelfCheckResultWidget *ui = nullptr;
    ListPager m_pager;
};
