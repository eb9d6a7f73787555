/*
 * Drives the dialogs handed out by DialogSingleton with real clicks and timers, then checks
 * answers, visibility, log lines and pixels. The test functions share that one singleton and run
 * in the order they are declared: the first two need it empty, initMakesThreeHiddenDialogs gives
 * it a window, and the later ones use the dialogs made there. A modal call holds the test until
 * its dialog closes, so the click or hide that ends it is put on a timer beforehand. After each
 * test cleanup() hides what is still open, because a visible dialog makes the next request be
 * refused.
 */
#include "../QRCode/LogLines.h"
#include "Screen.h"
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/Dialog/InformationDialog.h"
#include "Widget/Dialog/OKInformationDialog.h"
#include "Widget/Dialog/ProcessBarDialog.h"
#include "Widget/RedefineWidget/CircularProgessBar.h"
#include "Widget/RedefineWidget/IconButton.h"

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

namespace {

// Looks the dialog up anew on each call, because init() replaces the dialogs and a kept pointer
// would dangle. The result is null before init() and again once the parent window is deleted.
BaseDialog *dialogOf(DialogSingleton::DialogType type)
{
    return DialogSingleton::getInstance()->getDialog(type);
}

// The cast is unchecked and relies on initMakesThreeHiddenDialogs, which confirms the class behind
// ProgressType with qobject_cast. Callers use the result without a null test, so they have to run
// after init().
ProcessBarDialog *progressDialog()
{
    return static_cast<ProcessBarDialog *>(dialogOf(DialogSingleton::ProgressType));
}

// Found by object name among the progress dialog's children, so a renamed ring would come back as
// null.
CircularProgessBar *ring()
{
    return progressDialog()->findChild<CircularProgessBar *>("circularProgress");
}

// Clicks a button of a dialog once it shows.
void clickWhenShown(DialogSingleton::DialogType type, const QString &button)
{
    // Has to be called before the blocking show call, since the timer fires inside the event loop
    // that call runs. The dialog is looked up when the timer fires, not when it is set, and an
    // invisible one gets no click.
    QTimer::singleShot(50, [type, button] {
        BaseDialog *dialog = dialogOf(type);
        if (dialog && dialog->isVisible())
            QTest::mouseClick(dialog->findChild<QWidget *>(button), Qt::LeftButton);
    });
}

} // namespace

class TestSharedDialogs : public QObject
{
    Q_OBJECT

private:
    // Null until initMakesThreeHiddenDialogs creates it, and from then on the parent and owner of
    // the three dialogs.
    QWidget *m_window = nullptr;
    LogLines *m_log = nullptr;

private slots:
    void initTestCase()
    {
        MultiLanguage::getInstance()->m_curLan = CHN;
        AppFont::getInstance()->init();
        m_log = new LogLines;
    }
    void cleanupTestCase()
    {
        // The dialogs are children of this window and go with it. If the window was never made,
        // the pointer is null and the delete does nothing.
        delete m_window;
        delete m_log;
    }
    // Runs after every test function and every data row, also after a failed check. It is
    // therefore called on the empty singleton too, after the tests that come before init().
    void cleanup() { DialogSingleton::getInstance()->hideDlg(); }

    // Runs first: the singleton is still empty.
    // The USB dialogs belong to a page of the main window's stack, which raises the page it makes
    // current: a dialog shown afterwards is still the window over the whole stack.
    void dialogInThePageStackShowsAboveThePage()
    {
        QStackedWidget stack;
        stack.resize(800, 1280);
        auto *first = new QWidget;
        auto *second = new QWidget;
        stack.addWidget(first);
        // Only given the stack as parent, not added with addWidget(), so it is no page and the
        // stack neither shows nor hides it on a switch.
        auto *dialog = new BaseDialog(&stack);
        dialog->resize(800, 1280);
        stack.addWidget(second);
        stack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stack));
        // Raises the second page above its siblings while the dialog is still hidden, so the
        // show() that follows has to bring the dialog back to the top.
        stack.setCurrentWidget(second);
        dialog->show();
        const QPoint middle = stack.mapToGlobal(QPoint(400, 640));
        QCOMPARE(Screen::windowAt(middle), dialog);
        QCOMPARE(dialog->geometry(), stack.geometry());
        dialog->hide();
        // Going away and back raises the second page once more; the dialog must come out on top on
        // a repeated showing as well as on the first.
        stack.setCurrentWidget(first);
        stack.setCurrentWidget(second);
        dialog->show();
        QCOMPARE(Screen::windowAt(middle), dialog);
        delete dialog;
    }

    void beforeInitNothingShows()
    {
        DialogSingleton *dialogs = DialogSingleton::getInstance();
        for (int type = 0; type < 3; ++type)
            QVERIFY(!dialogs->getDialog(DialogSingleton::DialogType(type)));
        m_log->mark();
        // Without a dialog the answer is 0, the same value as Cancel, so a caller does not take a
        // missing dialog for consent.
        QCOMPARE(dialogs->showInfoDlg("?", "OK", "Cancel"), 0);
        // The last argument asks for a modal message, yet the call has to return at once because
        // there is no dialog to wait for.
        dialogs->showOkDlg("!", BaseDialog::Warning, true, true);
        QVERIFY(m_log->contains("infoDlg == NULL"));
        QVERIFY(m_log->contains("okDlg == NULL"));
        QVERIFY(!dialogs->isOtherDlgShow());
    }

    void initMakesThreeHiddenDialogs()
    {
        // Kept in the member rather than on the stack, since the tests below go on using this
        // window and the dialogs parented to it.
        m_window = new QWidget;
        m_window->setObjectName("MainWindow");
        m_window->resize(800, 1280);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        DialogSingleton *dialogs = DialogSingleton::getInstance();
        dialogs->init(m_window);
        QVERIFY(qobject_cast<InformationDialog *>(dialogOf(DialogSingleton::InformationType)));
        QVERIFY(qobject_cast<OKInformationDialog *>(dialogOf(DialogSingleton::OKType)));
        QVERIFY(qobject_cast<ProcessBarDialog *>(dialogOf(DialogSingleton::ProgressType)));
        for (int type = 0; type < 3; ++type) {
            BaseDialog *dialog = dialogOf(DialogSingleton::DialogType(type));
            QCOMPARE(dialog->parentWidget(), m_window);
            QVERIFY(!dialog->isVisible());
            // The dialogs take the size of the window given to init(), so it must have its final
            // size before that call.
            QCOMPARE(dialog->size(), QSize(800, 1280));
        }
        QVERIFY(!dialogs->isOtherDlgShow());
    }

    void questionAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << "pushButton_OK" << 1;
        QTest::newRow("Cancel") << "pushButton_Cancel" << 0;
    }
    void questionAnswers()
    {
        QFETCH(QString, button);
        QFETCH(int, answer);
        // Set up first, as showInfoDlg() does not return until the question is closed.
        clickWhenShown(DialogSingleton::InformationType, button);
        QCOMPARE(DialogSingleton::getInstance()->showInfoDlg("确定删除?", "删除", "取消"), answer);
        QVERIFY(!dialogOf(DialogSingleton::InformationType)->isVisible());
    }

    void questionFormHoldsTheTexts()
    {
        auto *dialog = static_cast<InformationDialog *>(dialogOf(DialogSingleton::InformationType));
        // Runs while showInfoDlg() below is still waiting, which is the time when the texts and
        // the picture can be examined on a visible dialog.
        QTimer::singleShot(50, [dialog] {
            QCOMPARE(dialog->findChild<QLabel *>("label_Message")->text(), QString("Delete the result?"));
            auto *ok = dialog->findChild<IconButton *>("pushButton_OK");
            QCOMPARE(ok->text(), QString("Delete"));
            QVERIFY(ok->styleSheet().contains("url(:/Icon/pushButton_OK_normal.png)"));
            QCOMPARE(dialog->findChild<IconButton *>("pushButton_Cancel")->text(), QString("Keep"));
            saveScreenshot("question", dialog->parentWidget()->grab().toImage());
            // Comes last because it closes the question and lets the waiting showInfoDlg() return.
            DialogSingleton::getInstance()->hideDlg();
        });
        // Hidden by someone else (a page switch): counts as Cancel.
        QCOMPARE(DialogSingleton::getInstance()->showInfoDlg("Delete the result?", "Delete", "Keep"), 0);
    }

    void okBeforeHideStillAnswersOneAfterReopen()
    {
        // The flag is reset on every showing: an OK of an earlier question does not carry over.
        clickWhenShown(DialogSingleton::InformationType, "pushButton_OK");
        QCOMPARE(DialogSingleton::getInstance()->showInfoDlg("1", "OK", "Cancel"), 1);
        // Closes the second question without any click. If the OK of the first question were still
        // remembered, the answer would be 1 instead of 0.
        QTimer::singleShot(50, [] { DialogSingleton::getInstance()->hideDlg(); });
        QCOMPARE(DialogSingleton::getInstance()->showInfoDlg("2", "OK", "Cancel"), 0);
    }

    void busyRuleRefusesEveryOtherRequest_data()
    {
        QTest::addColumn<int>("showing");
        QTest::newRow("message shows") << int(DialogSingleton::OKType);
        QTest::newRow("progress shows") << int(DialogSingleton::ProgressType);
    }
    // The busy rule covers a dialog's own kind too: in the first row a message is showing and the
    // second showOkDlg() is still turned away.
    void busyRuleRefusesEveryOtherRequest()
    {
        QFETCH(int, showing);
        DialogSingleton *dialogs = DialogSingleton::getInstance();
        // Shown non-modally (last argument false), so the call returns and the test can make its
        // requests while the message stays up.
        if (showing == DialogSingleton::OKType)
            dialogs->showOkDlg("Saved", BaseDialog::Success, true, false);
        else
            dialogOf(DialogSingleton::ProgressType)->show();
        QVERIFY(dialogs->isOtherDlgShow());
        m_log->mark();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(dialogs->showInfoDlg("?", "OK", "Cancel"), 0);
        dialogs->showOkDlg("other", BaseDialog::Warning, true, true);
        // Both requests must be turned away without waiting, although the second one asks for a
        // modal message. Nothing is scheduled here that would end a wait.
        QVERIFY(clock.elapsed() < 1000);
        // Each refused request logs one line, so one question and one message make two.
        QCOMPARE(m_log->messages().count("isOtherDlgShow"), 2);
        QVERIFY(!dialogOf(DialogSingleton::InformationType)->isVisible());
        dialogs->hideDlg();
        QVERIFY(!dialogs->isOtherDlgShow());
    }

    void messageWithoutButtonWaitsForItsOwner()
    {
        DialogSingleton *dialogs = DialogSingleton::getInstance();
        // With the third argument false the message has no OK button to click, so this timer is
        // what ends the modal call below.
        QTimer::singleShot(100, [] { DialogSingleton::getInstance()->hideDlg(); });
        QElapsedTimer clock;
        clock.start();
        dialogs->showOkDlg("Restarting", BaseDialog::Warning, false, true);
        // Shows that the call really waited. The bound lies 10 ms under the timer's 100 ms to
        // allow for a timer that fires a little early.
        QVERIFY(clock.elapsed() >= 90);
        // isHidden() is asked instead of isVisible(), because the dialog is closed by now and
        // isVisible() would be false for every button in it.
        QVERIFY(dialogOf(DialogSingleton::OKType)->findChild<QWidget *>("pushButton_OK")->isHidden());
    }

    void modalMessageEndsWithOK()
    {
        clickWhenShown(DialogSingleton::OKType, "pushButton_OK");
        DialogSingleton::getInstance()->showOkDlg("Done", BaseDialog::Success, true, true);
        QVERIFY(!dialogOf(DialogSingleton::OKType)->isVisible());
    }

    void messageSign_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("picture");
        QTest::newRow("0 warning") << 0 << ":/Icon/MaxTips.png";
        QTest::newRow("1 success") << 1 << ":/Icon/20230302/OK.png";
        // A value other than the two named ones takes the success picture, so 0 alone selects the
        // warning sign.
        QTest::newRow("7 success") << 7 << ":/Icon/20230302/OK.png";
    }
    void messageSign()
    {
        QFETCH(int, type);
        QFETCH(QString, picture);
        DialogSingleton::getInstance()->showOkDlg("Text", BaseDialog::DlgType(type), true, false);
        auto *icon = dialogOf(DialogSingleton::OKType)->findChild<QLabel *>("label_icon");
        QCOMPARE(icon->pixmap(Qt::ReturnByValue).toImage(), QPixmap(picture).toImage());
    }

    void messageScreenshot()
    {
        // Non-modal, so the message is still on the window when the picture is taken; cleanup()
        // hides it afterwards.
        DialogSingleton::getInstance()->showOkDlg("Card-lot codes installed: 3", BaseDialog::Success, true, false);
        QVERIFY(!saveScreenshot("message", Screen::picture(m_window)).isEmpty());
    }

    void progressFollowsTheIndex_data()
    {
        QTest::addColumn<float>("fraction");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("running");
        QTest::newRow("half") << 0.5f << "50%" << true;
        QTest::newRow("almost") << 0.99f << "99%" << true;
        // A fraction of 1 ends the run, while 0.99 leaves it going.
        QTest::newRow("all") << 1.0f << "100%" << false;
    }
    void progressFollowsTheIndex()
    {
        QFETCH(float, fraction);
        QFETCH(QString, text);
        QFETCH(bool, running);
        ProcessBarDialog *dialog = progressDialog();
        dialog->setTitle("正在查找升级包,请稍候...");
        dialog->show();
        // Showing the dialog puts the ring back to zero; otherwise the 50% of the first row would
        // still stand here in the second.
        QCOMPARE(ring()->text(), QString("0%"));
        m_log->mark();
        // The log gives the run in units of 100 ms: 30000 / 100 = 300. With so long a run the ring
        // hardly moves by itself between this call and the comparison below.
        dialog->startBarAuto(30000);
        QVERIFY(m_log->contains("m_timeoutRange:300"));
        dialog->modifyIndex(fraction);
        QCOMPARE(ring()->text(), text);
        if (!running) {
            // The run is over: no later tick moves the ring.
            QTest::qWait(250);
            QCOMPARE(ring()->progressValue(), 100.0);
            QCOMPARE(ring()->text(), text);
        }
        // Taken for one row only, so the other rows do not save a picture under the same name.
        if (fraction == 0.5f)
            QVERIFY(!saveScreenshot("progress", Screen::picture(m_window)).isEmpty());
    }

    void modifyIndexFinishesAStoppedRun()
    {
        ProcessBarDialog *dialog = progressDialog();
        dialog->show();
        dialog->startBarAuto(1000);
        dialog->hide(); // stops the timer
        // The timer is already stopped, so this call alone has to bring the ring to its end.
        dialog->modifyIndex(1);
        QCOMPARE(ring()->text(), QString("100%"));
    }

    void autoRunFillsInItsTime_data()
    {
        QTest::addColumn<int>("ms");
        // In steps of 100 ms, 150 holds one whole step, 50 holds none and 1000 holds ten. A run
        // shorter than a step must still reach the end.
        QTest::newRow("one step") << 150;
        QTest::newRow("below one step") << 50;
        QTest::newRow("daily maintenance") << 1000;
    }
    void autoRunFillsInItsTime()
    {
        QFETCH(int, ms);
        ProcessBarDialog *dialog = progressDialog();
        dialog->show();
        QCOMPARE(ring()->text(), QString("0%"));
        dialog->startBarAuto(ms);
        // Polls until the text arrives, with one second of slack on top of the run's own time for
        // a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(ring()->text(), QString("100%"), ms + 1000);
        // The last step must land on the end exactly and not run past it, whatever the division
        // into steps leaves over.
        QCOMPARE(ring()->progressValue(), 100.0);
    }

    void progressRingLook()
    {
        CircularProgessBar *bar = ring();
        QCOMPARE(bar->geometry(), QRect(130, 150, 300, 300));
        progressDialog()->show();
        // Set after show(), because showing the dialog resets the ring to 0%.
        progressDialog()->setBarValue(25);
        // The arc (accent) runs clockwise from twelve o'clock; the rest of the ring is light.
        const QImage image = bar->grab().toImage();
        const int cx = 150, cy = 150;
        // Halfway between the inner edge at 0.912 of the radius and the outer edge at the full
        // radius: 150 * 0.956 = 143.4 pixels from the centre.
        const double mid = 150 * (0.912 + (1.0 - 0.912) / 2);
        auto at = [&](double degrees) {
            // Angle 0 of cosine and sine points to three o'clock, so 90 is taken off to start at
            // twelve. Image y grows downwards, which makes rising angles run clockwise.
            const double a = qDegreesToRadians(degrees - 90);
            return QColor(image.pixel(int(cx + mid * qCos(a)), int(cy + mid * qSin(a))));
        };
        // Some dash is accent-coloured within the first quarter, none after it.
        int accent = 0, accentAfter = 0;
        for (double d = 1; d < 89; d += 0.5)
            accent += at(d).red() > 150 && at(d).green() < 100;
        // A value of 25 ends at 90 degrees. Samples start at 95 and stop at 355, clear of the
        // smoothed pixels at both ends of the arc.
        for (double d = 95; d < 355; d += 0.5)
            accentAfter += at(d).red() > 150 && at(d).green() < 100;
        QVERIFY(accent > 0);
        QCOMPARE(accentAfter, 0);
        QCOMPARE(bar->text(), QString("25%"));
    }

    void secondInitReplacesTheDialogs()
    {
        // A QPointer turns null when its object is destroyed, so the deletion can be seen without
        // touching the old dialog. It must have happened by the time init() returns.
        QPointer<BaseDialog> old = dialogOf(DialogSingleton::InformationType);
        DialogSingleton::getInstance()->init(m_window);
        QVERIFY(old.isNull());
        QVERIFY(dialogOf(DialogSingleton::InformationType));
        // Dialogs go with their parent; the singleton then holds none.
        auto *wizard = new QWidget;
        DialogSingleton::getInstance()->init(wizard);
        // Deletes the three dialogs through their parent and not through the singleton, which must
        // notice this by itself to answer the next calls with null.
        delete wizard;
        QVERIFY(!dialogOf(DialogSingleton::OKType));
        QVERIFY(!DialogSingleton::getInstance()->isOtherDlgShow());
        QCOMPARE(DialogSingleton::getInstance()->showInfoDlg("?", "OK", "Cancel"), 0);
        // Gives the singleton living dialogs again, owned by the window that cleanupTestCase()
        // deletes.
        DialogSingleton::getInstance()->init(m_window);
    }
};

MV410_TEST_MAIN(TestSharedDialogs)
#include "tst_shareddialogs.moc"
