#pragma once

#include "Widget/BaseWidget.h"

#include <QMap>
#include <QTimer>
#include <QWidget>

class QStackedWidget;

// The main window: owns every page in one stack keyed by page number and is the only place a
// page change happens. Built by the boot screen once the controller-board link is up.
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
    BaseWidget *page(int page) const;

public slots:
    void slotSwithPage(int page, QVariant param = QVariant());

private:
    void initPage();
    void addStackWidget(BaseWidget::WidgetPage page, BaseWidget *widget);

    QStackedWidget *m_stack = nullptr;
    QMap<BaseWidget::WidgetPage, BaseWidget *> m_pageMap;
    QTimer m_sysTimer;
};
