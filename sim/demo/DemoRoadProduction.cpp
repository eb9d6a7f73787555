// The road's last stretches: the production page reached with the production access code, a
// pressure calibration on the simulated controller board to its end, the report file it
// writes; then the shutdown question of the settings menu, refused once and then confirmed,
// the power-off seen by its stand-in.
#include "DemoRoads.h"

#include "Global/TestVarSingleton.h"
#include "Widget/BaseWidget.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// The production access code the device comes with.
const char *const kProductionCode = "468013";

// A label of a step of the production tab shown ("label_status" PASS/FAIL/NO, "label_value").
QString stepText(const char *step, const char *label)
{
    auto *box = DemoOperator::visible<QWidget>(QLatin1String(step));
    auto *text = box ? box->findChild<QLabel *>(QLatin1String(label)) : nullptr;
    return text ? text->text() : QString();
}

// The tab's own status line (the step's outcome in words).
QString tabStatus()
{
    auto *tabs = DemoOperator::visible<QTabWidget>(QStringLiteral("tabWidget"));
    auto *tab = tabs ? tabs->currentWidget() : nullptr;
    auto *line = tab ? tab->findChild<QLabel *>(QStringLiteral("label_status"), Qt::FindDirectChildrenOnly) : nullptr;
    return line ? line->text() : QString();
}

// The production page takes presses (a run locks it whole).
bool productionEnabled()
{
    auto *page = DemoOperator::visible<QWidget>(QStringLiteral("ProductionMain"));
    return page && page->isEnabled();
}

// Every step of a production tab has a button of the same name: it is pressed inside its step.
void pressStep(DemoOperator &op, const char *step)
{
    const QString name = QLatin1String(step);
    op.waitFor(QStringLiteral("the step %1").arg(name), [name] {
        auto *box = DemoOperator::visible<QWidget>(name);
        auto *button = box ? box->findChild<QPushButton *>(QStringLiteral("pushButton")) : nullptr;
        return button && button->isEnabled() && productionEnabled();
    });
    op.say(QStringLiteral("press %1").arg(name));
    op.post([name] {
        auto *box = DemoOperator::visible<QWidget>(name);
        if (auto *button = box ? box->findChild<QPushButton *>(QStringLiteral("pushButton")) : nullptr)
            QTest::mouseClick(button, Qt::LeftButton);
    });
    op.pause(150);
}

// The production report files of a prefix, newest last.
QStringList reportFiles(const QString &prefix)
{
    QDir folder(DemoOperator::sysroot() + QStringLiteral("/root/MV410/selfCheckFile/Production"));
    return folder.entryList({prefix + QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
}

// Lines of the sandbox's record of external programs that ran `program`.
int callsOf(const QString &program)
{
    QFile file(DemoOperator::sysroot() + QStringLiteral("/var/log/calls.log"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    int count = 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.split('\t').value(0) == program.toUtf8())
            ++count;
    }
    return count;
}

} // namespace

void DemoRoads::production(DemoOperator &op)
{
    // The calibration wants an empty slot and a board that reads a little off zero at rest.
    if (op.gui([] { return TestVarSingleton::getInstance()->cardState != 0; })) {
        op.board(QStringLiteral("card pull"));
        op.waitFor(QStringLiteral("the card out"), [] { return TestVarSingleton::getInstance()->cardState == 0; });
    }
    op.board(QStringLiteral("fail off"));
    op.board(QStringLiteral("pressure 10.4 -5.2 3.1 0 -2.6"));
    op.say(QStringLiteral("board: the pressure sensors read 10.4 -5.2 3.1 0 -2.6 Pa at rest"));

    enterAccessCode(op, QLatin1String(kProductionCode), QStringLiteral("access-code-production"), false);
    op.arrive(BaseWidget::ProductionMainPage);

    const QStringList before = reportFiles(QStringLiteral("Pressure_CALI_"));
    op.say(QStringLiteral("production: pressure calibration %1, values %2")
               .arg(op.gui([] { return stepText("widget_pressureCali", "label_status"); }),
                    op.gui([] { return stepText("widget_pressureCali", "label_value"); }).replace('\n', ' ')));
    pressStep(op, "widget_pressureCali");
    op.waitFor(QStringLiteral("the pressure calibration to start"), [] {
        return !productionEnabled() || stepText("widget_pressureCali", "label_status") != QLatin1String("NO");
    });
    op.pause(300);
    op.picture(QStringLiteral("production-pressure-running"));
    op.waitFor(
        QStringLiteral("the end of the pressure calibration"),
        [] {
            const QString outcome = stepText("widget_pressureCali", "label_status");
            return productionEnabled() && (outcome == QLatin1String("PASS") || outcome == QLatin1String("FAIL"));
        },
        90000);
    const QString outcome = op.gui([] { return stepText("widget_pressureCali", "label_status"); });
    const QString values = op.gui([] { return stepText("widget_pressureCali", "label_value"); });
    op.say(
        QStringLiteral("production: pressure calibration %1 (%2), values %3")
            .arg(outcome, op.gui([] { return tabStatus(); }).replace('\n', ' '), QString(values).replace('\n', ' ')));
    op.pause(300);
    op.picture(QStringLiteral("production-pressure-calibrated"));
    if (outcome != QLatin1String("PASS"))
        throw DemoFailure{QStringLiteral("the pressure calibration ended %1").arg(outcome)};

    // The report of the run: a new raw-data file named after its outcome.
    op.waitFor(QStringLiteral("the calibration's report file"),
               [before] { return reportFiles(QStringLiteral("Pressure_CALI_")).size() > before.size(); });
    QStringList after = reportFiles(QStringLiteral("Pressure_CALI_"));
    for (const QString &old : before)
        after.removeAll(old);
    op.say(QStringLiteral("production: report root/MV410/selfCheckFile/Production/%1").arg(after.value(0)));
    if (!after.value(0).startsWith(QLatin1String("Pressure_CALI_Pass_")))
        throw DemoFailure{QStringLiteral("the report %1 does not name a pass").arg(after.value(0))};

    // The board keeps the means as its calibration values (whole pascals).
    const QString board = op.board(QStringLiteral("pressure"));
    if (board.contains(QLatin1String("cali=0,0,0,0,0")))
        throw DemoFailure{QStringLiteral("the board kept no calibration values: %1").arg(board)};

    // Back: the production page leads to the settings menu.
    op.press(QStringLiteral("pushButton_goBack"));
    op.reach(BaseWidget::SettingWidgetPage);
    home(op);
}

void DemoRoads::shutdown(DemoOperator &op)
{
    openSettings(op);
    // Refused, the question leaves the analyser as it was.
    op.press(QStringLiteral("pushButton_shutdown"));
    const QString question = op.waitDialog();
    op.say(QStringLiteral("shutdown: the question \"%1\"").arg(question));
    op.picture(QStringLiteral("shutdown-question"));
    op.answer(false);
    op.waitDialogGone();
    if (callsOf(QStringLiteral("poweroff")) != 0)
        throw DemoFailure{QStringLiteral("a refused shutdown powered off")};
    op.say(QStringLiteral("shutdown: Cancel, the settings menu stays"));

    // Confirmed, the analyser powers off: in the sandbox the stand-in records the call and the
    // road ends here (the program would be gone on the device).
    op.press(QStringLiteral("pushButton_shutdown"));
    op.waitDialog();
    op.answer(true);
    op.waitDialogGone();
    op.waitFor(QStringLiteral("the power-off command"), [] { return callsOf(QStringLiteral("poweroff")) > 0; });
    op.say(QStringLiteral("shutdown: OK, poweroff run (var/log/calls.log)"));
}
