/*
 * Shows the touch grid, takes its verdict, displays it in a modal dialog and then hands it on
 * through sigTouchChkEnd.
 */
#include "Widget/Setting/Production/TouchTest.h"

#include "Util/Production/ProductionSampling.h"
#include "Widget/Dialog/OKInformationDialog.h"
#include "Widget/RedefineWidget/TouchTableWidget.h"

using ProductionSampling::say;

TouchTest::TouchTest(QWidget *parent) : QWidget(parent)
{
    setupUi();
    tableWidget->tableInit();
    connect(tableWidget, &TouchTableWidget::sigTouchEnd, this, &TouchTest::slotTouchEnd);
    m_resultDialog = new OKInformationDialog(this);
    m_resultDialog->hide();
}

void TouchTest::setupUi()
{
    setObjectName(QStringLiteral("TouchTest"));
    resize(805, 1285);
    setWindowTitle(QStringLiteral("TouchTest"));
    tableWidget = new TouchTableWidget(this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setGeometry(0, 0, 805, 1285);
    QMetaObject::connectSlotsByName(this);
}

void TouchTest::showEvent(QShowEvent *event)
{
    // Runs at every show, so a repeated test calls createTable() again.
    tableWidget->createTable();
    QWidget::showEvent(event);
}

void TouchTest::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
}

void TouchTest::slotTouchEnd(bool flag)
{
    // exec() below runs a nested event loop, in which the grid can signal again; without this
    // check a second dialog run would start inside the first.
    if (m_reporting)
        return;
    m_reporting = true;
    say(QStringLiteral("TouchTest::slotTouchEnd res:%1").arg(flag ? 1 : 0));
    m_resultDialog->setInfo(flag ? QStringLiteral("屏幕触摸检验成功") : QStringLiteral("屏幕触摸检验失败"));
    m_resultDialog->exec();
    hide();
    // Cleared before the signal, so a receiver that restarts the test at once has its reports
    // accepted.
    m_reporting = false;
    emit sigTouchChkEnd(flag);
}
