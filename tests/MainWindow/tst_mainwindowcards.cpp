// The main window's card routing against the board simulator: an inserted card opens the
// card-check page from most pages; a pulled card refreshes the device state and the status lamp.

#include "BoardSim.h"
#include "Database/SqlInit.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "Global/TestVarSingleton.h"
#include "LedBox/LedThreadCtrl.h"
#include "LogLines.h"
#include "MainWindowFixture.h"
#include "TestSandbox.h"
#include "UpgradePackage.h"
#include "Util/Language/MultiLanguage.h"

#include <QFile>
#include <QJsonObject>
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
