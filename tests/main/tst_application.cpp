/*
 * Sends synthetic mouse presses through the running MVApplication and checks two effects: which
 * presses add a " Press" line to the main log, and whether the current on-screen keyboard stays
 * visible. Before every test function and data row, init() registers a fresh plain widget with the
 * GlobalKeyboard singleton, so visibility can be tested without real keys; realKeyboards()
 * replaces it for a while with the keyboards the service builds itself. The log grows through the
 * whole run, so later functions compare counts or sizes taken before and after their presses.
 */
#include "Keyboard/ChnKeyboard.h"
#include "Keyboard/GlobalKeyboard.h"
#include "Keyboard/KeyBoardBase.h"
#include "Keyboard/MultiKeyBoard.h"
#include "Util/Language/MultiLanguage.h"
#include "main/MVApplication.h"
#include "log/log.h"

#include "TestSandbox.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

// Runs the tests under the program's own application object.
class TestApplication : public QObject
{
    Q_OBJECT

private:
    // Reads the whole log afresh on each call. A file that can't be opened gives an empty array,
    // so a count taken from it is 0 and shows up as a failed comparison, not as a read error.
    static QByteArray mainLog()
    {
        QFile f(mv410log::currentLogFolder() + "/main.txt");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Has no parent widget, so init() deletes the previous one by hand. Keys placed inside it by a
    // test go with it.
    QWidget *m_keyboard = nullptr;

private slots:
    void initTestCase()
    {
        // The behaviour under test belongs to the application object. With a plain QApplication
        // the cast gives null, and a failure here makes QTest skip all the test functions.
        QVERIFY(qobject_cast<MVApplication *>(qApp));
        spdlog_init();
    }
    void cleanupTestCase() { spdlog_deinit(); }

    void init()
    {
        // Null on the first call, where delete does nothing.
        delete m_keyboard;
        m_keyboard = new QWidget;
        // The name contains "keyboard" when letter case is ignored, the property that the
        // keyboardHiding() rows tie to a keyboard window.
        m_keyboard->setObjectName("ChnKeyBoard");
        GlobalKeyboard::GetInstance()->setKeyboard(m_keyboard);
        m_keyboard->show();
    }

    // Counts over the whole log and not a difference, so it has to run before any other function
    // that logs a press; QTest runs slots in the order of declaration.
    void pressTrail()
    {
        QWidget page;
        auto *named = new QPushButton("OK", &page);
        named->setObjectName("pushButton_OK");
        auto *unnamed = new QPushButton("x", &page);
        auto *combo = new QComboBox(&page);
        combo->setObjectName("comboBox_unit");
        auto *layout = new QVBoxLayout(&page);
        layout->addWidget(named);
        layout->addWidget(unnamed);
        layout->addWidget(combo);
        page.show();
        QSignalSpy clicked(named, &QPushButton::clicked);

        QTest::mouseClick(named, Qt::LeftButton);
        QTest::mouseClick(unnamed, Qt::LeftButton);
        // A press opens the popup of the combo box, so it is closed again below to keep it from
        // catching the mouse events of later tests.
        QTest::mousePress(combo, Qt::LeftButton);
        QTest::mouseRelease(combo, Qt::LeftButton);
        combo->hidePopup();

        // The button still gets its click, so logging a press does not swallow the event.
        QCOMPARE(clicked.count(), 1);
        const QByteArray log = mainLog();
        QCOMPARE(log.count("] pushButton_OK Press\n"), 1);
        QCOMPARE(log.count("] comboBox_unit Press\n"), 1);
        // One line for the button plus one for the combo box makes 2, which proves that the
        // unnamed button left none.
        QCOMPARE(log.count(" Press\n"), 2);
    }

    // Keys of the on-screen keyboard are named after what they type: typed into any field, a
    // masked one (an access code) too, they leave no trail; other buttons still do.
    void noTrailOfKeysIntoAMaskedField_data()
    {
        QTest::addColumn<int>("echoMode");
        // The number of new log lines that one press on the key may add.
        QTest::addColumn<int>("keyTrail");
        QTest::newRow("plain field") << int(QLineEdit::Normal) << 0;
        QTest::newRow("password") << int(QLineEdit::Password) << 0;
        QTest::newRow("password shown while typing") << int(QLineEdit::PasswordEchoOnEdit) << 0;
    }
    void noTrailOfKeysIntoAMaskedField()
    {
        QFETCH(int, echoMode);
        QFETCH(int, keyTrail);
        QWidget page;
        auto *edit = new QLineEdit(&page);
        edit->setEchoMode(QLineEdit::EchoMode(echoMode));
        auto *ok = new QPushButton("OK", &page);
        ok->setObjectName("pushButton_OK");
        auto *layout = new QVBoxLayout(&page);
        layout->addWidget(edit);
        layout->addWidget(ok);
        page.show();
        // QApplication::focusWidget() reports a widget of the active window only, so the focus
        // check below needs the page to be active first.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        edit->setFocus();
        auto *key = new QPushButton("7", m_keyboard);
        key->setObjectName("numberButton7");
        // The keyboard is already visible, and a child added to a visible parent stays hidden
        // until it is shown itself.
        key->show();
        const int before = mainLog().count("] numberButton7 Press\n");
        QTest::mouseClick(key, Qt::LeftButton);
        // If the press had moved the focus, the count below would say nothing about typing into
        // this field.
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(mainLog().count("] numberButton7 Press\n") - before, keyTrail);
        const int oks = mainLog().count("] pushButton_OK Press\n");
        // A press on an ordinary button must still be logged; without this check the test would
        // also pass if logging had stopped altogether.
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(mainLog().count("] pushButton_OK Press\n") - oks, 1);
    }

    void keyboardHiding_data()
    {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("target"); // label, edit
        QTest::addColumn<bool>("hidden");
        QTest::newRow("label on a page") << "page"
                                         << "label" << true;
        QTest::newRow("line edit") << "page"
                                   << "edit" << false;
        // The same kind of label hides the keyboard in a window named "page", so here the window's
        // name alone makes the difference.
        QTest::newRow("inside a keyboard window, any case") << "myKEYBOARDwin"
                                                            << "label" << false;
        QTest::newRow("key of the keyboard") << "MultiKeyBoard"
                                             << "button" << false;
    }
    void keyboardHiding()
    {
        QFETCH(QString, windowName);
        QFETCH(QString, target);
        QFETCH(bool, hidden);
        QWidget window;
        window.setObjectName(windowName);
        auto *label = new QLabel("text", &window);
        auto *edit = new QLineEdit(&window);
        auto *button = new QPushButton("q", &window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(label);
        layout->addWidget(edit);
        layout->addWidget(button);
        window.show();
        // Any target other than "label" or "edit" selects the button. The casts give the branches
        // one common pointer type, which the conditional operator needs.
        QWidget *receiver = target == "label"  ? static_cast<QWidget *>(label)
                            : target == "edit" ? static_cast<QWidget *>(edit)
                                               : static_cast<QWidget *>(button);
        QTest::mouseClick(receiver, Qt::LeftButton);
        QCOMPARE(m_keyboard->isVisible(), !hidden);
    }

    // A label inside a page hides the keyboard in keyboardHiding(); this one has no parent and is
    // a window itself, and the keyboard stays.
    void topLevelPressKeepsKeyboard()
    {
        QLabel lonely("alone");
        lonely.show();
        QTest::mouseClick(&lonely, Qt::LeftButton);
        QVERIFY(m_keyboard->isVisible());
    }
    // The program's own keyboards: a press on a key, on an accent or on the keyboard's
    // background keeps it and leaves no line in the trail (it would spell out what was typed);
    // a page button hides it and is in the trail; another line edit places it anew. Pinyin
    // comes last: once built it serves the rest of the run.
    void realKeyboards_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Latin (German)") << int(DE);
        QTest::newRow("pinyin") << int(CHN);
    }
    void realKeyboards()
    {
        QFETCH(int, language);
        GlobalKeyboard *service = GlobalKeyboard::GetInstance();
        // Takes init()'s widget out of the service, so that initKeyBoard() has to supply its own
        // keyboard for the language set below. The check after it rejects both null and the old
        // widget.
        service->setKeyboard(nullptr);
        service->setScreenGeometry(QRect(0, 0, 800, 1280));
        MultiLanguage::getInstance()->m_curLan = LanguageType(language);
        service->initKeyBoard();
        QWidget *keyboard = service->keyboard();
        QVERIFY(keyboard && keyboard != m_keyboard);

        QWidget page;
        page.setObjectName("page");
        page.setGeometry(0, 0, 800, 1280);
        auto *upper = new QLineEdit(&page);
        upper->setGeometry(10, 100, 500, 56);
        auto *lower = new QLineEdit(&page);
        lower->setGeometry(10, 1100, 500, 56);
        auto *back = new QPushButton("back", &page);
        back->setObjectName("pushButton_back");
        back->setGeometry(600, 100, 100, 56);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QByteArray before = mainLog();

        upper->setFocus();
        QVERIFY(service->showkb(upper));
        // On a screen 1280 high, y 880 leaves the bottom 400 pixels to the keyboard. The upper
        // field ends at 156 and stays clear of it.
        QCOMPARE(keyboard->y(), 880);
        QTest::mouseClick(lower, Qt::LeftButton);
        QVERIFY(service->showkb(lower));
        // The lower field spans 1100 to 1156 and would be covered at y 880, so the keyboard moves
        // to the top edge.
        QCOMPARE(keyboard->y(), 0);

        // The keyboard itself is the first target: a press on its background.
        QList<QWidget *> presses = {keyboard};
        if (language == CHN) {
            // The cast is unchecked and relies on initKeyBoard() building this class for CHN.
            auto *chn = static_cast<Vkbd::ChnKeyboard *>(keyboard);
            for (auto *key : chn->findChildren<Vkbd::KeyButton *>())
                if (key->mode().value == "n" || key->mode().value == "i")
                    presses << key;
            // Fetched before any key is pressed, so the candidate list must already own at least
            // one key widget at this point.
            presses << chn->candidateList()->keys().first();
        } else {
            // findChild() gives null for an unknown name; the QVERIFY in the loop below catches
            // that before the press.
            for (const char *name : {"letterButton_row1_1", "numberButton5", "shiftButton", "symbolButton",
                                     "accentButton1"})
                presses << keyboard->findChild<QWidget *>(name);
        }
        for (QWidget *target : presses) {
            QVERIFY(target);
            QTest::mousePress(target, Qt::LeftButton);
            QTest::mouseRelease(target, Qt::LeftButton);
            QVERIFY2(keyboard->isVisible(), qPrintable(target->objectName()));
        }
        QTest::mouseClick(back, Qt::LeftButton);
        QVERIFY(!keyboard->isVisible());

        // The log only grows, so what lies past the old size is exactly what these presses added.
        const QByteArray trail = mainLog().mid(before.size());
        QCOMPARE(trail.count("] pushButton_back Press\n"), 1);
        // A total of 1, already taken by the back button, means that no key or background press
        // was logged.
        QCOMPARE(trail.count(" Press\n"), 1);
        // The service is a singleton and outlives this function, so it gets init()'s widget back.
        service->setKeyboard(m_keyboard);
    }
};

int main(int argc, char **argv)
{
    // The callback creates the application itself, before the test object; locals are destroyed in
    // reverse, so the test object goes first.
    return mv410test::runTests(argc, argv, mv410test::AppKind::Own, [](int c, char **v) {
        MVApplication app(c, v);
        TestApplication tc;
        return QTest::qExec(&tc, c, v);
    });
}
#include "tst_application.moc"
