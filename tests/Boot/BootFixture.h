#pragma once

#include "BoardSim.h"
#include "Platform/Platform.h"
#include "Screen.h"
#include "Widget/BootWidget.h"
#include "Widget/Dialog/OKInformationDialog.h"
#include "Widget/MV410.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProcess>
#include <QSlider>
#include <QStackedWidget>
#include <QStringList>
#include <QTimer>
#include <QtTest>

// Shared pieces of the boot screen tests.
namespace boottest {

// The rows of a query, read with the sqlite3 tool (a test tool, not a device program) from the
// sandbox's database.
inline QStringList rows(const QString &sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {Platform::appDir() + QStringLiteral("/Database/MV410.db"), sql});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return {QStringLiteral("<sqlite3 failed>")};
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Rows of the self-check reports, "checkType|selfCheckResult|selfCheckDetail".
inline QStringList reports()
{
    return rows(QStringLiteral("select checkType,selfCheckResult,selfCheckDetail from DeviceSelfCheckReport order by "
                               "check_id"));
}

// Answers the boot screen's message whenever it shows, with a tap on its OK through the window
// system as the operator does, and keeps the texts it showed.
class DialogAnswerer : public QObject
{
public:
    explicit DialogAnswerer(QWidget *boot) : m_boot(boot)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (OKInformationDialog *dlg : m_boot->findChildren<OKInformationDialog *>()) {
                if (!dlg->isVisible())
                    continue;
                auto *text = dlg->findChild<QLabel *>(QStringLiteral("label_Message"));
                const QString shown = text ? text->text() : QString();
                // A tap that did not reach the button (a window still being placed) is tried again.
                if (auto *ok = dlg->findChild<QAbstractButton *>(QStringLiteral("pushButton_OK")))
                    Screen::tap(ok);
                if (!dlg->isVisible())
                    texts.append(shown);
            }
        });
        m_timer.start(100);
    }
    QStringList texts;

private:
    QWidget *m_boot;
    QTimer m_timer;
};

// The main window the boot screen built, or null.
inline MV410 *mainWindow(BootWidget *boot)
{
    return boot->findChild<MV410 *>(QString(), Qt::FindDirectChildrenOnly);
}

// The class name of the page the main window shows.
inline QString currentPage(MV410 *window)
{
    auto *stack = window->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    if (!stack || !stack->currentWidget())
        return QString();
    return QString::fromLatin1(stack->currentWidget()->metaObject()->className());
}

// Both boards in the simulator, ready for a start-up of the program.
inline bool startBoards(BoardSim &sim, const QStringList &commands = {})
{
    if (!sim.start({QStringLiteral("--no-record-log")}) || !sim.ok(QStringLiteral("bootdelay 50")))
        return false;
    for (const QString &c : commands)
        if (!sim.ok(c))
            return false;
    return true;
}

} // namespace boottest
