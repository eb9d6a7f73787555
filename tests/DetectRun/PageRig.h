#pragma once

// Test fixtures of the patient-test pages: a page stack that routes page switches as the main
// window does, a closer for the shared modal message, and a reader of the main log.

#include "Widget/BaseWidget.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/Dialog/OKInformationDialog.h"
#include "log/log.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QList>
#include <QMap>
#include <QPair>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <functional>

namespace detectrig {

// Runs the event loop until `done` holds or `timeoutMs` has passed; true when it holds. Unlike
// QTest::qWait it does not sleep between event rounds, so short timers keep their pace.
inline bool spinUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > timeoutMs)
            loop.quit();
    });
    poll.start(5);
    if (!done())
        loop.exec();
    return done();
}

// A page stack: the pages under test plus empty stand-ins for every other page number asked
// for. A switch to the page on screen is ignored; any other hides the shared dialogs, stores
// the parameter and makes the page current. Switches are received on the GUI thread whatever
// thread emits them (queued from other threads) and recorded in order.
class PageStack : public QObject
{
public:
    PageStack()
    {
        DialogSingleton::getInstance()->init(&m_stack);
        m_stack.resize(800, 1064);
    }
    ~PageStack() override
    {
        // The pages go before the stack's own teardown so their destructors see a live stack.
        for (BaseWidget *page : m_pages)
            delete page;
    }

    void add(int number, BaseWidget *page)
    {
        m_stack.addWidget(page);
        m_pages.insert(number, page);
        connect(page, &BaseWidget::sigSwithPage, this, [this](int p, QVariant v) { route(p, v); });
    }
    // Makes `number` current (a stand-in page when none was added) and shows the stack.
    void open(int number, const QVariant &param = QVariant())
    {
        route(number, param);
        m_stack.show();
    }
    int current() const { return m_pages.key(static_cast<BaseWidget *>(m_stack.currentWidget()), -1); }
    BaseWidget *page(int number) { return m_pages.value(number); }
    QList<QPair<int, QVariant>> switches;
    QList<int> switchedPages() const
    {
        QList<int> out;
        for (const auto &s : switches)
            out.append(s.first);
        return out;
    }

private:
    void route(int number, const QVariant &param)
    {
        switches.append({number, param});
        if (!m_pages.contains(number)) {
            auto *standIn = new BaseWidget;
            standIn->setObjectName(QStringLiteral("standIn%1").arg(number));
            add(number, standIn);
        }
        BaseWidget *target = m_pages.value(number);
        if (m_stack.currentWidget() == target && m_stack.isVisible())
            return;
        DialogSingleton::getInstance()->hideDlg();
        target->m_param = param;
        m_stack.setCurrentWidget(target);
    }

    QStackedWidget m_stack;
    QMap<int, BaseWidget *> m_pages;
};

// Watches for the shared one-button message; when it shows, takes its text and closes it
// after `holdMs` (as the operator's OK does: the modal wait returns).
class MessageCloser : public QObject
{
public:
    explicit MessageCloser(int holdMs = 0) : m_holdMs(holdMs)
    {
        connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
        m_poll.start(5);
    }
    QStringList texts;

private:
    void poll()
    {
        BaseDialog *dialog = DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType);
        if (!dialog || !dialog->isVisible()) {
            m_seen = false;
            return;
        }
        if (!m_seen) {
            m_seen = true;
            auto *label = dialog->findChild<QLabel *>(QStringLiteral("label_Message"));
            texts.append(label ? label->text() : QString());
            QTimer::singleShot(m_holdMs, dialog, [] { DialogSingleton::getInstance()->hideDlg(); });
        }
    }

    QTimer m_poll;
    int m_holdMs;
    bool m_seen = false;
};

// The texts of a log ("main" unless named) written since construction (or reset).
class MainLog
{
public:
    explicit MainLog(const char *logger = "main")
        : m_path(mv410log::currentLogFolder() + QStringLiteral("/%1.txt").arg(QLatin1String(logger)))
    {
        reset();
    }
    void reset()
    {
        QFile f(m_path);
        m_start = f.exists() ? f.size() : 0;
    }
    QStringList lines() const
    {
        QFile f(m_path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        f.seek(m_start);
        static const QRegularExpression pattern(
            QStringLiteral("^\\[[^\\]]*\\] \\[[^\\]]*\\] \\[thread \\d+\\] \\[[^\\]]*\\] (.*)$"));
        QStringList out;
        for (const QString &line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch m = pattern.match(line);
            out.append(m.hasMatch() ? m.captured(1) : line);
        }
        return out;
    }
    int count(const QString &text) const
    {
        int n = 0;
        for (const QString &line : lines())
            n += line.contains(text) ? 1 : 0;
        return n;
    }
    bool contains(const QString &text) const { return count(text) > 0; }

private:
    QString m_path;
    qint64 m_start = 0;
};

} // namespace detectrig
