// The first pages of a patient test live against the board simulator and its camera image: a
// card goes in, the idle page opens the card check, the code is read from the camera, judged
// and the cartridge check run on the board; the sample input page heats the card; pulling the
// card leads back to the idle page.

#include "BoardSim.h"
#include "CardCodes.h"
#include "Database/SqlInit.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "Global/TestVarSingleton.h"
#include "LedBox/LedThreadCtrl.h"
#include "LogLines.h"
#include "PageHost.h"
#include "Platform/Platform.h"
#include "SingletonThreads/Card/CheckCardThread.h"
#include "TestSandbox.h"
#include "Widget/Detect/CardInfoCheckWidget.h"
#include "Widget/Detect/InputPidWidget.h"
#include "Widget/Detect/InsertCardWidget.h"

#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kHeatStart = QStringLiteral("7B 02 00 0A CD 0D FF 01 0E A6 48 7D 80 7C");
// Just the first ten bytes, ending in a space: tests match it with startsWith, so the bytes after
// them are not compared. It parts from kHeatStart at the eighth byte, 02 instead of 01.
const QString kHeatStopHead = QStringLiteral("7B 02 00 0A CD 0D FF 02 0E A6 ");
const QString kLampFault = QStringLiteral("7B 03 00 08 CD 03 FF 04 59 06 CE 62");
const QString kWrongCard = QString::fromUtf8("检测卡类型错误");
const QString kScanFail = QString::fromUtf8("E004:二维码解析错误\n 请拔卡重试或更换检测卡");
const QString kSelfCheckCard = QString::fromUtf8("E005:此卡为自检卡，请插入检测卡");
const QString kExpired = QString::fromUtf8("E008:检测卡已过期\n 请更换有效期内的检测卡");
const QString kUsedCard = QString::fromUtf8("E013:此检测卡已使用或流道压力异常\n 请拔卡重试或更换检测卡");

QString dbPath()
{
    return dbFolderPath() + QStringLiteral("MV410.db");
}

// Runs one statement in a separate process, passed as an argument list, so it needs no shell
// quoting. A tool that cannot start, runs over 20 s or exits non-zero gives false, with its error
// text in the log.
bool sqlite(const QString &statement)
{
    QProcess p;
    p.start("sqlite3", {"-batch", dbPath(), statement});
    if (!p.waitForFinished(20000) || p.exitCode() != 0) {
        qWarning() << "sqlite3 failed:" << statement << p.readAllStandardError();
        return false;
    }
    return true;
}

// Stores `code` under a lot and production date of the caller's choosing. Neither is taken from
// the code itself, so a row can hold a code of another card kind or one cut short. The end date is
// one year after production, whatever the code's validity digits say.
bool installCode(const QString &lot, QDate produced, const QString &code)
{
    return sqlite(QString("INSERT INTO QRCodeTable (cardLot, produdctionDate, effectivenDate, qrCode, uVersion) "
                          "VALUES ('%1', '%2', '%3', '%4', '1.0')")
                      .arg(lot, produced.toString("yyyy-MM-dd"), produced.addYears(1).toString("yyyy-MM-dd"), code));
}

} // namespace

// Rows run in one process on one simulator, one set of pages and the TestVarSingleton state. A row
// usually calls insert(), which lets the pages, the board threads and the dialog watcher work in
// the event loop until the card is accepted or refused, then checks the page switches, messages,
// state and board frames. init() and cleanup() bring the simulator, table and pages back to an
// empty idle page between rows.
class TestCardCheckSim : public QObject
{
    Q_OBJECT

    BoardSim sim;
    PageHost *host = nullptr;
    DialogWatcher *dialogs = nullptr;
    // The cardState at the moment the latest message was handled, or -1 if insert() has seen none.
    // It tells a refused code (1) from a failed cartridge check (2), which can't be read later
    // because the pull resets the state.
    int m_stateAtMessage = -1;
    int m_rowFrom = 0; // the board's frame log when the row began

    // Frames of one command the board received on a line since `since`.
    QStringList received(int since, const QString &cmd, const QString &port = "ttyS5") const
    {
        QStringList frames;
        // Frames logged with an error are skipped, so a count of 1 means one well-formed frame.
        // The order is that of the log.
        for (const QJsonObject &e : sim.frameLog(since)) {
            if (e.value("port").toString() == port && e.value("dir").toString() == "rx" && !e.value("error").toBool() &&
                e.value("cmd").toString() == cmd)
                frames.append(e.value("hex").toString());
        }
        return frames;
    }

    // Inserts a card on the idle page and waits until the road ends: on the sample input page
    // (true) or back on the idle page after a refusal that lasted until the card was pulled.
    bool insert(const QString &code, int timeoutMs = 20000)
    {
        // Everything the wait and the checks read is cleared before the card goes in. A 0 left in
        // `switches` from an earlier return to the idle page would end the wait at once as a
        // refusal. The idle page must already be showing.
        m_stateAtMessage = -1;
        dialogs->seen.clear();
        host->switches.clear();
        if (!sim.ok("card insert " + code))
            return false;
        // An accepted card ends on page 2, with switches such as {1, 2}. A refused one shows its
        // message, the watcher pulls the card, and the page's return gives {1, 0}.
        if (!QTest::qWaitFor([this] { return host->current() == 2 || host->switches.endsWith(0); }, timeoutMs)) {
            qWarning("the card's road did not end");
            // After a timeout the list ends in -1, for example {1, -1}, so a row expecting {1, 0}
            // fails even though insert() returned false just as for a refusal.
            host->switches.append(-1); // no row expects this
        }
        return host->current() == 2;
    }
    QStringList messages() const { return dialogs->texts(); }

private slots:
    void initTestCase()
    {
        LogLines start; // starts the logging
        sqlInit("MV410.db");
        ElecUart::setPauseScale(0.05);
        QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
        QVERIFY(sim.ok("bootdelay 50"));
        QVERIFY(sim.ok("heater rate 0.1")); // the card stays below its target while a row runs
        // The simulator is started and set up before the threads are given its ports, and the
        // board's initialisation must be over before a page can use it.
        ElecThreadCtrl::getInstance()->startThread("/dev/ttyS5");
        QVERIFY(QTest::qWaitFor([] { return ElecThreadCtrl::getInstance()->elecUart()->isInitOver(); }, 30000));
        LedThreadCtrl::getInstance()->startThread("/dev/ttyS3");

        // The host comes before the watcher: its constructor initialises the shared dialogs, and
        // the watcher's constructor installs its event filters on the dialogs it finds then. The
        // numbers are the ones the pages ask for and the rows compare.
        host = new PageHost;
        host->add<InsertCardWidget>(0);
        host->add<CardInfoCheckWidget>(1);
        host->add<InputPidWidget>(2);
        host->show();
        dialogs = new DialogWatcher;
        // A refusal stays until the card is pulled: the operator pulls it.
        dialogs->onMessage = [this](const DialogWatcher::Seen &) {
            // Read before the pull, which takes cardState to 0. This handler gets messages only;
            // questions are answered through answerOk and never reach it.
            m_stateAtMessage = TestVarSingleton::getInstance()->cardState;
            sim.say("card pull");
        };
    }
    void cleanupTestCase()
    {
        // The watcher goes first, as its timer polls the dialogs that were initialised with the
        // host. The threads stop before the simulator they talk to.
        delete dialogs;
        delete host;
        ElecThreadCtrl::getInstance()->stopThread();
        LedThreadCtrl::getInstance()->stopThread();
        sim.stop();
    }
    void init()
    {
        // Undoes what an earlier row set: a blank camera image, a failing or unending cartridge
        // check, installed codes that could replace the next card's code.
        QVERIFY(sim.ok("camera ok"));
        QVERIFY(sim.ok("cardcheck none"));
        QVERIFY(sqlite("DELETE FROM QRCodeTable"));
        dialogs->answerOk = true;
        TestVarSingleton::getInstance()->sampleVar.init();
        // Does nothing when page 0 is already current, which cleanup() waits for; it matters for
        // the first row, where no page is shown yet.
        host->switchTo(0);
        m_rowFrom = sim.logSize();
    }
    void cleanup()
    {
        // An accepted card is still in at the end of its row. Its state, the page and the check
        // thread are waited for in turn, so the next card meets an idle page and no running check.
        if (TestVarSingleton::getInstance()->cardState != 0) {
            sim.say("card pull");
            QTRY_COMPARE_WITH_TIMEOUT(TestVarSingleton::getInstance()->cardState.load(), 0, 5000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(host->current(), 0, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!CheckCardThread::getInstance()->isRunning(), 5000);
        // The sample input page heats the card and stops the heater's reports when the card is
        // pulled; that last frame is still on its way to the board when the page has gone, and
        // must not land among the frames the next row looks at.
        if (host->switches.contains(2)) {
            // Gives an empty string while no heater frame has arrived, which does not match the
            // stop frame, so the wait below goes on. The last frame is taken because the start
            // frame has the same command.
            const auto lastHeaterFrame = [this] {
                const QStringList frames = received(m_rowFrom, "CD0D");
                return frames.isEmpty() ? QString() : frames.last();
            };
            QTRY_VERIFY_WITH_TIMEOUT(lastHeaterFrame().startsWith(kHeatStopHead), 5000);
        }
        QCOMPARE(sim.say("errors").section(' ', 1, 1), QString("0"));
    }

    void cardKind_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<QString>("group");
        // Thirty days old with twelve months of validity, so no expiry question gets between the
        // card and the verdict under test.
        const QDate made = QDate::currentDate().addDays(-30);
        auto card = [made](const char *project) { return cardcodes::code(project, made, 12); };
        QTest::newRow("APTT") << card("00") << "ok" << kWrongCard << ""
                              << "";
        QTest::newRow("PT") << card("01") << "ok" << kWrongCard << ""
                            << "";
        QTest::newRow("TT") << card("03") << "ok" << kWrongCard << ""
                            << "";
        QTest::newRow("Fib") << card("02") << "ok"
                             << ""
                             << "FIB" << QString::fromUtf8("凝血一项");
        QTest::newRow("APTT-PT") << card("04") << "ok"
                                 << ""
                                 << "aPTT/PT" << QString::fromUtf8("凝血二项");
        QTest::newRow("APTT-PT-Fib-TT1") << card("05") << "ok"
                                         << ""
                                         << "aPTT/PT/FIB/TT" << QString::fromUtf8("凝血四项");
        QTest::newRow("APTT-PT-Fib-TT2") << card("06") << "ok"
                                         << ""
                                         << "aPTT/PT/FIB/TT" << QString::fromUtf8("凝血四项");
        QTest::newRow("APTT-PT-Fib-TT1-TT2") << card("07") << "ok"
                                             << ""
                                             << "aPTT/PT/FIB/TT" << QString::fromUtf8("凝血四项");
        QTest::newRow("self-check card") << card("99") << "ok" << kSelfCheckCard << ""
                                         << "";
        // Project 08 is not in parameterCount()'s table and gets the default of two groups, so the
        // code has a regular form (10 + 12 + 8 characters) and is refused for its project digits.
        QTest::newRow("unknown project") << card("08") << "ok" << kScanFail << ""
                                         << "";
        // A full code of project 02 has 10 + 4 x 6 + 8 = 42 characters. The first 17 hold the lot
        // and seven calibration digits, with no date.
        QTest::newRow("too short to parse") << card("02").left(17) << "ok" << kScanFail << ""
                                            << "";
        // The card carries a good code; just the image lacks it. The operator sees the same
        // message as for a code that can't be parsed.
        QTest::newRow("no code in the image") << card("02") << "blank" << kScanFail << ""
                                              << "";
    }
    void cardKind()
    {
        QFETCH(QString, code);
        QFETCH(QString, camera);
        QFETCH(QString, message);
        QFETCH(QString, itemName);
        QFETCH(QString, group);
        QVERIFY(sim.ok("camera " + camera));
        // A lookup of the installed codes would fail and be logged while the table is away.
        const bool selfCheck = code.mid(1, 2) == "99";
        if (selfCheck)
            QVERIFY(sqlite("ALTER TABLE QRCodeTable RENAME TO QRCodeTableAway"));
        LogLines log;
        const int from = sim.logSize();
        const bool passed = insert(code);
        // Put back before any check that could leave the function: with the table still away, the
        // DELETE in the next init() would fail, and so would the rows after it.
        if (selfCheck)
            QVERIFY(sqlite("ALTER TABLE QRCodeTableAway RENAME TO QRCodeTable"));
        // value(0) gives 0 for an empty list, so a page that never switched fails the comparison
        // instead of reading out of range.
        QCOMPARE(host->switches.value(0), 1); // the idle page opened the card check

        if (message.isEmpty()) {
            QVERIFY(passed);
            QVERIFY(messages().isEmpty());
            const TestVarSingleton *state = TestVarSingleton::getInstance();
            QCOMPARE(state->cardState.load(), 3);
            QCOMPARE(state->testType.load(), 0);
            QCOMPARE(state->sampleVar.itemName, itemName);
            QCOMPARE(state->sampleVar.itemShortName, group);
            QCOMPARE(state->sampleVar.cardLot, code.left(10));
            // The calibration groups are what remains without the 10 lot characters in front and
            // the 8 date digits behind. For project 02 that is 42 - 18 = 24 characters, four
            // groups.
            QCOMPARE(state->sampleVar.cardCode, code.mid(10, code.size() - 18));
            QCOMPARE(state->sampleVar.sampleType, QString::fromUtf8("血浆"));
            QCOMPARE(state->sampleVar.qrCodeInfo.cardLot, code.left(10));
            // The cartridge check is started once for an accepted code; the refused rows below
            // expect no such frame.
            QCOMPARE(received(from, "CD0C").size(), 1);
        } else {
            QVERIFY(!passed);
            QCOMPARE(messages(), QStringList{message});
            QVERIFY(!dialogs->seen.first().button);
            QCOMPARE(m_stateAtMessage, 1); // a refused code leaves the card unchecked
            QCOMPARE(host->switches, (QList<int>{1, 0}));
            QVERIFY(received(from, "CD0C").isEmpty());
            QVERIFY(!log.contains("DB Error:"));
        }
    }

    void expiry_data()
    {
        QTest::addColumn<int>("endInDays"); // end of validity from today
        QTest::addColumn<bool>("answerOk");
        QTest::addColumn<QString>("question"); // empty: none asked
        QTest::addColumn<bool>("passes");
        const QString overdue1 =
            QString::fromUtf8("当前试剂已过期1天。\n如需继续使用，检测结果将无法保证，请谨慎选择,是否继续?");
        QTest::newRow("ends tomorrow") << 1 << true << QString() << true;
        // The end day itself already counts as overdue: a card ending today is one day over, one
        // ending tomorrow is not and raises no question.
        QTest::newRow("ends today, Cancel") << 0 << false << overdue1 << false;
        QTest::newRow("ends today, OK") << 0 << true << overdue1 << true;
    }
    void expiry()
    {
        QFETCH(int, endInDays);
        QFETCH(bool, answerOk);
        QFETCH(QString, question);
        QFETCH(bool, passes);
        // Validity 00: the end date is the production date.
        const QString code = cardcodes::code("02", QDate::currentDate().addDays(endInDays), 0);
        dialogs->answerOk = answerOk;
        const int from = sim.logSize();
        QCOMPARE(insert(code), passes);
        const SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
        if (question.isEmpty()) {
            QVERIFY(messages().isEmpty());
            QVERIFY(!test.isExpired);
        } else {
            QCOMPARE(messages().value(0), question);
            QCOMPARE(dialogs->seen.first().type, DialogSingleton::InformationType);
            // Holds for the declined card too, although it has been pulled by now: the pull leaves
            // the expiry fields as they were.
            QVERIFY(test.isExpired);
            QCOMPARE(test.daysOfExpired, 1);
        }
        if (passes) {
            QCOMPARE(received(from, "CD0C").size(), 1);
            QCOMPARE(test.itemName, QString("FIB"));
        } else {
            // Cancel turns the question into a refusal, whose message comes second and lasts until
            // the watcher pulls the card.
            QCOMPARE(messages().mid(1), QStringList{kExpired});
            QCOMPARE(host->switches, (QList<int>{1, 0}));
            QVERIFY(received(from, "CD0C").isEmpty()); // no cartridge check
        }
    }

    // An overdue card declined earlier leaves no mark on the next card.
    void expiryFlagsResetForEveryCard()
    {
        dialogs->answerOk = false;
        QVERIFY(!insert(cardcodes::code("02", QDate::currentDate(), 0)));
        QVERIFY(TestVarSingleton::getInstance()->sampleVar.isExpired);
        // insert() returns as soon as page 0 is asked for. The state is waited for as well, so the
        // second card isn't inserted while the first still counts as present.
        QTRY_COMPARE_WITH_TIMEOUT(TestVarSingleton::getInstance()->cardState.load(), 0, 5000);
        QVERIFY(insert(cardcodes::code("02", QDate::currentDate().addDays(-3), 12)));
        QVERIFY(!TestVarSingleton::getInstance()->sampleVar.isExpired);
        QCOMPARE(TestVarSingleton::getInstance()->sampleVar.daysOfExpired, 0);
    }

    void installedCode_data()
    {
        QTest::addColumn<QString>("rowCode");
        QTest::addColumn<int>("rowLaterDays"); // production date of the row after the card's
        QTest::addColumn<bool>("replaces");
        const QDate made = QDate::currentDate().addDays(-30);
        QTest::newRow("same lot, produced later") << cardcodes::code("02", made, 12, "125012") << 1 << true;
        // A row replaces the card's code only if its production date is strictly later.
        QTest::newRow("same lot, same date") << cardcodes::code("02", made, 12, "125012") << 0 << false;
        // This row and the next are found by lot and date but then not used, and the card's own
        // code stays in force.
        QTest::newRow("another card kind") << cardcodes::code("04", made, 12, "125012") << 1 << false;
        QTest::newRow("does not parse") << cardcodes::code("02", made, 12, "125012").left(15) << 1 << false;
    }
    void installedCode()
    {
        QFETCH(QString, rowCode);
        QFETCH(int, rowLaterDays);
        QFETCH(bool, replaces);
        const QDate made = QDate::currentDate().addDays(-30);
        const QString card = cardcodes::code("02", made, 12, "112501");
        // The row is filed under the card's own lot, whatever rowCode contains, so the lookup can
        // find it. The date column decides which is later, not the date letters inside rowCode.
        QVERIFY(installCode(card.left(10), made.addDays(rowLaterDays), rowCode));
        LogLines log;
        QVERIFY(insert(card));
        const SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
        // The log line appears for a row with a later date even when its code is then turned down,
        // which separates "not found" from "found but not used".
        QCOMPARE(log.contains("db qrCode:" + rowCode), rowLaterDays > 0);
        QCOMPARE(test.cardCode, replaces ? QString("125012").repeated(4) : QString("112501").repeated(4));
        // The group 125012 reads 2.50 x 10^2 = 250 and 112501 reads 1.25 x 10^-1 = 0.125: one sign
        // digit, three digits of value, then the exponent's sign (1 plus, 0 minus) and the
        // exponent.
        QCOMPARE(test.qrCodeInfo.parameterVec.value(0), replaces ? 250.0f : 0.125f);
        QCOMPARE(test.itemName, QString("FIB"));
    }

    void failedCartridgeCheck()
    {
        QVERIFY(sim.ok("cardcheck used"));
        const int from = sim.logSize();
        QVERIFY(!insert(cardcodes::code("04", QDate::currentDate().addDays(-3), 12)));
        QCOMPARE(messages(), QStringList{kUsedCard});
        QVERIFY(!dialogs->seen.first().button); // no button: it stays until the card is pulled
        // State 2: the code was accepted and the cartridge check then failed, unlike a refused
        // code, which stays at 1.
        QCOMPARE(m_stateAtMessage, 2);
        QCOMPARE(host->switches, (QList<int>{1, 0}));
        // The lamp is on another line, ttyS3, so its frame may come after the page has gone back
        // and is waited for.
        QTRY_VERIFY_WITH_TIMEOUT(received(from, "CD03", "ttyS3").contains(kLampFault), 3000);
    }

    // Pulled while the board still checks: the check stops without a verdict, back to page 0.
    void pullDuringCartridgeCheck()
    {
        QVERIFY(sim.ok("cardcheck nosettle"));
        const int from = sim.logSize();
        // The row does insert()'s clearing itself, because insert() would not return before the
        // card's road had ended, and the pull has to come in the middle of it.
        dialogs->seen.clear();
        host->switches.clear();
        // Connected before the card goes in, so that no verdict can be missed.
        QSignalSpy verdicts(CheckCardThread::getInstance(), &CheckCardThread::sigCheckCardEnd);
        QVERIFY(sim.ok("card insert " + cardcodes::code("04", QDate::currentDate().addDays(-3), 12)));
        // The pull must hit a check the board has already been asked for; the running thread is
        // confirmed just before it.
        QTRY_COMPARE_WITH_TIMEOUT(received(from, "CD0C").size(), 1, 10000);
        QTest::qWait(300);
        QVERIFY(CheckCardThread::getInstance()->isRunning());
        QVERIFY(sim.ok("card pull"));
        QTRY_COMPARE_WITH_TIMEOUT(host->current(), 0, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(!CheckCardThread::getInstance()->isRunning(), 2000);
        QTRY_COMPARE_WITH_TIMEOUT(received(from, "CD17").size(), 1, 3000);
        QCOMPARE(host->switches, (QList<int>{1, 0}));
        QCOMPARE(TestVarSingleton::getInstance()->cardState.load(), 0);
        // Gives a late verdict or message time to show up before their absence is checked.
        QTest::qWait(300);
        QCOMPARE(verdicts.count(), 0);
        QVERIFY(messages().isEmpty());
    }

    // With the camera bypassed the built-in four-item code arrives inside the page's show.
    void cameraBypassed()
    {
        TestVarSingleton::getInstance()->closeCamera = true;
        // The built-in lot 1071BG0612 reads: produced 2023 (B), July (G), day 06, valid 12 months,
        // so it ends on 6 July 2024. As the end day counts as day 1, the days run from 5 July: on
        // 7 July 2024 the result would be 2.
        const int days = int(QDate(2024, 7, 5).daysTo(QDate::currentDate()));
        // The inserted card is a project 02 (FIB) card that is not overdue, so the question and
        // the four items checked below can only come from the built-in code.
        const bool passed = insert(cardcodes::code("02", QDate::currentDate(), 12));
        // Restored before the first check, since a failing QVERIFY returns at once and would leave
        // the camera bypassed for later rows.
        TestVarSingleton::getInstance()->closeCamera = false;
        QVERIFY(passed);
        QCOMPARE(messages(), QStringList{CardInfoCheckWidget::overdueQuestion(days)});
        const SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
        QCOMPARE(test.cardLot, QString("1071BG0612"));
        QCOMPARE(test.itemName, QString("aPTT/PT/FIB/TT"));
        QCOMPARE(test.daysOfExpired, days);
    }

    void sampleInputHeatsTheCard()
    {
        const int from = sim.logSize();
        QVERIFY(insert(cardcodes::code("05", QDate::currentDate().addDays(-3), 12)));
        // The whole list is compared, so one start frame must have come and no other heater frame.
        // The slow heater rate set in initTestCase() keeps the card below its target meanwhile.
        QTRY_COMPARE_WITH_TIMEOUT(received(from, "CD0D"), QStringList{kHeatStart}, 3000);
        // A new mark in the log, so that the frames counted after the pull don't include the start
        // frame.
        const int pulled = sim.logSize();
        QVERIFY(sim.ok("card pull"));
        QTRY_COMPARE_WITH_TIMEOUT(host->current(), 0, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(received(pulled, "CD0D").size(), 1, 3000);
        QVERIFY(received(pulled, "CD0D").first().startsWith(kHeatStopHead));
        QCOMPARE(host->switches.mid(host->switches.indexOf(2)), (QList<int>{2, 0}));
    }
};

MV410_TEST_MAIN(TestCardCheckSim)
#include "tst_cardchecksim.moc"
