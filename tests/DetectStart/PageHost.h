#pragma once

#include "Widget/BaseWidget.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/RedefineWidget/IconButton.h"

#include <QEvent>
#include <QLabel>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// A stand-in for the main window: a shown window holding the pages under test; a page switch
// hides every shared dialog and makes the asked page the only visible one (a page number the
// host does not hold just hides the current page), as the main window does.
class PageHost : public QWidget
{
public:
    PageHost()
    {
        resize(800, 1280);
        DialogSingleton::getInstance()->init(this);
    }

    template <class Page> Page *add(int number)
    {
        auto *page = new Page(this);
        page->hide();
        m_pages.insert(number, page);
        QObject::connect(page, &BaseWidget::sigSwithPage, this, [this](int to, QVariant) { switchTo(to); });
        return page;
    }

    void switchTo(int number)
    {
        if (number == m_current)
            return;
        switches.append(number);
        DialogSingleton::getInstance()->hideDlg();
        if (QWidget *old = m_pages.value(m_current))
            old->hide();
        m_current = number;
        if (QWidget *page = m_pages.value(number))
            page->show();
    }
    int current() const { return m_current; }

    QList<int> switches; // every page asked for, in order

private:
    QMap<int, QWidget *> m_pages;
    int m_current = -1;
};

// Watches the shared dialogs from a timer, which also runs inside their modal waits: records
// each showing and answers it. Questions are answered with OK or Cancel as `answerOk` says;
// messages are handed to `onMessage` (default: the OK button when shown, else hideDlg).
class DialogWatcher : public QObject
{
public:
    struct Seen
    {
        DialogSingleton::DialogType type;
        QString text;
        bool button;
    };

    DialogWatcher()
    {
        for (DialogSingleton::DialogType type : {DialogSingleton::InformationType, DialogSingleton::OKType}) {
            if (BaseDialog *dialog = DialogSingleton::getInstance()->getDialog(type))
                dialog->installEventFilter(this);
        }
        m_timer.setInterval(30);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    bool answerOk = true;
    // False: every showing is recorded and left to the test's own touches.
    bool answers = true;
    std::function<void(const Seen &)> onMessage;
    // Called with every dialog as it is first seen, before it is answered.
    std::function<void(BaseDialog *)> onShown;
    QList<Seen> seen;

    QStringList texts() const
    {
        QStringList out;
        for (const Seen &s : seen)
            out.append(s.text);
        return out;
    }

protected:
    // Every hiding ends a showing, also one the timer never saw hidden.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide) {
            for (DialogSingleton::DialogType type : {DialogSingleton::InformationType, DialogSingleton::OKType}) {
                if (DialogSingleton::getInstance()->getDialog(type) == watched)
                    m_handled[type] = false;
            }
        }
        return false;
    }

private:
    void poll()
    {
        for (DialogSingleton::DialogType type : {DialogSingleton::InformationType, DialogSingleton::OKType}) {
            BaseDialog *dialog = DialogSingleton::getInstance()->getDialog(type);
            if (!dialog || !dialog->isVisible()) {
                m_handled[type] = false;
                continue;
            }
            if (m_handled[type])
                continue;
            m_handled[type] = true;
            if (onShown)
                onShown(dialog);
            auto *ok = dialog->findChild<IconButton *>(QStringLiteral("pushButton_OK"));
            const Seen s{type, dialog->findChild<QLabel *>(QStringLiteral("label_Message"))->text(),
                         ok && !ok->isHidden()};
            seen.append(s);
            if (!answers)
                continue;
            if (type == DialogSingleton::InformationType) {
                const QString name = answerOk ? QStringLiteral("pushButton_OK") : QStringLiteral("pushButton_Cancel");
                QTest::mouseClick(dialog->findChild<QWidget *>(name), Qt::LeftButton);
            } else if (onMessage) {
                onMessage(s);
            } else if (s.button) {
                QTest::mouseClick(ok, Qt::LeftButton);
            } else {
                DialogSingleton::getInstance()->hideDlg();
            }
        }
    }

    QTimer m_timer;
    QMap<int, bool> m_handled;
};
