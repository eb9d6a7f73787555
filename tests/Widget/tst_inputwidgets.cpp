/*
 * Checks the input widgets at the level of keys, focus and mouse: the four-field IpWidget,
 * StoredAddress working on top of it, RangeLineEdit and IconRadio. Most of the tests follow the
 * focus while an address is typed or deleted; field() reaches one field by its number, while
 * typeIntoFocus() leaves it to the widget where the next key lands. Tests that rely on focus show
 * their widget and wait until its window is active, since Qt reports a focus widget only then. An
 * address with empty fields keeps its three dots, so an empty entry reads "..." and not "".
 */
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/RedefineWidget/IconRadio.h"
#include "Widget/RedefineWidget/IpWidget.h"
#include "Widget/RedefineWidget/RangeLineEdit.h"
#include "Widget/Setting/StoredAddress.h"
#include "log/log.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Returns the whole log, or an empty array if it cannot be opened, so ipSetAndGet() cuts off what
// was there before its own call.
QByteArray mainLog()
{
    QFile file(mv410log::currentLogFolder() + QStringLiteral("/main.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fields are numbered from 1 to 4, left to right in the address; another number finds nothing
// and gives null.
QLineEdit *field(IpWidget &ip, int i)
{
    return ip.findChild<QLineEdit *>(QStringLiteral("lineEdit_ip_%1").arg(i));
}

// Types key by key into whichever widget has the focus, as the on-screen keyboard delivers.
void typeIntoFocus(const QString &text)
{
    // The focus widget is asked for anew at each key, because a dot or a third digit may just have
    // moved it. Fetching it once would send the rest of the address into the first field.
    // toLatin1() limits the text to Latin-1 characters, enough for digits and dots.
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

} // namespace

// Keeps no members: the tests build their widgets as locals, so nothing typed in one test reaches
// the next.
class TestInputWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        spdlog_init();
        MultiLanguage::getInstance()->m_curLan = CHN;
        AppFont::getInstance()->init();
    }

    void ipTypingMovesOn()
    {
        IpWidget ip;
        ip.show();
        QVERIFY(QTest::qWaitForWindowActive(&ip));
        QSignalSpy changes(&ip, &IpWidget::sigIpChange);
        field(ip, 1)->setFocus();
        // Two digits leave the focus where it is, because a third may follow; the "2" below
        // completes the field and moves it on.
        QTest::keyClicks(field(ip, 1), "19");
        QVERIFY(field(ip, 1)->hasFocus());
        QTest::keyClicks(field(ip, 1), "2");
        QCOMPARE(field(ip, 1)->text(), QString("192"));
        QVERIFY(field(ip, 2)->hasFocus());
        // One signal per key typed; the move to field 2 adds none.
        QCOMPARE(changes.count(), 3);
        QCOMPARE(changes.last().at(0).toString(), QString("192..."));

        // Field 4 keeps the focus after its third digit.
        field(ip, 4)->setFocus();
        QTest::keyClicks(field(ip, 4), "254");
        QVERIFY(field(ip, 4)->hasFocus());
        // Fields 2 and 3 are empty but their dots remain: "192", "", "" and "254" join to
        // "192...254".
        QCOMPARE(ip.getIp(), QString("192...254"));
    }

    // "." ends a field that holds a digit: an address is typed as it is written, over an empty
    // entry or over one that holds another address (the field moved to has its text selected).
    void ipTypedWithDots_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("address");
        for (const char *address : {"192.168.1.1", "10.0.0.5", "172.16.254.1", "1.22.255.0"}) {
            QTest::newRow(qPrintable(QString("%1 empty").arg(address))) << "" << address << address;
            QTest::newRow(qPrintable(QString("%1 over").arg(address))) << "192.168.100.200" << address << address;
        }
        // A "." in an empty field, a second "." and one in the last field change nothing.
        QTest::newRow("leading dot") << ""
                                     << ".10.0.0.5"
                                     << "10.0.0.5";
        // The first dot moves from field 1 to field 2; the second then finds field 2 empty and is
        // dropped, so the "0" still lands there.
        QTest::newRow("doubled dot") << ""
                                     << "10..0.0.5"
                                     << "10.0.0.5";
        // The third digit of "192" has already moved the focus, so the dot typed after it arrives
        // in an empty field. If it moved on again, field 2 would be skipped.
        QTest::newRow("dot after three digits") << ""
                                                << "192.168.1.1"
                                                << "192.168.1.1";
        QTest::newRow("dot in the last field") << ""
                                               << "10.0.0.5."
                                               << "10.0.0.5";
        QTest::newRow("dot between last digits") << ""
                                                 << "10.0.0.5.5"
                                                 << "10.0.0.55";
        // Field 4 has nowhere to pass the focus, so its dots are ignored and its digits add up:
        // "4", "5" and "6" become "456", just as "5.5" becomes "55" in the row before.
        QTest::newRow("a fifth part") << ""
                                      << "1.2.3.4.5.6"
                                      << "1.2.3.456";
    }
    void ipTypedWithDots()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        IpWidget ip;
        if (!before.isEmpty())
            ip.setIp(before);
        ip.show();
        QVERIFY(QTest::qWaitForWindowActive(&ip));
        field(ip, 1)->setFocus();
        // Only field 1 is emptied by hand. In the "over" rows the other fields still hold the old
        // parts, which the typed digits must replace through the selection made on entering a
        // field.
        field(ip, 1)->clear();
        // Created after setIp() and clear(), so the signals counted below come from typing alone.
        QSignalSpy changes(&ip, &IpWidget::sigIpChange);
        typeIntoFocus(typed);
        // QTEST compares with the "address" column of the current row, which is why that column is
        // not fetched above.
        QTEST(ip.getIp(), "address");
        QVERIFY(changes.count() > 0);
        QTEST(changes.last().at(0).toString(), "address");
    }

    void ipDotMovesOnlyFromAFieldWithADigit()
    {
        IpWidget ip;
        ip.show();
        QVERIFY(QTest::qWaitForWindowActive(&ip));
        field(ip, 2)->setFocus();
        // Field 2 is empty, so the dot neither moves the focus nor appears in the text; after the
        // "7" the same key moves on to field 3.
        QTest::keyClick(field(ip, 2), '.');
        QVERIFY(field(ip, 2)->hasFocus());
        QTest::keyClick(field(ip, 2), '7');
        QTest::keyClick(field(ip, 2), '.');
        QVERIFY(field(ip, 3)->hasFocus());
        field(ip, 4)->setFocus();
        QTest::keyClick(field(ip, 4), '9');
        QTest::keyClick(field(ip, 4), '.');
        QVERIFY(field(ip, 4)->hasFocus());
        // Fields 1 and 3 were never filled: "", "7", "" and "9" give ".7..9".
        QCOMPARE(ip.getIp(), QString(".7..9"));
    }

    // A field keeps up to three digits as typed, a byte out of range too: the page refuses the
    // address rather than the field cutting a digit off.
    void ipFieldsShowWhatIsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("256") << "256"
                             << "256";
        QTest::newRow("300") << "300"
                             << "300";
        QTest::newRow("999") << "999"
                             << "999";
        QTest::newRow("255") << "255"
                             << "255";
        QTest::newRow("249") << "249"
                             << "249";
        QTest::newRow("199") << "199"
                             << "199";
        QTest::newRow("01") << "01"
                            << "01";
        QTest::newRow("00") << "00"
                            << "00";
        QTest::newRow("001") << "001"
                             << "001";
        QTest::newRow("a fourth digit refused") << "1234"
                                                << "123";
        QTest::newRow("letters refused") << "1a"
                                         << "1";
    }
    void ipFieldsShowWhatIsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        IpWidget ip;
        // The keys go straight to field 3 of a widget that is not shown, whatever has the focus.
        // With "1234" the fourth digit is therefore refused by the field itself and does not
        // merely land in the next one.
        QTest::keyClicks(field(ip, 3), typed);
        QCOMPARE(field(ip, 3)->text(), kept);
    }

    void ipSetAndGet_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("logged");
        QTest::newRow("four parts") << "10.0.0.1"
                                    << "10.0.0.1" << false;
        QTest::newRow("three parts") << "10.0.0"
                                     << "1.2.3.4" << true;
        QTest::newRow("five parts") << "1.2.3.4.5"
                                    << "1.2.3.4" << true;
        // Empty parts do not count: "9..8.7.6" leaves 9, 8, 7 and 6, which are four parts and thus
        // accepted.
        QTest::newRow("doubled dot") << "9..8.7.6"
                                     << "9.8.7.6" << false;
        // 300 fits into three digits, so setIp() shows it; the range of a byte is not its concern,
        // whereas the four digits of "1921" below are refused.
        QTest::newRow("not checked") << "300.1.1.1"
                                     << "300.1.1.1" << false;
        // Only what the digit fields could hold is shown.
        QTest::newRow("four-part host name") << "api.test.cloud.example"
                                             << "1.2.3.4" << true;
        QTest::newRow("address with a port") << "192.168.1.1:8080"
                                             << "1.2.3.4" << true;
        QTest::newRow("four digits") << "1921.168.1.1"
                                     << "1.2.3.4" << true;
        // The text is not trimmed: the last part is "1 " with its blank, which a digit field could
        // not hold.
        QTest::newRow("blanks") << "10.0.0.1 "
                                << "1.2.3.4" << true;
    }
    void ipSetAndGet()
    {
        QFETCH(QString, given);
        QFETCH(QString, result);
        QFETCH(bool, logged);
        IpWidget ip;
        QCOMPARE(ip.getIp(), QString("..."));
        // A known address goes in first, so that a refused one can be told from one that empties
        // the fields.
        ip.setIp("1.2.3.4");
        const int before = mainLog().size();
        ip.setIp(given);
        QCOMPARE(ip.getIp(), result);
        const QByteArray line = "] ip addr error:" + given.toUtf8() + "\n";
        // Compared with the flag in both directions, so an accepted address must also leave no
        // error line. Only the log written since "before" counts.
        QCOMPARE(mainLog().mid(before).contains(line), logged);
    }

    // A stored server address: shown only when the fields can hold it, and kept by a confirm
    // that did not edit the entry; an edit gives what was typed, never a mixture with it.
    void storedAddress_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("edited"); // the entry after "7" typed into the first field
        QTest::newRow("four-part host name") << "api.test.cloud.example"
                                             << "..."
                                             << "7...";
        QTest::newRow("address with a port") << "192.168.1.1:8080"
                                             << "..."
                                             << "7...";
        QTest::newRow("an address") << "192.168.1.1"
                                    << "192.168.1.1"
                                    << "7.168.1.1";
        QTest::newRow("empty") << ""
                               << "..."
                               << "7...";
    }
    void storedAddress()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, edited);
        IpWidget ip;
        // Filled beforehand so that "..." after show() proves that an address the fields cannot
        // hold also clears what stood there.
        ip.setIp("10.20.30.40");
        StoredAddress address;
        address.show(&ip, stored);
        QCOMPARE(ip.getIp(), shown);
        QCOMPARE(address.text(&ip), stored);
        ip.show();
        QVERIFY(QTest::qWaitForWindowActive(&ip));
        field(ip, 1)->setFocus();
        field(ip, 1)->selectAll();
        typeIntoFocus("7");
        QTEST(ip.getIp(), "edited");
        QCOMPARE(address.text(&ip), edited);
    }

    // The backspace key in an empty field goes back to the end of the one before (the first
    // field keeps the focus): an address is emptied with that key alone, from the last field.
    void ipBackspaceMovesBack()
    {
        IpWidget ip;
        ip.setIp("192.168.1.10");
        ip.show();
        QVERIFY(QTest::qWaitForWindowActive(&ip));
        field(ip, 4)->setFocus();
        // end(false) puts the cursor behind the last digit with nothing selected, so that a press
        // deletes one digit and not the whole field.
        field(ip, 4)->end(false);
        int presses = 0;
        // The limit of 20 ends the loop if the focus gets stuck in an empty field; the test then
        // fails in the comparison below and does not hang.
        while (ip.getIp() != QLatin1String("...") && presses < 20) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            ++presses;
        }
        QCOMPARE(ip.getIp(), QString("..."));
        // Nine digits, three moves back.
        QCOMPARE(presses, 12);
        QVERIFY(field(ip, 1)->hasFocus());
        // There is no field before the first, so a further press in the empty entry must leave the
        // focus alone.
        QTest::keyClick(field(ip, 1), Qt::Key_Backspace);
        QVERIFY(field(ip, 1)->hasFocus());

        // In a field that holds digits the key deletes, and the move lands behind the text.
        ip.setIp("1.22.3.4");
        field(ip, 3)->setFocus();
        field(ip, 3)->end(false);
        QTest::keyClick(field(ip, 3), Qt::Key_Backspace);
        QCOMPARE(ip.getIp(), QString("1.22..4"));
        QVERIFY(field(ip, 3)->hasFocus());
        // Field 3 is empty now, so this press only moves: the address stays "1.22..4" and the
        // cursor stands at 2, behind "22". Deleting in field 2 takes the next press, which leaves
        // "1.2..4".
        QTest::keyClick(field(ip, 3), Qt::Key_Backspace);
        QVERIFY(field(ip, 2)->hasFocus());
        QCOMPARE(field(ip, 2)->cursorPosition(), 2);
        QVERIFY(!field(ip, 2)->hasSelectedText());
        QCOMPARE(ip.getIp(), QString("1.22..4"));
        QTest::keyClick(field(ip, 2), Qt::Key_Backspace);
        QCOMPARE(ip.getIp(), QString("1.2..4"));
    }

    void ipSetFocusAndSignals()
    {
        IpWidget ip;
        ip.show();
        QVERIFY(QTest::qWaitForWindowActive(&ip));
        field(ip, 1)->setFocus();
        QSignalSpy changes(&ip, &IpWidget::sigIpChange);
        ip.setIp("10.0.0.1");
        QVERIFY(field(ip, 1)->hasFocus());
        // setIp() fills the fields one after another and each reports its change, so a listener
        // also sees unfinished addresses; the first one here is "10...".
        QCOMPARE(changes.count(), 4);
        QCOMPARE(changes.first().at(0).toString(), QString("10..."));
        ip.setIp("300.1.1.1");
        // A three-digit part set by setIp() moves the focus just as a typed one does: 300 passes
        // it from field 1 to field 2, while the single digits after it leave it there.
        QVERIFY(field(ip, 2)->hasFocus());
        ip.setIp("192.168.100.200");
        QVERIFY(field(ip, 4)->hasFocus());
        changes.clear();
        ip.clear();
        // One signal for each of the four fields, all of which held digits before clear().
        QCOMPARE(changes.count(), 4);
        QCOMPARE(ip.getIp(), QString("..."));

        ip.resize(500, 58);
        ip.setIp("192.168.1.10");
        QVERIFY(!saveScreenshot("ipwidget", ip.grab().toImage()).isEmpty());
    }

    void rangeLineEditReportsEveryFocusLoss()
    {
        QWidget form;
        auto *layout = new QVBoxLayout(&form);
        auto *edit = new RangeLineEdit(&form);
        auto *other = new QLineEdit(&form);
        layout->addWidget(edit);
        layout->addWidget(other);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QSignalSpy finished(edit, &RangeLineEdit::editFinshed);
        // Nothing is typed in either round, so the signal must come from the loss of focus alone
        // and not from an edit. The second round shows that it is repeated.
        for (int i = 1; i <= 2; ++i) {
            edit->setFocus();
            other->setFocus();
            QCOMPARE(finished.count(), i);
        }
    }

    void iconRadio()
    {
        QWidget form;
        form.resize(420, 200);
        auto *layout = new QHBoxLayout(&form);
        QButtonGroup group;
        QList<IconRadio *> radios;
        for (int i = 0; i < 2; ++i) {
            auto *radio = new IconRadio(&form);
            radio->setFixedSize(180, 180);
            // The line break divides the text: "猫" becomes the item name and "Cat" the short name.
            // Without one, as with "犬", the short name is empty.
            radio->setTextAndRadioIcon(i == 0 ? "猫\nCat" : "犬", ":/Icon/radioButton_true.png",
                                       ":/Icon/radioButton_false.png");
            // The group makes the two radios exclude each other; the loop index serves as id, so
            // checkedId() is 1 for the second.
            group.addButton(radio->getRadio(), i);
            layout->addWidget(radio);
            radios << radio;
        }
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(radios[0]->getItemName(), QString("猫"));
        QCOMPARE(radios[0]->getItemShortName(), QString("Cat"));
        QCOMPARE(radios[1]->getItemName(), QString("犬"));
        QCOMPARE(radios[1]->getItemShortName(), QString());
        QCOMPARE(radios[0]->getLabel()->height(), 90);
        // The real radio button stays out of sight, so the clicks below go to the IconRadio around
        // it, which has to pass them on.
        QVERIFY(!radios[0]->getRadio()->isVisible());

        auto *picture = radios[0]->findChild<QLabel *>("label_icon");
        // A copy of the picture before any click, kept to tell the checked icon from the unchecked
        // one later.
        const QImage unchecked = picture->pixmap(Qt::ReturnByValue).toImage();
        QTest::mouseClick(radios[0], Qt::LeftButton);
        QVERIFY(radios[0]->getRadio()->isChecked());
        QVERIFY(picture->pixmap(Qt::ReturnByValue).toImage() != unchecked);
        // A second press does not uncheck; another radio of the group does.
        QTest::mouseClick(radios[0], Qt::LeftButton);
        QVERIFY(radios[0]->getRadio()->isChecked());
        QTest::mouseClick(radios[1], Qt::LeftButton);
        QCOMPARE(group.checkedId(), 1);
        // The first radio was unchecked by the group and not by a click on it, so its picture has
        // to follow the state of the button and not just its own mouse presses.
        QCOMPARE(picture->pixmap(Qt::ReturnByValue).toImage(), unchecked);
        QVERIFY(!saveScreenshot("iconradio", form.grab().toImage()).isEmpty());
    }
};

MV410_TEST_MAIN(TestInputWidgets)
#include "tst_inputwidgets.moc"
