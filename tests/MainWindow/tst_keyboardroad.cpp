// Typing through the main window with the keyboard of each user-interface language: a tap on a
// line edit of a settings page and of the sample input page shows the keyboard clear of the
// edit, its keys type into the edit, and a page switch hides it.

#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "Keyboard/ChnKeyboard.h"
#include "Keyboard/GlobalKeyboard.h"
#include "Keyboard/KeyBoardBase.h"
#include "Keyboard/KeyButton.h"
#include "Keyboard/MultiKeyBoard.h"
#include "MainWindowFixture.h"
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Util/Font/AppFont.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/BaseWidget.h"
#include "Widget/Dialog/DialogSingleton.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

using namespace mainwindow;

namespace {

const QRect kScreen(0, 0, 800, 1280);

QLineEdit *edit(MV410 *window, const char *name)
{
    return window->findChild<QLineEdit *>(QLatin1String(name));
}

// The main window with the keyboard over it, as the screen shows them.
QImage screen(MV410 *window, QWidget *keyboard)
{
    QImage image = window->grab().toImage();
    QPainter painter(&image);
    painter.drawPixmap(keyboard->geometry().topLeft() - window->geometry().topLeft(), keyboard->grab());
    return image;
}

} // namespace

class TestKeyboardRoad : public QObject
{
    Q_OBJECT

    GlobalKeyboard *service() { return GlobalKeyboard::GetInstance(); }

    // Taps an edit as a finger does. The offscreen platform activates every window it shows, the
    // keyboard too (the device's activates no window that takes no focus), so the main window is
    // made active again before keys are typed.
    void tap(MV410 *window, QLineEdit *field)
    {
        QTest::mouseClick(field, Qt::LeftButton);
        QApplication::processEvents();
        QApplication::setActiveWindow(window);
        QCOMPARE(QApplication::focusWidget(), field);
    }

    // Where the keyboard must be for `field`, from the placement rules of its kind.
    QRect expectedPlace(QLineEdit *field, bool pinyin)
    {
        const int y = field->mapToGlobal(QPoint(0, 0)).y();
        if (pinyin)
            return QRect(0, y >= 768 ? 0 : 880, 800, 400);
        return QRect(0, y < 830 ? 880 : 0, 800, 400);
    }

    // Types letters on the keyboard; returns the text they should give.
    QString type(QWidget *keyboard, bool pinyin)
    {
        if (pinyin) {
            for (const char *value : {"n", "i"})
                for (auto *key : keyboard->findChildren<Vkbd::KeyButton *>())
                    if (key->isVisibleTo(keyboard) && key->mode().value == QLatin1String(value))
                        QTest::mouseClick(key, Qt::LeftButton);
            QTest::mouseClick(static_cast<Vkbd::ChnKeyboard *>(keyboard)->candidateList()->keys().first(),
                              Qt::LeftButton);
            QTest::qWait(150);
            return QString::fromUtf8("你");
        }
        QString typed;
        for (const char *name : {"letterButton_row1_1", "letterButton_row2_2", "numberButton7"}) {
            auto *key = keyboard->findChild<QPushButton *>(QLatin1String(name));
            QTest::mouseClick(key, Qt::LeftButton);
            typed += key->text();
            QTest::qWait(150);
        }
        return typed;
    }

    void digitsOnPinyin(QWidget *keyboard)
    {
        for (const char *digit : {"3", "5"}) {
            for (auto *key : keyboard->findChildren<Vkbd::KeyButton *>())
                if (key->isVisibleTo(keyboard) && key->mode().value == QLatin1String(digit))
                    QTest::mouseClick(key, Qt::LeftButton);
            QTest::qWait(150);
        }
    }

private slots:
    void initTestCase()
    {
        AppFont::getInstance()->init();
        sqlInit(QStringLiteral("MV410.db"));
        MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");
        // The sample number can be typed.
        Config::writeIniPara("Personalise", {"PidNumberType"}, {1}, INIT_INI_PATH);
        service()->setScreenGeometry(kScreen);
    }

    // Chinese comes last: once the pinyin keyboard is built it serves the rest of the run.
    void typingThroughTheMainWindow_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("keyboardClass");
        QTest::newRow("EN") << int(EN) << "EnglishKeyBoard";
        QTest::newRow("DE") << int(DE) << "GermanKeyBoard";
        QTest::newRow("ES") << int(ES) << "SpainKeyboard";
        QTest::newRow("FRFR") << int(FRFR) << "FrenchKeyBoard";
        QTest::newRow("IT") << int(IT) << "ItalianKeyBoard";
        QTest::newRow("CHN") << int(CHN) << "Vkbd::ChnKeyboard";
    }
    void typingThroughTheMainWindow()
    {
        QFETCH(int, language);
        QFETCH(QString, keyboardClass);
        const bool pinyin = language == CHN;
        MultiLanguage::getInstance()->m_curLan = LanguageType(language);
        MV410 window;
        window.move(0, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget *keyboard = service()->keyboard();
        QVERIFY(keyboard);
        QCOMPARE(QString(keyboard->metaObject()->className()), keyboardClass);
        QVERIFY(!keyboard->isVisible());

        // A settings page: the hospital's name and telephone number.
        window.slotSwithPage(BaseWidget::HospitalInformationWidgetPage);
        QCOMPARE(window.getStackCurWidget(), int(BaseWidget::HospitalInformationWidgetPage));
        for (const char *name : {"lineEdit_hospitalName", "lineEdit_telephoneNumber"}) {
            QLineEdit *field = edit(&window, name);
            QVERIFY(field);
            field->clear();
            tap(&window, field);
            QVERIFY(keyboard->isVisible());
            QCOMPARE(keyboard->geometry(), expectedPlace(field, pinyin));
            QVERIFY(!keyboard->geometry().intersects(QRect(field->mapToGlobal(QPoint(0, 0)), field->size())));
            const QString typed = type(keyboard, pinyin);
            QCOMPARE(field->text(), typed);
        }
        saveScreenshot(QStringLiteral("keyboardroad-settings-%1").arg(lanTypeToString(LanguageType(language))),
                       screen(&window, keyboard));
        // A request for the page already shown leaves the keyboard; another page hides it.
        window.slotSwithPage(BaseWidget::HospitalInformationWidgetPage);
        QVERIFY(keyboard->isVisible());
        window.slotSwithPage(BaseWidget::InputPidWidgetPage);
        QVERIFY(!keyboard->isVisible());

        // The sample input page: the sample number, and the age (digits only).
        DialogSingleton::getInstance()->hideDlg();
        QLineEdit *pid = edit(&window, "lineEdit_pid");
        QVERIFY(pid && pid->isEnabled());
        pid->clear();
        tap(&window, pid);
        QVERIFY(keyboard->isVisible());
        QCOMPARE(keyboard->geometry(), expectedPlace(pid, pinyin));
        const QString typed = type(keyboard, pinyin);
        QCOMPARE(pid->text(), typed);
        saveScreenshot(QStringLiteral("keyboardroad-sample-%1").arg(lanTypeToString(LanguageType(language))),
                       screen(&window, keyboard));
        if (pinyin) {
            auto *chn = static_cast<Vkbd::ChnKeyboard *>(keyboard);
            QVERIFY(chn->isLetterPage());
            QLineEdit *age = edit(&window, "lineEdit_animalAge");
            age->clear();
            tap(&window, age);
            QVERIFY(!chn->isLetterPage());
            digitsOnPinyin(keyboard);
            QCOMPARE(age->text(), QStringLiteral("35"));
            // Back on the sample number, the letters return.
            tap(&window, pid);
            QVERIFY(chn->isLetterPage());
        }
        window.slotSwithPage(BaseWidget::HospitalInformationWidgetPage);
        QVERIFY(!keyboard->isVisible());
    }
};

MV410_TEST_MAIN(TestKeyboardRoad)
#include "tst_keyboardroad.moc"
