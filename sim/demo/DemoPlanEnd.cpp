// The steps of a plan after a test has ended (see DemoDriver.h), run one after the other on a
// thread of their own, as a person at the analyser and at the simulator would do them: the
// driver's ticks go on meanwhile and leave the page alone until the steps are done.

#include "DemoDriver.h"
#include "DemoOperator.h"

#include "Global/TestVarSingleton.h"
#include "Widget/BaseDialog.h"
#include "Widget/BaseWidget.h"
#include "Widget/Dialog/DialogSingleton.h"

#include "Screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QPointer>
#include <QThread>

#include <functional>
#include <thread>

namespace {

const int kWaitForMs = 30000;

// How often the board simulator has received `cmd`; -1 when it cannot say.
int received(const QString &cmd)
{
    const QString reply = DemoOperator::askBoard(QStringLiteral("count ") + cmd);
    bool ok = false;
    const int n = reply.section(' ', 1, 1).toInt(&ok);
    return reply.startsWith(QLatin1String("ok")) && ok ? n : -1;
}

// Taps `name` (a visible button of the page shown, or of the shared message) through the window
// system, posted: a message it opens runs its own event loop.
void tapButton(DemoOperator &op, const QString &name, bool inMessage)
{
    QPointer<QWidget> target;
    op.waitFor(QStringLiteral("button %1").arg(name), [&] {
        QWidget *found = nullptr;
        if (inMessage) {
            BaseDialog *dialog = DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType);
            found = dialog && dialog->isVisible() ? dialog->findChild<QAbstractButton *>(name) : nullptr;
        } else {
            found = DemoOperator::visible<QAbstractButton>(name);
        }
        target = found && found->isVisible() && found->isEnabled() ? found : nullptr;
        return !target.isNull();
    });
    DemoOperator::say(QStringLiteral("press %1").arg(name));
    op.post([target] {
        if (target)
            Screen::tap(target);
    });
    op.pause(150);
}

// Finish with the card still in: the page stays and its message asks for the card.
void finishWithCardIn(DemoOperator &op)
{
    const int page = op.page();
    const int state = op.gui([] { return TestVarSingleton::getInstance()->cardState.load(); });
    DemoOperator::say(QStringLiteral("card state %1 before Finish").arg(state));
    if (state == 0)
        throw DemoFailure{QStringLiteral("the card state reads 'no card' with the card in")};
    tapButton(op, QStringLiteral("pushButton_Finish"), false);
    op.waitDialog(); // says its text
    tapButton(op, QStringLiteral("pushButton_OK"), true);
    op.waitDialogGone();
    if (op.page() != page)
        throw DemoFailure{QStringLiteral("Finish left the page with the card in")};
}

void runStep(DemoOperator &op, const QString &step, const QMap<QString, int> &atEnd,
             const std::function<void()> &pulled)
{
    if (step.startsWith(QLatin1String("wait "))) {
        op.pause(int(step.mid(5).toDouble() * 1000));
    } else if (step.startsWith(QLatin1String("waitfor "))) {
        const QString cmd = step.mid(8).trimmed().toUpper();
        QElapsedTimer clock;
        clock.start();
        while (received(cmd) <= atEnd.value(cmd)) {
            if (clock.elapsed() > kWaitForMs)
                throw DemoFailure{
                    QStringLiteral("the board simulator received no %1 in %2 s").arg(cmd).arg(kWaitForMs / 1000)};
            op.pause(100);
        }
        DemoOperator::say(QStringLiteral("the board simulator received %1").arg(cmd));
        op.pause(500); // its answer reaches the program
    } else if (step == QLatin1String("finish with card in")) {
        finishWithCardIn(op);
    } else {
        op.board(step);
        if (step == QLatin1String("card pull"))
            pulled();
    }
}

} // namespace

void DemoDriver::startAfterSteps(const QStringList &steps)
{
    m_afterRunning = true;
    // The counters the "waitfor" steps start from: as the test ended.
    QMap<QString, int> atEnd;
    for (const QString &step : steps) {
        if (step.trimmed().startsWith(QLatin1String("waitfor "))) {
            const QString cmd = step.trimmed().mid(8).trimmed().toUpper();
            atEnd.insert(cmd, received(cmd));
        }
    }
    QPointer<DemoDriver> self(this);
    std::thread([self, steps, atEnd] {
        // The application lives as long as the program; the driver may go first.
        DemoOperator op(QCoreApplication::instance());
        auto onDriver = [&op, self](std::function<void(DemoDriver *)> f) {
            op.post([self, f] {
                if (self)
                    f(self);
            });
        };
        QString failure;
        try {
            for (const QString &step : steps)
                runStep(op, step.trimmed(), atEnd, [&] {
                    onDriver([](DemoDriver *d) {
                        d->m_pulled = true;
                        d->m_sincePull.start();
                    });
                });
        } catch (const DemoFailure &f) {
            failure = f.why;
        }
        onDriver([failure](DemoDriver *d) {
            d->m_afterRunning = false;
            if (!failure.isEmpty())
                d->finish(1, QStringLiteral("a step after the test failed: ") + failure);
        });
    }).detach();
}
