// The device, code-reader and 4G modem tabs of the production page and the touch calibration
// page, through the main window with the board simulator (card and camera) and the modem
// simulator on the AT port.

#include "BoardSim.h"
#include "Config/Config.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "Global/TestVarSingleton.h"
#include "LogLines.h"
#include "PageHost.h"
#include "Platform/Platform.h"
#include "ProductionFixture.h"
#include "SimProcess.h"
#include "SingletonThreads/Camera/QRCodeSingleton.h"
#include "TestSandbox.h"
#include "Widget/Dialog/OKInformationDialog.h"
#include "Widget/MV410.h"
#include "Widget/RedefineWidget/TouchTableWidget.h"
#include "Widget/Setting/Production/ColorChkWidget.h"
#include "Widget/Setting/Production/DebugWidget.h"
#include "Widget/Setting/Production/QrcodeChkWidget.h"
#include "Widget/Setting/Production/TouchTest.h"
#include "Widget/Setting/Production/_4GWidget.h"
#include "log/log.h"
#include "main/StartUp.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cstring>

namespace {

// The modem simulator (sim/modemsim) on the sandbox's dev/ttyUSB3.
class ModemSim
{
public:
    // The sandbox root goes in as --sysroot, so the simulator's socket and log land under the same
    // directory where say() and received() look for them. A sandbox has to be current before this
    // is called.
    bool start()
    {
        return m_process.start(QStringLiteral(MV410_SOURCE_DIR "/sim/modemsim/mv410-modemsim"),
                               {QStringLiteral("--sysroot"), TestSandbox::current()->root()}, "ready");
    }
    void stop() { m_process.stop(); }
    QString error() const { return m_process.error(); }
    // Talks to the simulator's control socket, not to the AT port the modem tab uses, so a test
    // can change the modem's behaviour without adding bytes to what received() returns. A reply
    // may carry data after the ok: "waiting" is answered with "ok 0" once nothing is pending.
    QString say(const QString &command)
    {
        return m_process.say(TestSandbox::current()->root() + QStringLiteral("/var/run/modemsim.sock"), command, 5000);
    }
    // Accepts a reply that merely begins with ok, so "ok 0" and "ok 3" both pass. Where the rest
    // of the reply matters, as with "waiting", compare the text of say() instead.
    bool ok(const QString &command) { return say(command).startsWith(QLatin1String("ok")); }
    // Everything the modem received, in order.
    QByteArray received() const
    {
        // The log holds one JSON object per line, and the texts of the "rx" lines are joined
        // without a separator. A log that cannot be opened gives an empty array, so a size taken
        // before the first command is 0 and still works as an offset for mid().
        QFile file(TestSandbox::current()->root() + QStringLiteral("/var/log/modemsim.jsonl"));
        QByteArray all;
        if (!file.open(QIODevice::ReadOnly))
            return all;
        while (!file.atEnd()) {
            // A line that is not valid JSON becomes an empty object; its "dir" is then an empty
            // string and the line is skipped.
            const QJsonObject e = QJsonDocument::fromJson(file.readLine()).object();
            if (e.value("dir").toString() == QLatin1String("rx"))
                all += e.value("text").toString().toLatin1();
        }
        return all;
    }

private:
    SimProcess m_process;
};

// The init.ini line of `key` of the device group, as grep finds it.
QString iniLine(const QString &key)
{
    // Reads the file through a separate process, so the answer is what has reached the disk and
    // not a value held by Config. The ^ and the = pin the whole key: "SNcode" does not match a
    // line "SNcode_In=...". With no such key or no file the result is an empty string, and a key
    // written twice returns both lines, which fails a comparison with one.
    QProcess p;
    p.start("grep", {"^" + key + "=", Platform::path(INIT_INI_PATH)});
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

// The slots run in the order they are declared and share one window, one board simulator and one
// modem simulator. A test that changes a shared setting puts it back: the card is pulled, the
// camera is set to ok again, answerOk returns to true and a stopped modem is restarted. Tabs are
// reached by position, 2 for the code reader, 3 for the device and 6 for the modem.
class TestProductionDevice : public QObject
{
    Q_OBJECT

    BoardSim m_board;
    ModemSim m_modem;
    MV410 *m_window = nullptr;
    // Answers the message dialogs as answerOk says and keeps them in seen. Tests clear seen just
    // before a click, so texts() afterwards lists exactly the dialogs of that action, in order.
    DialogWatcher *m_dialogs = nullptr;

    ProductionMain *production() const { return qobject_cast<ProductionMain *>(m_window->page(54)); }
    QTabWidget *tabs() const { return production()->findChild<QTabWidget *>("tabWidget"); }
    // The cast ties the position to the type: if the tabs were reordered it would give null
    // instead of the wrong widget. tst_productionpage.cpp checks that position 3 holds this type.
    DebugWidget *device() const { return qobject_cast<DebugWidget *>(tabs()->widget(3)); }
    QrcodeChkWidget *reader() const { return qobject_cast<QrcodeChkWidget *>(tabs()->widget(2)); }
    _4GWidget *modemTab() const { return qobject_cast<_4GWidget *>(tabs()->widget(6)); }

    // The steps of a tab use the same object names for their inner labels, so the search first
    // goes to the step widget by name and then looks for the label inside it. Searching the whole
    // tab for "label_value" could return the label of another step.
    static QString stepText(QWidget *in, const char *step, const char *label)
    {
        return in->findChild<QWidget *>(step)->findChild<QLabel *>(label)->text();
    }
    // QTest delivers the click before it returns, so whatever the button's slot does directly is
    // finished by then. The code reader checks can thus be read at once, while the scanner checks
    // answer later through a signal and need a wait.
    static void pressStep(QWidget *in, const char *step)
    {
        QTest::mouseClick(in->findChild<QWidget *>(step)->findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    }
    // The way in: the settings menu, the access-code page, then its request for page 54.
    void enterProduction()
    {
        // Passing through the settings menu ends an earlier grant, so each entry starts without
        // one and has to earn it again.
        m_window->slotSwithPage(BaseWidget::SettingWidgetPage);
        m_window->slotSwithPage(BaseWidget::AdvancedMaintenancePasswordWidgetPage);
        // The signal is emitted in the name of the access-code page, so no code is typed. The
        // sender matters: the same request for page 54 from the maintenance page is refused, as
        // the production page tests show.
        emit m_window->page(BaseWidget::AdvancedMaintenancePasswordWidgetPage)->sigSwithPage(54, QVariant());
        QCOMPARE(m_window->getStackCurWidget(), 54);
    }
    void showTab(int index)
    {
        // The page is opened only when it is not already in front. Calling this for the tab that
        // is already current changes nothing and does not load its values again, so tests that
        // need a fresh display go to another tab first. A failed check in here ends this helper,
        // not the test that called it.
        if (m_window->getStackCurWidget() != 54)
            enterProduction();
        tabs()->setCurrentIndex(index);
        QVERIFY(tabs()->widget(index)->isVisible());
    }
    QString lastMessage() const { return m_dialogs->seen.isEmpty() ? QString() : m_dialogs->seen.last().text; }
    static void storeRecord(quint8 fill)
    {
        // Fills the whole record with one value. With 7 or 5, which are neither the 1 of a pass
        // nor the 2 of a failure, a byte written by a check stands out and so does a neighbour
        // overwritten by mistake.
        ProductionStatus s;
        std::memset(&s, fill, sizeof s);
        QVERIFY(StatusSave::getInstance()->saveProStatus(s));
    }
    // Answers the touch test's own result dialog with OK whenever it shows (it runs its own
    // loop, so the answer comes from a timer) and keeps the texts it showed.
    struct TouchResultAnswer
    {
        // The lambda keeps this and the dialog pointer, so the object must stay where it was built
        // and the touch test must outlive it. Destroying it stops the timer with it.
        explicit TouchResultAnswer(TouchTest *test)
        {
            auto *dialog = test->findChild<OKInformationDialog *>();
            timer.setInterval(30);
            QObject::connect(&timer, &QTimer::timeout, [this, dialog] {
                // Ticks that find the dialog hidden add nothing, so texts gets one entry per
                // showing as long as OK closes the dialog. The text is read before the click
                // because the click ends that showing.
                if (!dialog->isVisible())
                    return;
                texts.append(dialog->findChild<QLabel *>("label_Message")->text());
                QTest::mouseClick(dialog->findChild<QWidget *>("pushButton_OK"), Qt::LeftButton);
            });
            timer.start();
        }
        QTimer timer;
        QStringList texts;
    };
    static void touch(QWidget *viewport, QEvent::Type type, int cell)
    {
        // Aims at the centre of a cell in a grid of 10 columns with 80-pixel squares. Cell 55 is
        // column 5, row 5 and gives (440, 440); the last cell, 159, is column 9, row 15 and gives
        // (760, 1240).
        const QPoint at((cell % 10) * 80 + 40, (cell / 10) * 80 + 40);
        // Press and move report the left button as held, a release reports none held. sendEvent
        // calls the viewport's handlers directly, so the grid has dealt with the touch when this
        // returns.
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    // Config::reboot asks the application to quit; one run of its loop takes that back.
    static void takeBackQuit()
    {
        // The exit is queued first because exec() blocks; the loop then picks it up and returns at
        // once. Starting exec() anew clears the quit request. While that request stands, a nested
        // QEventLoop returns immediately, and dialogs or windows in later tests that run their own
        // loop would end unanswered.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        // Set before the thread starts, so the start-up exchange with the board already runs with
        // the shortened pauses.
        ElecUart::setPauseScale(0.05);
        // Both simulators are up before the thread opens /dev/ttyS5 and before the window exists,
        // so the ports have a partner from the first access.
        QVERIFY2(m_board.start(), qPrintable(m_board.error()));
        QVERIFY(m_board.ok("bootdelay 50"));
        QVERIFY2(m_modem.start(), qPrintable(m_modem.error()));
        ElecThreadCtrl::getInstance()->startThread("/dev/ttyS5");
        // The window is built only after the board's start-up exchange is over. Otherwise that
        // exchange would overlap the first tests.
        QVERIFY(QTest::qWaitFor([] { return ElecThreadCtrl::getInstance()->elecUart()->isInitOver(); }, 30000));
        m_window = new MV410;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_dialogs = new DialogWatcher;
    }
    void cleanupTestCase()
    {
        // Takes things down against the order of their creation: the watcher and the window go
        // before the thread, the thread before the simulators it talks to, and the log is closed
        // last so the earlier steps can still write to it.
        delete m_dialogs;
        delete m_window;
        ElecThreadCtrl::getInstance()->stopThread();
        m_modem.stop();
        m_board.stop();
        spdlog_deinit();
    }

    void serialNumbers_data()
    {
        QTest::addColumn<QString>("field"); // the line edit, its button and its key
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("stored");
        const QString partnerOk = QStringLiteral("修改Pemra序列号成功");
        const QString innerOk = QStringLiteral("修改内部序列号成功");
        const QString length = QStringLiteral("序列号长度不是12位");
        const QString prefix = QStringLiteral("序列号前缀错误");
        const QString suffix = QStringLiteral("序列号后缀不全是数字");
        // An empty partner number is accepted and stored, which leaves the line "SNcode=" with
        // nothing after it. The internal number has no such exception: its empty row below is
        // refused for its length.
        QTest::newRow("partner empty") << "SNCode"
                                       << "" << partnerOk << true;
        QTest::newRow("partner 00001") << "SNCode"
                                       << "60000AB00001" << partnerOk << true;
        // The rows for this field follow one pattern of 12 characters: 60000, two capital letters,
        // five digits. A suffix of zeros counts as valid.
        QTest::newRow("partner 00000") << "SNCode"
                                       << "60000AB00000" << partnerOk << true;
        QTest::newRow("partner prefix") << "SNCode"
                                        << "60001AB00001" << prefix << false;
        QTest::newRow("partner small letter") << "SNCode"
                                              << "60000aB00001" << QStringLiteral("序列号6 7位不是大写字母") << false;
        QTest::newRow("partner letter in suffix") << "SNCode"
                                                  << "60000AB0000X" << suffix << false;
        // A sign or a blank before digits would pass a conversion with QString::toInt. These two
        // rows hold the check to looking at the characters one by one.
        QTest::newRow("partner sign in suffix") << "SNCode"
                                                << "60000AB+0001" << suffix << false;
        QTest::newRow("partner blank in suffix") << "SNCode"
                                                 << "60000AB 0001" << suffix << false;
        QTest::newRow("partner 11 characters") << "SNCode"
                                               << "60000AB0001" << length << false;
        // In 00112A3B4567 the first five characters are the prefix, the sixth is a capital letter,
        // the seventh a digit, the eighth a capital letter and the last four are digits. The rows
        // below break one of these places at a time and expect the message for that place.
        QTest::newRow("internal ok") << "SNCode_In"
                                     << "00112A3B4567" << innerOk << true;
        QTest::newRow("internal 0000") << "SNCode_In"
                                       << "00112A3B0000" << innerOk << true;
        QTest::newRow("internal empty") << "SNCode_In"
                                        << "" << length << false;
        QTest::newRow("internal prefix") << "SNCode_In"
                                         << "00212A3B4567" << prefix << false;
        QTest::newRow("internal letter in prefix") << "SNCode_In"
                                                   << "0011AA3B4567" << prefix << false;
        QTest::newRow("internal sign in prefix") << "SNCode_In"
                                                 << "001+2A3B4567" << prefix << false;
        QTest::newRow("internal 6th") << "SNCode_In"
                                      << "00112a3B4567" << QStringLiteral("序列号第6位不是大写字母") << false;
        QTest::newRow("internal 7th") << "SNCode_In"
                                      << "00112AAB4567" << QStringLiteral("序列号第7位不是数字") << false;
        QTest::newRow("internal 8th") << "SNCode_In"
                                      << "00112A334567" << QStringLiteral("序列号第8位不是大写字母") << false;
        QTest::newRow("internal suffix") << "SNCode_In"
                                         << "00112A3B45-7" << suffix << false;
    }
    void serialNumbers()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(bool, stored);
        showTab(3);
        // The widget names and the ini keys differ in case: SNCode in the form is SNcode in the
        // file. The lookup is case-sensitive, so the two cannot be swapped.
        const QString key = field == "SNCode" ? "SNcode" : "SNcode_In";
        // Plants a known value, which a refused number must leave in place. Since showTab(3) may
        // have changed nothing, the step to tab 2 and back is what makes the line edit load it.
        Config::writeIniPara("DeviceOption", {key}, {"before"}, INIT_INI_PATH);
        tabs()->setCurrentIndex(2);
        tabs()->setCurrentIndex(3);
        auto *edit = device()->findChild<QLineEdit *>("lineEdit_" + field);
        QCOMPARE(edit->text(), QString("before"));
        edit->setText(text);
        m_dialogs->seen.clear();
        QTest::mouseClick(device()->findChild<QPushButton *>("pushButton_" + field), Qt::LeftButton);
        QCOMPARE(m_dialogs->texts(), QStringList{message});
        // A refused text has to leave "before" on disk, so this line catches a save that happens
        // despite the error message.
        QCOMPARE(iniLine(key), key + "=" + (stored ? text : QString("before")));
    }

    void macAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");
        // Colon, hyphen and comma are all taken as separators and written as colons, while the
        // case of the hex letters is kept: 2b stays small and 4D stays large. An empty "stored"
        // marks a refused address in the rows below.
        QTest::newRow("mixed separators")
            << "02:1A-2b,4D:5e:6F" << QStringLiteral("修改MAC地址成功") << "02:1A:2b:4D:5e:6F";
        QTest::newRow("five pairs") << "02:1A:2B:4D:5E" << QStringLiteral("MAC地址无效") << "";
        QTest::newRow("seven pairs") << "02:1A:2B:4D:5E:6F:70" << QStringLiteral("MAC地址无效") << "";
    }
    void macAddress()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        showTab(3);
        // Without the file a refused address must leave no MacAddr line, and an accepted one also
        // proves that the file is created when it is missing.
        QFile::remove(Platform::path(INIT_INI_PATH));
        LogLines log;
        device()->findChild<QLineEdit *>("lineEdit_MacAddr")->setText(text);
        m_dialogs->seen.clear();
        QTest::mouseClick(device()->findChild<QPushButton *>("pushButton_MacAddr"), Qt::LeftButton);
        QCOMPARE(m_dialogs->texts(), QStringList{message});
        QCOMPARE(iniLine("MacAddr"), stored.isEmpty() ? QString() : "MacAddr=" + stored);
        // Holds in both directions: the log line has to appear for a refused address and must be
        // absent for an accepted one. The log collector is therefore created before the click.
        QCOMPARE(!log.messages().filter("Mac is invalid:" + text).isEmpty(), stored.isEmpty());
        if (stored.isEmpty())
            return;
        // The next start applies it to the wired card.
        TestSandbox::current()->clearCalls();
        // Runs the network part of the start-up directly. The recorded calls are cleared just
        // before, so the ifconfig line can only come from this run; the sandbox notes a command
        // and its arguments separated by tabs.
        initNetWork();
        const QStringList calls = TestSandbox::current()->calls();
        QVERIFY2(calls.contains("ifconfig\teth0\thw\tether\t" + stored), qPrintable(calls.join(" | ")));
    }

    void productionDateAndFailedWrite()
    {
        showTab(3);
        QFile::remove(Platform::path(INIT_INI_PATH));
        device()->findChild<QLineEdit *>("lineEdit_ProduceDate")->setText("2026-12-28");
        m_dialogs->seen.clear();
        QTest::mouseClick(device()->findChild<QPushButton *>("pushButton_ProduceDate"), Qt::LeftButton);
        QCOMPARE(m_dialogs->texts(), QStringList{QStringLiteral("修改生产日期成功")});
        QCOMPARE(iniLine("ProductDate"), QString("ProductDate=2026-12-28"));
        // An ini file that cannot be replaced: no success is claimed.
        const QString ini = Platform::path(INIT_INI_PATH);
        QVERIFY(QFile::remove(ini));
        // A directory in the place of the ini file makes replacing it fail even when the tests run
        // as root, where removed write permission would not stop the write. The line edit still
        // holds the accepted date, so the file is the sole difference from the first save.
        QVERIFY(QDir().mkpath(ini));
        m_dialogs->seen.clear();
        QTest::mouseClick(device()->findChild<QPushButton *>("pushButton_ProduceDate"), Qt::LeftButton);
        QCOMPARE(m_dialogs->texts(), QStringList{QStringLiteral("保存失败")});
        // The directory has to go, or later writes to the ini file would fail as well.
        QVERIFY(QDir(ini).removeRecursively());
    }

    void scannerChecks_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("camera"); // what the simulator's card puts before the camera
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("status");
        QTest::newRow("camera, any code") << "widget_camera"
                                          << "ok"
                                          << "PT|LOT1|20261231" << 11 << QStringLiteral("摄像头检验成功") << "PASS";
        // With the blank picture the code on the card plays no part; X merely completes the insert
        // command.
        QTest::newRow("camera, nothing read") << "widget_camera"
                                              << "blank"
                                              << "X" << 11 << QStringLiteral("摄像头检验失败") << "FAIL";
        // The label may have other text before and after it. The next row differs from this one in
        // the case of a single letter and fails, so the match is case-sensitive.
        QTest::newRow("label inside a code")
            << "widget_qrcode"
            << "ok"
            << "ID:VarloMedtrix-0042" << 12 << QStringLiteral("内置二维码检验成功") << "PASS";
        QTest::newRow("label missing") << "widget_qrcode"
                                       << "ok"
                                       << "ID:Varlomedtrix-0042" << 12 << QStringLiteral("内置二维码检验失败")
                                       << "FAIL";
        QTest::newRow("label, nothing read") << "widget_qrcode"
                                             << "blank"
                                             << "X" << 12 << QStringLiteral("内置二维码检验失败") << "FAIL";
    }
    void scannerChecks()
    {
        QFETCH(QString, step);
        QFETCH(QString, camera);
        QFETCH(QString, code);
        QFETCH(int, byte);
        QFETCH(QString, value);
        QFETCH(QString, status);
        storeRecord(0x07);
        showTab(3);
        QVERIFY(m_board.ok("camera " + camera));
        QVERIFY(m_board.ok("card insert " + code));
        // Both spies exist before the press because the answer arrives later through one of these
        // two signals. Their sum has to reach exactly 1, whichever it is, so a scan that reports
        // twice is caught while the test waits.
        QSignalSpy sent(QRCodeSingleton::getInstance(), &QRCodeSingleton::sigSendCode);
        QSignalSpy failed(QRCodeSingleton::getInstance(), &QRCodeSingleton::sigScanCodeFail);
        pressStep(device(), qPrintable(step));
        QVERIFY(!device()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(sent.size() + failed.size(), 1, 15000);
        // The signal may be counted before the tab has handled it. The tab being enabled again
        // shows that its slot has run, and only then are the labels and the record read.
        QTRY_VERIFY(device()->isEnabled());
        QCOMPARE(stepText(device(), qPrintable(step), "label_value"), value);
        QCOMPARE(stepText(device(), qPrintable(step), "label_status"), status);
        const QByteArray file = statusFileBytes();
        QCOMPARE(file.size(), 92);
        // For a camera pass byte 11 must be 1 and for a failure 2, while the other 91 bytes must
        // still be 7.
        for (int i = 0; i < 92; ++i)
            QCOMPARE(int(quint8(file.at(i))), i == byte ? (status == "PASS" ? 1 : 2) : 7);
        QVERIFY(m_board.ok("card pull"));
        QVERIFY(m_board.ok("camera ok"));
    }

    void scannerAnswerWhileHidden()
    {
        storeRecord(0);
        // Going through tab 2 makes tab 3 read the zeroed record again, so the status starts from
        // NO whatever the previous test left on the label.
        showTab(2);
        showTab(3);
        QVERIFY(m_board.ok("card insert PT|LOT1|20261231"));
        QSignalSpy sent(QRCodeSingleton::getInstance(), &QRCodeSingleton::sigSendCode);
        pressStep(device(), "widget_camera");
        tabs()->setCurrentIndex(2);
        QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, 15000);
        QTRY_VERIFY(device()->isEnabled());
        // The scan did succeed, yet an answer that arrives while the tab is hidden only unlocks
        // it: the text stays at "in progress", the status at NO and byte 11 at 00. A change that
        // stores results from a hidden tab would break here.
        QCOMPARE(stepText(device(), "widget_camera", "label_value"), QStringLiteral("摄像头检验中..."));
        QCOMPARE(stepText(device(), "widget_camera", "label_status"), QString("NO"));
        QCOMPARE(xxdBytes(11, 1), QString("00"));
        QVERIFY(m_board.ok("card pull"));
    }

    void colourCheck_data()
    {
        QTest::addColumn<bool>("answerOk");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("byte");
        QTest::newRow("colours right") << true << QStringLiteral("屏幕颜色检验成功") << "01";
        QTest::newRow("cancelled") << false << QStringLiteral("屏幕颜色检验失败") << "02";
    }
    void colourCheck()
    {
        QFETCH(bool, answerOk);
        QFETCH(QString, value);
        QFETCH(QString, byte);
        storeRecord(0);
        showTab(3);
        m_dialogs->answerOk = answerOk;
        m_dialogs->seen.clear();
        pressStep(device(), "widget_color_chk");
        // The whole check, with its question, runs inside the press, so the shared answer can be
        // put back at once. Left at false it would cancel the dialogs of later tests.
        m_dialogs->answerOk = true;
        QCOMPARE(m_dialogs->texts(), QStringList{QStringLiteral("屏幕颜色是否正常")});
        QCOMPARE(stepText(device(), "widget_color_chk", "label_value"), value);
        QCOMPARE(xxdBytes(9, 1), byte);
        QCOMPARE(xxdBytes(8, 1) + xxdBytes(10, 1), QString("0000"));
        // The colour window is gone.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<ColorChkWidget *>(w));
    }

    void colourWindow()
    {
        ColorChkWidget colours;
        // The same object is shown twice. The third press hides it, and the second round has to
        // begin with red again, which fails if the position in the colour sequence is kept from
        // the first.
        for (int round = 0; round < 2; ++round) {
            colours.show();
            QVERIFY(QTest::qWaitForWindowExposed(&colours));
            for (const char *sheet : {"red", "green", "blue"}) {
                QCOMPARE(colours.styleSheet(), QString("background-color: %1;").arg(sheet));
                QVERIFY(colours.isVisible());
                QTest::mousePress(&colours, Qt::LeftButton, Qt::NoModifier, QPoint(400, 640));
            }
            QVERIFY(!colours.isVisible());
        }
    }

    void touchCheck()
    {
        storeRecord(0);
        showTab(3);
        pressStep(device(), "widget_touch_chk");
        TouchTest *test = nullptr;
        // The touch window is a top-level window and no child of the tab, so it is looked up among
        // the application's windows. The visibility test passes over one that exists but is
        // hidden.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<TouchTest *>(w); t && t->isVisible())
                test = t;
        QVERIFY(test);
        // touch() relies on this geometry: 16 rows of 80 pixels need 1280 of the 1285 in height,
        // and 10 columns need 800 of the 805 in width. If size or cell count changes, its
        // positions have to change too.
        QCOMPARE(test->size(), QSize(805, 1285));
        auto *grid = test->findChild<TouchTableWidget *>("tableWidget");
        QCOMPARE(grid->rowCount() * grid->columnCount(), 160);
        QSignalSpy ended(test, &TouchTest::sigTouchChkEnd);
        QWidget *viewport = grid->viewport();

        // A wipe over 159 cells, some twice, reports nothing.
        touch(viewport, QEvent::MouseButtonPress, 0);
        for (int cell = 1; cell < 159; ++cell)
            touch(viewport, QEvent::MouseMove, cell);
        // Cells 0 to 158 have been touched once, 159 events in all. This repeat is the 160th, so
        // code that counted events and not different cells would report success here.
        touch(viewport, QEvent::MouseMove, 3);
        touch(viewport, QEvent::MouseButtonRelease, 3);
        QTest::qWait(100);
        QCOMPARE(ended.size(), 0);
        // Must run before the last cell is touched: completing the grid opens the result dialog,
        // whose own loop would otherwise wait with nobody to press OK.
        TouchResultAnswer answer(test);
        touch(viewport, QEvent::MouseButtonPress, 159);
        touch(viewport, QEvent::MouseButtonRelease, 159);
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(answer.texts, QStringList{QStringLiteral("屏幕触摸检验成功")});
        QCOMPARE(ended.at(0).at(0).toBool(), true);
        QVERIFY(!test->isVisible());
        QCOMPARE(stepText(device(), "widget_touch_chk", "label_status"), QString("PASS"));
        QCOMPARE(xxdBytes(10, 1), QString("01"));

        // Shown again: an untouched grid; a finger held still gives up.
        pressStep(device(), "widget_touch_chk");
        // The pointer found above is still the window in use, so the tab shows the same object
        // again and the window itself must clear its grid. A cell without a background brush
        // counts as untouched.
        QVERIFY(test->isVisible());
        for (int cell = 0; cell < 160; ++cell)
            QCOMPARE(grid->item(cell / 10, cell % 10)->background().style(), Qt::NoBrush);
        // A press with no move and no release: the window has to give up by itself within the 8
        // seconds allowed, report false and store 2.
        touch(viewport, QEvent::MouseButtonPress, 55);
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 2, 8000);
        QCOMPARE(answer.texts.last(), QStringLiteral("屏幕触摸检验失败"));
        QCOMPARE(ended.at(1).at(0).toBool(), false);
        touch(viewport, QEvent::MouseButtonRelease, 55);
        QCOMPARE(stepText(device(), "widget_touch_chk", "label_status"), QString("FAIL"));
        QCOMPARE(xxdBytes(10, 1), QString("02"));
    }

    void touchCalibration_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("cancelled") << false;
        QTest::newRow("confirmed") << true;
    }
    void touchCalibration()
    {
        QFETCH(bool, confirm);
        const QString pointercal = Platform::path("/etc/pointercal");
        QFile file(pointercal);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1 0 0 0 1 0 65536\n");
        file.close();
        // The reboot stand-in notes whether the file was already gone when it was called.
        const QString root = TestSandbox::current()->root();
        QFile reboot(root + "/etc/sim/reboot");
        QVERIFY(reboot.open(QIODevice::WriteOnly));
        // The script writes down whether the calibration file still existed when it was called.
        // That is the sole way to see the order, since afterwards the file is gone either way.
        // Both paths go through one arg() call, so a percent sign in the first path is not
        // replaced by the second.
        reboot.write(QString("#!/bin/sh\nif [ -e '%1' ]; then echo present > '%2/var/log/reboot.seen'; "
                             "else echo gone > '%2/var/log/reboot.seen'; fi\n")
                         .arg(pointercal, root)
                         .toUtf8());
        reboot.close();
        reboot.setPermissions(reboot.permissions() | QFileDevice::ExeOwner);
        // A note or a call left by an earlier row would otherwise pass for a result of this one.
        QFile::remove(root + "/var/log/reboot.seen");
        TestSandbox::current()->clearCalls();

        // The calibration page is refused without the grant that comes with entering production,
        // so this has to come before the switch.
        enterProduction();
        m_window->slotSwithPage(BaseWidget::ScreenCaliWidgetPage);
        QCOMPARE(m_window->getStackCurWidget(), int(BaseWidget::ScreenCaliWidgetPage));
        BaseWidget *page = m_window->page(BaseWidget::ScreenCaliWidgetPage);
        m_dialogs->answerOk = confirm;
        m_dialogs->seen.clear();
        QTest::mouseClick(page->findChild<QWidget *>("pushButton_screen_cali"), Qt::LeftButton);
        m_dialogs->answerOk = true;
        // Only a confirmed calibration reaches the reboot and its request to quit, so only that
        // row has something to take back.
        if (confirm)
            takeBackQuit();
        QCOMPARE(m_dialogs->texts(), QStringList{QStringLiteral("确定需要屏幕校准？")});
        QCOMPARE(QFile::exists(pointercal), !confirm);
        QCOMPARE(TestSandbox::current()->calls().filter(QRegularExpression("^reboot")).size(), confirm ? 1 : 0);
        QFile seen(root + "/var/log/reboot.seen");
        if (confirm) {
            QVERIFY(seen.open(QIODevice::ReadOnly));
            QCOMPARE(seen.readAll().trimmed(), QByteArray("gone"));
        }
        QFile::remove(root + "/etc/sim/reboot");

        QSignalSpy asked(page, &BaseWidget::sigSwithPage);
        QTest::mouseClick(page->findChild<QWidget *>("pushButton_back"), Qt::LeftButton);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).at(0).toInt(), 28);
        QVERIFY(!asked.at(0).at(1).value<QVariant>().isValid());
    }

    void codeReader_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("index"); // of the check, 0 to 8 (bytes 83 to 91)
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("value");
        // A code of just the five characters is its own beginning and its own end, so it passes.
        // The longer rows show that both ends are looked at: B197L1234B197X begins correctly and
        // still fails.
        QTest::newRow("left, bare prefix") << "widget_left"
                                           << "B197L" << 0 << true << QStringLiteral("左偏检验成功");
        QTest::newRow("left, blanks inside") << "widget_left"
                                             << "B197L 12 34 B197L" << 0 << true << QStringLiteral("左偏检验成功");
        QTest::newRow("left, other end") << "widget_left"
                                         << "B197L1234B197X" << 0 << false << QStringLiteral("左偏检验失败");
        QTest::newRow("left, right card") << "widget_left"
                                          << "B197R1234B197R" << 0 << false << QStringLiteral("左偏检验失败");
        QTest::newRow("extra big") << "widget_superSize"
                                   << "B197E99B197E" << 8 << true << QStringLiteral("超大尺寸检验成功");
    }
    void codeReader()
    {
        QFETCH(QString, step);
        QFETCH(QString, code);
        QFETCH(int, index);
        QFETCH(bool, passed);
        QFETCH(QString, value);
        storeRecord(0x05);
        showTab(2);
        QVERIFY(m_board.ok("card insert " + code));
        // The card is noticed through the board some time after the insert command. Pressing
        // earlier would meet the "insert a card" refusal that codeReaderWithoutCard() expects.
        QTRY_VERIFY(TestVarSingleton::getInstance()->cardState != 0);
        m_dialogs->seen.clear();
        pressStep(reader(), qPrintable(step));
        QVERIFY(production()->isEnabled());
        QVERIFY(m_dialogs->seen.isEmpty());
        QCOMPARE(stepText(reader(), qPrintable(step), "label_value"), value);
        QCOMPARE(stepText(reader(), qPrintable(step), "label_status"), QString(passed ? "PASS" : "FAIL"));
        const QByteArray file = statusFileBytes();
        QCOMPARE(file.size(), 92);
        // Index 0 is byte 83 and index 8 is byte 91, the last of the record. The remaining bytes
        // must keep the 5 they were filled with.
        for (int i = 0; i < 92; ++i)
            QCOMPARE(int(quint8(file.at(i))), i == 83 + index ? (passed ? 1 : 2) : 5);
        QVERIFY(m_board.ok("card pull"));
        // The next row or test may rely on an empty slot; codeReaderWithoutCard() compares the
        // state at once and does not wait for the card to leave.
        QTRY_COMPARE(TestVarSingleton::getInstance()->cardState.load(), 0);
    }

    void codeReaderWithoutCard()
    {
        storeRecord(0);
        showTab(2);
        QCOMPARE(TestVarSingleton::getInstance()->cardState.load(), 0);
        // A check that has not run shows no value.
        QCOMPARE(stepText(reader(), "widget_right", "label_value"), QString());
        m_dialogs->seen.clear();
        pressStep(reader(), "widget_right");
        QCOMPARE(m_dialogs->texts(), QStringList{QStringLiteral("请插入检测卡再进行检验")});
        QCOMPARE(stepText(reader(), "widget_right", "label_value"), QString());
        QCOMPARE(xxdBytes(84, 1), QString("00"));
    }

    void modem_data()
    {
        QTest::addColumn<QStringList>("setup"); // modem simulator commands
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ICCID, echoed") << QStringList{"iccid 89860012345678901234"} << "iccid"
                                       << "iccid"
                                       << "89860012345678901234";
        QTest::newRow("ICCID, no echo") << QStringList{"echo off", "iccid 89860099"} << "iccid"
                                        << "iccid"
                                        << "89860099";
        // The doubled backslash hands the simulator a backslash and an r, not a carriage return.
        // The number and the OK then arrive without the usual line structure, and the tab must
        // show nothing instead of a wrong part of the reply.
        QTest::newRow("ICCID, one line") << QStringList{"answer AT+QCCID +QCCID: 8986\\rOK\\r"} << "iccid"
                                         << "iccid"
                                         << "";
        QTest::newRow("registered") << QStringList{"operator CHINA MOBILE"} << "status"
                                    << "status" << QStringLiteral("已注册中国移动");
        QTest::newRow("other operator") << QStringList{"operator CHINA UNICOM"} << "status"
                                        << "status" << QStringLiteral("未注册运营商");
        QTest::newRow("small letters") << QStringList{"operator china mobile"} << "status"
                                       << "status" << QStringLiteral("未注册运营商");
        QTest::newRow("signal") << QStringList{"csq 24,99"} << "signal"
                                << "signal"
                                << "24 (10~31)";
        // The part before the comma is shown as it came, with the fixed range behind it. 99 lies
        // outside that range and is still displayed.
        QTest::newRow("signal, no echo") << QStringList{"echo off", "csq 99,99"} << "signal"
                                         << "signal"
                                         << "99 (10~31)";
        QTest::newRow("silent modem, ICCID") << QStringList{"silent on"} << "iccid"
                                             << "iccid"
                                             << "";
        QTest::newRow("silent modem, signal") << QStringList{"silent on"} << "signal"
                                              << "signal"
                                              << "0 (10~31)";
        // This delay is longer than the tab waits, so the late operator counts as none and the
        // text is that of an unregistered modem.
        QTest::newRow("slow modem") << QStringList{"delay 1500"} << "status"
                                    << "status" << QStringLiteral("未注册运营商");
    }
    void modem()
    {
        QFETCH(QStringList, setup);
        QFETCH(QString, button);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        // Echo, silence and delay stay set in the simulator between rows, so each row starts from
        // its defaults.
        QVERIFY(m_modem.ok("reset"));
        for (const QString &command : setup)
            QVERIFY2(m_modem.ok(command), qPrintable(command));
        showTab(6);
        // Several rows expect an empty label. A value planted first tells a label that was cleared
        // from one that was not touched.
        modemTab()->findChild<QLabel *>("label_" + label)->setText("before");
        QTest::mouseClick(modemTab()->findChild<QPushButton *>("pushButton_" + button), Qt::LeftButton);
        QVERIFY(production()->isEnabled());
        QCOMPARE(modemTab()->findChild<QLabel *>("label_" + label)->text(), shown);
        // The slow row leaves an answer on its way. Waiting until none is pending keeps it from
        // arriving in the middle of the next row.
        QTRY_COMPARE_WITH_TIMEOUT(m_modem.say("waiting"), QString("ok 0"), 3000);
    }

    void modemLineAndLateAnswer()
    {
        QVERIFY(m_modem.ok("reset"));
        showTab(6);
        // The log grows over the whole run, so only the bytes after this point belong to the three
        // clicks.
        const int before = m_modem.received().size();
        for (const char *button : {"pushButton_iccid", "pushButton_status", "pushButton_signal"})
            QTest::mouseClick(modemTab()->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(m_modem.received().mid(before), QByteArray("AT+QCCID\r\nAT+COPS?\r\nAT+CSQ\r\n"));

        // An ICCID answer that comes after the wait is not read as the next answer.
        QVERIFY(m_modem.ok("delay 1300"));
        QTest::mouseClick(modemTab()->findChild<QPushButton *>("pushButton_iccid"), Qt::LeftButton);
        QCOMPARE(modemTab()->findChild<QLabel *>("label_iccid")->text(), QString());
        QVERIFY(m_modem.ok("delay 0"));
        // The late ICCID answer is now written to the port, and the short wait after this lets it
        // arrive. The signal request that follows must drop those bytes before it reads; if it did
        // not, it would parse the ICCID reply and show no 24.
        QTRY_COMPARE_WITH_TIMEOUT(m_modem.say("waiting"), QString("ok 0"), 3000);
        QTest::qWait(100);
        QTest::mouseClick(modemTab()->findChild<QPushButton *>("pushButton_signal"), Qt::LeftButton);
        QCOMPARE(modemTab()->findChild<QLabel *>("label_signal")->text(), QString("24 (10~31)"));
    }

    void modemWithoutPort()
    {
        showTab(6);
        m_modem.stop();
        // Leaving the tab and coming back shows it anew with the simulator gone. The expected
        // texts are those of a silent modem, so a missing port needs no separate message.
        tabs()->setCurrentIndex(5);
        tabs()->setCurrentIndex(6);
        const QStringList buttons{"iccid", "status", "signal"};
        const QStringList shown{"", QStringLiteral("未注册运营商"), "0 (10~31)"};
        for (int i = 0; i < buttons.size(); ++i) {
            QTest::mouseClick(modemTab()->findChild<QPushButton *>("pushButton_" + buttons[i]), Qt::LeftButton);
            QCOMPARE(modemTab()->findChild<QLabel *>("label_" + buttons[i])->text(), shown[i]);
        }
        QVERIFY2(m_modem.start(), qPrintable(m_modem.error()));
    }
};

MV410_TEST_MAIN(TestProductionDevice)
#include "tst_productiondevice.moc"
