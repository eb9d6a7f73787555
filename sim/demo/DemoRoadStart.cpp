// The road's start: the first-start wizard, the boot screen, and the ways back to the
// insert-card page and to the settings menu that every later stretch uses.
#include "DemoRoads.h"

#include "Widget/BaseWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Looks among the application's top-level windows, so it finds the wizard and the boot screen by
// object name. A window that exists but is hidden counts as absent, and null is the answer in both
// cases.
QWidget *topLevel(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    }
    return nullptr;
}

// False means either "not checked" or "no such visible button", so a caller that presses on false
// relies on the button being shown by then.
bool checked(DemoOperator &op, const QString &name)
{
    return op.gui([name] {
        auto *button = DemoOperator::visible<QAbstractButton>(name);
        return button && button->isChecked();
    });
}

// A press on a navigation radio that is already down does nothing: another one first.
void navigate(DemoOperator &op, const QString &radio, int page)
{
    // Already on the page, nothing is pressed, so calling home or openSettings twice in a row is
    // harmless.
    if (op.page() == page)
        return;
    // This is the case of a subpage whose section radio is still down. With radioButton_Detect
    // checked but another page shown, Review is pressed first and Detect after it; if Review
    // itself is the target, Detect serves as the detour.
    if (checked(op, radio)) {
        const QString other = radio == QLatin1String("radioButton_Review") ? QStringLiteral("radioButton_Detect")
                                                                           : QStringLiteral("radioButton_Review");
        op.press(other);
        op.waitFor(QStringLiteral("another page"), [page] { return DemoOperator::shownPage() != page; });
    }
    op.press(radio);
    op.reach(page);
}

} // namespace

void DemoRoads::home(DemoOperator &op)
{
    navigate(op, QStringLiteral("radioButton_Detect"), BaseWidget::InsertCardWidgetPage);
}

void DemoRoads::openSettings(DemoOperator &op)
{
    navigate(op, QStringLiteral("radioButton_Setting"), BaseWidget::SettingWidgetPage);
}

// Starts from the settings menu wherever the road stands, and returns right after pressing OK. The
// outcome of the code, accepted or refused, is left for the caller to wait for.
void DemoRoads::enterAccessCode(DemoOperator &op, const QString &code, const QString &typedPicture, bool pagePicture)
{
    openSettings(op);
    op.press(QStringLiteral("pushButton_advancedMaintenance"));
    if (pagePicture)
        op.arrive(BaseWidget::AdvancedMaintenancePasswordWidgetPage);
    else
        op.reach(BaseWidget::AdvancedMaintenancePasswordWidgetPage);
    op.type(QStringLiteral("lineEdit_pasword"), code);
    // Compares lengths only: a four-character code waits for four characters in the field. OK is
    // pressed after this, so a partly typed code is not submitted.
    op.waitFor(QStringLiteral("the code in the field"), [n = code.size()] {
        auto *field = DemoOperator::visible<QLineEdit>(QStringLiteral("lineEdit_pasword"));
        return field && field->text().size() == n;
    });
    if (!typedPicture.isEmpty())
        op.picture(typedPicture);
    op.press(QStringLiteral("pushButton_OK"));
}

// Walks the steps in the wizard's order: language, network, time. Each step waits for a widget of
// its own before touching anything, and the last press is not followed by a wait.
void DemoRoads::firstStart(DemoOperator &op)
{
    op.waitFor(QStringLiteral("the first-start wizard"), [] { return topLevel("StartMainWidget") != nullptr; });
    op.pause(500);
    op.picture(QStringLiteral("wizard-language"));
    op.press(QStringLiteral("EN"));
    op.press(QStringLiteral("pushButton_next"));

    // Wi-Fi on, the simulated "Home" network joined with its key.
    op.waitFor(QStringLiteral("the wizard's network step"),
               [] { return DemoOperator::visible<QListWidget>(QStringLiteral("listWidget_wifi")) != nullptr; });
    if (!checked(op, QStringLiteral("checkBox_wifiSwitch")))
        op.press(QStringLiteral("checkBox_wifiSwitch"));
    // Joined again by itself after the restart.
    if (!checked(op, QStringLiteral("checkBox_wifiAuto")))
        op.press(QStringLiteral("checkBox_wifiAuto"));
    op.waitFor(
        QStringLiteral("the network \"Home\" in the list"),
        [] {
            auto *list = DemoOperator::visible<QListWidget>(QStringLiteral("listWidget_wifi"));
            for (int i = 0; list && i < list->count(); ++i) {
                // The row's text is cut at the first run of four spaces and the rest must match
                // exactly, so "Home    x" matches while "Home 2    x" does not.
                if (list->item(i)->text().section(QStringLiteral("    "), 0, 0) == QLatin1String("Home")) {
                    // The tap is the list's own signal, emitted inside the wait's condition, so
                    // the row found is the row tapped; returning true straight away keeps it to
                    // one tap.
                    emit list->itemClicked(list->item(i));
                    return true;
                }
            }
            return false;
        },
        30000);
    op.say(QStringLiteral("tap the network Home"));
    op.type(QStringLiteral("lineEdit_password"), QStringLiteral("secret12"));
    op.press(QStringLiteral("pushButton_connect"));
    op.waitFor(
        QStringLiteral("the join of Home"),
        [] {
            // An enabled forget button is the sign of a finished join; the status label read
            // afterwards is only reported, not checked.
            auto *forget = DemoOperator::visible<QPushButton>(QStringLiteral("pushButton_forget"));
            return forget && forget->isEnabled();
        },
        60000);
    op.say(QStringLiteral("Wi-Fi: ") + op.gui([] {
        auto *status = DemoOperator::visible<QLabel>(QStringLiteral("label_status"));
        return status ? status->text() : QString();
    }));
    op.picture(QStringLiteral("wizard-network"));
    op.press(QStringLiteral("pushButton_next"));

    // Date and zone as offered for the language; no time server in the sandbox.
    op.waitFor(QStringLiteral("the wizard's time step"),
               [] { return DemoOperator::visible<QWidget>(QStringLiteral("comboBox_timeZone")) != nullptr; });
    if (checked(op, QStringLiteral("checkBox_timeSync")))
        op.press(QStringLiteral("checkBox_timeSync"));
    op.pause(300);
    op.picture(QStringLiteral("wizard-time"));
    op.press(QStringLiteral("pushButton_next"));
}

void DemoRoads::boot(DemoOperator &op)
{
    // Either window ends the wait, since the boot screen may already have given way to the main
    // window.
    op.waitFor(
        QStringLiteral("the boot screen or the main window"),
        [] { return topLevel("BootWidget") || DemoOperator::mainWindow(); }, 30000);
    // Asked anew because the wait does not tell which window it met; without a boot screen the
    // picture is skipped.
    if (op.gui([] { return topLevel("BootWidget") != nullptr; })) {
        op.pause(1500);
        op.picture(QStringLiteral("boot"));
    }
    op.arrive(BaseWidget::InsertCardWidgetPage, 120000);
}
