#pragma once

// Header only: the simulated Wi-Fi networks (sim/wifi) and joining one on the Wi-Fi panel as a
// person does, for tests that link the program's widgets.

#include "Keyboard/ChnKeyboard.h"
#include "Keyboard/GlobalKeyboard.h"
#include "Screen.h"
#include "ScreenKeyboard.h"
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Widget/Setting/WifiPanel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

namespace wifiscreen {

// The Wi-Fi peer: the networks "Home" (secret12, -45 dBm), "Office" (office123, -62 dBm) and
// the open "Guest" (-78 dBm), played by the sandbox's scripted tools.
// `networks` (a file of the peer's lines) in place of the three networks when given.
inline bool stageNetworks(const QString &networks = QString())
{
    QProcess stage;
    QStringList arguments{qEnvironmentVariable("MV410_SOURCE_DIR") + "/sim/wifi/stage-wifi",
                          TestSandbox::current()->root()};
    if (!networks.isEmpty())
        arguments << networks;
    stage.start(QStringLiteral("bash"), arguments);
    return stage.waitForFinished(30000) && stage.exitCode() == 0;
}

// The peer's failure mode (sim/wifi/README.md).
inline void setMode(const QByteArray &mode)
{
    QFile file(TestSandbox::current()->root() + "/var/run/wifisim.mode");
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(mode + "\n");
}

// The peer's record of the attempts: "attempt NAME OUTCOME".
inline QStringList attempts()
{
    QFile file(TestSandbox::current()->root() + "/var/log/wifisim.log");
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Taps the row of `ssid` in the panel's network list.
inline bool tapNetwork(WifiPanel *panel, const QString &ssid)
{
    auto *list = panel->findChild<QListWidget *>("listWidget_wifi");
    // The connected network carries the saved mark, in the language shown.
    const QString saved = ssid + QCoreApplication::translate("QObject", "(已保存)");
    for (int i = 0; i < list->count(); ++i) {
        const QString name = list->item(i)->text().section(QStringLiteral("    "), 0, 0);
        if (name == ssid || name == saved) {
            QListWidgetItem *item = list->item(i);
            list->scrollToItem(item);
            return Screen::tap(list->viewport()->mapToGlobal(list->visualItemRect(item).center()));
        }
    }
    return false;
}

inline QString statusOf(WifiPanel *panel)
{
    return panel->findChild<QLabel *>("label_status")->text();
}

// The colour the status is drawn in.
inline QString statusColour(WifiPanel *panel)
{
    auto *label = panel->findChild<QLabel *>("label_status");
    label->ensurePolished();
    return label->palette().color(QPalette::WindowText).name().toUpper();
}

// Taps `field` and types `text` on the keyboard that comes up, key by key.
inline void typeInto(QLineEdit *field, const QString &text)
{
    QVERIFY(ScreenKeyboard::tapField(field));
    QCOMPARE(QApplication::focusWidget(), field);
    QString why;
    QVERIFY2(ScreenKeyboard::type(text, &why), qPrintable(why));
}

// Joins `ssid` on the panel with `password` typed on the keyboard and waits up to `outcomeMs`
// for the outcome shown; `picture` names a picture of the screen with the password typed.
inline void join(WifiPanel *panel, const QString &ssid, const QString &password, const QString &picture = QString(),
                 int outcomeMs = 60000)
{
    QTRY_VERIFY_WITH_TIMEOUT(tapNetwork(panel, ssid), 30000);
    auto *field = panel->findChild<QLineEdit *>("lineEdit_password");
    QVERIFY(field->isVisible());
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    typeInto(field, password);
    QCOMPARE(field->text(), password);
    // A password's letters never show on the pinyin keyboard's composition line.
    if (Vkbd::ChnKeyboard *chn = GlobalKeyboard::GetInstance()->chnKeyboard())
        QCOMPARE(chn->composition(), QString());
    if (!picture.isEmpty())
        saveScreenshot(picture, Screen::picture(panel->window()));
    // The keyboard leaves the button in sight.
    auto *connectButton = panel->findChild<QPushButton *>("pushButton_connect");
    QCOMPARE(Screen::windowAt(Screen::touchPoint(connectButton)), connectButton->window());
    QVERIFY(Screen::tap(connectButton));
    // The program's application object hides the keyboard on that press; this test's does not, so
    // it is closed with its own key as a person may do.
    if (ScreenKeyboard::shown())
        QVERIFY(ScreenKeyboard::close());
    // The field is emptied at once.
    QVERIFY(field->text().isEmpty());
    QVERIFY(!panel->findChild<QPushButton *>("pushButton_forget")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(panel->findChild<QPushButton *>("pushButton_forget")->isEnabled(), outcomeMs);
}

} // namespace wifiscreen
