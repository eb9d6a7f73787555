// The about page, the MCU parameter view and the heat test page in the main window, against
// the board simulator: versions and the serial-number barcode, the parameter block as the board
// sent it, and the heater driven and reported over the controller line.

#include "BoardSim.h"
#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "Global/DevVersion.h"
#include "Global/TestVarSingleton.h"
#include "LedBox/LedThreadCtrl.h"
#include "LogLines.h"
#include "MainWindowFixture.h"
#include "PageHost.h"
#include "Platform/Platform.h"
#include "Screen.h"
#include "Screenshot.h"
#include "TestSandbox.h"
#include "Util/Language/MultiLanguage.h"
#include "Widget/Setting/AboutInformationWidget.h"
#include "Widget/Setting/AdvanceWidget/HeatTestWidget.h"
#include "Widget/Setting/AdvanceWidget/McuParamWidget.h"
#include "ZbarRead.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Expected frames in the form the simulator logs them: upper-case hex bytes split by single
// spaces. Checks compare whole strings, so a changed byte, case or gap makes them fail.
const QString kParamRequest = QStringLiteral("7B 02 00 07 CD 20 FF 3E BB 30 15");
// Start and stop carry the same command, CD 0D, and differ in the eighth byte (01 or 02) and in
// the last four bytes. Filtering by command alone therefore can't tell them apart; checks must
// compare the full frame.
const QString kHeatStart = QStringLiteral("7B 02 00 0A CD 0D FF 01 0E A6 48 7D 80 7C");
const QString kHeatStop = QStringLiteral("7B 02 00 0A CD 0D FF 02 0E A6 A4 9F E5 22");
const QString kReady = QString::fromUtf8("准备");
const QString kHeating = QString::fromUtf8("加热中...");
const QString kComplete = QString::fromUtf8("加热完成");
const QString kNoCard = QString::fromUtf8("请插入检测卡再进行温控测试");

// An empty serial is stored as an empty value, not removed. The sync writes the file at once, so a
// page that opens the settings afterwards finds the new value.
void writeSerial(const QString &serial)
{
    QSettings ini(Platform::path(QStringLiteral(INIT_INI_PATH)), QSettings::IniFormat);
    ini.setValue(QStringLiteral("DeviceOption/SNcode"), serial);
    ini.sync();
}

} // namespace

// Drives one main window over a live link to one simulated board. Qt Test runs the private slots
// in the order they are declared, and the window, link, card state and simulator settings carry
// over from one to the next, so each check first brings page and card to a known state. The usual
// pattern is to note the simulator's log size, act, then look at the frames that arrived after
// that point. Pages go by number: 4 settings menu, 28 advanced maintenance, 33 about, 51 MCU
// parameters, 52 heat test.
class TestServicePages : public QObject
{
    Q_OBJECT

    BoardSim sim;
    MV410 *m_window = nullptr;
    LogLines *m_log = nullptr;
    DialogWatcher *m_dialogs = nullptr;

    ElecFrame *board() const { return ElecThreadCtrl::getInstance()->elecFrame(); }
    int current() const { return m_window->getStackCurWidget(); }
    // Looks a widget up by object name inside one page, so equal names on different pages, such as
    // pushButton_back, don't clash. An unknown name or wrong type gives null, and callers use the
    // result unchecked, so the name must exist on that page.
    template <class T> T *child(int page, const QString &name) const
    {
        return m_window->page(page)->findChild<T *>(name);
    }
    QLabel *label(int page, const char *name) const { return child<QLabel>(page, QLatin1String(name)); }
    QString text(int page, const char *name) const { return label(page, name)->text(); }
    QPushButton *heatButton() const { return child<QPushButton>(52, QStringLiteral("pushButton_heatTest")); }

    // Frames of one command the board received since `since`.
    QStringList received(int since, const QString &cmd) const
    {
        // Keeps frames on ttyS5, the port the ElecBox link is started on, seen from the board's
        // side: rx is what the application sent. Frames marked as errors are skipped. The command
        // is given without a space, as in CD0D, while the returned hex has spaces.
        QStringList frames;
        for (const QJsonObject &e : sim.frameLog(since))
            if (e.value("port").toString() == "ttyS5" && e.value("dir").toString() == "rx" &&
                !e.value("error").toBool() && e.value("cmd").toString() == cmd)
                frames.append(e.value("hex").toString());
        return frames;
    }
    // Switches pages; leaving the heat test page sends its stop frame, which is waited for so
    // that it does not land among the frames a check looks at next.
    void switchTo(int page)
    {
        // Both values have to be taken before the switch: afterwards the current page has changed,
        // and the stop frame may already be in the log, ahead of a later mark.
        const bool leavesHeatTest = current() == 52 && page != 52;
        const int since = sim.logSize();
        m_window->slotSwithPage(page);
        if (leavesHeatTest)
            QTRY_COMPARE_WITH_TIMEOUT(received(since, "CD0D").value(0), kHeatStop, 3000);
    }
    void open(int page)
    {
        // Goes through another page first, so the target is really left and entered again even
        // when it is already current. With 52 current, open(52) goes to 28, waits for the stop
        // frame, then returns to 52.
        switchTo(page == 28 ? 4 : 28);
        switchTo(page);
        QCOMPARE(current(), page);
    }
    void setCard(bool in)
    {
        // The wait is on the application's own card state, not on the simulator's reply, so on
        // return the link has already taken in the change. When the state already matches, no
        // command is sent.
        const int want = in ? 1 : 0;
        if (TestVarSingleton::getInstance()->cardState.load() == want)
            return;
        QVERIFY(sim.ok(in ? QStringLiteral("card insert PT|LOT2401|20261231") : QStringLiteral("card pull")));
        QTRY_COMPARE_WITH_TIMEOUT(TestVarSingleton::getInstance()->cardState.load(), want, 5000);
    }

private slots:
    void initTestCase()
    {
        // Created before the rest of the setup and deleted last in cleanupTestCase, so it is there
        // for the whole life of the window and the link.
        m_log = new LogLines;
        sqlInit(QStringLiteral("MV410.db"));
        MultiLanguage::getInstance()->m_dateFormat = QStringLiteral("yyyy/MM/dd");
        ElecUart::setPauseScale(0.05);

        // Before the board ever answered, the parameter view shows zeros.
        {
            // This has to come before the simulator and the link start, since a received parameter
            // block would replace the zeros. The braces destroy the view before the setup goes on.
            McuParamWidget lone;
            lone.show();
            // Just the first field is polled. The other fields are compared at once, which relies
            // on the view filling them all in one go.
            QTRY_COMPARE_WITH_TIMEOUT(lone.findChild<QLineEdit *>("lineEdit_pump1_per")->text(), QString("0.0"), 2000);
            for (int i = 1; i <= 4; ++i)
                QCOMPARE(lone.findChild<QLineEdit *>(QStringLiteral("lineEdit_pump%1_per").arg(i))->text(),
                         QString("0.0"));
            for (int i = 1; i <= 10; ++i)
                QCOMPARE(lone.findChild<QLineEdit *>(QStringLiteral("lineEdit_led%1_light").arg(i))->text(),
                         QString("0"));
        }

        // The board is set up before the link threads start, because the link asks for versions
        // and parameters while it comes up. Values set later would reach the application only with
        // a further request.
        QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
        QVERIFY(sim.ok("bootdelay 50"));
        QVERIFY(sim.ok("camera none"));
        QVERIFY(sim.ok("text fw V2.1.05.07"));
        QVERIFY(sim.ok("text lamp.fw L1.2.3"));
        // Raw pump values are a thousand times what the view shows, with one decimal: 1234 gives
        // 1.2, 2500 gives 2.5 and 65535, the largest 16-bit value, gives 65.5.
        QVERIFY(sim.ok("params pump 1234 2500 65535 0"));
        // Eleven values are sent though the view has ten LED fields. Each equals its own position,
        // so a shifted or swapped field shows up at once.
        QVERIFY(sim.ok("params led 1 2 3 4 5 6 7 8 9 10 11"));
        // With the board's own reports off, a temperature reaches the page only when a check sends
        // one, which keeps texts and reply counts predictable.
        QVERIFY(sim.ok("heater reports off"));
        LedThreadCtrl::getInstance()->startThread("/dev/ttyS3");
        ElecThreadCtrl::getInstance()->startThread("/dev/ttyS5");
        QVERIFY(QTest::qWaitFor([] { return ElecThreadCtrl::getInstance()->elecUart()->isInitOver(); }, 30000));
        // The link asks for the parameter block after its login.
        QTRY_VERIFY_WITH_TIMEOUT(received(0, "CD20").contains(kParamRequest), 5000);
        // The request alone doesn't prove an answer. Index 9 holds the tenth value, so a 10 there
        // shows that the block has been received and stored before the window is built.
        QTRY_COMPARE_WITH_TIMEOUT(board()->elecParam().ledFbBrightness[9], quint16(10), 5000);
        m_window = new MV410;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_dialogs = new DialogWatcher;
    }
    void cleanupTestCase()
    {
        // Teardown reverses the setup: dialog watcher and window go while the link still runs,
        // then the link threads stop, and after them the simulator they talk to.
        delete m_dialogs;
        delete m_window;
        ElecThreadCtrl::getInstance()->stopThread();
        LedThreadCtrl::getInstance()->stopThread();
        sim.stop();
        delete m_log;
    }
    void cleanup()
    {
        // Runs after every test and every data row, so full version display switched on by one row
        // doesn't leak into the next.
        TestVarSingleton::getInstance()->showMinorVer = false;
        // The second word of the simulator's reply must be 0, so a frame the board counted as an
        // error fails the test even if its own checks passed.
        QCOMPARE(sim.say("errors").section(' ', 1, 1), QString("0"));
    }

    // ---- about page

    void versionCut_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("shown");
        QTest::newRow("cut") << "V3.0.06.02" << false << "V3.0.06";
        QTest::newRow("full") << "V3.0.06.02" << true << "V3.0.06.02";
        QTest::newRow("no dot") << "MCU20240501" << false << "MCU20240501";
        QTest::newRow("empty") << "" << false << "";
    }
    void versionCut()
    {
        QFETCH(QString, version);
        QFETCH(bool, full);
        QFETCH(QString, shown);
        QCOMPARE(AboutInformationWidget::shownVersion(version, full), shown);
    }

    void aboutShowsTheVersions_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("cloud");
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("mcu");
        // The cloud row, once hidden, stays hidden: the visible row comes first.
        QTest::newRow("cloud on, cut") << false << "CLK1.4.2"
                                       << "V3.0.06"
                                       << "V2.1.05";
        // The application version is written out here, so a new version number has to be carried
        // into both rows. The MCU version comes from the simulator's fw text set in initTestCase.
        QTest::newRow("cloud off, full") << true << ""
                                         << "V3.0.06.02"
                                         << "V2.1.05.07";
    }
    void aboutShowsTheVersions()
    {
        QFETCH(bool, full);
        QFETCH(QString, cloud);
        QFETCH(QString, app);
        QFETCH(QString, mcu);
        TestVarSingleton::getInstance()->showMinorVer = full;
        // Both values are set before the page is entered, since the visit is what puts them on
        // display. An empty cloud version must hide the caption as well as the value.
        DevVersion::getInstance().cloudLibVersion = cloud;
        m_log->mark();
        open(33);
        QCOMPARE(text(33, "label_7"), QString::fromUtf8("四通道全自动凝血分析仪 "));
        QCOMPARE(text(33, "label_version"), app);
        QCOMPARE(text(33, "label_MCUversion"), mcu);
        // isVisible is true only while the parents are shown too, so this check needs the about
        // page to be current.
        QCOMPARE(label(33, "label_4g")->isVisible(), !cloud.isEmpty());
        QCOMPARE(label(33, "label_4G_version")->isVisible(), !cloud.isEmpty());
        if (!cloud.isEmpty())
            QCOMPARE(text(33, "label_4G_version"), cloud);
        QVERIFY(!label(33, "label_deviceType")->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(m_log->contains("appVer:" + app));
        QVERIFY(m_log->contains("mcuVer:" + mcu));
        QVERIFY(m_log->contains("ledVer:L1.2.3")); // never cut
    }

    void aboutShowsTheSerialAsBarcode()
    {
        writeSerial(QString());
        open(33);
        // With an empty serial the label must hold no picture at all, not a barcode of nothing.
        QVERIFY(label(33, "label_SN")->pixmap(Qt::ReturnByValue).isNull());

        // Stored meanwhile (as the production page does): shown at the next visit.
        writeSerial(QStringLiteral("MV4102405001"));
        // The operator's road: the settings menu's about tile.
        switchTo(4);
        QTest::mouseClick(child<QPushButton>(4, QStringLiteral("pushButton_aboutInformation")), Qt::LeftButton);
        QCOMPARE(current(), 33);
        QLabel *sn = label(33, "label_SN");
        QVERIFY(!sn->pixmap(Qt::ReturnByValue).isNull());
        // The label has a fixed height and a width limit, and scales the picture to fit. Scaling
        // can spoil narrow bars, which is why the code is decoded twice: from the stored picture
        // and from the label as drawn.
        QCOMPARE(sn->height(), 80);
        QVERIFY(sn->width() <= 300);
        QVERIFY(sn->hasScaledContents());
        QCOMPARE(zbarReadCode128(sn->pixmap(Qt::ReturnByValue).toImage(), "about-sn"), QString("MV4102405001"));
        // As it shows on the screen, scaled into the label.
        QCOMPARE(zbarReadCode128(sn->grab().toImage(), "about-sn-shown"), QString("MV4102405001"));
        QVERIFY(!saveScreenshot("about-page", Screen::picture(m_window)).isEmpty());
    }

    // ---- MCU parameter view

    void mcuViewShowsTheBlock()
    {
        m_log->mark();
        open(51);
        QLineEdit *pump1 = child<QLineEdit>(51, "lineEdit_pump1_per");
        QTRY_COMPARE_WITH_TIMEOUT(pump1->text(), QString("1.2"), 2000);
        const QStringList pumps = {"1.2", "2.5", "65.5", "0.0"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(child<QLineEdit>(51, QStringLiteral("lineEdit_pump%1_per").arg(i + 1))->text(), pumps.at(i));
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(child<QLineEdit>(51, QStringLiteral("lineEdit_led%1_light").arg(i))->text(), QString::number(i));
        QVERIFY(m_log->contains("showElecParam"));
        QVERIFY(!saveScreenshot("mcu-param-page", Screen::picture(m_window)).isEmpty());
        QLineEdit *led6 = child<QLineEdit>(51, "lineEdit_led6_light");
        // The fields are for display only: a click must neither give focus nor change the value,
        // so nothing can be typed into them.
        QCOMPARE(led6->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(led6, Qt::LeftButton);
        QVERIFY(!led6->hasFocus());
        QCOMPARE(led6->text(), QString("6"));
        // The sixth LED field must lie to the right of the fifth.
        QVERIFY(led6->x() > child<QLineEdit>(51, "lineEdit_led5_light")->x());

        // A new answer while the page is away shows at the next visit.
        QVERIFY(sim.ok("params pump 3000 3100 3200 3300"));
        // Only the first LED value is given, and the others keep theirs: the checks below expect
        // 900 in the first field and still 2 in the second.
        QVERIFY(sim.ok("params led 900"));
        const int since = sim.logSize();
        m_window->slotSwithPage(28);
        board()->getElecParamCmd();
        // The one-element list also demands that exactly one request was logged since the mark.
        // The next wait, for 900 in the link's copy, makes sure the answer is stored before the
        // page returns.
        QTRY_COMPARE_WITH_TIMEOUT(received(since, "CD20"), QStringList{kParamRequest}, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(board()->elecParam().ledFbBrightness[0], quint16(900), 5000);
        m_window->slotSwithPage(51);
        QTRY_COMPARE_WITH_TIMEOUT(pump1->text(), QString("3.0"), 2000);
        QCOMPARE(child<QLineEdit>(51, "lineEdit_pump4_per")->text(), QString("3.3"));
        QCOMPARE(child<QLineEdit>(51, "lineEdit_led1_light")->text(), QString("900"));
        QCOMPARE(child<QLineEdit>(51, "lineEdit_led2_light")->text(), QString("2"));
    }

    void backButtons_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("about") << 33 << 4;
        QTest::newRow("MCU parameters") << 51 << 28;
        QTest::newRow("heat test") << 52 << 28;
    }
    void backButtons()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        open(from);
        // Marked after open, whose detour may itself have left page 52 and sent a stop frame that
        // must not count here.
        const int since = sim.logSize();
        QTest::mouseClick(child<QPushButton>(from, QStringLiteral("pushButton_back")), Qt::LeftButton);
        QCOMPARE(current(), to);
        if (from == 52)
            QTRY_COMPARE_WITH_TIMEOUT(received(since, "CD0D"), QStringList{kHeatStop}, 3000);
        // Going back must hand the target page no parameter, unlike a switch such as
        // slotSwithPage(28, 2), which passes one.
        QVERIFY(!m_window->page(to)->m_param.isValid());
    }

    // ---- heat test page

    void heatStartNeedsACard()
    {
        setCard(false);
        open(52);
        const int since = sim.logSize();
        // Dialogs from earlier tests are dropped, so the list compared below holds only what this
        // click brought up.
        m_dialogs->seen.clear();
        QTest::mouseClick(heatButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->texts(), QStringList{kNoCard}, 3000);
        QCOMPARE(text(52, "label_heat_status"), kReady);
        QVERIFY(heatButton()->isEnabled());
        // Absence can't be polled for. The pause gives a wrongly sent start frame time to arrive
        // before the log is checked.
        QTest::qWait(300);
        QVERIFY(received(since, "CD0D").isEmpty());
    }

    void heatStartAndReports()
    {
        setCard(false);
        open(52);
        // A card inserted while the page is current leaves it current.
        m_log->mark();
        setCard(true);
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains("slotInsertCard curPage:52"), 5000);
        QCOMPARE(current(), 52);

        const int since = sim.logSize();
        // The button locks and the status changes within the click itself, so both are checked
        // without waiting. The frame travels over the link and has to be waited for.
        QTest::mouseClick(heatButton(), Qt::LeftButton);
        QVERIFY(!heatButton()->isEnabled());
        QCOMPARE(text(52, "label_heat_status"), kHeating);
        // A second start within a second shows Heating and sends nothing.
        static_cast<HeatTestWidget *>(m_window->page(52))->startHeatTest();
        QTRY_COMPARE_WITH_TIMEOUT(received(since, "CD0D"), QStringList{kHeatStart}, 3000);
        QVERIFY(m_log->contains("Heat test start"));

        // The first number is the state: 1 means still heating, 2 means finished. The second is
        // the temperature, shown with its two decimals.
        QVERIFY(sim.ok("heater report 1 36.20"));
        QTRY_COMPARE_WITH_TIMEOUT(text(52, "label_temp"), QString("36.20"), 3000);
        QCOMPARE(text(52, "label_heat_status"), kHeating);
        QVERIFY(m_log->contains("Heat test temp:36.20"));

        QVERIFY(sim.ok("heater report 2 37.48"));
        QTRY_COMPARE_WITH_TIMEOUT(text(52, "label_temp"), QString("37.48"), 3000);
        // Complete appears some time after the last temperature, so it gets a wait of its own. The
        // button is free again only then.
        QTRY_COMPARE_WITH_TIMEOUT(text(52, "label_heat_status"), kComplete, 3000);
        QVERIFY(heatButton()->isEnabled());
        QVERIFY(m_log->contains("Heat test end"));

        // Leaving stops the heater; reports while away change nothing.
        const int away = sim.logSize();
        m_window->slotSwithPage(28);
        QTRY_COMPARE_WITH_TIMEOUT(received(away, "CD0D").value(0), kHeatStop, 3000);
        m_log->mark();
        QVERIFY(sim.ok("heater report 1 30.00"));
        // This test sends three reports and each draws a reply. Waiting for the third shows that
        // the link has handled the 30.00 report, so its absence from the log means the page
        // ignored it.
        QTRY_VERIFY_WITH_TIMEOUT(sim.count("CD0E/reply") >= 3, 3000);
        QTest::qWait(300);
        QVERIFY(!m_log->contains("Heat test temp:"));
        m_window->slotSwithPage(52);
        // Coming back resets the status to Ready but keeps the last temperature shown, 37.48 and
        // not the 30.00 reported meanwhile.
        QCOMPARE(text(52, "label_temp"), QString("37.48"));
        QCOMPARE(text(52, "label_heat_status"), kReady);
    }

    void leavingAlwaysStopsTheHeater()
    {
        open(52);
        // No start is sent here: leaving must send exactly one stop frame even when the page never
        // started the heater.
        const int since = sim.logSize();
        m_window->slotSwithPage(28);
        QTRY_COMPARE_WITH_TIMEOUT(received(since, "CD0D"), QStringList{kHeatStop}, 3000);
    }

    void cardPullStopsTheHeater()
    {
        setCard(true);
        open(52);
        // Starts less than a second apart send nothing, so without this pause the click could be
        // swallowed and the wait for the start frame would fail.
        QTest::qWait(1100); // past the start gap of an earlier start
        const int started = sim.logSize();
        QTest::mouseClick(heatButton(), Qt::LeftButton);
        QCOMPARE(text(52, "label_heat_status"), kHeating);
        QTRY_COMPARE_WITH_TIMEOUT(received(started, "CD0D"), QStringList{kHeatStart}, 3000);
        // A new mark after the start frame, so the list compared below can hold the stop frame
        // alone.
        const int since = sim.logSize();
        setCard(false);
        QTRY_COMPARE_WITH_TIMEOUT(text(52, "label_heat_status"), kReady, 3000);
        QVERIFY(heatButton()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(received(since, "CD0D"), QStringList{kHeatStop}, 3000);
        // A pull while another page is current sends nothing from this page.
        setCard(true);
        switchTo(28);
        // switchTo has already waited for the stop frame that leaving causes, so a CD0D frame
        // after this mark could only come from the pull.
        const int away = sim.logSize();
        QTest::qWait(200);
        setCard(false);
        QTest::qWait(500);
        QVERIFY(received(away, "CD0D").isEmpty());
    }

    // Leaving during the second before the announcement: the page stays Ready.
    void leavingBeforeTheAnnouncementKeepsReady()
    {
        setCard(true);
        open(52);
        QTest::qWait(1100);
        const int started = sim.logSize();
        QTest::mouseClick(heatButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(received(started, "CD0D"), QStringList{kHeatStart}, 3000);
        // The operator leaves as soon as the last temperature shows (within the page's wait).
        QTimer watch;
        bool left = false;
        connect(&watch, &QTimer::timeout, this, [&] {
            // 37.11 occurs in no other test, so a text left over from an earlier report can't
            // trigger the switch. The flag keeps it to a single switch.
            if (!left && text(52, "label_temp") == QLatin1String("37.11")) {
                left = true;
                m_window->slotSwithPage(28);
            }
        });
        watch.start(20);
        m_log->mark();
        QVERIFY(sim.ok("heater report 2 37.11"));
        QTRY_VERIFY_WITH_TIMEOUT(left, 3000);
        // Outlasts the page's wait of a second, so an announcement that was still pending would
        // have reached the log by now.
        QTest::qWait(1500);
        watch.stop();
        QVERIFY(!m_log->contains("Heat test end"));
        m_window->slotSwithPage(52);
        QCOMPARE(text(52, "label_heat_status"), kReady);
        QVERIFY(heatButton()->isEnabled());
        switchTo(28);
    }

    // The whole road with the board's heater model: settings, advanced maintenance (at the full
    // access level), heat test.
    void heatTestRoad()
    {
        // Here the simulator's heater produces the reports itself, starting from 30, and the test
        // only waits for the page to finish at 37.50.
        QVERIFY(sim.ok("heater reports on"));
        QVERIFY(sim.ok("heater rate 10"));
        QVERIFY(sim.ok("heater period 0.3"));
        QVERIFY(sim.ok("heater temp 30"));
        m_window->slotSwithPage(4);
        m_window->slotSwithPage(28, 2); // the full access level
        m_window->slotSwithPage(52);
        setCard(true);
        QCOMPARE(current(), 52);
        QTest::qWait(1100);
        QTest::mouseClick(heatButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(text(52, "label_heat_status"), kComplete, 15000);
        QCOMPARE(text(52, "label_temp"), QString("37.50"));
        QVERIFY(!saveScreenshot("heat-test-page", Screen::picture(m_window)).isEmpty());
        switchTo(28);
        setCard(false);
        // Reports go off again because the next test counts replies and expects only those it
        // causes.
        QVERIFY(sim.ok("heater reports off"));
    }

    // Runs last: it takes the heat test page's heater slot from the main window's page.
    // A page that is gone is never called: reports after its destruction are handled by the
    // link alone.
    void reportsAfterThePageWentAreHarmless()
    {
        // A page of its own, outside the main window, so that it can be deleted while the link
        // keeps running.
        auto *page = new HeatTestWidget;
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        m_log->mark();
        QVERIFY(sim.ok("heater report 1 33.30"));
        // Proves that reports do reach this page while it lives. Without that, the silence after
        // the delete would show nothing.
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains("Heat test temp:33.30"), 3000);
        delete page;
        // Counted before the report is sent, so exactly one more reply shows that the link
        // answered it with no page present.
        const int replies = sim.count("CD0E/reply");
        m_log->mark();
        QVERIFY(sim.ok("heater report 1 34.40"));
        QTRY_COMPARE_WITH_TIMEOUT(sim.count("CD0E/reply"), replies + 1, 3000);
        QTest::qWait(300);
        QVERIFY(!m_log->contains("Heat test temp:"));
        // The link must still be logged in after handling a report that no page received.
        QVERIFY(ElecThreadCtrl::getInstance()->elecUart()->isInitOver());
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this .cpp file, and it
// has to follow the class.
MV410_TEST_MAIN(TestServicePages)
#include "tst_servicepages.moc"
