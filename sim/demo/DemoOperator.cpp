/*
 * Drives the program's own window as a person would, from a road thread that must not be the GUI
 * thread. A step first polls the widgets through waitFor(), which runs its test on the GUI thread,
 * then posts the click or keys there and goes on after a short pause. Pages are known by number,
 * worked out from the object name of the widget the stack shows. A step that fails throws
 * DemoFailure, which ends the road unless its caller catches it. Pictures and log lines go to one
 * folder, and helpers reach the board simulator and outside programs.
 */
#include "DemoOperator.h"

#include "Platform/Platform.h"
#include "Screen.h"
#include "Widget/BaseDialog.h"
#include "Widget/BaseWidget.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/MV410.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLocalSocket>
#include <QMetaEnum>
#include <QMutex>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QStackedWidget>
#include <QTest>
#include <QTextStream>
#include <QThread>

namespace {

// One lock for the whole program, because say() is static and may be called from the road and the
// GUI thread alike. The static local is built at the first call, which C++ makes safe between
// threads.
QMutex &sayLock()
{
    static QMutex lock;
    return lock;
}

QString shotsFolder()
{
    return qEnvironmentVariable("MV410_DEMO_SHOTS", Platform::sysroot() + QStringLiteral("/var/demo"));
}

// The shown windows over the main window, lowest first (dialogs, keyboards, the boot screen).
bool usable(const QWidget *w)
{
    // isEnabled() is also false when a parent is disabled, so a button on a blocked page does not
    // count.
    return w->isVisible() && w->isEnabled() && w->window()->isVisible();
}

} // namespace

DemoOperator::DemoOperator(QObject *guiContext) : m_context(guiContext), m_shots(shotsFolder())
{
    // Creates missing parent folders too; opening road.log or saving a picture would not create
    // them.
    QDir().mkpath(m_shots);
}

void DemoOperator::post(std::function<void()> f)
{
    // Queued even when called on the GUI thread, so `f` runs after the caller has moved on: it
    // must hold its values by copy, never by reference to the caller's locals.
    QMetaObject::invokeMethod(m_context, std::move(f), Qt::QueuedConnection);
}

QString DemoOperator::sysroot()
{
    return Platform::sysroot();
}

QWidget *DemoOperator::mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("MV410") && w->isVisible())
            return w;
    }
    return nullptr;
}

int DemoOperator::shownPage()
{
    // The cast of a null pointer is null, so one check covers both a missing window and one of
    // another class.
    auto *window = qobject_cast<MV410 *>(mainWindow());
    if (!window)
        return -1;
    auto *stack = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QWidget *current = stack ? stack->currentWidget() : nullptr;
    if (!current)
        return -1;
    const QMetaEnum pages = QMetaEnum::fromType<BaseWidget::WidgetPage>();
    bool ok = false;
    // The enum key is the object name plus "Page": "InsertCardWidget" becomes
    // "InsertCardWidgetPage", whose value is 0. A page whose name has no such key reads as -1.
    const int value = pages.keyToValue((current->objectName() + QStringLiteral("Page")).toLatin1().constData(), &ok);
    return ok ? value : -1;
}

QString DemoOperator::pageName(int number)
{
    const char *key = QMetaEnum::fromType<BaseWidget::WidgetPage>().valueToKey(number);
    // Cuts the four letters of "Page" off the key, the reverse of shownPage(); a number without a
    // key, say 99, gives "page99".
    return key ? QString::fromLatin1(key).chopped(4) : QStringLiteral("page%1").arg(number);
}

QWidget *DemoOperator::findVisible(const QString &name, const QMetaObject *type)
{
    // Several pages may use the same object name, so all matches are gathered first and then
    // ranked by where they sit.
    QList<QWidget *> found;
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->objectName() == name && w->metaObject()->inherits(type) && w->isVisible() && w->window()->isVisible())
            found.append(w);
    }
    if (found.isEmpty())
        return nullptr;
    // The topmost shown dialog first: a modal window, then a dialog shown over the page.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        // isAncestorOf() is true only within the same window, so a match in another window fails
        // here and falls to the later rules.
        for (QWidget *w : found)
            if (modal->isAncestorOf(w))
                return w;
    }
    for (QWidget *w : found) {
        for (QWidget *up = w->parentWidget(); up; up = up->parentWidget())
            if (qobject_cast<BaseDialog *>(up) && up->isVisible())
                return w;
    }
    if (auto *window = qobject_cast<MV410 *>(mainWindow())) {
        if (BaseWidget *page = window->page(shownPage())) {
            for (QWidget *w : found)
                if (page->isAncestorOf(w))
                    return w;
        }
        for (QWidget *w : found)
            if (window->isAncestorOf(w))
                return w;
    }
    return found.first();
}

QString DemoOperator::sharedDialogText()
{
    for (DialogSingleton::DialogType type : {DialogSingleton::InformationType, DialogSingleton::OKType}) {
        BaseDialog *dialog = DialogSingleton::getInstance()->getDialog(type);
        if (dialog && dialog->isVisible()) {
            auto *label = dialog->findChild<QLabel *>(QStringLiteral("label_Message"));
            // A shown dialog without this label still gives a non-null text, since callers take
            // null to mean that no dialog shows.
            return label ? label->text() : QStringLiteral("");
        }
    }
    return QString();
}

void DemoOperator::waitFor(const QString &what, const std::function<bool()> &onGui, int ms)
{
    QElapsedTimer clock;
    clock.start();
    // The test comes before the clock, so the condition is looked at once even with `ms` 0. The
    // time a look waits for the GUI thread counts as well.
    while (!gui(onGui)) {
        if (clock.elapsed() > ms) {
            // Taken before the throw, so that the picture shows the screen the step got stuck on.
            picture(QStringLiteral("failed"));
            throw DemoFailure{QStringLiteral("waited %1 s for %2").arg(ms / 1000.0).arg(what)};
        }
        QThread::msleep(100);
    }
}

void DemoOperator::pause(int ms)
{
    QThread::msleep(ulong(ms));
}

int DemoOperator::page()
{
    return gui([] { return shownPage(); });
}

void DemoOperator::reach(int number, int ms)
{
    waitFor(
        QStringLiteral("page %1 %2 (showing %3)").arg(number).arg(pageName(number)).arg(page()),
        [number] { return shownPage() == number; }, ms);
    say(QStringLiteral("page %1 %2").arg(number).arg(pageName(number)));
}

int DemoOperator::reachEither(const QString &what, int a, int b, int ms)
{
    int seen = -1;
    waitFor(
        what,
        [a, b, &seen] {
            // Written on the GUI thread while the road thread is blocked inside gui(), so the
            // shared local needs no lock.
            seen = shownPage();
            return seen == a || seen == b;
        },
        ms);
    return seen;
}

void DemoOperator::arrive(int number, int ms)
{
    reach(number, ms);
    // Pages load in 10 ms timers and animate their first frames.
    pause(700);
    picture(QStringLiteral("page%1-%2").arg(number, 2, 10, QLatin1Char('0')).arg(pageName(number)));
}

QString DemoOperator::waitDialog(int ms)
{
    QString text;
    // The text is kept from the very look that found the dialog; a second look could come after it
    // has closed.
    waitFor(
        QStringLiteral("a message"), [&text] { return !(text = sharedDialogText()).isNull(); }, ms);
    say(QStringLiteral("message \"%1\"").arg(QString(text).replace('\n', ' ')));
    return text;
}

void DemoOperator::waitDialogGone(int ms)
{
    waitFor(
        QStringLiteral("the message to go"), [] { return sharedDialogText().isNull(); }, ms);
}

void DemoOperator::press(const QString &name, int ms)
{
    QAbstractButton *button = nullptr;
    waitFor(
        QStringLiteral("button %1 on page %2").arg(name).arg(pageName(page())),
        [&] {
            button = visible<QAbstractButton>(name);
            return button && usable(button);
        },
        ms);
    say(QStringLiteral("press %1").arg(name));
    // The button may be destroyed before the posted click runs; the guarded pointer is then null
    // and the click is dropped.
    QPointer<QAbstractButton> target(button);
    post([target] {
        if (target)
            QTest::mouseClick(target, Qt::LeftButton);
    });
    // Gives the posted click time to take effect before the next look, without waiting for it to
    // return: a click that opens a modal dialog returns only when that dialog closes.
    pause(150);
}

void DemoOperator::pressText(const QString &text, int ms)
{
    QPointer<QAbstractButton> target;
    waitFor(
        QStringLiteral("a button \"%1\"").arg(text),
        [&] {
            // Takes the first usable button with exactly this text, without the dialog-first
            // ranking of findVisible().
            for (QWidget *w : QApplication::allWidgets()) {
                auto *b = qobject_cast<QAbstractButton *>(w);
                if (b && b->text() == text && usable(b)) {
                    target = b;
                    return true;
                }
            }
            return false;
        },
        ms);
    say(QStringLiteral("press \"%1\"").arg(text));
    post([target] {
        if (target)
            QTest::mouseClick(target, Qt::LeftButton);
    });
    pause(150);
}

void DemoOperator::answer(bool ok)
{
    const QString name = ok ? QStringLiteral("pushButton_OK") : QStringLiteral("pushButton_Cancel");
    QPointer<QWidget> target;
    waitFor(QStringLiteral("the message's %1").arg(name), [&] {
        // The same two dialogs in the same order as sharedDialogText(), so the answer goes to the
        // message that waitDialog() read.
        for (DialogSingleton::DialogType type : {DialogSingleton::InformationType, DialogSingleton::OKType}) {
            BaseDialog *dialog = DialogSingleton::getInstance()->getDialog(type);
            QWidget *button = dialog && dialog->isVisible() ? dialog->findChild<QWidget *>(name) : nullptr;
            if (button && button->isVisible()) {
                target = button;
                return true;
            }
        }
        return false;
    });
    say(QStringLiteral("answer %1").arg(ok ? QStringLiteral("OK") : QStringLiteral("Cancel")));
    post([target] {
        if (target)
            QTest::mouseClick(target, Qt::LeftButton);
    });
    pause(150);
}

void DemoOperator::type(const QString &name, const QString &text)
{
    // Click, focus and keys go in one posted call, so no other step of the road can come between
    // them.
    onWidget(name, [text](QWidget *field) {
        QTest::mouseClick(field, Qt::LeftButton);
        field->setFocus();
        QTest::keyClicks(field, text);
    });
    say(QStringLiteral("type \"%1\" into %2").arg(text, name));
    pause(150);
}

void DemoOperator::onWidget(const QString &name, std::function<void(QWidget *)> f, int ms)
{
    QPointer<QWidget> target;
    waitFor(
        QStringLiteral("%1 on page %2").arg(name).arg(pageName(page())),
        [&] {
            target = visible<QWidget>(name);
            return target && usable(target);
        },
        ms);
    post([target, f] {
        if (target)
            f(target);
    });
    pause(100);
}

void DemoOperator::openPage(int number, const QVariant &param)
{
    say(QStringLiteral("open page %1").arg(number));
    post([number, param] {
        if (auto *window = qobject_cast<MV410 *>(mainWindow())) {
            // Emitted on behalf of the page now showing, looked up when the call runs rather than
            // when it was posted.
            if (BaseWidget *from = window->page(shownPage()))
                emit from->sigSwithPage(number, param);
        }
    });
}

void DemoOperator::openPage(int number)
{
    openPage(number, QVariant());
}

void DemoOperator::picture(const QString &name)
{
    const QString path =
        QStringLiteral("%1/%2-%3.png").arg(m_shots).arg(++m_pictures, 3, 10, QLatin1Char('0')).arg(name);
    const bool saved = gui([&path] {
        const QImage screen = Screen::picture(mainWindow());
        return !screen.isNull() && screen.save(path);
    });
    if (saved) {
        m_taken.append(path);
        say(QStringLiteral("picture ") + path);
    } else {
        say(QStringLiteral("picture failed ") + path);
    }
}

void DemoOperator::say(const QString &line)
{
    // Held to the end of the function, so it covers the shared stream and the file and keeps lines
    // from two threads whole.
    QMutexLocker lock(&sayLock());
    static QTextStream out(stdout);
    out << "demo: " << line << Qt::endl;
    // Opened and closed for each line, so what was said so far is in the file if the program ends
    // abruptly.
    QFile log(shotsFolder() + QStringLiteral("/road.log"));
    if (log.open(QIODevice::Append | QIODevice::Text))
        log.write(("demo: " + line + '\n').toUtf8());
}

QString DemoOperator::askBoard(const QString &command, QString *error)
{
    QLocalSocket socket;
    socket.connectToServer(Platform::sysroot() + QStringLiteral("/var/run/boardsim.sock"));
    if (!socket.waitForConnected(2000)) {
        if (error)
            *error = socket.errorString();
        return QString();
    }
    socket.write(command.toUtf8() + '\n');
    QByteArray reply;
    // An answer may arrive in pieces; reading stops at the line end, or when 3 s pass without data
    // or the connection closes. Silence leaves `error` unset and gives an empty text, which
    // board() reports as a refusal.
    while (!reply.contains('\n') && socket.waitForReadyRead(3000))
        reply += socket.readAll();
    socket.disconnectFromServer();
    return QString::fromUtf8(reply).trimmed();
}

QString DemoOperator::board(const QString &command)
{
    QString error;
    const QString text = askBoard(command, &error);
    if (!error.isEmpty())
        throw DemoFailure{QStringLiteral("board simulator not reachable: ") + error};
    say(QStringLiteral("board simulator: %1 -> %2").arg(command, text));
    if (!text.startsWith(QLatin1String("ok")))
        throw DemoFailure{QStringLiteral("the board simulator refused \"%1\": %2").arg(command, text)};
    return text;
}

QString DemoOperator::run(const QString &program, const QStringList &arguments, int ms)
{
    QProcess process;
    // Error output is merged in, so the failure text below carries the program's own complaint.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Also false when the program could not be started, so that case ends in the same failure.
    if (!process.waitForFinished(ms)) {
        process.kill();
        process.waitForFinished();
        throw DemoFailure{QStringLiteral("%1 did not end").arg(program)};
    }
    const QString output = QString::fromUtf8(process.readAll()).trimmed();
    // The exit code means something only after a normal exit, so a crash is tested first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw DemoFailure{QStringLiteral("%1 %2 failed: %3").arg(program, arguments.join(' '), output)};
    return output;
}

void DemoOperator::usbStick(const QStringList &arguments)
{
    const QString script = qEnvironmentVariable("MV410_DEMO_USB_STICK");
    if (script.isEmpty())
        throw DemoFailure{QStringLiteral("MV410_DEMO_USB_STICK names no stick script")};
    // The sandbox root goes before the caller's words: {"pull"} runs the script with the root,
    // then "pull".
    run(script, QStringList{Platform::sysroot()} + arguments);
    say(QStringLiteral("USB stick: ") + arguments.join(' '));
}
