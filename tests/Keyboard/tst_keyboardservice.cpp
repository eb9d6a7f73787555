// The keyboard service (which keyboard, where it goes, the pinyin keyboard's page for numeric
// edits), the pinyin keyboard and its syllable table, and the English, French, German and
// Italian keyboards.

#include "Keyboard/ChnKeyboard.h"
#include "Keyboard/GlobalKeyboard.h"
#include "Keyboard/KeyBoardBase.h"
#include "Keyboard/LatinKeyBoards.h"
#include "Keyboard/MultiKeyBoard.h"
#include "Keyboard/NumberKeyboard.h"
#include "Keyboard/PinyinTable.h"
#include "Screen.h"
#include "ScreenKeyboard.h"
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Util/Language/MultiLanguage.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QIntValidator>
#include <QRegExpValidator>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using Vkbd::ChnKeyboard;
using Vkbd::KeyButton;
using Vkbd::PinyinTable;

namespace {

// The screen that most expected rectangles are worked out for: a keyboard 400 high at its bottom
// starts at 1280 - 400 = 880.
const QRect kScreen(0, 0, 800, 1280);

// A page window at a given global position holding one line edit at its top-left corner.
struct Host
{
    // Must stay declared before edit, which takes it as parent while the members are initialised.
    // As the parent it also deletes the edit.
    QWidget window;
    QLineEdit *edit = new QLineEdit(&window);
    Host(int y = 100)
    {
        // With the edit at the window's top-left corner, its global top equals y; the placement
        // tests depend on that.
        window.setGeometry(0, y, 800, 60);
        edit->setGeometry(0, 0, 600, 56);
        window.show();
        activate();
    }
    // The offscreen platform activates every window it shows, the keyboards too (the device's
    // activates no window that takes no focus): the page is made active again.
    void activate()
    {
        // Activations still pending from a window just shown are handled first, so that they
        // cannot take the focus away again afterwards.
        QApplication::processEvents();
        QApplication::setActiveWindow(&window);
        edit->setFocus();
    }
};

// The key of the pinyin keyboard that sends `value` (or has key code `code`).
KeyButton *chnKey(const QWidget &keyboard, const QString &value, int code = 0)
{
    // isVisibleTo() leaves out keys on the page that is turned away, even if they send the same
    // value. A nonzero code wins and value is then ignored, so callers pass an empty QString.
    for (KeyButton *key : keyboard.findChildren<KeyButton *>())
        if (key->isVisibleTo(&keyboard) && (code ? key->mode().key == code : key->mode().value == value))
            return key;
    // qFatal() ends the program, so callers need not test for null.
    qFatal("no key %s", qPrintable(value));
    return nullptr;
}

// One string for each character, the form in which the pinyin table lists its candidates.
QStringList chars(const QString &text)
{
    QStringList list;
    for (const QChar c : text)
        list << QString(c);
    return list;
}

} // namespace

class TestKeyboardService : public QObject
{
    Q_OBJECT

    GlobalKeyboard *service() { return GlobalKeyboard::GetInstance(); }
    // Waits out the double-tap guard.
    static void settle() { QTest::qWait(150); }
    // Each key is looked up by the letter it sends, so the letter page has to be showing. The
    // clicks follow one another without settle() between them.
    void typeOn(const QWidget &keyboard, const QString &letters)
    {
        for (const QChar c : letters)
            QTest::mouseClick(chnKey(keyboard, QString(c)), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        // A fixed geometry keeps the expected positions independent of the screen the test
        // platform reports.
        service()->setScreenGeometry(kScreen);
        MultiLanguage::getInstance()->m_curLan = CHN;
    }

    // MultiKeyBoard builds the keyboard of each language; no language leads to Portuguese.
    void latinKeyboardOfEachLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("className");
        QTest::newRow("CHN") << 0 << "EnglishKeyBoard";
        QTest::newRow("EN") << 1 << "EnglishKeyBoard";
        QTest::newRow("DE") << 2 << "GermanKeyBoard";
        QTest::newRow("ES") << 3 << "SpainKeyboard";
        QTest::newRow("FRCA") << 4 << "FrenchKeyBoard";
        QTest::newRow("FRFR") << 5 << "FrenchKeyBoard";
        QTest::newRow("IT") << 6 << "ItalianKeyBoard";
        // Values outside the known languages still give a keyboard, the English one, rather than
        // none.
        QTest::newRow("beyond IT") << 7 << "EnglishKeyBoard";
        QTest::newRow("no language") << -1 << "EnglishKeyBoard";
    }
    void latinKeyboardOfEachLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, className);
        MultiKeyBoard *multi = MultiKeyBoard::getInstance();
        multi->initKeyBoard(LanguageType(language));
        // A QPointer turns null when its object is deleted, which is how the last check sees that
        // the old keyboard is gone.
        QPointer<KeyBoardBase> keyboard = multi->getCurKb();
        QVERIFY(keyboard);
        QCOMPARE(QString(keyboard->metaObject()->className()), className);
        QCOMPARE(keyboard->objectName(), QStringLiteral("MultiKeyBoard"));
        // Without a parent widget nothing else deletes the keyboard; it lives until MultiKeyBoard
        // replaces it.
        QVERIFY(!keyboard->parent());
        QVERIFY(!keyboard->isVisible());
        QCOMPARE(keyboard->size(), QSize(800, 400));
        // Another keyboard replaces it and the old one goes.
        multi->initPortugalKeyBoard();
        QCOMPARE(QString(multi->getCurKb()->metaObject()->className()), QStringLiteral("PortugalKeyBoard"));
        // No event loop runs in this test between the replacement and this check, so the old
        // keyboard must be gone by the time the new one is in place.
        QVERIFY(!keyboard);
    }

    // A Latin keyboard sits at the bottom unless the edit's top is within 50 of its top there.
    void latinPlacement_data()
    {
        QTest::addColumn<int>("editY");
        QTest::addColumn<int>("keyboardY");
        QTest::newRow("high up") << 100 << 880;
        // At the bottom the keyboard's top is at 880. An edit at 829 is 51 above it and leaves it
        // there; one at 830 is exactly 50 above and sends it to the top.
        QTest::newRow("829") << 829 << 880;
        QTest::newRow("830") << 830 << 0;
        QTest::newRow("low down") << 1200 << 0;
    }
    void latinPlacement()
    {
        QFETCH(int, editY);
        QFETCH(int, keyboardY);
        MultiKeyBoard::getInstance()->initEnglishKeyBoard();
        Host host(editY);
        // Confirms that the platform put the window where it was asked to. If it were off by one,
        // the rows for 829 and 830 would prove nothing.
        QCOMPARE(host.edit->mapToGlobal(QPoint(0, 0)).y(), editY);
        service()->showMultikb(host.edit);
        KeyBoardBase *keyboard = MultiKeyBoard::getInstance()->getCurKb();
        QVERIFY(keyboard->isVisible());
        QCOMPARE(keyboard->geometry(), QRect(0, keyboardY, 800, 400));
        MultiKeyBoard::getInstance()->hideKb();
        QVERIFY(!keyboard->isVisible());
    }

    // The pinyin keyboard: a band of 0.3125 H, at the top once the edit's top reaches 0.6 H.
    void pinyinPlacement_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<int>("editY");
        QTest::addColumn<QRect>("keyboard");
        // For a height of 1280, 0.6 H is 768 and the band is 0.3125 x 1280 = 400 high. So 767
        // still gives the bottom place at 880 and 768 the top one.
        QTest::newRow("767") << kScreen << 767 << QRect(0, 880, 800, 400);
        QTest::newRow("768") << kScreen << 768 << QRect(0, 0, 800, 400);
        QTest::newRow("top of the screen") << kScreen << 0 << QRect(0, 880, 800, 400);
        // int() cuts toward zero: 0.3125 x 1000 = 312.5, 0.6875 x 1000 = 687.5; 0.6 H = 600.
        QTest::newRow("1000 high, 599") << QRect(0, 0, 600, 1000) << 599 << QRect(0, 687, 600, 312);
        QTest::newRow("1000 high, 600") << QRect(0, 0, 600, 1000) << 600 << QRect(0, 0, 600, 312);
    }
    void pinyinPlacement()
    {
        QFETCH(QRect, screen);
        QFETCH(int, editY);
        QFETCH(QRect, keyboard);
        QCOMPARE(GlobalKeyboard::chnPlacement(screen, editY), keyboard);
        // The rows for other screens test only the calculation, since initTestCase() gave the
        // service kScreen. The kScreen rows go on to show the real keyboard.
        if (screen != kScreen)
            return;
        service()->initKeyBoard();
        Host host(editY);
        service()->showkb(host.edit);
        ChnKeyboard *chn = service()->chnKeyboard();
        QVERIFY(chn && chn->isVisible());
        QCOMPARE(chn->geometry(), keyboard);
        service()->hidekb();
        QVERIFY(!chn->isVisible());
    }

    // Which edits turn the pinyin keyboard to its digit page.
    void digitPage_data()
    {
        QTest::addColumn<QString>("pattern"); // empty: no validator
        QTest::addColumn<bool>("digits");
        QTest::newRow("[0-9]+$") << "[0-9]+$" << true;
        QTest::newRow("1-9 decimal") << "^(([1-9]{1}\\d*)|([0]{1}))(\\.(\\d){0,1})?$" << true;
        // The choice follows the text of the pattern and not what it accepts: "\d+" allows nothing
        // but digits yet keeps the letters, while the hexadecimal class with its 0-9 turns to the
        // digit page.
        QTest::newRow("\\d only") << "\\d+" << false;
        QTest::newRow("hexadecimal class") << "[A-Fa-f0-9]{12}" << true;
        QTest::newRow("letters") << "[A-Za-z]+" << false;
        QTest::newRow("no validator") << QString() << false;
        // A port or a count.
        QTest::newRow("integer validator") << "QIntValidator" << true;
    }
    void digitPage()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, digits);
        // The service's keyboard is kept from row to row, with whatever page the last one left.
        // The test therefore sets the starting page itself before each half.
        if (!service()->chnKeyboard())
            service()->initKeyBoard();
        ChnKeyboard *chn = service()->chnKeyboard();
        auto *pages = chn->findChild<QStackedWidget *>();
        Host host;
        // "QIntValidator" is a marker and not a pattern. A null string, as opposed to an empty
        // one, means that the edit gets no validator.
        if (pattern == QLatin1String("QIntValidator"))
            host.edit->setValidator(new QIntValidator(0, 65535, host.edit));
        else if (!pattern.isNull())
            host.edit->setValidator(new QRegExpValidator(QRegExp(pattern), host.edit));
        QCOMPARE(GlobalKeyboard::isNumericEdit(host.edit), digits);

        // From the letter page; then a second tap on the same edit changes nothing.
        if (!chn->isLetterPage())
            chn->switchSpecialChar();
        // Created after the starting page is set, so that turn is not counted. currentChanged
        // comes only when the page really changes, which makes the count a measure of needless
        // turning.
        QSignalSpy turned(pages, &QStackedWidget::currentChanged);
        service()->showkb(host.edit);
        QCOMPARE(chn->isLetterPage(), !digits);
        QCOMPARE(turned.count(), digits ? 1 : 0);
        service()->showkb(host.edit);
        QCOMPARE(chn->isLetterPage(), !digits);
        // The same count as after the first tap: the second showkb() turned nothing.
        QCOMPARE(turned.count(), digits ? 1 : 0);

        // From the digit page: a numeric edit keeps it, any other brings the letters back.
        if (chn->isLetterPage())
            chn->switchSpecialChar();
        // Starts the count afresh, since switchSpecialChar() may just have added a turn. From here
        // a numeric edit needs 0 turns and any other edit 1.
        turned.clear();
        service()->showkb(host.edit);
        QCOMPARE(chn->isLetterPage(), !digits);
        QCOMPARE(turned.count(), digits ? 0 : 1);
        QCOMPARE(pages->currentWidget()->objectName(), digits ? "digitPage" : "letterPage");
        service()->hidekb();
    }

    void pinyinWindow()
    {
        ChnKeyboard keyboard(nullptr);
        QCOMPARE(keyboard.objectName(), QStringLiteral("ChnKeyBoard"));
        QVERIFY(keyboard.isLetterPage());
        const Qt::WindowFlags flags = keyboard.windowFlags();
        // WindowDoesNotAcceptFocus matters most: the edit has to keep the focus while the keyboard
        // is tapped, as that is where the typed text goes.
        for (Qt::WindowType flag :
             {Qt::Tool, Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint, Qt::WindowDoesNotAcceptFocus})
            QVERIFY(flags.testFlag(flag));
        QCOMPARE(keyboard.focusPolicy(), Qt::NoFocus);
        // The keys are held to the same rule. A button that accepted focus would draw it to itself
        // on a tap.
        for (QPushButton *key : keyboard.findChildren<QPushButton *>())
            QCOMPARE(key->focusPolicy(), Qt::NoFocus);
        QVERIFY(keyboard.findChild<Vkbd::NumberKeyboard *>());
        // The layout follows the size it is given.
        keyboard.setGeometry(0, 880, 800, 400);
        keyboard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
        saveScreenshot("pinyin-letters", keyboard.grab().toImage());
        // Keys of the digit page are skipped, as that page is not showing. The others are mapped
        // to keyboard coordinates because they sit inside nested widgets, and each must lie wholly
        // within 800 x 400.
        for (QPushButton *key : keyboard.findChildren<QPushButton *>())
            if (key->isVisibleTo(&keyboard))
                QVERIFY2(QRect(QPoint(), keyboard.size()).contains(QRect(key->mapTo(&keyboard, QPoint()), key->size())),
                         qPrintable(key->text()));
        keyboard.switchSpecialChar();
        QVERIFY(!keyboard.isLetterPage());
        saveScreenshot("pinyin-digits", keyboard.grab().toImage());
    }

    // Typing pinyin and choosing candidates; digits; backspace.
    void pinyinTyping()
    {
        ChnKeyboard keyboard(nullptr);
        // An edit at 100 puts the keyboard at the bottom, from 880 down, clear of the host window.
        keyboard.setGeometry(GlobalKeyboard::chnPlacement(kScreen, 100));
        Host host;
        keyboard.show();
        host.activate();
        QCOMPARE(QApplication::focusWidget(), host.edit);

        typeOn(keyboard, "ni");
        QCOMPARE(keyboard.composition(), QStringLiteral("ni"));
        // Composed letters stay in the keyboard; the edit gets nothing until a candidate is
        // chosen.
        QCOMPARE(host.edit->text(), QString());
        // This pointer is used again further down: the candidate buttons stay and only their texts
        // change.
        QPushButton *first = keyboard.candidateList()->keys().first();
        QCOMPARE(first->text(), QString::fromUtf8("你"));
        saveScreenshot("pinyin-candidates", keyboard.grab().toImage());
        QTest::mouseClick(first, Qt::LeftButton);
        QCOMPARE(host.edit->text(), QString::fromUtf8("你"));
        QCOMPARE(keyboard.composition(), QString());

        // Two syllables: the letters after the first wait for the second character.
        settle();
        typeOn(keyboard, "hao");
        QCOMPARE(first->text(), QString::fromUtf8("好"));
        typeOn(keyboard, "pe");
        QCOMPARE(keyboard.composition(), QStringLiteral("haope"));
        // Backspace takes back a letter while letters are composed.
        QTest::mouseClick(chnKey(keyboard, QString(), Qt::Key_Backspace), Qt::LeftButton);
        QCOMPARE(keyboard.composition(), QStringLiteral("haop"));
        // "haop" is no syllable, so the candidates are those of its leading "hao" and the "p" has
        // to wait.
        QCOMPARE(first->text(), QString::fromUtf8("好"));
        QTest::mouseClick(first, Qt::LeftButton);
        QCOMPARE(host.edit->text(), QString::fromUtf8("你好"));
        // Choosing a candidate uses up only the letters it matched: "haop" minus "hao" leaves "p",
        // and typing "eng" next completes "peng".
        QCOMPARE(keyboard.composition(), QStringLiteral("p"));
        // Space types the first candidate.
        settle();
        typeOn(keyboard, "eng");
        QTest::mouseClick(chnKey(keyboard, QString(), Qt::Key_Space), Qt::LeftButton);
        QCOMPARE(host.edit->text(), QString::fromUtf8("你好碰"));
        QCOMPARE(keyboard.composition(), QString());

        // The digit page types digits; backspace with nothing composed deletes in the edit.
        settle();
        keyboard.switchSpecialChar();
        for (const QString &digit : {QStringLiteral("4"), QStringLiteral("2")}) {
            QTest::mouseClick(chnKey(keyboard, digit), Qt::LeftButton);
            settle();
        }
        QCOMPARE(host.edit->text(), QString::fromUtf8("你好碰42"));
        QTest::mouseClick(chnKey(keyboard, QString(), Qt::Key_Backspace), Qt::LeftButton);
        QCOMPARE(host.edit->text(), QString::fromUtf8("你好碰4"));
        settle();
        // Its letter key turns back; the pack-up key hides the keyboard.
        QTest::mouseClick(chnKey(keyboard, QStringLiteral("ABC")), Qt::LeftButton);
        QVERIFY(keyboard.isLetterPage());
        // The pack-up key is found by its code, Qt::Key_Escape, since chnKey() ignores the value
        // once a code is given.
        QTest::mouseClick(chnKey(keyboard, QString(), Qt::Key_Escape), Qt::LeftButton);
        QVERIFY(!keyboard.isVisible());
    }

    // Keys tapped through the window system on the pinyin keyboard, and what the field holds.
    // A key is named by its face, or: <page> (123 / ABC), <latin> (中/英), <shift>, <more> (the
    // second set of symbols), <space>, <backspace>, <first> (the first candidate), <packup>.
    void pinyinKeyTable_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("password");
        QTest::addColumn<QString>("typed");
        // Letters still being composed are not lost: a page change, a symbol, the switch to Latin
        // or packing up types them as they stand. Here "ab" goes into the edit at <page>, and 1
        // follows.
        QTest::newRow("letters, then the page") << "a b <page> 1" << false << "ab1";
        QTest::newRow("a passphrase") << "<latin> <shift> P w <page> - 7 7 3 1 <page> x <page> !" << false
                                      << "Pw-7731x!";
        QTest::newRow("pinyin") << "z h o n g <first>" << false << QString::fromUtf8("中");
        QTest::newRow("pinyin, space") << "z h o n g <space>" << false << QString::fromUtf8("中");
        QTest::newRow("letters when the keyboard packs up") << "a b <packup>" << false << "ab";
        QTest::newRow("letters before a symbol") << "n i ?" << false << "ni?";
        QTest::newRow("letters before 中/英") << "n i <latin> a" << false << "nia";
        // A token is the face a key must show at that moment, so "A" is found only while shift is
        // on and "b" only once shift has dropped back by itself.
        QTest::newRow("shift for one letter") << "<latin> <shift> A b" << false << "Ab";
        QTest::newRow("shift in pinyin") << "<shift> W o <packup>" << false << "Wo";
        QTest::newRow("more symbols") << QString::fromUtf8("<page> <more> £ <more> ~") << false << QString::fromUtf8("£~");
        // The 1 is typed on the digit page and then deleted on the letter page, so "sec1" turns
        // into "sec" and finally "secx". In a password field the letters go straight into the
        // edit, and backspace works there.
        QTest::newRow("a password: letters as they are") << "s e c <page> 1 <page> <backspace> x" << true << "secx";
        // Wi-Fi passphrases are ASCII: a password's comma and full stop are the Latin ones.
        QTest::newRow("a password's marks") << ". a , <page> - 1" << true << ".a,-1";
        // The marks are found by their faces as well, so this row and the pinyin one below also
        // show that the comma and full stop keys change face with the mode.
        QTest::newRow("marks of the Latin mode") << "<latin> a . b , c" << false << "a.b,c";
        QTest::newRow("marks of pinyin") << QString::fromUtf8("n i <first> ， 。") << false
                                         << QString::fromUtf8("你，。");
    }
    void pinyinKeyTable()
    {
        QFETCH(QString, keys);
        QFETCH(bool, password);
        QFETCH(QString, typed);
        ChnKeyboard keyboard(nullptr);
        keyboard.setGeometry(GlobalKeyboard::chnPlacement(kScreen, 100));
        Host host;
        host.edit->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
        keyboard.show();
        host.activate();
        // Maps the tokens to the object names of the keys.
        const QMap<QString, QString> named{{"<page>", "key_page"},   {"<latin>", "key_latin"},
                                           {"<shift>", "key_shift"}, {"<more>", "key_more"},
                                           {"<space>", "key_space"}, {"<backspace>", "key_backspace"},
                                           {"<packup>", "key_packUp"}};
        for (const QString &token : keys.split(' ')) {
            QAbstractButton *key = nullptr;
            if (token == "<first>") {
                key = keyboard.candidateList()->keys().first();
            } else if (named.contains(token)) {
                // More than one key may bear the same name, for instance one on each page, so the
                // visible one is picked.
                for (auto *k : keyboard.findChildren<KeyButton *>(named.value(token)))
                    if (k->isVisible())
                        key = k;
            } else {
                // A button shows a single '&' for "&&" in its text, because a lone one marks a
                // shortcut; this turns the text back into what the user sees.
                for (auto *k : keyboard.findChildren<KeyButton *>())
                    if (k->isVisible() && QString(k->text()).replace("&&", "&") == token)
                        key = k;
            }
            QVERIFY2(key && key->isVisible(), qPrintable(token));
            QVERIFY(Screen::tap(key));
            // A password's letters never show on the keyboard.
            if (password)
                QCOMPARE(keyboard.composition(), QString());
            // Only keys that type, choose or delete are followed by a wait; page, shift, mode and
            // pack-up keys are not.
            if (!token.startsWith('<') || token == "<first>" || token == "<space>" || token == "<backspace>")
                settle();
        }
        QCOMPARE(host.edit->text(), typed);
        // Every row must end with nothing left in composition, including those that end by packing
        // up.
        QCOMPARE(keyboard.composition(), QString());
    }

    void candidatePages()
    {
        ChnKeyboard keyboard(nullptr);
        Host host;
        keyboard.show();
        host.activate();
        typeOn(keyboard, "shi");
        Vkbd::CandidateList *list = keyboard.candidateList();
        // A copy, because choosing a candidate below changes what the list holds.
        const QStringList all = list->candidates();
        QVERIFY(all.size() > Vkbd::CandidateList::PageSize);
        auto *next = list->findChild<QPushButton *>("candidateNext");
        auto *previous = list->findChild<QPushButton *>("candidatePrevious");
        QVERIFY(!previous->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(list->page(), 1);
        QCOMPARE(list->keys().first()->text(), all.at(Vkbd::CandidateList::PageSize));
        // The second button of page 1 stands for index PageSize + 1 of the whole list, so the
        // choice must allow for the page and not just the button's position.
        QTest::mouseClick(list->keys().at(1), Qt::LeftButton);
        QCOMPARE(host.edit->text(), all.at(Vkbd::CandidateList::PageSize + 1));
        // A choice brings the list back to its first page, ready for the next syllable.
        QCOMPARE(list->page(), 0);
    }

    void pinyinTable_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("consumed");
        QTest::addColumn<QString>("first");
        // consumed is the number of letters the match uses up. "nih" uses 2 and leaves the "h";
        // "zhon" is only the start of a syllable and is used up whole; "v" starts none and gives
        // 0.
        QTest::newRow("a syllable") << "ni" << 2 << QString::fromUtf8("你");
        QTest::newRow("a syllable and more") << "nih" << 2 << QString::fromUtf8("你");
        QTest::newRow("unfinished syllable") << "zhon" << 4 << QString::fromUtf8("中");
        QTest::newRow("u with diaeresis as v") << "lv" << 2 << QString::fromUtf8("率");
        QTest::newRow("no syllable") << "v" << 0 << QString();
        QTest::newRow("nothing") << "" << 0 << QString();
    }
    void pinyinTable()
    {
        QFETCH(QString, letters);
        QFETCH(int, consumed);
        QFETCH(QString, first);
        const PinyinTable &table = PinyinTable::builtIn();
        // Guards against a built-in table that was read only in part.
        QVERIFY(table.syllableCount() > 380);
        const PinyinTable::Match match = table.match(letters);
        QCOMPARE(match.consumed, consumed);
        // value(0) gives an empty string for an empty list, where first() would assert.
        QCOMPARE(match.candidates.value(0), first);
        if (letters == "lv")
            QVERIFY(match.candidates.contains(QString::fromUtf8("旅")));
    }

    void pinyinTableText()
    {
        // Each entry is a syllable, a tab and its characters. Comments, empty lines and lines
        // without a tab are skipped and a CR at the end is dropped. A syllable listed twice has
        // its characters joined, so ni, zhong and zhang make 3.
        const PinyinTable table(
            QString::fromUtf8("# comment\nni\t你尼\r\n\nbad line\nni\t泥\nzhong\t中\nzhang\t张长\n"));
        QCOMPARE(table.syllableCount(), 3);
        QCOMPARE(table.match("ni").candidates, chars(QString::fromUtf8("你尼泥")));
        // Unfinished: one of each syllable in turn.
        QCOMPARE(table.match("zh").candidates, chars(QString::fromUtf8("张中长")));
        QVERIFY(!table.contains("bad line"));
    }

    // The Latin keyboards of the languages without a Part of their own here.
    void latinKeyboards_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("row1");
        QTest::addColumn<QString>("row2");
        QTest::addColumn<QString>("row3");
        QTest::addColumn<QString>("accentsOfE"); // empty: no long press
        // Row 3 ends with the "." key and the fixed key.
        QTest::newRow("English") << 1 << "qwertyuiop-"
                                 << "asdfghjkl@"
                                 << "zxcvbnm,.?" << QString();
        QTest::newRow("French") << 5 << QString::fromUtf8("azertyuiopé") << "qsdfghjklm"
                                << QString::fromUtf8("wxcvbnèàç.,") << QString::fromUtf8("éèêë");
        QTest::newRow("German") << 2 << QString::fromUtf8("qwertzuiopü") << QString::fromUtf8("asdfghjklö")
                                << QString::fromUtf8("yxcvbnmäß.,") << QString::fromUtf8("é");
        QTest::newRow("Italian") << 6 << QString::fromUtf8("qwertyuiopè") << QString::fromUtf8("asdfghjklò")
                                 << QString::fromUtf8("zxcvbnmàù.ì") << QString::fromUtf8("èé");
    }
    void latinKeyboards()
    {
        QFETCH(int, language);
        QFETCH(QString, row1);
        QFETCH(QString, row2);
        QFETCH(QString, row3);
        QFETCH(QString, accentsOfE);
        MultiKeyBoard::getInstance()->initKeyBoard(LanguageType(language));
        KeyBoardBase *keyboard = MultiKeyBoard::getInstance()->getCurKb();
        Host host;
        keyboard->show();
        host.activate();
        const QString rows[] = {row1, row2, row3};
        for (int r = 0; r < 3; ++r) {
            QString texts;
            // The buttons of a row are numbered from 1 without gaps, so the first name not found
            // ends the row. A key with a wrong name would show up as a row too short.
            for (int n = 1;; ++n) {
                auto *key = keyboard->findChild<QPushButton *>(QString("letterButton_row%1_%2").arg(r + 1).arg(n));
                if (!key)
                    break;
                texts += key->text();
            }
            QCOMPARE(texts, rows[r]);
        }
        QVERIFY(keyboard->width() <= 800);
        saveScreenshot(QStringLiteral("latin-%1").arg(keyboard->metaObject()->className()), overPage(keyboard->grab()));

        // Every letter key types itself.
        for (int n = 1; n <= row1.size(); ++n) {
            QTest::mouseClick(keyboard->findChild<QPushButton *>(QString("letterButton_row1_%1").arg(n)),
                              Qt::LeftButton);
            // Keeps the double-tap guard from swallowing the next click.
            settle();
        }
        QCOMPARE(host.edit->text(), row1);

        // A held "e": its accents, or (English) nothing but the letter.
        auto *e = keyboard->findChild<QPushButton *>(QString("letterButton_row1_%1").arg(row1.indexOf('e') + 1));
        // Looked up before the key is pressed, so a keyboard with accents must already own its
        // hidden popup. The English one has none and gives null.
        auto *popup = keyboard->findChild<QWidget *>("accentWidget");
        QTest::mousePress(e, Qt::LeftButton);
        // Holds the key for longer than the long-press delay.
        QTest::qWait(600);
        if (accentsOfE.isEmpty()) {
            QVERIFY(!popup);
            QTest::mouseRelease(e, Qt::LeftButton);
            QCOMPARE(host.edit->text(), row1 + "e");
        } else {
            QTRY_VERIFY(popup && popup->isVisible());
            QString accents;
            // The popup can have more buttons than the letter has accents; the spare ones are
            // hidden and must not be counted.
            for (auto *button : popup->findChildren<QPushButton *>())
                if (!button->isHidden())
                    accents += button->text();
            QCOMPARE(accents, accentsOfE);
            QTest::mouseRelease(e, Qt::LeftButton);
            QTest::mouseClick(popup->findChild<QPushButton *>("accentButton1"), Qt::LeftButton);
            // Letting go of the held key after the popup opened typed no "e" of its own: only the
            // chosen accent follows the first row.
            QCOMPARE(host.edit->text(), row1 + accentsOfE.left(1));
        }
        // The keyboard belongs to the singleton and would otherwise stay on screen into the next
        // row.
        keyboard->hide();
    }
};

MV410_TEST_MAIN(TestKeyboardService)
#include "tst_keyboardservice.moc"
