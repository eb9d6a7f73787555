// The self-check with the self-check card through the main window against the board simulator:
// the card's code read from the simulator's camera image, the board's self-check command and
// the lamp frames, the stored report, the wrong card, an unreadable code, and a pull while the
// board still runs its self-check.

#include "BoardSim.h"
#include "Database/SqlInit.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "Global/TestVarSingleton.h"
#include "LedBox/LedThreadCtrl.h"
#include "LogLines.h"
#include "PageHost.h"
#include "SelfCheckFixture.h"
#include "SingletonThreads/SelfCheck/SelfCheckThread.h"
#include "TestSandbox.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/MV410.h"
#include "Widget/SelfCheck/SelfCheckInsertCardDialog.h"

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace selfcheck;

namespace {

// Both codes share the middle AA0112 and the tail 20260105. They differ in the first four
// characters and in the four groups of 112501 that the test card alone carries.
const QString kSelfCheckCard = QStringLiteral("1993AA0112"
                                              "20260105");
const QString kTestCard = QStringLiteral("1023AA0112"
                                         "112501112501112501112501"
                                         "20260105");
const QString kSelfCheckCommand = QStringLiteral("7B 02 00 08 CD 03 FF 01 E2 B6 15 A8");
const QString kLampBusy = QStringLiteral("7B 03 00 08 CD 03 FF 02 99 E9 AA BE");
const QString kLampReady = QStringLiteral("7B 03 00 08 CD 03 FF 03 45 84 30 09");
const QString kLampFault = QStringLiteral("7B 03 00 08 CD 03 FF 04 59 06 CE 62");

} // namespace

// The cases share one window, one simulator and one database, and Qt Test runs them in the order
// declared. Records, open faults and the simulator's frame log therefore carry over from case to
// case, and a case either counts from a mark it took itself or depends on its place in the order.
class TestSelfCheckCardSim : public QObject
{
    Q_OBJECT

    BoardSim sim;
    MV410 *m_window = nullptr;
    LogLines *m_log = nullptr;
    DialogWatcher *m_dialogs = nullptr;

    TestVarSingleton *var() const { return TestVarSingleton::getInstance(); }
    int current() const { return m_window->getStackCurWidget(); }
    QWidget *page(int n) const { return m_window->page(n); }
    QPushButton *button(int n, const char *name) const { return page(n)->findChild<QPushButton *>(name); }
    // An answer that is empty or not a number converts to 0, so the callers that wait for a count
    // go on polling instead of stopping.
    int reports() const { return sqlite("select count(*) from DeviceSelfCheckReport").value(0).toInt(); }

    // Frames a line received since `since`, of one command.
    QStringList received(int since, const QString &port, const QString &cmd) const
    {
        QStringList frames;
        // The direction is seen from the board, so "rx" picks what the program sent. Frames logged
        // with an error are left out and do not count as commands.
        for (const QJsonObject &e : sim.frameLog(since)) {
            if (e.value("port").toString() == port && e.value("dir").toString() == "rx" &&
                e.value("cmd").toString() == cmd && !e.value("error").toBool())
                frames << e.value("hex").toString();
        }
        return frames;
    }
    QString lastLamp(int since) const
    {
        // With no lamp frame yet the result is a null string, which equals none of the expected
        // frames, so the polling checks simply try again.
        const QStringList frames = received(since, "ttyS3", "CD03");
        return frames.isEmpty() ? QString() : frames.last();
    }
    void fromDailyMaintenance()
    {
        m_window->slotSwithPage(BaseWidget::SettingWidgetPage);
        m_window->slotSwithPage(BaseWidget::DailyMaintenanceWidgetPage);
        button(18, "pushButton_cali")->click();
        QCOMPARE(current(), 40);
        // Coming from daily maintenance must leave the fault-clearing flag off; the fault list's
        // button is the road that sets it.
        QVERIFY(!var()->solveFaultCheck);
    }
    void pull()
    {
        // The spy exists before the pull, so a signal that arrives quickly is still counted.
        // Waiting for it means the program knows that the card is out before the caller goes on.
        QSignalSpy pulled(ElecThreadCtrl::getInstance()->elecFrame(), &ElecFrame::sigPullCard);
        QVERIFY(sim.ok("card pull"));
        QTRY_COMPARE_WITH_TIMEOUT(pulled.count(), 1, 5000);
    }

private slots:
    void initTestCase()
    {
        m_log = new LogLines;
        sqlInit(QStringLiteral("MV410.db"));
        MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");
        ElecUart::setPauseScale(0.05);
        QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
        QVERIFY(sim.ok("bootdelay 50"));
        LedThreadCtrl::getInstance()->startThread("/dev/ttyS3");
        ElecThreadCtrl::getInstance()->startThread("/dev/ttyS5");
        // The window is built after the controller thread has finished its start-up exchange with
        // the simulator, which may take up to 30 s.
        QVERIFY(QTest::qWaitFor([] { return ElecThreadCtrl::getInstance()->elecUart()->isInitOver(); }, 30000));
        m_window = new MV410;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_dialogs = new DialogWatcher;
    }
    void cleanupTestCase()
    {
        // Taken down against the order of the set-up: the window goes before the threads it uses,
        // the simulator stops once no thread talks to it, and the log outlives them all.
        delete m_dialogs;
        delete m_window;
        ElecThreadCtrl::getInstance()->stopThread();
        LedThreadCtrl::getInstance()->stopThread();
        sim.stop();
        delete m_log;
    }
    // This also runs before each data row. It undoes the blank camera image and the "led" fault
    // that other cases leave set in the simulator; the database is left as it is.
    void init()
    {
        m_dialogs->seen.clear();
        QVERIFY(sim.ok("camera ok"));
        QVERIFY(sim.ok("selfcheck none"));
    }

    void testCardIsRefused()
    {
        fromDailyMaintenance();
        QVERIFY(sim.ok("card insert " + kTestCard));
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->seen.size(), 1, 10000);
        QCOMPARE(m_dialogs->texts(), QStringList{QString::fromUtf8("此卡为检测卡,请插入自检卡")});
        QCOMPARE(current(), 40);
        pull();
        QTRY_COMPARE_WITH_TIMEOUT(current(), 18, 2000);
        // Position 0 takes in the whole frame log, start-up included. The empty list holds because
        // no earlier case starts a self-check, so this case has to stay ahead of selfCheckRun.
        QCOMPARE(received(0, "ttyS5", "CD03"), QStringList());
    }

    void unreadableCodeCancelled()
    {
        QVERIFY(sim.ok("camera blank"));
        fromDailyMaintenance();
        bool shown = false;
        QTimer answerer;
        // The question appears while the test waits for the page to change, so a timer looks for
        // it every 50 ms. The flag limits the answer to one click and later proves that the
        // question was asked.
        connect(&answerer, &QTimer::timeout, [&] {
            auto *dialog = m_window->findChild<SelfCheckInsertCardDialog *>();
            if (shown || !dialog->isVisible())
                return;
            shown = true;
            QTest::mouseClick(dialog->findChild<QPushButton *>("pushButton_Cancel"), Qt::LeftButton);
        });
        answerer.start(50);
        QVERIFY(sim.ok("card insert " + kSelfCheckCard));
        QTRY_COMPARE_WITH_TIMEOUT(current(), 18, 15000);
        QVERIFY(shown);
        // The card has to leave the simulator here, as the next case inserts one again.
        pull();
    }

    // The stored column is kind, result and detail joined by bars, so "0|1|" is a passed card
    // self-check with an empty detail. The final device state goes with the lamp: 1 with ready, 3
    // with fault.
    void selfCheckRun_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("lamp");
        QTest::addColumn<int>("devState");
        QTest::newRow("passed") << "none"
                                << "0|1|" << kLampReady << 1;
        QTest::newRow("optics") << "led" << QString::fromUtf8("0|0|E002.2:自检卡反射值超出范围;") << kLampFault << 3;
    }
    void selfCheckRun()
    {
        QFETCH(QString, fault);
        QFETCH(QString, stored);
        QFETCH(QString, lamp);
        QFETCH(int, devState);
        QVERIFY(sim.ok("selfcheck " + fault));
        const int before = reports();
        fromDailyMaintenance();
        // Taken before the insertion, so the busy lamp and the command of an earlier row cannot
        // satisfy the checks of this one.
        const int since = sim.logSize();
        QVERIFY(sim.ok("card insert " + kSelfCheckCard));
        QTRY_COMPARE_WITH_TIMEOUT(current(), 26, 10000);
        QCOMPARE(itemStatus(page(26)->findChild<QLabel *>("label_camera")), QString("passed"));
        // The whole list is compared, so a second command sent for the same card would fail as
        // well as a wrong one.
        QTRY_COMPARE_WITH_TIMEOUT(received(since, "ttyS5", "CD03"), QStringList{kSelfCheckCommand}, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(received(since, "ttyS3", "CD03").contains(kLampBusy), 5000);
        QCOMPARE(var()->devState.load(), 2);

        // The board's run takes about 25 s.
        QTRY_COMPARE_WITH_TIMEOUT(reports(), before + 1, 40000);
        QCOMPARE(sqlite("select checkType,selfCheckResult,selfCheckDetail from DeviceSelfCheckReport order by "
                        "check_id desc limit 1"),
                 QStringList{stored});
        QTRY_COMPARE_WITH_TIMEOUT(lastLamp(since), lamp, 5000);
        QCOMPARE(var()->devState.load(), devState);
        QVERIFY(m_dialogs->seen.isEmpty());

        // With the card still in, Back asks for it and stays on page 26. After the result a pull
        // is no error either, so the page must still be 26 when the short wait is over.
        button(26, "pushButton_back")->click();
        QCOMPARE(m_dialogs->texts(), QStringList{QString::fromUtf8("请拔出自检卡")});
        pull();
        QTest::qWait(200);
        QCOMPARE(current(), 26);
        button(26, "pushButton_back")->click();
        QCOMPARE(current(), 18);
        // The next case starts a run of its own, so this one's thread has to be finished first.
        QTRY_VERIFY_WITH_TIMEOUT(!SelfCheckThread::getInstance()->isRunning(), 5000);
    }

    void pullWhileRunning()
    {
        clearRecords(); // the open fault of the run before would keep the lamp at fault
        const int before = reports();
        fromDailyMaintenance();
        const int since = sim.logSize();
        QVERIFY(sim.ok("card insert " + kSelfCheckCard));
        QTRY_COMPARE_WITH_TIMEOUT(current(), 26, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(received(since, "ttyS5", "CD03").size(), 1, 5000);
        m_log->mark();
        pull();
        QTRY_COMPARE_WITH_TIMEOUT(current(), 56, 2000);
        QCOMPARE(page(56)->findChild<QLabel *>("label_error")->text(), QString::fromUtf8("错误代码:  E015"));
        // The error page sets the lamp to fault.
        QTRY_COMPARE_WITH_TIMEOUT(lastLamp(since), kLampFault, 5000);
        button(56, "pushButton_Finish")->click();
        QCOMPARE(current(), 18);
        QTRY_COMPARE_WITH_TIMEOUT(lastLamp(since), kLampReady, 5000);
        // The run was given up with the page: it ends on the board and reports nothing.
        QSignalSpy ended(SelfCheckThread::getInstance(), &SelfCheckThread::sigSelfCheckEnd);
        // The error page comes within 2 s, but the board's run goes on much longer. Checking for
        // no signal and no new report means something only after this message shows that the
        // abandoned run has ended.
        QTRY_VERIFY_WITH_TIMEOUT(!m_log->messages().filter("was abandoned, its result is dropped").isEmpty(), 40000);
        QTRY_VERIFY_WITH_TIMEOUT(!SelfCheckThread::getInstance()->isRunning(), 5000);
        QTest::qWait(200);
        QCOMPARE(ended.count(), 0);
        QCOMPARE(reports(), before);
        QCOMPARE(sqlite("select count(*) from TestReport"), QStringList{"0"});
        QVERIFY(m_dialogs->seen.isEmpty());
    }
};

MV410_TEST_MAIN(TestSelfCheckCardSim)
#include "tst_selfcheckcardsim.moc"
