#pragma once

#include "Widget/BaseWidget.h"

#include <QFutureWatcher>
#include <QMap>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

class Ui_MV410;

// The main window: owns every page in one stack keyed by page number and is the only place a
// page change happens. Around the stack it shows the status bar (USB stick, network, fault,
// LIS link, clock) and the navigation bar (test, review, settings), which it locks while a
// test, a QC run or a self-check runs. Built by the boot screen once the controller-board link
// is up; GUI thread only.
class MV410 : public QWidget
{
    Q_OBJECT

public:
    explicit MV410(QWidget *parent = nullptr);
    ~MV410() override;

    // Set as the constructor's last step; the boot screen waits on it.
    bool m_bInitEnd = false;

    // The page number the stack shows, or 0 when none of the registry matches.
    int getStackCurWidget() const;
    // The registered page of a number; null for a number without a page.
    BaseWidget *page(int page) const;
    // The text last painted into the status-bar clock (empty before the first tick).
    QString clockText() const { return m_clockText; }

public slots:
    // Switches to `page` and hands it `param`; a switch to the page already shown changes
    // nothing, a number without a page is logged and leaves the current page.
    void slotSwithPage(int page, QVariant param = QVariant());
    void slotInsertCard();
    void slotPullCard();
    void slotRefreshBarIcon();

protected:
    // Presses on the fault icon open the open-fault page.
    bool eventFilter(QObject *obj, QEvent *event) override;

private slots:
    void on_stackedWidget_currentChanged(int index);
    void on_radioButton_Detect_toggled(bool checked);
    void on_radioButton_Review_toggled(bool checked);
    void on_radioButton_Setting_toggled(bool checked);
    void slotUpdateSysTime();

private:
    void initWidget();
    void initPage();
    void addStackWidget(BaseWidget::WidgetPage page, BaseWidget *widget);
    void initSysTimer();
    void clearWidFocus(QWidget *widget);
    // Asks "date" for daylight-saving time on the window's own worker; the answer is cached
    // for the next clock tick. A question still running is not doubled.
    void askDst();

    Ui_MV410 *ui = nullptr;
    // Whether a switch to one of the factory pages (47, 48, 53, 54) may happen: set when the
    // access-code page asks for the production page, cleared by every return to the settings menu.
    bool allowFactoryPage(int page);

    QMap<BaseWidget::WidgetPage, BaseWidget *> m_pageMap;
    bool m_productionGranted = false;
    QTimer m_sysTimer;
    QString m_clockText;

    // The daylight-saving answer, worked out off the GUI thread: "date" may take long.
    QThreadPool m_dstPool;
    QFutureWatcher<bool> m_dstWatcher;
    bool m_dstCached = false;
};
