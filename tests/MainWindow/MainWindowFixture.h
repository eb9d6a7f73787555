#pragma once

#include "BoardSim.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "LedBox/LedThreadCtrl.h"
#include "Screen.h"
#include "TouchScript.h"
#include "Widget/MV410.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

// Reaches into the main window's form by object name.
namespace mainwindow {

inline QRadioButton *radio(MV410 *window, const char *name)
{
    return window->findChild<QRadioButton *>(QLatin1String(name));
}

inline QStackedWidget *stack(MV410 *window)
{
    return window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
}

// A label of the window's own frame, not one of a page with the same name.
inline QLabel *label(MV410 *window, const char *name)
{
    QStackedWidget *pages = stack(window);
    for (QLabel *found : window->findChildren<QLabel *>(QLatin1String(name)))
        if (!pages || !pages->isAncestorOf(found))
            return found;
    return nullptr;
}

// The boards behind the window: the board simulator with short pauses, a quick boot and no
// camera, `commands` given to it before the links start, both links up and logged in. The
// trouble met, or an empty text.
// `logRecords`: the frame log holds the board's sample records too.
inline QString startBoards(BoardSim &sim, const QStringList &commands = {}, bool logRecords = false)
{
    ElecUart::setPauseScale(0.05);
    if (!sim.start(logRecords ? QStringList() : QStringList{"--no-record-log"}))
        return sim.error();
    for (const QString &command : QStringList{"bootdelay 50", "camera none"} + commands)
        if (!sim.ok(command))
            return QStringLiteral("the simulator refused: ") + command;
    LedThreadCtrl::getInstance()->startThread("/dev/ttyS3");
    ElecThreadCtrl::getInstance()->startThread("/dev/ttyS5");
    if (!QTest::qWaitFor([] { return ElecThreadCtrl::getInstance()->elecUart()->isInitOver(); }, 30000))
        return QStringLiteral("no login of the board");
    return QString();
}

// The self-check as the operator starts it: daily maintenance, its self-check button, the
// self-check card (`code`) into the simulator, until the self-checking page shows.
inline void startSelfCheck(TouchScript &script, MV410 *window, BoardSim &sim, const QString &code)
{
    auto current = [window] { return window->getStackCurWidget(); };
    script
        .act("daily maintenance",
             [window] {
                 window->slotSwithPage(BaseWidget::SettingWidgetPage);
                 window->slotSwithPage(BaseWidget::DailyMaintenanceWidgetPage);
             })
        .act("the self-check button",
             [window] {
                 Screen::tap(window->page(BaseWidget::DailyMaintenanceWidgetPage)
                                 ->findChild<QAbstractButton *>(QStringLiteral("pushButton_cali")));
             })
        .then(
            "the insert-card page", [current] { return current() == BaseWidget::SelfCheckInsertCardWidgetPage; },
            [&sim, code] { QVERIFY(sim.ok(QStringLiteral("card insert ") + code)); })
        .then("the self-checking page", [current] { return current() == BaseWidget::SelfCheckingWidgetPage; });
}

inline void stopBoards(BoardSim &sim)
{
    ElecThreadCtrl::getInstance()->stopThread();
    LedThreadCtrl::getInstance()->stopThread();
    sim.stop();
}

} // namespace mainwindow
