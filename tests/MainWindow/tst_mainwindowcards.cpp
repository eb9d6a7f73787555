// The main window's card routing against the board simulator: an inserted card opens the
// card-check page from most pages; a pulled card refreshes the device state and the status lamp;
// a card pulled before its test runs leaves nothing of that test for the next card.

#include "BoardSim.h"
#include "CardCodes.h"
#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "Global/TestVarSingleton.h"
#include "Keyboard/GlobalKeyboard.h"
#include "LedBox/LedThreadCtrl.h"
#include "LogLines.h"
#include "MainWindowFixture.h"
#include "OnScreenKeys.h"
#include "Screen.h"
#include "TestSandbox.h"
#include "TouchScript.h"
#include "UpgradePackage.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Detect/DetectTiming.h"
#include "Widget/Dialog/DialogSingleton.h"

#include <QAbstractButton>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class TestMainWindowCards : public QObject
{
    Q_OBJECT

    BoardSim sim;
    MV410 *m_window = nullptr;
    LogLines *m_log = nullptr;

    ElecFrame *board() const { return ElecThreadCtrl::getInstance()->elecFrame(); }
    int current() const { return m_window->getStackCurWidget(); }

    // Status-lamp commands the lamp board received since `since`.
    int lampFrames(int since) const
    {
        int n = 0;
        for (const QJsonObject &e : sim.frameLog(since)) {
            if (e.value("port").toString() == "ttyS3" && e.value("dir").toString() == "rx" &&
                e.value("cmd").toString() == "CD03")
                ++n;
        }
        return n;
    }

    // Pulls the card and waits until the window had the report.
    void pull()
    {
        QSignalSpy pulled(board(), &ElecFrame::sigPullCard);
        QVERIFY(sim.ok("card pull"));
        QTRY_COMPARE_WITH_TIMEOUT(pulled.count(), 1, 5000);
    }

    template <class T> T *onPage(int page, const char *name) const
    {
        return m_window->page(page)->findChild<T *>(QLatin1String(name));
    }
    // A valid four-item card goes in: its code is read from the camera, the cartridge check
    // passes and the sample input page shows.
    void insertCard()
    {
        QVERIFY(sim.ok("card insert " + cardcodes::code("02", QDate::currentDate(), 12)));
        QTRY_COMPARE_WITH_TIMEOUT(current(), int(BaseWidget::InputPidWidgetPage), 30000);
    }
    void typeInto(const char *field, const QString &text)
    {
        const QString trouble = OnScreenKeys::type(onPage<QLineEdit>(2, field), text);
        QVERIFY2(trouble.isEmpty(), qPrintable(QLatin1String(field) + ": " + trouble));
    }
    QStringList checkedAnimals() const
    {
        QStringList checked;
        for (QRadioButton *radio : onPage<QWidget>(2, "widget_animalType")->findChildren<QRadioButton *>())
            if (radio->isChecked())
                checked << radio->parentWidget()->parentWidget()->objectName(); // its IconRadio
        return checked;
    }

private slots:
    void initTestCase()
    {
        m_log = new LogLines;
        sqlInit(QStringLiteral("MV410.db"));
        MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");
        // The version page searches the stick whenever it shows: an accepted package keeps it on
        // its page without a message.
        QVERIFY(UpgradePackage::insertStickWithPackage(TestSandbox::current()->root()));
        const QString boards = mainwindow::startBoards(sim);
        QVERIFY2(boards.isEmpty(), qPrintable(boards));
        m_window = new MV410;
    }
    void cleanupTestCase()
    {
        delete m_window;
        mainwindow::stopBoards(sim);
        delete m_log;
    }

    // Runs first, while the window is still hidden (as during start-up).
    void reportsWhileHiddenAreIgnored()
    {
        QVERIFY(!m_window->isVisible());
        QSignalSpy inserted(board(), &ElecFrame::sigInsertCard);
        m_log->mark();
        const int lamp = sim.logSize();
        QVERIFY(sim.ok("card insert PT|LOT2401|20261231"));
        QTRY_COMPARE_WITH_TIMEOUT(inserted.count(), 1, 5000);
        QCOMPARE(current(), 0);
        QVERIFY(!m_log->contains("slotInsertCard"));
        pull();
        QTest::qWait(500);
        QCOMPARE(lampFrames(lamp), 0);

        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void insertedCard_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("expected");
        for (int page : {0, 5, 20, 36, 37, 38, 39, 8, 27, 18})
            QTest::newRow(qPrintable(QStringLiteral("from %1").arg(page))) << page << 1;
        for (int page : {19, 35, 40, 44, 52, 54, 55})
            QTest::newRow(qPrintable(QStringLiteral("stays on %1").arg(page))) << page << page;
    }
    void insertedCard()
    {
        QFETCH(int, page);
        QFETCH(int, expected);
        m_window->slotSwithPage(page == 4 ? 0 : 4);
        if (page == 35 || page == 55) {
            // The QC pages take the card themselves: page 35 opens the QC card check (55), which
            // holds a refusal of this patient card until the pull. The main window keeps its
            // hands off: no switch to page 1, a second card report on 55 leaves it there.
            m_window->slotSwithPage(35);
            m_log->mark();
            QTimer::singleShot(2000, this, [this] { sim.ok("card state 1 report"); });
            QTimer::singleShot(4000, this, [this] { sim.ok("card pull"); });
            QVERIFY(sim.ok("card insert PT|LOT2401|20261231"));
            // The page has opened 55 by the time the main window hears of the card.
            QTRY_VERIFY_WITH_TIMEOUT(m_log->contains(QStringLiteral("slotInsertCard curPage:55")), 8000);
            QTRY_COMPARE_WITH_TIMEOUT(TestVarSingleton::getInstance()->cardState.load(), 0, 8000);
            QVERIFY(!m_log->contains(QStringLiteral("Current page 1")));
            return;
        }
        if (page == BaseWidget::ProductionMainPage) // opens only on the access-code page's request
            emit m_window->page(BaseWidget::AdvancedMaintenancePasswordWidgetPage)
                ->sigSwithPage(page, QStringLiteral("kept"));
        else
            m_window->slotSwithPage(page, QStringLiteral("kept"));
        QCOMPARE(current(), page);
        m_log->mark();
        QVERIFY(sim.ok("card insert PT|LOT2401|20261231"));
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains(QStringLiteral("slotInsertCard curPage:%1").arg(page)), 5000);
        QCOMPARE(current(), expected);
        if (expected == 1)
            QVERIFY(!m_window->page(1)->m_param.isValid());
        else
            QCOMPARE(m_window->page(page)->m_param, QVariant(QStringLiteral("kept")));
        pull();
    }

    void pulledCardSetsTheLamp_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("after"); // the page on screen after the pull (the page's own answer)
        QTest::newRow("insert-card page") << 0 << 1 << 0;
        QTest::newRow("heating") << 3 << 1 << 0;
        QTest::newRow("QC testing (its error page shows E015)")
            << 38 << 2 << 56; // the device state, then the error page's fault lamp
        QTest::newRow("version and upgrade") << 44 << 0 << 44;
        QTest::newRow("production") << 54 << 0 << 54;
    }
    void pulledCardSetsTheLamp()
    {
        QFETCH(int, page);
        QFETCH(int, frames);
        QFETCH(int, after);
        m_window->slotSwithPage(page == 4 ? 0 : 4);
        if (page == BaseWidget::ProductionMainPage) // opens only on the access-code page's request
            emit m_window->page(BaseWidget::AdvancedMaintenancePasswordWidgetPage)->sigSwithPage(page, QVariant());
        else
            m_window->slotSwithPage(page);
        QTest::qWait(100);
        const int since = sim.logSize();
        pull();
        QTRY_COMPARE(current(), after);
        if (frames)
            QTRY_COMPARE_WITH_TIMEOUT(lampFrames(since), frames, 5000);
        // Nothing more follows.
        QTest::qWait(500);
        QCOMPARE(lampFrames(since), frames);
    }

    // A card pulled before its test runs ends that test's entries: the next card's form starts as
    // a new test's, with the numbering's sample number, no animal chosen, no name and no age.
    void pulledCardEndsTheEntries_data()
    {
        QTest::addColumn<int>("numbering"); // [Personalise] PidNumberType: 0 automatic, else by hand
        QTest::addColumn<QString>("ending");
        QTest::newRow("by hand, pulled on the add-sample page") << 1 << "add sample";
        QTest::newRow("automatic, pulled on the add-sample page") << 0 << "add sample";
        QTest::newRow("by hand, pulled on the heating page") << 1 << "heating";
        QTest::newRow("by hand, back to the input page and pulled there") << 1 << "back";
        QTest::newRow("by hand, the add-sample time-out, then pulled") << 1 << "time-out";
    }
    void pulledCardEndsTheEntries()
    {
        QFETCH(int, numbering);
        QFETCH(QString, ending);
        struct Restore
        {
            BoardSim &sim;
            ~Restore()
            {
                DetectTiming::setTimeScale(1);
                Config::writeIniPara("Personalise", {"PidNumberType"}, {0}, INIT_INI_PATH);
                sim.say("camera none");
                sim.say("heater rate 2");
                sim.say("heater temp 25");
            }
        } restore{sim};
        m_window->show(); // also when this test runs alone
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The device's screen: the keyboard lies below the sample input page's fields.
        GlobalKeyboard::GetInstance()->setScreenGeometry(QRect(0, 0, 800, 1280));
        QVERIFY(Config::writeIniPara("Personalise", {"PidNumberType"}, {numbering}, INIT_INI_PATH));
        // The record as the program prepares it at start-up.
        SampleTestVar &record = TestVarSingleton::getInstance()->sampleVar;
        record.init();
        record.pid = Config::pidAutoNumber(QString(), 0);
        const QString number = numbering == 0 ? QStringLiteral("0001") : QString();
        QCOMPARE(record.pid, number);
        QVERIFY(sim.ok("camera ok"));
        QVERIFY(sim.ok("heater temp 25"));
        // Heating holds on its page where the card is pulled there.
        QVERIFY(sim.ok(ending == "heating" ? "heater rate 0.1" : "heater rate 20"));
        m_window->slotSwithPage(BaseWidget::InsertCardWidgetPage);

        insertCard();
        QCOMPARE(onPage<QLineEdit>(2, "lineEdit_pid")->text(), number);
        if (numbering != 0)
            typeInto("lineEdit_pid", "00001");
        typeInto("lineEdit_animalName", "tom");
        typeInto("lineEdit_animalAge", "3");
        QVERIFY(OnScreenKeys::packUp());
        QVERIFY(Screen::tap(onPage<QWidget>(2, "iconRadio_cat")));
        QCOMPARE(checkedAnimals(), QStringList{"iconRadio_cat"});
        QVERIFY(Screen::tap(onPage<QAbstractButton>(2, "pushButton_next")));
        QCOMPARE(current(), int(BaseWidget::HeatingWidgetPage));
        const QString entered = numbering == 0 ? number : QStringLiteral("00001");
        QCOMPARE(record.pid, entered);
        QCOMPARE(record.animalType, int(eCat));

        const auto onAddSample = [this] {
            return current() == BaseWidget::AddAntiBloodWidgetPage || current() == BaseWidget::AddSampleWidgetPage;
        };
        if (ending == "heating") {
            QTest::qWait(500);
            QCOMPARE(current(), int(BaseWidget::HeatingWidgetPage));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(onAddSample(), 20000);
        }
        if (ending == "back") {
            // Back shows what the operator entered: the test goes on.
            QVERIFY(Screen::tap(onPage<QAbstractButton>(current(), "pushButton_back")));
            QCOMPARE(current(), int(BaseWidget::InputPidWidgetPage));
            QCOMPARE(onPage<QLineEdit>(2, "lineEdit_pid")->text(), entered);
            QCOMPARE(onPage<QLineEdit>(2, "lineEdit_animalName")->text(), QStringLiteral("tom"));
            QCOMPARE(checkedAnimals(), QStringList{"iconRadio_cat"});
        }
        if (ending == "time-out") {
            // The add-sample count runs out; its message waits for OK with the card still in.
            DetectTiming::setTimeScale(0.001);
            QWidget *message = DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType);
            TouchScript script;
            script
                .then(
                    "the E011 message",
                    [message] {
                        return message->isVisible() &&
                               message->findChild<QLabel *>("label_Message")->text().startsWith("E011:");
                    },
                    [message] { Screen::tap(message->findChild<QAbstractButton *>("pushButton_OK")); })
                .then("the insert-card page", [this] { return current() == BaseWidget::InsertCardWidgetPage; });
            QVERIFY2(script.run(60000), qPrintable(script.failure()));
            DetectTiming::setTimeScale(1);
        }
        pull();
        QTRY_COMPARE_WITH_TIMEOUT(current(), int(BaseWidget::InsertCardWidgetPage), 5000);

        // The next card: a new test's form.
        insertCard();
        QCOMPARE(onPage<QLineEdit>(2, "lineEdit_pid")->text(), number);
        QCOMPARE(onPage<QLineEdit>(2, "lineEdit_animalName")->text(), QString());
        QCOMPARE(onPage<QLineEdit>(2, "lineEdit_animalAge")->text(), QString());
        QCOMPARE(checkedAnimals(), QStringList());
        auto *animalWarning = onPage<QLabel>(2, "labelDetectProject_warning");
        QVERIFY(!animalWarning->isVisible());
        // A number typed by hand is the number typed, nothing before it.
        if (numbering != 0) {
            typeInto("lineEdit_pid", "2");
            QCOMPARE(onPage<QLineEdit>(2, "lineEdit_pid")->text(), QStringLiteral("2"));
            QVERIFY(OnScreenKeys::packUp());
        }
        QVERIFY(Screen::tap(onPage<QAbstractButton>(2, "pushButton_next")));
        QVERIFY(animalWarning->isVisible());
        QCOMPARE(current(), int(BaseWidget::InputPidWidgetPage));
        pull();
        QTRY_COMPARE_WITH_TIMEOUT(current(), int(BaseWidget::InsertCardWidgetPage), 5000);
    }

    // Runs last: the window switches the controller board's supply off when it goes.
    void closingTheWindowSwitchesTheBoardOff()
    {
        QFile value(TestSandbox::current()->root() + QStringLiteral("/sys/class/gpio/gpio271/value"));
        QVERIFY(value.open(QIODevice::ReadOnly));
        QCOMPARE(value.readAll().trimmed(), QByteArray("1"));
        value.close();
        delete m_window;
        m_window = nullptr;
        QVERIFY(value.open(QIODevice::ReadOnly));
        QCOMPARE(value.readAll().trimmed(), QByteArray("0"));
    }
};

MV410_TEST_MAIN(TestMainWindowCards)
#include "tst_mainwindowcards.moc"
