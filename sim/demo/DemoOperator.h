#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <functional>
#include <stdexcept>
#include <type_traits>

class QWidget;
class QAbstractButton;

// A step of a road that could not be done: what was awaited or pressed, and where.
struct DemoFailure
{
    QString why;
};

// The hands and eyes of a person at the analyser, for roads written as plain sequences.
//
// A road runs on a thread of its own, never on the GUI thread: a press that opens a modal
// dialog (exec()) would otherwise block the road that has to answer it. Every look at a widget
// runs on the GUI thread through gui() (it waits until the GUI thread, or a dialog's own event
// loop there, takes it); every press or key is posted and never waited for. A step that does
// not come true in time throws DemoFailure.
class DemoOperator
{
public:
    explicit DemoOperator(QObject *guiContext);

    // Runs `f` on the GUI thread and returns its result (at once when called there).
    template <class F> auto gui(F f) -> decltype(f())
    {
        using Result = decltype(f());
        if (QThread::currentThread() == m_context->thread())
            return f();
        if constexpr (std::is_void_v<Result>) {
            QMetaObject::invokeMethod(m_context, f, Qt::BlockingQueuedConnection);
        } else {
            Result result{};
            QMetaObject::invokeMethod(
                m_context, [&] { result = f(); }, Qt::BlockingQueuedConnection);
            return result;
        }
    }
    // Runs `f` on the GUI thread later; the road does not wait for it.
    void post(std::function<void()> f);

    // ---- looking (GUI thread only: inside gui() or post())
    static QWidget *mainWindow();
    // The page number the main window shows, -1 without a main window.
    static int shownPage();
    // A visible widget named `name` of class T: in the topmost shown dialog first, then the
    // page shown, then the rest of the main window, then any other shown window.
    template <class T> static T *visible(const QString &name)
    {
        return qobject_cast<T *>(findVisible(name, &T::staticMetaObject));
    }
    static QWidget *findVisible(const QString &name, const QMetaObject *type);
    // The text of the shared message or question dialog when one shows, else a null text.
    static QString sharedDialogText();
    // The page's object name of a registry number ("InsertCardWidget" for 0).
    static QString pageName(int number);

    // ---- waiting (road thread)
    // Waits until `onGui` (run on the GUI thread every 100 ms) is true; throws after `ms`.
    void waitFor(const QString &what, const std::function<bool()> &onGui, int ms = 20000);
    void pause(int ms);
    int page();
    // Waits for the page, lets it settle and takes its picture.
    void arrive(int number, int ms = 30000);
    // Waits for the page without a picture (a page passed again on the way).
    void reach(int number, int ms = 30000);
    // Waits until the main window shows page `a` or page `b` and returns which (no picture).
    int reachEither(const QString &what, int a, int b, int ms = 30000);
    // Waits for the shared message or question dialog and returns its text.
    QString waitDialog(int ms = 15000);
    // Waits until no shared dialog shows.
    void waitDialogGone(int ms = 15000);

    // ---- acting (road thread; posted to the GUI thread)
    // Presses the visible, enabled button named `name` (waiting up to `ms` for it).
    void press(const QString &name, int ms = 10000);
    // Presses a visible button whose text is `text`.
    void pressText(const QString &text, int ms = 10000);
    // Answers the shared dialog that shows: OK (true) or Cancel.
    void answer(bool ok);
    // Taps the visible field `name` and types `text` into it with key events.
    void type(const QString &name, const QString &text);
    // Runs `f` on the widget once it is visible (posted).
    void onWidget(const QString &name, std::function<void(QWidget *)> f, int ms = 10000);
    // Opens a page as its caller page does (the page asks the main window through sigSwithPage).
    void openPage(int number, const QVariant &param);
    void openPage(int number);

    // ---- recording
    // Saves the screen as it shows (main window with every window over it), numbered in order.
    void picture(const QString &name);
    // A "demo: " line on standard output and in the road's log.
    static void say(const QString &line);
    int pictureCount() const { return m_pictures; }
    void setPictureCount(int count) { m_pictures = count; }
    QString pictureFolder() const { return m_shots; }
    QStringList pictures() const { return m_taken; }

    // ---- peers
    // A command to the board simulator; throws unless it answers "ok".
    QString board(const QString &command);
    // One command to the board simulator over its control socket: its answer line, or an empty
    // text with `error` set when the simulator cannot be reached.
    static QString askBoard(const QString &command, QString *error = nullptr);
    // Runs a peer's control program (path, arguments) and returns its output; throws on failure.
    QString run(const QString &program, const QStringList &arguments, int ms = 20000);
    // sim/usb-stick: "insert" (optionally --from DIR) or "pull".
    void usbStick(const QStringList &arguments);
    // The sandbox root.
    static QString sysroot();

private:
    QObject *m_context;
    QString m_shots;
    int m_pictures = 0;
    QStringList m_taken;
};
