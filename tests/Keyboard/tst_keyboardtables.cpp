// Every character of a Latin keyboard's symbol and more-symbol pages, typed by a person's taps on
// what shows (turning the pages and the case as needed), one keyboard a case.

#include "Keyboard/LatinFormKeyBoard.h"
#include "Keyboard/LatinKeyBoards.h"
#include "Keyboard/SpainKeyboard.h"
#include "ScreenKeyboard.h"
#include "TestSandbox.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <memory>

class TestKeyboardTables : public QObject
{
    Q_OBJECT

private slots:
    // The Spanish form has no key for the more-symbol page's last entry, "℉", as the keyboard has
    // always had it.
    void everyTableCharacterTypes_data()
    {
        QTest::addColumn<QString>("unreachable");
        for (const char *name : {"English", "French", "German", "Italian"})
            QTest::newRow(name) << QString();
        QTest::newRow("Spanish") << QString::fromUtf8("℉");
        QTest::newRow("Portuguese") << QString::fromUtf8("℉");
    }
    void everyTableCharacterTypes()
    {
        QFETCH(QString, unreachable);
        const QString name = QTest::currentDataTag();
        std::unique_ptr<KeyBoardBase> keyboard;
        if (name == "English")
            keyboard = std::make_unique<EnglishKeyBoard>();
        else if (name == "French")
            keyboard = std::make_unique<FrenchKeyBoard>();
        else if (name == "German")
            keyboard = std::make_unique<GermanKeyBoard>();
        else if (name == "Italian")
            keyboard = std::make_unique<ItalianKeyBoard>();
        else if (name == "Spanish")
            keyboard = std::make_unique<SpainKeyboard>();
        else
            keyboard = std::make_unique<PortugalKeyBoard>();

        QWidget page;
        auto *edit = new QLineEdit(&page);
        page.setGeometry(0, 100, 800, 100);
        page.show();
        keyboard->move(0, 880);
        keyboard->show();
        // The offscreen platform activates every window it shows (the device's does not activate a
        // window that takes no focus), so the page is made active again.
        QApplication::processEvents();
        QApplication::setActiveWindow(&page);
        edit->setFocus();
        QCOMPARE(QApplication::focusWidget(), edit);

        QString all;
        for (const QVector<QStringList> &table : {latinSymbolTable(), latinMoreSymbolTable()})
            for (const QStringList &row : table)
                for (QString entry : row) {
                    entry.replace("&&", "&");
                    if (!all.contains(entry) && !unreachable.contains(entry))
                        all += entry;
                }
        QString why;
        for (const QChar c : all) {
            const QString before = edit->text();
            QVERIFY2(ScreenKeyboard::type(QString(c), &why), qPrintable(why));
            QCOMPARE(edit->text(), before + c);
        }
    }
};

MV410_TEST_MAIN(TestKeyboardTables)
#include "tst_keyboardtables.moc"
