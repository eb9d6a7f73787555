// The sample input page without a board: numbering mode, the field rules while typing, the
// checks and the record written by Next, refilling on show, and the card pull.

#include "../Widget/Screenshot.h"
#include "Config/Config.h"
#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Global/GlobalEnum.h"
#include "Global/TestVarSingleton.h"
#include "PageHost.h"
#include "Resource/EmbeddedResources.h"
#include "TestSandbox.h"
#include "Widget/Detect/InputPidWidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// next() compares the dialog text with this string as a whole, so a change of wording or
// punctuation on the page must be made here too.
const QString kAllZeros = QString::fromUtf8("样本编号输入错误，不能全部为0");

// Types `text` key by key (characters without a key of their own are put in as an input
// method would).
void type(QLineEdit *line, const QString &text)
{
    // Each character arrives as its own edit, so the field applies its rules after every key.
    // Typed "05" thus loses the 0 first and keeps the 5, while the same text set in one go is
    // cleared altogether.
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClicks(line, QString(c));
        else
            line->insert(QString(c));
    }
}

// The mode goes through the ini file, not through the page, so the tests call this before
// showPage(). 0 gives automatic numbers and 1 lets the user type one.
void setNumbering(int type)
{
    Config::writeIniPara("Personalise", {"PidNumberType"}, {type}, INIT_INI_PATH);
}

} // namespace

// All tests share one page, one sample record (the singleton's sampleVar) and one ini file. init()
// puts the record and the numbering mode back before each test row, and showPage() then makes the
// page refill itself from them. A test that needs manual numbering or other record values must set
// them between those two steps.
class TestInputPidPage : public QObject
{
    Q_OBJECT

    PageHost *host = nullptr;
    // Created by the host in initTestCase() and not deleted here; cleanupTestCase() deletes only
    // the watcher and the host.
    InputPidWidget *page = nullptr;
    DialogWatcher *dialogs = nullptr;

    // The lookups go by object name and type, and findChild() returns null when either does not
    // match. Renaming a widget on the page therefore means renaming it in these tests as well.
    QLineEdit *edit(const char *name) { return page->findChild<QLineEdit *>(name); }
    QComboBox *combo(const char *name) { return page->findChild<QComboBox *>(name); }
    QWidget *widget(const char *name) { return page->findChild<QWidget *>(name); }
    QRadioButton *animal(const char *name)
    {
        // The name belongs to the wrapper around icon and button: "cat" finds "iconRadio_cat", and
        // the radio button is then taken from inside it.
        return page->findChild<QWidget *>(QString("iconRadio_") + name)->findChild<QRadioButton *>();
    }
    QList<QRadioButton *> animals() { return {animal("cat"), animal("dog"), animal("horse"), animal("other")}; }
    void showPage()
    {
        // Going to page 0 first takes the input page off the screen, so the switch to 2 is a fresh
        // showing even if the test was already on it. The tests of refilling rest on this.
        host->switchTo(0);
        host->switchTo(2);
        // A failed QVERIFY returns from this helper only. The calling test is marked as failed but
        // runs on.
        QVERIFY(page->isVisible());
    }

private slots:
    void initTestCase()
    {
        EmbeddedResources::init();
        // The mode and the empty record are in place before the page is built, so that the number
        // 0001 checked below comes from a known start.
        setNumbering(0);
        TestVarSingleton::getInstance()->sampleVar.init();
        host = new PageHost;
        page = host->add<InputPidWidget>(2);
        host->show();
        dialogs = new DialogWatcher;
        QCOMPARE(TestVarSingleton::getInstance()->sampleVar.pid, QString("0001")); // first automatic number
        // These positions are exact, so moving a widget by one pixel fails the test. The button's
        // centre lies at 280 + 240 / 2 = 400, the middle of an 800 pixel wide page.
        QCOMPARE(page->findChild<QWidget *>("pushButton_next")->geometry(), QRect(280, 940, 240, 64));
        QCOMPARE(page->findChild<QWidget *>("widget_animalType")->geometry(), QRect(40, 529, 701, 391));
        // storedRecord() selects entries by index, up to 3 for the sex and 1 for months, so the
        // number and order of the entries matter there too.
        QCOMPARE(combo("comboBox_sexual")->count(), 4);
        QCOMPARE(combo("comboBox_animalAge")->itemText(1), QString::fromUtf8("月"));
        for (const char *name : {"cat", "dog", "horse", "other"}) {
            const QLabel *icon =
                page->findChild<QWidget *>(QString("iconRadio_") + name)->findChild<QLabel *>("label_icon");
            // A pixmap loaded from a wrong path is null and raises no error, so this check is what
            // reveals a lost icon. The message names the animal.
            QVERIFY2(!icon->pixmap(Qt::ReturnByValue).isNull(), name);
        }
    }
    void cleanupTestCase()
    {
        delete dialogs;
        delete host;
    }
    // Qt Test runs this before every data row, not just once per test function.
    void init()
    {
        dialogs->seen.clear();
        setNumbering(0);
        SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
        test.init();
        // Set by hand after init(), so each row expects the same number however many numbers were
        // handed out before.
        test.pid = "0001";
        test.itemName = "aPTT/PT";
        test.sampleType = QString::fromUtf8("血浆");
    }

    void numberingMode_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("fieldEnabled");
        QTest::newRow("automatic") << 0 << false;
        QTest::newRow("manual") << 1 << true;
    }
    void numberingMode()
    {
        QFETCH(int, type);
        QFETCH(bool, fieldEnabled);
        setNumbering(type);
        showPage();
        // The mode decides only whether the number can be edited; the number from the record is
        // shown in both.
        QCOMPARE(edit("lineEdit_pid")->isEnabled(), fieldEnabled);
        QCOMPARE(edit("lineEdit_pid")->text(), QString("0001"));
        QCOMPARE(page->findChild<QLabel *>("label_itemName")->text(), QString("aPTT/PT"));
        QCOMPARE(page->findChild<QLabel *>("label_sampleType")->text(), QString::fromUtf8("血浆"));
        // isHidden() looks at the label's own state. !isVisible() would also hold if merely a
        // parent were hidden.
        QVERIFY(widget("label_pid_warning")->isHidden());
        QVERIFY(widget("labelDetectProject_warning")->isHidden());
        for (QRadioButton *radio : animals())
            QVERIFY(!radio->isChecked());
    }

    void typingRules_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        const QString chinese11 = QString::fromUtf8("一二三四五六七八九十百");
        // The 25 and 26 character rows sit on either side of the limit: the last allowed character
        // must stay and the next one must go.
        QTest::newRow("number: 25 kept") << "lineEdit_pid" << QString(25, 'A') << QString(25, 'A');
        QTest::newRow("number: 26th cut") << "lineEdit_pid" << QString(26, 'A') << QString(25, 'A');
        QTest::newRow("name: 26th cut") << "lineEdit_animalName" << QString(26, 'b') << QString(25, 'b');
        QTest::newRow("name: 11th Chinese removed") << "lineEdit_animalName" << chinese11 << chinese11.left(10);
        // 2 + 10 + 2 = 14 characters, of which 10 are Chinese, so both limits hold and nothing may
        // be removed. The row would fail if Latin letters counted towards the limit of 10.
        QTest::newRow("name: 10 Chinese among Latin") << "lineEdit_animalName"
                                                      << "ab" + chinese11.left(10) + "cd"
                                                      << "ab" + chinese11.left(10) + "cd";
        QTest::newRow("age: 0 cleared") << "lineEdit_animalAge"
                                        << "0"
                                        << "";
        QTest::newRow("age: 05 cleared") << "lineEdit_animalAge"
                                         << "05"
                                         << "5";
        QTest::newRow("age: 1234 cut") << "lineEdit_animalAge"
                                       << "1234"
                                       << "123";
        QTest::newRow("age: letters refused") << "lineEdit_animalAge"
                                              << "1a2"
                                              << "12";
        QTest::newRow("age: 999") << "lineEdit_animalAge"
                                  << "999"
                                  << "999";
    }
    void typingRules()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // In automatic mode the number field is disabled and takes no key clicks, so the number
        // rows need manual mode.
        setNumbering(1);
        showPage();
        QLineEdit *line = page->findChild<QLineEdit *>(field);
        // The number field opens with "0001", which would use up 4 of the 25 places.
        line->clear();
        type(line, typed);
        QCOMPARE(line->text(), kept);
    }

    // Typed at once (pasted), a leading zero clears the whole field.
    void ageWithLeadingZeroPasted()
    {
        showPage();
        // setText() emits textChanged but not textEdited, so the rule cannot depend on textEdited
        // alone.
        edit("lineEdit_animalAge")->setText("05");
        QCOMPARE(edit("lineEdit_animalAge")->text(), QString());
    }

    void next_data()
    {
        QTest::addColumn<int>("numbering");
        QTest::addColumn<QString>("pid");
        QTest::addColumn<QString>("radio");   // empty: none chosen
        QTest::addColumn<QString>("outcome"); // "page 3", "number warning", "animal warning", "all zeros"
        QTest::newRow("automatic number") << 0 << QString() << "dog"
                                          << "page 3";
        QTest::newRow("manual, empty number") << 1 << ""
                                              << "cat"
                                              << "number warning";
        QTest::newRow("no animal chosen") << 1 << "A12"
                                          << ""
                                          << "animal warning";
        // With both entries missing only the number warning may appear, which fixes the order of
        // the two checks.
        QTest::newRow("empty number before animal") << 1 << ""
                                                    << ""
                                                    << "number warning";
        QTest::newRow("0") << 1 << "0"
                           << "cat"
                           << "all zeros";
        QTest::newRow("00") << 1 << "00"
                            << "horse"
                            << "all zeros";
        QTest::newRow("0000") << 1 << "0000"
                              << "other"
                              << "all zeros";
        // One character other than 0 is enough to make a number valid, wherever it stands; "10"
        // below shows that a trailing zero does no harm either.
        QTest::newRow("0a0") << 1 << "0a0"
                             << "cat"
                             << "page 3";
        QTest::newRow("10") << 1 << "10"
                            << "other"
                            << "page 3";
    }
    // Sets the mode, fills in the row's entries, presses Next once and then checks every possible
    // result, so a row also fails when a second warning or message appears beside the expected
    // one.
    void next()
    {
        QFETCH(int, numbering);
        QFETCH(QString, pid);
        QFETCH(QString, radio);
        QFETCH(QString, outcome);
        setNumbering(numbering);
        showPage();
        // In automatic mode the field is left alone and the row's number goes unused. An empty
        // number types nothing, so the field stays cleared.
        if (numbering != 0) {
            edit("lineEdit_pid")->clear();
            QTest::keyClicks(edit("lineEdit_pid"), pid);
        }
        if (!radio.isEmpty())
            animal(qPrintable(radio))->setChecked(true);
        // The spy has to exist before the click, since it records only signals emitted after its
        // creation.
        QSignalSpy spy(page, &BaseWidget::sigSwithPage);
        QTest::mouseClick(widget("pushButton_next"), Qt::LeftButton);

        const SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
        QCOMPARE(widget("label_pid_warning")->isVisible(), outcome == "number warning");
        QCOMPARE(widget("labelDetectProject_warning")->isVisible(), outcome == "animal warning");
        if (outcome == "all zeros") {
            QCOMPARE(dialogs->texts(), QStringList{kAllZeros});
            QVERIFY(dialogs->seen.first().button); // this message has its OK button
        } else {
            QVERIFY(dialogs->seen.isEmpty());
        }
        if (outcome == "page 3") {
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.first().at(0).toInt(), 3);
            // In automatic mode the record must still hold the 0001 from init(); in manual mode it
            // must hold the typed text unchanged, such as "0a0".
            QCOMPARE(test.pid, numbering == 0 ? QString("0001") : pid);
            const QMap<QString, int> ids{{"cat", eCat}, {"dog", eDog}, {"horse", eHorse}, {"other", eOther}};
            QCOMPARE(test.animalType, ids.value(radio));
        } else {
            QCOMPARE(spy.count(), 0);
            // A refused Next must leave the record alone. In the row "0" the cat is chosen on the
            // page, yet the stored animal stays eNoneAnimal.
            QCOMPARE(test.animalType, int(eNoneAnimal));
        }
    }

    void choosingAnimalHidesItsWarning()
    {
        // init() has set automatic numbering, so the number is already filled in and Next gets as
        // far as the animal check.
        showPage();
        QTest::mouseClick(widget("pushButton_next"), Qt::LeftButton);
        QVERIFY(widget("labelDetectProject_warning")->isVisible());
        // setChecked() emits toggled but not clicked, so the warning has to go away on the change
        // of state, not only on a mouse click.
        animal("horse")->setChecked(true);
        QVERIFY(widget("labelDetectProject_warning")->isHidden());
    }

    void storedRecord_data()
    {
        QTest::addColumn<QString>("age");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("storedAge");
        // The age is stored as one text, number followed by the unit's caption: "12" with unit 1
        // gives "12月". Without a number nothing is stored, not even the chosen unit.
        QTest::newRow("12 months") << "12" << 1 << 1 << QString::fromUtf8("12月");
        QTest::newRow("3 years") << "3" << 0 << 3 << QString::fromUtf8("3岁");
        QTest::newRow("no age, a unit chosen") << "" << 2 << 0 << QString();
    }
    void storedRecord()
    {
        QFETCH(QString, age);
        QFETCH(int, unit);
        QFETCH(int, sex);
        QFETCH(QString, storedAge);
        showPage();
        QTest::keyClicks(edit("lineEdit_animalName"), "Rex");
        QTest::keyClicks(edit("lineEdit_animalAge"), age);
        combo("comboBox_animalAge")->setCurrentIndex(unit);
        combo("comboBox_sexual")->setCurrentIndex(sex);
        animal("cat")->setChecked(true);
        QTest::mouseClick(widget("pushButton_next"), Qt::LeftButton);
        const SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
        QCOMPARE(test.animalName, QString("Rex"));
        QCOMPARE(test.animalAge, storedAge);
        QCOMPARE(test.animalSexual, combo("comboBox_sexual")->itemText(sex));
        QCOMPARE(test.animalType, int(eCat));

        // Back from the add-sample page: the stored data show again.
        showPage();
        QCOMPARE(edit("lineEdit_animalName")->text(), QString("Rex"));
        QCOMPARE(edit("lineEdit_animalAge")->text(), age);
        // The unit is recovered from the stored age text. In the row without an age that text is
        // empty, so unit 2 is lost and the box returns to 0.
        QCOMPARE(combo("comboBox_animalAge")->currentIndex(), age.isEmpty() ? 0 : unit);
        QCOMPARE(combo("comboBox_sexual")->currentIndex(), sex);
        QVERIFY(animal("cat")->isChecked());

        // A finished test clears the record: no animal is chosen on the next showing.
        TestVarSingleton::getInstance()->sampleVar.init();
        showPage();
        for (QRadioButton *radio : animals())
            QVERIFY(!radio->isChecked());
        QCOMPARE(edit("lineEdit_animalName")->text(), QString());
        QCOMPARE(combo("comboBox_sexual")->currentIndex(), 0);
    }

    void pulledCard()
    {
        ElecFrame *board = ElecThreadCtrl::getInstance()->elecFrame();
        showPage();
        QSignalSpy spy(page, &BaseWidget::sigSwithPage);
        // The signal is emitted by hand in place of a real card pull. The count is read straight
        // afterwards with no event loop in between, so the page must react within the emit; a
        // queued connection would fail here.
        emit board->sigPullCard();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toInt(), 0);
        // The test itself does not switch pages, so this shows that the host has followed the
        // page's signal.
        QVERIFY(!page->isVisible());
        emit board->sigPullCard(); // on another page: nothing here
        QCOMPARE(spy.count(), 1);
    }

    // The marked captions (sample number, species) show their whole text and the red star, in
    // Chinese and in the languages with the longest captions; the fields start after them.
    void captionsWhole_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"CHN", "EN", "DE", "FRFR", "ES"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void captionsWhole()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY(translator.load(":/Resource/Translations/" + code + ".qm"));
        QCoreApplication::installTranslator(&translator);
        QWidget window;
        window.resize(800, 1064);
        // A new page is built while the translator is installed, because the shared one was
        // created without it. The window owns it and deletes it at the end of the row.
        auto *fresh = new InputPidWidget(&window);
        fresh->setGeometry(0, 0, 800, 1064);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shot = window.grab().toImage(); // paints every caption once
        QCoreApplication::removeTranslator(&translator);
        saveScreenshot("inputpidpage-" + code, shot);

        const QStringList sources = {QString::fromUtf8("样本编号"), QString::fromUtf8("动物种类")};
        const QStringList names = {"label_imput_pw", "label_imput_pw_2"};
        const QWidget *field = fresh->findChild<QWidget *>("lineEdit_pid");
        for (int i = 0; i < names.size(); ++i) {
            const QWidget *caption = fresh->findChild<QWidget *>(names[i]);
            const auto *text = caption->findChild<QLabel *>("label_text");
            const auto *star = caption->findChild<QLabel *>("label_warning");
            // translate() is asked of the translator object directly, which works although it is
            // no longer installed. A caption missing from the translation file fails here.
            QCOMPARE(text->text(), translator.translate("InputPidWidget", sources[i].toUtf8().constData()));
            // A label cuts off text that does not fit without any notice, so the width the font
            // needs is compared with the width the label has.
            const int needed = text->fontMetrics().horizontalAdvance(text->text());
            QVERIFY2(text->width() >= needed,
                     qPrintable(QString("%1: %2 px of %3").arg(text->text()).arg(text->width()).arg(needed)));
            // QRect::right() is left + width - 1. A text label at 0 with width 100 ends at 99, and
            // a star ending at 119 just fits a caption 120 wide.
            QVERIFY2(star->isVisible() && star->geometry().left() >= text->geometry().right() &&
                         star->geometry().right() < caption->width() &&
                         star->width() >= star->fontMetrics().horizontalAdvance(QStringLiteral("*")),
                     qPrintable(text->text() + ": the star is cut or covers the text"));
            // Both captions are measured against the left edge of the number field, in parent
            // coordinates.
            QVERIFY2(caption->geometry().right() < field->geometry().left(),
                     qPrintable(text->text() + ": the caption runs under the field"));
        }
    }
};

MV410_TEST_MAIN(TestInputPidPage)
#include "tst_inputpidpage.moc"
