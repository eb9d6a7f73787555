// The operator of the USB roads inside the program, started by Qt's start-up hook: once the
// main window shows it walks the export page by touch, or opens the import dialogs as the
// settings pages will and presses their buttons, and prints what happened, one "usb: " line each.
//
//   MV410_USB_ROAD=export   settings, daily maintenance, export: the parts ticked by touch
//                           (MV410_USB_PARTS, the check boxes' names separated by ",", default
//                           every part), no dates (the widest range), OK, then the message read
//                           and answered; exit code 0 when the export succeeded.
//                           MV410_USB_PULL_AFTER=N pulls the stick (sim/usb-stick) right after
//                           the export's N-th file, on the export's own thread.
//   MV410_USB_ROAD=import   data import; the program then reboots (the stand-in records it);
//                           "device <digest>" before it and after a refusal
//   MV410_USB_ROAD=list     the stored reports with their import mark
//   MV410_USB_ROAD=upgrade  settings, daily maintenance, upgrade: the version rows it shows, then
//                           Upgrade and OK to the restart question; the program then reboots
//   MV410_USB_ROAD=boot     the start alone: the messages the boot screen shows, answered, then
//                           the controller board's firmware version; exit code 0
// On the upgrade and boot roads every touch goes through the window system, and a message the
// boot screen shows is read ("usb: boot message ...") and answered with OK.
// MV410_USB_SHOTS names a folder for a picture of each dialog as it first shows.
#include "Config/Config.h"
#include "Database/TestReport.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Platform/Platform.h"
#include "Screen.h"
#include "SingletonThreads/Copy/ExportFileThread.h"
#include "SingletonThreads/Copy/ImportFileThread.h"
#include "TouchScript.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/Dialog/ExportingDialog.h"
#include "Widget/Dialog/ImportSelectDialog.h"
#include "Widget/Dialog/ImportingDialog.h"
#include "Widget/Dialog/OKInformationDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const QString &line)
{
    static QTextStream out(stdout);
    out << "usb: " << line << Qt::endl;
}

QWidget *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("MV410") && w->isVisible())
            return w;
    }
    return nullptr;
}

int rebootCalls()
{
    QFile calls(Platform::sysroot() + QStringLiteral("/var/log/calls.log"));
    if (!calls.open(QIODevice::ReadOnly))
        return 0;
    int count = 0;
    for (const QByteArray &line : calls.readAll().split('\n')) {
        if (line == "reboot" || line.startsWith("reboot\t"))
            ++count;
    }
    return count;
}

// The visible widget of that name below `parent` (pages keep hidden ones of the same names).
template <class T> T *shown(QWidget *parent, const QString &name)
{
    for (T *widget : parent->findChildren<T *>(name))
        if (widget->isVisible())
            return widget;
    return nullptr;
}

// The shared one-button message while it shows.
BaseDialog *message()
{
    BaseDialog *dialog = DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType);
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

void exportRoad(QWidget *window)
{
    const QStringList parts =
        qEnvironmentVariable("MV410_USB_PARTS", QStringLiteral("checkBox_testData,checkBox_qualityControlData,"
                                                               "checkBox_selfCheckData,checkBox_database,"
                                                               "checkBox_log,checkBox_testResult"))
            .split(',', Qt::SkipEmptyParts);
    const int pullAfter = qEnvironmentVariableIntValue("MV410_USB_PULL_AFTER");
    if (pullAfter > 0) {
        QObject::connect(
            ExportFileThread::getInstance(), &ExportFileThread::sigExporting, window,
            [pullAfter](int index) {
                if (index != pullAfter)
                    return;
                const int code =
                    QProcess::execute(qEnvironmentVariable("MV410_SOURCE_DIR") + QStringLiteral("/sim/usb-stick"),
                                      {Platform::sysroot(), QStringLiteral("pull")});
                say(QStringLiteral("pull after file %1: %2").arg(index).arg(code));
            },
            Qt::DirectConnection);
    }
    QWidget *page = nullptr;
    QString result;
    bool ok = false;
    TouchScript script;
    auto tapShown = [window](const char *name) {
        return [window, name] {
            say(QStringLiteral("tap ") + QLatin1String(name));
            Screen::tap(shown<QWidget>(window, QLatin1String(name)));
        };
    };
    auto isShown = [window](const char *name) {
        return [window, name] {
            QWidget *widget = shown<QWidget>(window, QLatin1String(name));
            return widget && widget->isEnabled();
        };
    };
    script.then("the settings tab", isShown("radioButton_Setting"), tapShown("radioButton_Setting"))
        .then("the daily maintenance tile", isShown("pushButton_dailyMaintenance"),
              tapShown("pushButton_dailyMaintenance"))
        .then("the export tile", isShown("pushButton_export"), tapShown("pushButton_export"))
        .then(
            "the export page", [&] { return (page = shown<QWidget>(window, QStringLiteral("ExportWidget"))); },
            [&] {
                for (const QString &part : parts) {
                    auto *box = shown<QCheckBox>(page, part);
                    if (box && !box->isChecked())
                        Screen::tap(box);
                }
            })
        .then(
            "the parts ticked",
            [&] {
                for (const QString &part : parts) {
                    auto *box = shown<QCheckBox>(page, part);
                    if (!box || !box->isChecked())
                        return false;
                }
                return true;
            },
            [&] {
                say(QStringLiteral("export parts ") + parts.join(' '));
                Screen::tap(shown<QWidget>(page, QStringLiteral("pushButton_OK")));
            })
        .then(
            "the export's message", [] { return message() != nullptr; },
            [&] {
                result = message()->findChild<QLabel *>(QStringLiteral("label_Message"))->text();
                auto *dialog = window->findChild<ExportingDialog *>();
                ok = dialog && dialog->m_isExportOk;
                Screen::tap(shown<QWidget>(message(), QStringLiteral("pushButton_OK")));
            })
        .then("the message gone", [] { return message() == nullptr; });
    const bool done = script.run(240000);
    if (!done)
        say(QStringLiteral("export road: ") + script.failure());
    say(QStringLiteral("export result=%1 ok=%2").arg(result).arg(ok ? 1 : 0));
    QCoreApplication::exit(done && ok ? 0 : 1);
}

// One digest over the device's files (their paths and contents, hidden ones too), the running
// logs left out: equal digests, the device byte for byte as it was.
QString deviceDigest()
{
    const QString app = Platform::path(QStringLiteral("/root/MV410"));
    QStringList paths;
    QDirIterator it(app, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = QDir(app).relativeFilePath(it.next());
        if (!relative.startsWith(QLatin1String("logs/")))
            paths << relative;
    }
    paths.sort();
    QCryptographicHash all(QCryptographicHash::Md5);
    for (const QString &path : qAsConst(paths)) {
        QFile file(app + '/' + path);
        all.addData(path.toUtf8() + '\0');
        all.addData(file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5)
                                                   : QByteArray("<unreadable>"));
    }
    return QString::fromLatin1(all.result().toHex()) + QStringLiteral(" of %1 files").arg(paths.size());
}

void importRoad(QWidget *window)
{
    say(QStringLiteral("device ") + deviceDigest());
    auto *select = new ImportSelectDialog(window);
    QTimer::singleShot(300, select, [select] {
        select->findChild<QRadioButton *>(QStringLiteral("radioButton_data"))->click();
        select->findChild<QAbstractButton *>(QStringLiteral("pushButton_OK"))->click();
    });
    select->exec();
    if (!select->isOk) {
        say(QStringLiteral("import not chosen"));
        QCoreApplication::exit(1);
        return;
    }
    // The message and the reboot that follows it, as the operator sees them.
    auto *watch = new QTimer(window);
    auto *clock = new QElapsedTimer;
    auto *sinceEnd = new QElapsedTimer;
    QObject::connect(ImportFileThread::getInstance(), &ImportFileThread::sigImportMsg, window,
                     [sinceEnd](int type, const QString &) {
                         if (type == 0)
                             sinceEnd->start();
                     });
    const int rebootsBefore = rebootCalls();
    QObject::connect(watch, &QTimer::timeout, [watch, clock, sinceEnd, rebootsBefore] {
        BaseDialog *message = DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType);
        if (!clock->isValid() && message && message->isVisible()) {
            clock->start();
            auto *label = message->findChild<QLabel *>(QStringLiteral("label_Message"));
            say(QStringLiteral("message ") + (label ? label->text() : QString()));
            auto *ok = message->findChild<QAbstractButton *>(QStringLiteral("pushButton_OK"));
            if (ok && ok->isVisible())
                ok->click();
        }
        if (clock->isValid() && rebootCalls() > rebootsBefore) {
            say(QStringLiteral("reboot after %1 ms, %2 ms after the import's end")
                    .arg(clock->elapsed())
                    .arg(sinceEnd->isValid() ? sinceEnd->elapsed() : -1));
            watch->stop();
        }
    });
    watch->start(10);
    auto *importing = new ImportingDialog(window);
    importing->importType = select->importType;
    importing->exec();
    // A failure ends here; a success has rebooted (and the program quits by itself).
    if (!clock->isValid() || rebootCalls() == rebootsBefore) {
        say(QStringLiteral("device ") + deviceDigest());
        QTimer::singleShot(500, [] { QCoreApplication::exit(1); });
    }
}

// Touches the visible button `name` of the main window through the window system.
bool press(QWidget *window, const char *name)
{
    for (auto *button : window->findChildren<QAbstractButton *>(QLatin1String(name))) {
        if (button->isVisible()) {
            say(QStringLiteral("press ") + QLatin1String(name));
            return Screen::tap(button);
        }
    }
    say(QStringLiteral("no button ") + QLatin1String(name));
    return false;
}

// The boot screen's messages, read and answered with OK as they show.
void answerBootMessages()
{
    auto *timer = new QTimer;
    auto *answered = new QPointer<QWidget>;
    QObject::connect(timer, &QTimer::timeout, [answered] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() != QLatin1String("BootWidget"))
                continue;
            for (auto *dialog : top->findChildren<OKInformationDialog *>()) {
                auto *ok = dialog->findChild<QAbstractButton *>(QStringLiteral("pushButton_OK"));
                if (!dialog->isVisible() || !ok || !ok->isVisible() || *answered == dialog)
                    continue;
                auto *label = dialog->findChild<QLabel *>(QStringLiteral("label_Message"));
                say(QStringLiteral("boot message ") + (label ? label->text() : QString()));
                *answered = dialog;
                Screen::tap(ok);
            }
        }
        if (*answered && !(*answered)->isVisible())
            *answered = nullptr;
    });
    timer->start(100);
}

QString labelText(QWidget *window, const char *name)
{
    auto *label = window->findChild<QLabel *>(QLatin1String(name));
    return label && label->isVisible() ? label->text() : QStringLiteral("<hidden>");
}

void upgradeRoad(QWidget *window)
{
    // Messages and the restart question, as the operator answers them.
    auto *answers = new QTimer(window);
    auto *shown = new QPointer<QWidget>;
    auto *shownText = new QString;
    QObject::connect(answers, &QTimer::timeout, [shown, shownText] {
        for (DialogSingleton::DialogType type : {DialogSingleton::OKType, DialogSingleton::InformationType}) {
            BaseDialog *dialog = DialogSingleton::getInstance()->getDialog(type);
            if (!dialog || !dialog->isVisible())
                continue;
            auto *label = dialog->findChild<QLabel *>(QStringLiteral("label_Message"));
            const QString text = label ? label->text() : QString();
            // Each showing once: the tap ends it, the next tick may still see it go.
            if (dialog == *shown && text == *shownText)
                continue;
            *shown = dialog;
            *shownText = text;
            say(QStringLiteral("message ") + text);
            auto *ok = dialog->findChild<QAbstractButton *>(QStringLiteral("pushButton_OK"));
            if (ok && ok->isVisible())
                Screen::tap(ok);
            else
                DialogSingleton::getInstance()->hideDlg();
        }
        if (*shown && !(*shown)->isVisible()) {
            *shown = nullptr;
            shownText->clear();
        }
    });
    answers->start(50);
    if (!press(window, "radioButton_Setting") || !press(window, "pushButton_dailyMaintenance") ||
        !press(window, "pushButton_upgrade")) {
        QCoreApplication::exit(1);
        return;
    }
    // The version page searches by itself once it shows; its rows show when it accepted a package.
    auto *wait = new QTimer(window);
    auto *clock = new QElapsedTimer;
    clock->start();
    const int rebootsBefore = rebootCalls();
    auto *shownOnce = new bool(false);
    QObject::connect(wait, &QTimer::timeout, [window, wait, clock, rebootsBefore, shownOnce] {
        auto *page = window->findChild<QWidget *>(QStringLiteral("VersionInformationWidget"));
        BaseDialog *progress = DialogSingleton::getInstance()->getDialog(DialogSingleton::ProgressType);
        const bool ready = page && page->isVisible() && progress && !progress->isVisible() &&
                           labelText(page, "label_appV") != QLatin1String("<hidden>");
        if (page && page->isVisible())
            *shownOnce = true;
        if (!ready) {
            // The page refused the package and went back to the menu.
            if (*shownOnce && page && !page->isVisible()) {
                wait->stop();
                say(QStringLiteral("upgrade page left"));
                QCoreApplication::exit(1);
                return;
            }
            if (clock->elapsed() > 60000) {
                wait->stop();
                say(QStringLiteral("no package accepted"));
                QCoreApplication::exit(1);
            }
            return;
        }
        wait->stop();
        say(QStringLiteral("version %1 firmware %2 sn %3")
                .arg(labelText(page, "label_version"), labelText(page, "label_MCUversion"),
                     labelText(page, "label_SN")));
        // The upgrade dialog, the question and OK: the program reboots and quits by itself.
        press(page, "pushButton_upgrade");
        say(QStringLiteral("reboots %1").arg(rebootCalls() - rebootsBefore));
        // A staging that failed: nothing more comes.
        if (rebootCalls() == rebootsBefore)
            QTimer::singleShot(500, [] { QCoreApplication::exit(1); });
    });
    wait->start(100);
}

// The start is over once the main window shows: what the controller board reports now.
void bootRoad()
{
    say(QStringLiteral("board firmware ") + ElecThreadCtrl::getInstance()->elecFrame()->mcuVersion());
    QCoreApplication::exit(0);
}

void listRoad()
{
    QList<QSharedPointer<TestReport>> reports;
    qx::dao::fetch_by_query(qx::QxSqlQuery(QStringLiteral("ORDER BY id")), reports);
    for (const auto &report : reports)
        say(QStringLiteral("report %1 isImport=%2").arg(report->pid).arg(report->isImport ? 1 : 0));
    say(QStringLiteral("IsImportDb=%1")
            .arg(Config::readIniPara(QStringLiteral("CloudService"), QStringLiteral("IsImportDb"), false,
                                     QStringLiteral(INIT_INI_PATH))
                     ? 1
                     : 0));
    QCoreApplication::exit(0);
}

class UsbOperator : public QObject
{
public:
    UsbOperator()
    {
        m_road = qEnvironmentVariable("MV410_USB_ROAD");
        m_shots = qEnvironmentVariable("MV410_USB_SHOTS");
        connect(&m_tick, &QTimer::timeout, this, [this] { step(); });
        m_tick.start(200);
        if (m_road == QLatin1String("upgrade") || m_road == QLatin1String("boot"))
            answerBootMessages();
        if (!m_shots.isEmpty()) {
            QDir().mkpath(m_shots);
            connect(&m_camera, &QTimer::timeout, this, [this] { shoot(); });
            m_camera.start(50);
        }
    }

private:
    void shoot()
    {
        QWidget *window = mainWindow();
        if (!window)
            return;
        for (const char *name : {"ExportingDialog", "ImportSelectDialog", "ImportingDialog", "OKInformationDialog"}) {
            // The pages keep hidden dialogs of the same names: the one on screen counts.
            QWidget *dialog = nullptr;
            for (QWidget *candidate : window->findChildren<QWidget *>(QLatin1String(name)))
                if (candidate->isVisible())
                    dialog = candidate;
            if (!dialog || m_shot.contains(QLatin1String(name)))
                continue;
            // A moment for the first paint and the first progress.
            if (++m_frames[QLatin1String(name)] < 4)
                continue;
            m_shot << QLatin1String(name);
            Screen::picture(window).save(m_shots + '/' + m_road + '-' + QLatin1String(name) + QStringLiteral(".png"));
        }
    }

    void step()
    {
        QWidget *window = mainWindow();
        if (!window)
            return;
        // A second to settle: the boot self-check and the first page.
        if (++m_seen < 5)
            return;
        m_tick.stop();
        say(QStringLiteral("road ") + m_road);
        if (m_road == QLatin1String("export"))
            exportRoad(window);
        else if (m_road == QLatin1String("import"))
            importRoad(window);
        else if (m_road == QLatin1String("upgrade"))
            upgradeRoad(window);
        else if (m_road == QLatin1String("boot"))
            bootRoad();
        else
            listRoad();
    }

    QString m_road;
    QString m_shots;
    QTimer m_tick;
    QTimer m_camera;
    QStringList m_shot;
    QMap<QString, int> m_frames;
    int m_seen = 0;
};

void startOperator()
{
    if (!Platform::isSandbox()) {
        std::fputs("mv410-usb-operator: MV410_SYSROOT is not set; it runs only in a device sandbox\n", stderr);
        std::fflush(stderr);
        _exit(3);
    }
    new UsbOperator;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startOperator)
