/*
 * Clicks the on-screen keyboards as a finger would and checks what arrives in a line edit in
 * another window. One Host, shared by the tests, holds that window and edit plus a filter that
 * logs key events, so a test can compare key codes and text as well as the edit's content. Each
 * keyboard test builds its own keyboard and passes it to open(), which must come before the first
 * tap because keys go to the focused widget. Taps in quick succession fall under the double-tap
 * guard, so tests call settle() between taps that must both count. init() empties the edit and the
 * log before each test and data row.
 */
#include "Keyboard/LatinKeyBoards.h"
#include "Keyboard/NumberKeyboard.h"
#include "Keyboard/SpainKeyboard.h"
#include "Screenshot.h"
#include "SingletonThreads/sound/SpeakerVoiceSingleton.h"
#include "TestSandbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Records the key events that reach the line edit.
struct KeySpy : QObject
{
    // Copied out of the event, because the QKeyEvent does not outlive its delivery.
    struct Key
    {
        QEvent::Type type;
        int key;
        QString text;
    };
    // In order of arrival; one tap adds a press and then a release. Tests clear it before a tap
    // whose events they count.
    QList<Key> keys;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto *key = static_cast<QKeyEvent *>(event);
            keys.append({event->type(), key->key(), key->text()});
        }
        // False lets the event go on to the edit, so a key is both logged and typed.
        return false;
    }
};

// A window with a focused line edit, as a page is when the keyboard serves it.
struct Host
{
    // The window owns the edit. The spy is declared last and so destroyed first, while the edit it
    // filters still exists.
    QWidget window;
    QLineEdit *edit = new QLineEdit(&window);
    KeySpy spy;
    Host()
    {
        window.resize(400, 100);
        window.show();
        QApplication::setActiveWindow(&window);
        edit->setFocus();
        edit->installEventFilter(&spy);
    }
};

// Labels of a row's keys from left to right. Key names count from 1, as in letterButton_row1_11,
// and the row must have at least the number of keys asked for.
QStringList rowTexts(const QWidget &keyboard, int row, int keys)
{
    QStringList texts;
    for (int n = 1; n <= keys; ++n)
        texts << keyboard.findChild<QPushButton *>(QString("letterButton_row%1_%2").arg(row).arg(n))->text();
    return texts;
}

// Turns an expected row into a list comparable with rowTexts(). Labels are parted by exactly one
// space, since a second one would add an empty entry.
QStringList split(const QString &text)
{
    return text.split(' ');
}

} // namespace

class TestLatinKeyboard : public QObject
{
    Q_OBJECT

    QPushButton *key(QWidget &keyboard, const QString &name)
    {
        // A wrong name ends the run with that name in the message, so callers can use the result
        // unchecked.
        auto *button = keyboard.findChild<QPushButton *>(name);
        if (!button)
            qFatal("no key %s", qPrintable(name));
        return button;
    }
    // Press and release follow at once, too short for a long press. It does not wait afterwards,
    // which lets doubleTapGuard() provoke the guard.
    void tap(QWidget &keyboard, const QString &name) { QTest::mouseClick(key(keyboard, name), Qt::LeftButton); }
    // Shows a keyboard. The offscreen platform activates every window it shows (the device's
    // does not activate a window that takes no focus), so the page is made active again.
    void open(QWidget &keyboard)
    {
        keyboard.show();
        QApplication::processEvents();
        QApplication::setActiveWindow(&host.window);
        host.edit->setFocus();
        QCOMPARE(QApplication::focusWidget(), host.edit);
    }
    // Waits out the double-tap guard.
    static void settle() { QTest::qWait(150); }

private slots:
    void initTestCase()
    {
        // Without an active window there is no focus widget, and every later check on typed text
        // would fail for that reason alone.
        QVERIFY(QTest::qWaitForWindowActive(&host.window));
        QCOMPARE(QApplication::focusWidget(), host.edit);
    }
    void init()
    {
        // Keeps the last tap of the previous test from counting against the first tap of this one.
        settle();
        host.edit->clear();
        host.edit->setFocus();
        host.spy.keys.clear();
    }

    // A tap must deliver a press and a release, both with the same code and text, and leave the
    // focus in the edit.
    void keysReachTheFocusedEdit()
    {
        SpainKeyboard keyboard;
        open(keyboard);
        QCOMPARE(keyboard.objectName(), QString("MultiKeyBoard"));
        QVERIFY(keyboard.windowFlags() & Qt::WindowDoesNotAcceptFocus);
        tap(keyboard, "letterButton_row1_1");
        QCOMPARE(host.edit->text(), QString("q"));
        settle();
        // Drops the events of the q, so that the two counted below belong to the next tap.
        host.spy.keys.clear();
        tap(keyboard, "letterButton_row2_1");
        QCOMPARE(host.spy.keys.size(), 2);
        QCOMPARE(host.spy.keys[0].type, QEvent::KeyPress);
        QCOMPARE(host.spy.keys[1].type, QEvent::KeyRelease);
        for (const auto &k : host.spy.keys) {
            // The code names the key whatever its case; the text carries the lower-case letter.
            QCOMPARE(k.key, int(Qt::Key_A));
            QCOMPARE(k.text, QString("a"));
        }
        settle();
        tap(keyboard, "shiftButton");
        QCOMPARE(key(keyboard, "letterButton_row2_10")->text(), QString(QChar(0x00D1)));
        // No wait after shift: changing the case must not hold back the letter that follows.
        tap(keyboard, "letterButton_row2_10");
        QCOMPARE(host.edit->text(), QString("qa") + QChar(0x00D1));
        QCOMPARE(QApplication::focusWidget(), host.edit);
    }

    // Three taps without a pause type the first and third: q passes, w is dropped, e passes. A
    // dropped tap therefore does not block the next one in turn.
    void doubleTapGuard()
    {
        SpainKeyboard keyboard;
        open(keyboard);
        QSignalSpy clicks(SpeakerVoiceSingleton::getInstance(), &SpeakerVoiceSingleton::sigSoundRequested);
        tap(keyboard, "letterButton_row1_1");
        tap(keyboard, "letterButton_row1_2");
        tap(keyboard, "letterButton_row1_3");
        QCOMPARE(host.edit->text(), QString("qe"));
        // One click per delivered key, none for the dropped one.
        QCOMPARE(clicks.size(), 2);
        QCOMPARE(clicks[0][0].toInt(), 5);
        QCOMPARE(clicks[0][1].toInt(), 0);

        // A letter and a backspace never block each other.
        settle();
        // The text shows that both taps counted: had the backspace been dropped it would be "qer",
        // and had the r been dropped the backspace would have left "q".
        tap(keyboard, "letterButton_row1_4");
        tap(keyboard, "backspaceButton");
        QCOMPARE(host.edit->text(), QString("qe"));

        // A key with nothing focused delivers nothing and does not swallow the next one.
        settle();
        host.edit->clearFocus();
        QCOMPARE(QApplication::focusWidget(), nullptr);
        clicks.clear();
        tap(keyboard, "letterButton_row1_5");
        QCOMPARE(clicks.size(), 0);
        host.edit->setFocus();
        // Far shorter than the wait in settle(), so if the undelivered tap had started the guard,
        // the y would be lost.
        QTest::qWait(50);
        tap(keyboard, "letterButton_row1_6");
        QCOMPARE(host.edit->text(), QString("qey"));
        QCOMPARE(clicks.size(), 1);
    }

    void pages()
    {
        SpainKeyboard keyboard;
        open(keyboard);
        QCOMPARE(rowTexts(keyboard, 1, 11), split(QString::fromUtf8("q w e r t y u i o p á")));
        QCOMPARE(rowTexts(keyboard, 2, 10), split(QString::fromUtf8("a s d f g h j k l ñ")));
        QCOMPARE(rowTexts(keyboard, 3, 9), split(QString::fromUtf8("z x c v b n m é ,")));
        QCOMPARE(key(keyboard, "letterButton_perio")->text(), QString::fromUtf8("¿"));
        saveScreenshot("spainkeyboard", overPage(keyboard.grab()));

        tap(keyboard, "symbolButton");
        // "&&" is how a button label shows a single ampersand, since a lone one marks a shortcut.
        // text() returns the doubled form, but the key must type one.
        QCOMPARE(rowTexts(keyboard, 1, 11), split(QString::fromUtf8("! @ # $ € % && * ( ) ~")));
        // The label names the page the key leads to: "abc" here, "+#=" on the letters.
        QCOMPARE(key(keyboard, "symbolButton")->text(), QString("abc"));
        tap(keyboard, "letterButton_row1_7");
        QCOMPARE(host.edit->text(), QString("&"));
        // The first logged event is already the ampersand, so turning the page sent no key to the
        // edit.
        QCOMPARE(host.spy.keys.first().key, 0x26);

        // On the symbol pages this key switches between the two symbol tables instead of changing
        // the case.
        tap(keyboard, "shiftButton");
        QCOMPARE(rowTexts(keyboard, 1, 11), split(QString::fromUtf8("% ? < > / ¦ ^ ˇ ‹ › ~")));
        tap(keyboard, "shiftButton");
        QCOMPARE(rowTexts(keyboard, 1, 3), split(QString("! @ #")));

        // Caps held from the letters upper-cases the more-symbol page.
        tap(keyboard, "symbolButton");
        tap(keyboard, "shiftButton");
        tap(keyboard, "symbolButton");
        tap(keyboard, "shiftButton");
        // Entries 5 to 8 of the row, the Greek letters, which have an upper case to check.
        QCOMPARE(rowTexts(keyboard, 3, 9).mid(4, 4), split(QString::fromUtf8("Θ Ψ Α Ξ")));
        // Going back to the letters keeps caps on, hence the capital Q.
        tap(keyboard, "symbolButton");
        QCOMPARE(key(keyboard, "letterButton_row1_1")->text(), QString("Q"));

        // Every hidden-to-shown change starts on the lower-case letters.
        keyboard.hide();
        open(keyboard);
        QCOMPARE(key(keyboard, "letterButton_row1_1")->text(), QString("q"));
        QCOMPARE(key(keyboard, "symbolButton")->text(), QString("+#="));
        QVERIFY(key(keyboard, "symbolButton")->isEnabled());
        // Checked after another hide and show, because the reset to the letter page must not
        // enable the key again.
        keyboard.setBUseSymbol(false);
        keyboard.hide();
        open(keyboard);
        QVERIFY(!key(keyboard, "symbolButton")->isEnabled());
    }

    // Caps turns the letters to upper case, but ß stays itself (its upper case is two letters).
    void capsKeepsSharpS()
    {
        GermanKeyBoard keyboard;
        open(keyboard);
        tap(keyboard, "shiftButton");
        QCOMPARE(key(keyboard, "letterButton_row3_9")->text(), QString::fromUtf8("ß"));
        // The neighbouring key proves that caps is on, so an unchanged ß is not just a missed
        // shift.
        QCOMPARE(key(keyboard, "letterButton_row3_8")->text(), QString::fromUtf8("Ä"));
        tap(keyboard, "letterButton_row3_9");
        QCOMPARE(host.edit->text(), QString::fromUtf8("ß"));
    }

    // Holding a key with accents opens a pop-up and types nothing on release; the accent is typed
    // by a click in the pop-up, which then closes.
    void longPress()
    {
        SpainKeyboard keyboard;
        open(keyboard);
        QPushButton *a = key(keyboard, "letterButton_row2_1");
        QTest::mousePress(a, Qt::LeftButton);
        QTest::qWait(600);
        auto *popup = keyboard.findChild<QWidget *>("accentWidget");
        QTRY_VERIFY(popup->isVisible());
        // Eight accents at 62 pixels each make 496.
        QCOMPARE(popup->size(), QSize(496, 64));
        saveScreenshot("spainkeyboard-accents", overPage(keyboard.grab()));
        QStringList accents;
        // Buttons without an accent for this key stay in the pop-up but are hidden, so they are
        // skipped.
        for (auto *button : popup->findChildren<QPushButton *>())
            if (!button->isHidden())
                accents << button->text();
        QCOMPARE(accents, split(QString::fromUtf8("á ä â ã à ª æ å")));
        QTest::mouseRelease(a, Qt::LeftButton);
        QCOMPARE(host.edit->text(), QString());
        // Accent buttons count from 1, so this is the fourth entry of the list above, ã.
        QTest::mouseClick(popup->findChild<QPushButton *>("accentButton4"), Qt::LeftButton);
        QCOMPARE(host.edit->text(), QString::fromUtf8("ã"));
        QVERIFY(!popup->isVisible());

        // The micro sign stays itself with caps on.
        settle();
        tap(keyboard, "shiftButton");
        QPushButton *m = key(keyboard, "letterButton_row3_7");
        QTest::mousePress(m, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 2000);
        // Plain upper-casing would turn the micro sign into the Greek capital Mu, a different
        // character.
        QCOMPARE(popup->findChild<QPushButton *>("accentButton1")->text(), QString(QChar(0x00B5)));
        QTest::mouseRelease(m, Qt::LeftButton);
        // The next press on a key only closes the pop-up.
        tap(keyboard, "letterButton_row1_1");
        QVERIFY(!popup->isVisible());
        // Still the earlier ã alone: the tap that closed the pop-up did not type its q.
        QCOMPARE(host.edit->text(), QString::fromUtf8("ã"));

        // A key without accents held a little long still types once.
        settle();
        QPushButton *five = key(keyboard, "numberButton5");
        QTest::mousePress(five, Qt::LeftButton);
        QTest::qWait(600);
        QTest::mouseRelease(five, Qt::LeftButton);
        QCOMPARE(host.edit->text(), QString::fromUtf8("ã5"));
        QVERIFY(!popup->isVisible());
    }

    // The key is 60 by 60. The expected y is 70 above the key's top: 130 - 70 = 60. The x values
    // fit a right limit of 780. From the key's left edge, 600 + 124 = 724 fits. At 680 it would
    // reach 804, so the pop-up is centred: 680 + 30 - 62 = 648. At 700 even centring reaches 792,
    // so it is pushed back to 780 - 124 = 656; the wide one likewise lands at 780 - 496 = 284.
    void accentPosition_data()
    {
        QTest::addColumn<QPoint>("keyAt");
        QTest::addColumn<int>("width");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("room to the right") << QPoint(10, 130) << 496 << QPoint(10, 60);
        QTest::newRow("wide, at the right edge") << QPoint(600, 130) << 496 << QPoint(284, 60);
        QTest::newRow("centred on the key") << QPoint(680, 130) << 124 << QPoint(648, 60);
        QTest::newRow("no room to centre") << QPoint(700, 130) << 124 << QPoint(656, 60);
        QTest::newRow("narrow, room to the right") << QPoint(600, 130) << 124 << QPoint(600, 60);
    }
    void accentPosition()
    {
        QFETCH(QPoint, keyAt);
        QFETCH(int, width);
        QFETCH(QPoint, expected);
        QPushButton key;
        key.setGeometry(QRect(keyAt, QSize(60, 60)));
        // The position is computed from the key's geometry and the pop-up width alone, so no
        // keyboard has to be built or shown.
        QCOMPARE(KeyBoardBase::getAccentWidgetPos(&key, width), expected);
    }

    // Shares the key names of the Spanish form but not its letters: ç stands where that has á, and
    // á where that has ñ.
    void portuguese()
    {
        PortugalKeyBoard keyboard;
        open(keyboard);
        QCOMPARE(key(keyboard, "letterButton_row1_11")->text(), QString(QChar(0x00E7)));
        QCOMPARE(key(keyboard, "letterButton_row2_10")->text(), QString(QChar(0x00E1)));
        QCOMPARE(key(keyboard, "letterButton_perio")->text(), QString("\""));
        QCOMPARE(key(keyboard, "shiftButton")->minimumSize(), QSize(80, 60));
        QPushButton *c = key(keyboard, "letterButton_row3_3");
        QTest::mousePress(c, Qt::LeftButton);
        auto *popup = keyboard.findChild<QWidget *>("accentWidget");
        QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 2000);
        QStringList accents;
        for (auto *button : popup->findChildren<QPushButton *>())
            if (!button->isHidden())
                accents << button->text();
        QCOMPARE(accents, split(QString::fromUtf8("¢ ç ©")));
        QTest::mouseRelease(c, Qt::LeftButton);
    }

    // The index is row times 4 plus column, both from 0: the 9 is in row 2, column 2, so 2 * 4 + 2
    // = 10.
    void keypad_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // Keys in reading order: 1 2 3 ⌫ / 4 5 6 ⇩ / 7 8 9 , / . 0 ␣ :
        QTest::newRow("1") << 0 << 0x31 << "1";
        QTest::newRow("9") << 10 << 0x39 << "9";
        QTest::newRow("0") << 13 << 0x30 << "0";
        QTest::newRow("backspace") << 3 << int(Qt::Key_Backspace) << "";
        QTest::newRow("pack-up") << 7 << int(Qt::Key_Escape) << "";
        QTest::newRow("comma") << 11 << 0x2d << ",";
        // The edit inserts the event's text, so the point is typed although its code is unknown.
        QTest::newRow("point") << 12 << int(Qt::Key_unknown) << ".";
        QTest::newRow("space") << 14 << int(Qt::Key_Space) << " ";
        QTest::newRow("colon") << 15 << int(Qt::Key_unknown) << ":";
    }
    void keypad()
    {
        QFETCH(int, index);
        QFETCH(int, code);
        QFETCH(QString, text);
        Vkbd::NumberKeyboard keypad;
        keypad.resize(400, 400);
        open(keypad);
        // The rows index into this list, so it must hold the keys in reading order; the count is
        // checked before it is used.
        const auto keys = keypad.findChildren<Vkbd::KeyButton *>();
        QCOMPARE(keys.size(), 16);
        // Runs for the first data row alone, so one picture is taken rather than one per key.
        if (index == 0)
            saveScreenshot("numberkeyboard", overPage(keypad.grab()));
        // Gives the backspace something to delete: it leaves "1", while a typing key appends to
        // "12".
        host.edit->setText("12");
        host.spy.keys.clear();
        QTest::mouseClick(keys[index], Qt::LeftButton);
        QCOMPARE(host.spy.keys.size(), 2);
        QCOMPARE(host.spy.keys[0].type, QEvent::KeyPress);
        QCOMPARE(host.spy.keys[0].key, code);
        QCOMPARE(host.spy.keys[0].text, text);
        // Holds for the pack-up key too: it sends Escape and leaves the keypad on screen.
        QVERIFY(keypad.isVisible());
        if (code == Qt::Key_Backspace)
            QCOMPARE(host.edit->text(), QString("1"));
        else if (!text.isEmpty())
            QCOMPARE(host.edit->text(), "12" + text);
    }

    // Same rule as on the letter keyboards: of 1, 2, 3 tapped without a pause, the 2 is dropped.
    void keypadGuard()
    {
        Vkbd::NumberKeyboard keypad;
        keypad.resize(400, 400);
        open(keypad);
        const auto keys = keypad.findChildren<Vkbd::KeyButton *>();
        for (int i : {0, 1, 2})
            QTest::mouseClick(keys[i], Qt::LeftButton);
        QCOMPARE(host.edit->text(), QString("13"));
        QVERIFY(!keys[0]->hasFocus());
        QCOMPARE(keys[0]->focusPolicy(), Qt::NoFocus);
    }

    void keyButton()
    {
        using Vkbd::KeyButton;
        // The type follows from the code and text given: a digit, a letter, another printable
        // character, or a key with no text.
        QCOMPARE(KeyButton::Mode('7', "7").type, KeyButton::Digit);
        QCOMPARE(KeyButton::Mode('Q', "q").type, KeyButton::Letter);
        QCOMPARE(KeyButton::Mode(0x2d, ",").type, KeyButton::Symbol);
        QCOMPARE(KeyButton::Mode(Qt::Key_Backspace, QString()).type, KeyButton::Function);

        QWidget window;
        auto *key = new KeyButton({KeyButton::Mode(0x31, "1")}, &window);
        key->resize(60, 60);
        window.show();
        QCOMPARE(key->text(), QString("1"));
        QCOMPARE(key->focusPolicy(), Qt::NoFocus);
        // The string form selects the signal by its argument list, which must match the
        // declaration exactly because it is looked up at run time.
        QSignalSpy pressed(key, SIGNAL(pressed(int, QString)));
        // Held down, the key repeats.
        QTest::mousePress(key, Qt::LeftButton);
        // At least three reports must come before the release, so they cannot stem from separate
        // clicks.
        QTRY_VERIFY_WITH_TIMEOUT(pressed.size() >= 3, 2000);
        QTest::mouseRelease(key, Qt::LeftButton);
        QCOMPARE(pressed[0][0].toInt(), 0x31);
        QCOMPARE(pressed[0][1].toString(), QString("1"));
    }

private:
    // Built with the test object and kept for the whole run, so it outlives the keyboards, which
    // are local to their tests.
    Host host;
};

MV410_TEST_MAIN(TestLatinKeyboard)
#include "tst_latinkeyboard.moc"
