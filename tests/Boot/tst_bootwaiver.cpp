// The boot self-check outcome on a device whose serial is on the waiver list: the heater code is
// dropped for exactly those serials (whole, case-sensitive), logged, and everything else is
// stored and shown as usual. Both links run against the board simulator, so both versions exist.

#include "BootFixture.h"
#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "LedBox/LedThreadCtrl.h"
#include "LogLines.h"
#include "SingletonThreads/Camera/QRCodeSingleton.h"
#include "TestSandbox.h"

#include <QShowEvent>

namespace {

// The boot screen without its start sequence: shown, it only receives outcomes.
class QuietBoot : public BootWidget
{
protected:
    // Goes straight to QWidget's handler and passes over BootWidget's, which would begin the start
    // sequence. The hide and show in cameraVerdict rely on this too.
    void showEvent(QShowEvent *event) override { QWidget::showEvent(event); }
};

} // namespace

// One simulator, one pair of links and one boot screen serve all rows. Reports pile up in the
// database and messages in the log, so each row looks only at what it added itself: it counts the
// reports first, empties the answerer's texts and marks the log.
class TestBootWaiver : public QObject
{
    Q_OBJECT

    BoardSim sim;
    // Null until initTestCase gets to them, so cleanupTestCase can delete them even if a check
    // failed halfway.
    LogLines *log = nullptr;
    QuietBoot *boot = nullptr;
    boottest::DialogAnswerer *answerer = nullptr;

private slots:
    void initTestCase()
    {
        log = new LogLines;
        sqlInit(QStringLiteral("MV410.db"));
        ElecUart::setPauseScale(0.05);
        QVERIFY2(boottest::startBoards(sim), qPrintable(sim.error()));
        LedThreadCtrl::getInstance()->startThread("/dev/ttyS3");
        ElecThreadCtrl::getInstance()->startThread("/dev/ttyS5");
        // The versions are read only after the link's start-up is over. Without them the outcome
        // would carry the link faults E001.5 and E001.6, as in the boot with silent boards, and no
        // expected text below would fit.
        QVERIFY(QTest::qWaitFor([] { return ElecThreadCtrl::getInstance()->elecUart()->isInitOver(); }, 30000));
        QVERIFY(!ElecThreadCtrl::getInstance()->elecFrame()->mcuVersion().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!LedThreadCtrl::getInstance()->ledFrame()->getLEDVersion().isEmpty(), 5000);
        boot = new QuietBoot;
        answerer = new boottest::DialogAnswerer(boot);
        boot->show();
        // The answerer taps through the window system, which needs a window that is really on the
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(boot));
    }
    void cleanupTestCase()
    {
        // The answerer has no parent and its timer walks the boot screen's children, so it must go
        // before the boot screen does.
        delete answerer;
        delete boot; // stops the controller link
        LedThreadCtrl::getInstance()->stopThread();
        sim.stop();
        delete log;
    }

    void outcome_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QStringList>("codes");
        // The newest report as "checkType|selfCheckResult|selfCheckDetail", where each fault in
        // the detail ends with a semicolon. In the message each fault ends with a line break
        // instead.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("waived");

        // With its only code dropped the outcome equals a passed check: result 1, empty detail and
        // no message.
        QTest::newRow("waived, heater only") << "60000EK00001" << QStringList{"E001.7"} << "1|1|"
                                             << "" << true;
        // Only the heater code is dropped. E001.2 stays, so the result is still 0 and the message
        // shows that fault alone.
        QTest::newRow("waived, optics and heater")
            << "202211230025" << QStringList{"E001.2", "E001.7"} << "1|0|E001.2:光学组件采样差值异常;"
            << "E001.2:光学组件采样差值异常\n"
            << true;
        QTest::newRow("last of the list") << "212211230026" << QStringList{"E001.7"} << "1|1|"
                                          << "" << true;
        QTest::newRow("lower case") << "60000ek00001" << QStringList{"E001.7"} << "1|0|E001.7:加热组件获取温度超出范围;"
                                    << "E001.7:加热组件获取温度超出范围\n"
                                    << false;
        // The blank has to survive the settings file. If it were lost there, this would be a
        // waived serial, which is why outcome reads the serial back before going on.
        QTest::newRow("trailing blank") << "60000EK00001 " << QStringList{"E001.7"}
                                        << "1|0|E001.7:加热组件获取温度超出范围;"
                                        << "E001.7:加热组件获取温度超出范围\n"
                                        << false;
        QTest::newRow("no serial") << "" << QStringList{"E001.3", "E001.7"}
                                   << "1|0|E001.3:开机压力异常;E001.7:加热组件获取温度超出范围;"
                                   << "E001.3:开机压力异常\nE001.7:加热组件获取温度超出范围\n"
                                   << false;
    }
    void outcome()
    {
        QFETCH(QString, serial);
        QFETCH(QStringList, codes);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(bool, waived);

        Config::writeIniPara("DeviceOption", {"SNcode"}, {serial}, INIT_INI_PATH);
        QCOMPARE(Config::readIniPara("DeviceOption", "SNcode", QString(), INIT_INI_PATH), serial);
        // Rows of earlier serials stay in the table, so exactly one more is expected and the last
        // one by check_id is judged.
        const int before = boottest::reports().size();
        answerer->texts.clear();
        log->mark();

        // The texts are compared right after this call without waiting, so the slot must not
        // return before its message is answered. The answerer's timer taps OK while the call is
        // still running.
        boot->slotSelfCheckEnd(codes);

        const QStringList rows = boottest::reports();
        QCOMPARE(rows.size(), before + 1);
        QCOMPARE(rows.last(), stored);
        // No expected text means that no message showed at all, not that an empty one did.
        QCOMPARE(answerer->texts, shown.isEmpty() ? QStringList() : QStringList{shown});
        QCOMPARE(log->contains("E001.7 waived for serial " + serial), waived);
    }

    // The camera check's verdicts (the boot starts no scan; a code that arrives is judged).
    void cameraVerdict_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("decoded");
        QTest::addColumn<QString>("code");
        // Empty when no verdict may be logged: a waived serial turns a bad result into silence,
        // not into "ok".
        QTest::addColumn<QString>("verdict");

        QTest::newRow("built-in code") << "" << true << "VarloMedtrix"
                                       << "usb camera is ok";
        QTest::newRow("other code") << "" << true << "1071BG0612"
                                    << "usb camera is bad E001.4";
        QTest::newRow("other code, waived") << "60000EK00003" << true << "1071BG0612"
                                            << "";
        QTest::newRow("no code") << "" << false << ""
                                 << "usb camera is bad E001.4";
        QTest::newRow("no code, waived") << "60000EK00003" << false << ""
                                         << "";
    }
    void cameraVerdict()
    {
        QFETCH(QString, serial);
        QFETCH(bool, decoded);
        QFETCH(QString, code);
        QFETCH(QString, verdict);

        Config::writeIniPara("DeviceOption", {"SNcode"}, {serial}, INIT_INI_PATH);
        log->mark();
        // The signals are sent in the scanner's name, so no camera is needed. A scan gives either
        // a code or a failure, and the row picks which.
        if (decoded)
            emit QRCodeSingleton::getInstance()->sigSendCode(code);
        else
            emit QRCodeSingleton::getInstance()->sigScanCodeFail();
        QTRY_COMPARE(log->contains("slotRecvCode " + code), decoded);
        // Looks for the words common to both verdicts, so a silent row fails on a good verdict as
        // well as on a bad one.
        QCOMPARE(log->contains("usb camera is"), !verdict.isEmpty());
        if (!verdict.isEmpty())
            QVERIFY(log->contains(verdict));

        // Hidden, the boot screen judges nothing.
        boot->hide();
        // Marked after hiding, so the verdict logged while the screen was visible doesn't count.
        log->mark();
        emit QRCodeSingleton::getInstance()->sigScanCodeFail();
        emit QRCodeSingleton::getInstance()->sigSendCode(code);
        // Nothing is expected here, so there is nothing to poll for; the short wait gives a late
        // reaction time to show up.
        QTest::qWait(50);
        QVERIFY(log->messages().filter("camera").isEmpty());
        // The next row uses the same boot screen and needs it visible again, or its signals would
        // go unjudged.
        boot->show();
        QVERIFY(QTest::qWaitForWindowExposed(boot));
    }
};

MV410_TEST_MAIN(TestBootWaiver)
#include "tst_bootwaiver.moc"
