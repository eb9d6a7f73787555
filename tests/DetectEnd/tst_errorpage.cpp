// The test error page: what an error code stores for a patient test, a QC run and a
// self-check, the fault it opens and the lamp, Finish, and leaving the page.

#include "../Widget/Screenshot.h"
#include "BoardSim.h"
#include "Database/SqlInit.h"
#include "DetectFixture.h"
#include "LedBox/LedThreadCtrl.h"
#include "Orbis/Thread/OrbisThreadCtrl.h"
#include "Platform/Platform.h"
#include "TestFiles.h"
#include "TestSandbox.h"
#include "Util/file/CsvFile.h"
#include "Util/result/ErrorCodeInterface.h"
#include "Widget/Dialog/DialogSingleton.h"
#include "Widget/Dialog/OKInformationDialog.h"
#include "Widget/TestErrorWidget.h"
#include "log/log.h"

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace detectend;

namespace {
// Compared as whole text with the "hex" value of the simulator's log, so the spacing and the upper
// case matter.
const QString kLampFault = QStringLiteral("7B 03 00 08 CD 03 FF 04 59 06 CE 62");
const QString kLampReady = QStringLiteral("7B 03 00 08 CD 03 FF 03 45 84 30 09");
} // namespace

// The cases share one page, one board simulator and the program's singletons; init() empties the
// tables and resets the shared state between them. showWith() sets off the page's work and leave()
// its handling of being hidden, and the effects are then read from the database, the simulator's
// frame log and the CSV folders. Log positions and file counts are taken before the action,
// because neither the log nor the folders are emptied between cases.
class TestErrorPage : public QObject
{
    Q_OBJECT

    BoardSim sim;
    QWidget *window = nullptr;
    BaseWidget *other = nullptr;
    TestErrorWidget *page = nullptr;

    // Returns the lamp frames the board received from log index `since` on, in order of arrival.
    // Take the index from sim.logSize() before the action, or frames of earlier steps are counted
    // as well.
    QStringList lampStates(int since) const
    {
        QStringList states;
        for (const QJsonObject &e : sim.frameLog(since)) {
            if (e.value("port").toString() == "ttyS3" && e.value("dir").toString() == "rx" &&
                e.value("cmd").toString() == "CD03")
                states << e.value("hex").toString();
        }
        return states;
    }
    QString label(const char *name) const { return page->findChild<QLabel *>(name)->text(); }

    // Shows the page as the main window does: parameter first, then visible.
    void showWith(const QString &code)
    {
        other->hide();
        // The parameter has to be in place before show(), as the page takes its code from it when
        // it becomes visible.
        page->m_param = code;
        page->show();
        // A failure here returns from this helper only; the calling case runs on and is marked as
        // failed.
        QVERIFY(page->isVisible());
    }
    // Hiding the page is what numbers the next patient, clears the test record and recomputes the
    // device state, so checks on those belong after this call.
    void leave()
    {
        page->hide();
        other->show();
    }
    // The newest report as one line with its columns joined by '|', or an empty list when the
    // table has no row.
    QStringList lastReport() const
    {
        return sqlite("select testResult,isValid,isError,visible,userName from TestReport order by id desc limit 1");
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        sqlInit("MV410.db");
        CsvFile::getInstance()->initCsvPath();
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        LedThreadCtrl::getInstance()->startThread("/dev/ttyS3");
        Config::writeIniPara("Personalise", {"PidNumberType"}, {0}, INIT_INI_PATH);
        window = new QWidget;
        window->resize(800, 1280);
        DialogSingleton::getInstance()->init(window);
        other = new BaseWidget(window);
        page = new TestErrorWidget(window);
        page->hide();
        window->show();
    }
    void cleanupTestCase()
    {
        delete window;
        LedThreadCtrl::getInstance()->stopThread();
        spdlog_deinit();
    }
    void init()
    {
        QVERIFY(exec("DELETE FROM TestReport"));
        QVERIFY(exec("DELETE FROM FaultInfoTable"));
        QVERIFY(exec("DELETE FROM DeviceSelfCheckReport"));
        // Has to follow the deletes: the state is worked out from the open faults, so a fault left
        // by the case before would keep the device in state 3.
        ErrorCodeInterface::updateDevState();
        // With any of the card states 1 to 3 left over, Finish would ask for the card and not
        // change the page.
        TestVarSingleton::getInstance()->cardState = 0;
        Config::writeIniPara("Orbis", {"bIsUploadInvalid"}, {false}, INIT_INI_PATH);
    }
    void cleanup()
    {
        // Runs after a failed case too, so the next showWith() finds the page hidden and no dialog
        // open.
        if (page->isVisible())
            leave();
        DialogSingleton::getInstance()->hideDlg();
    }

    void pulledCardInPatientTest()
    {
        preparePatientTest("D0007");
        // Files of earlier runs stay in the folder, so the case checks for one more than before
        // and not for a fixed number.
        const int csvBefore = csvFiles(testCsvFolder()).size();
        const int from = sim.logSize();
        QSignalSpy orbis(&OrbisThreadCtrl::getInstance()->m_hubObj, &OrbisObj::sigUploadResult);
        showWith("E015");

        QCOMPARE(label("label_error"), QString::fromUtf8("错误代码:  E015"));
        QCOMPARE(label("label_information"), QString::fromUtf8("仪器测试过程中检测卡被拔出"));
        saveScreenshot("errorpage-E015", page->grab().toImage());
        // Stored as not valid and as an error, yet visible, so the operator finds it in the result
        // list.
        QCOMPARE(lastReport(), QStringList{QString::fromUtf8("E015:仪器测试过程中检测卡被拔出|0|1|1|Admin")});
        // The item name "aPTT/PT/FIB/TT" is stored again with semicolons as the sub-items.
        // Platform code and sample type of the QR code are joined to "1#血浆", while its item name
        // goes to detectCardType.
        QCOMPARE(sqlite("select pid,animalType,itemName,subItemName,itemShortName,Lot,QRCodeInformation,"
                        "detectCardType from TestReport"),
                 QStringList{QString::fromUtf8("D0007|Dog|aPTT/PT/FIB/TT|aPTT;PT;FIB;TT|凝血四项|1071BG0612|1#血浆|"
                                               "APTT-PT-Fib-TT1")});
        // The card's dates come as "20230706" and are stored as real dates; substr cuts off the
        // time of day.
        QCOMPARE(sqlite("select substr(productionDate,1,10),substr(effectiveDate,1,10) from TestReport"),
                 QStringList{"2023-07-06|2024-07-06"});
        // A pulled card is an operator's error and not a device fault: no self-check record and no
        // open fault, which is why the device state is 1 after leaving.
        QCOMPARE(sqlite("select count(*) from DeviceSelfCheckReport"), QStringList{"0"});
        QCOMPARE(sqlite("select count(*) from FaultInfoTable"), QStringList{"0"});
        QVERIFY(TestVarSingleton::getInstance()->sampleVar.results.contains(
            QString::fromUtf8("E015:仪器测试过程中检测卡被拔出")));
        // The raw data of the failed run and its record.
        QTRY_COMPARE_WITH_TIMEOUT(csvFiles(testCsvFolder()).size(), csvBefore + 1, 5000);
        QVERIFY(csvFiles(todayCsvFolder()).size() >= 1);
        // The lamp went to fault with the page; the hub got nothing (invalid reports stay).
        QTRY_VERIFY_WITH_TIMEOUT(lampStates(from).contains(kLampFault), 5000);
        // A signal that must not come cannot be waited for, so the event loop gets a moment to
        // deliver one before the count is read.
        QTest::qWait(50);
        QCOMPARE(orbis.count(), 0);
        QVERIFY(TestFiles::mainLog().contains("sendResultToLis ids:" + sqlite("select id from TestReport").value(0) +
                                              " isNotify:0"));

        leave();
        // Leaving keeps the number just used as the previous one and counts the record up from
        // D0007 to D0008; the other fields start empty for the next patient.
        QCOMPARE(previousPid(), QString("D0007"));
        QCOMPARE(TestVarSingleton::getInstance()->sampleVar.pid, QString("D0008"));
        QVERIFY(TestVarSingleton::getInstance()->sampleVar.itemName.isEmpty());
        QVERIFY(TestVarSingleton::getInstance()->sampleVar.results.isEmpty());
        QCOMPARE(TestVarSingleton::getInstance()->devState.load(), 1);
    }

    void invalidUploadWhenConfigured()
    {
        // Written before the page is shown, because the decision to upload falls during the
        // showing. init() puts it back to false for the next case.
        Config::writeIniPara("Orbis", {"bIsUploadInvalid"}, {true}, INIT_INI_PATH);
        preparePatientTest("D0010");
        QSignalSpy orbis(&OrbisThreadCtrl::getInstance()->m_hubObj, &OrbisObj::sigUploadResult);
        // The hub link is not running here: reports handed in by earlier cases would still wait.
        const int waiting = OrbisThreadCtrl::getInstance()->m_hubObj.pendingReports().size();
        showWith("E006");
        QTRY_COMPARE_WITH_TIMEOUT(orbis.count(), 1, 2000);
        const QList<QSharedPointer<TestReport>> sent = OrbisThreadCtrl::getInstance()->m_hubObj.pendingReports();
        QCOMPARE(sent.size(), waiting + 1);
        // init() emptied the table, so its single row is the report of this case, and the newest
        // entry waiting for the hub must carry the same id.
        QCOMPARE(QString::number(sent.last()->id), sqlite("select id from TestReport").value(0));
        QCOMPARE(sent.last()->testResult, QString::fromUtf8("E006:样本量不足"));
    }

    // A device fault: shown, stored as an error report, recorded as a fault, the lamp at fault.
    void instrumentFaultInPatientTest_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("optics") << "E003.2" << QString::fromUtf8("光学组件实时采样异常");
        QTest::newRow("board record stream broken") << "E001.5" << QString::fromUtf8("上下位机通讯异常");
    }
    void instrumentFaultInPatientTest()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        preparePatientTest("D0020");
        const int start = sim.logSize();
        showWith(code);
        QCOMPARE(label("label_error"), QString::fromUtf8("错误代码:  ") + code);
        QCOMPARE(label("label_information"), text);
        QCOMPARE(lastReport(), QStringList{code + ":" + text + "|0|1|1|Admin"});
        // The detail column holds a list, so even a single error ends with a semicolon, as in
        // "E003.2:光学组件实时采样异常;".
        QCOMPARE(sqlite("select checkType,selfCheckResult,selfCheckDetail from DeviceSelfCheckReport"),
                 QStringList{"2|0|" + code + ":" + text + ";"});
        // The fault is stored as not solved, and this open row is what holds the device in state 3
        // after the page is left.
        QCOMPARE(sqlite("select checkType,faultCode,isSolve from FaultInfoTable"), QStringList{"2|" + code + "|0"});
        // The page's fault lamp and the one of the fault just opened.
        QTRY_VERIFY_WITH_TIMEOUT(lampStates(start).count(kLampFault) >= 2, 5000);

        // A fresh index, so that the two fault frames of the showing do not count for the leaving.
        const int from = sim.logSize();
        leave();
        QCOMPARE(TestVarSingleton::getInstance()->devState.load(), 3);
        // Leaving recomputes the device state from the open fault: the lamp stays at fault.
        QTRY_VERIFY_WITH_TIMEOUT(!lampStates(from).isEmpty(), 5000);
        // Leaves time for a late frame: a lamp that turned to ready shortly after the first frame
        // would go unnoticed otherwise.
        QTest::qWait(300);
        const QStringList states = lampStates(from);
        QCOMPARE(states.count(kLampFault), states.size());
    }

    void qcRun()
    {
        TestVarSingleton *var = TestVarSingleton::getInstance();
        var->testType = 1;
        var->qcVar.itemName = "aPTT/PT/FIB/TT";
        var->qcVar.qcLot = "QC1";
        // Set to true beforehand, so that finding it false after leaving proves the reset.
        var->qcVar.qcPassed = true;
        const QString qcFolder = Platform::path("/root/MV410/qcCsvFile");
        const int before = csvFiles(qcFolder).size();
        showWith("E003.1");
        QTRY_COMPARE_WITH_TIMEOUT(csvFiles(qcFolder).size(), before + 1, 5000);
        // The time of the run is set when the page is shown and, unlike the item name and the lot,
        // survives leaving it.
        QVERIFY(var->qcVar.detectTime.isValid());
        // A broken-off QC run leaves no row in either report table at this point; its traces are
        // the raw data in the QC folder and the self-check record of the device fault.
        QCOMPARE(sqlite("select count(*) from TestReport"), QStringList{"0"});
        QCOMPARE(sqlite("select count(*) from QCReport"), QStringList{"0"});
        QCOMPARE(sqlite("select selfCheckDetail from DeviceSelfCheckReport"),
                 QStringList{QString::fromUtf8("E003.1:泵组件实时电压异常;")});

        QSignalSpy spy(page, &BaseWidget::sigSwithPage);
        page->findChild<QPushButton *>("pushButton_Finish")->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toInt(), int(BaseWidget::QCResultWidgetPage));
        leave();
        QVERIFY(var->qcVar.itemName.isEmpty() && var->qcVar.qcLot.isEmpty());
        QVERIFY(!var->qcVar.qcPassed);
        QVERIFY(var->qcVar.detectTime.isValid());
        // init() does not reset the test type, and the singleton would carry it into the next
        // case.
        var->testType = 0;
    }

    void selfCheckStoresNothing()
    {
        TestVarSingleton *var = TestVarSingleton::getInstance();
        var->testType = 2;
        var->sampleVar.pid = "S0001";
        showWith("E015");
        QCOMPARE(label("label_error"), QString::fromUtf8("错误代码:  E015"));
        // The same code stores a report in a patient test; here the test type alone keeps the
        // table empty.
        QCOMPARE(sqlite("select count(*) from TestReport"), QStringList{"0"});
        QCOMPARE(sqlite("select count(*) from DeviceSelfCheckReport"), QStringList{"0"});
        QSignalSpy spy(page, &BaseWidget::sigSwithPage);
        page->findChild<QPushButton *>("pushButton_Finish")->click();
        QCOMPARE(spy.first().at(0).toInt(), int(BaseWidget::DailyMaintenanceWidgetPage));
        leave();
        QCOMPARE(var->sampleVar.pid, QString("S0001")); // the patient record is not touched
        var->testType = 0;
    }

    void unknownOrEmptyCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("outside the table") << "E011";
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "  ";
    }
    void unknownOrEmptyCode()
    {
        QFETCH(QString, code);
        preparePatientTest("D0030");
        // A known code first, so that the labels hold a text that can be recognised after the
        // second showing.
        showWith("E019");
        leave();
        // Removes the report of the first showing, so the count below speaks for the second one
        // alone.
        QVERIFY(exec("DELETE FROM TestReport"));
        preparePatientTest("D0031");
        showWith(code);
        // A code the page cannot look up changes nothing: the labels keep the earlier error, and
        // neither a report nor a result is added.
        QCOMPARE(label("label_error"), QString::fromUtf8("错误代码:  E019"));
        QCOMPARE(label("label_information"), QString::fromUtf8("未检测到样本"));
        QCOMPARE(sqlite("select count(*) from TestReport"), QStringList{"0"});
        QVERIFY(TestVarSingleton::getInstance()->sampleVar.results.isEmpty());
    }

    void finishWaitsForTheCard_data()
    {
        QTest::addColumn<int>("cardState");
        QTest::newRow("inserted") << 1;
        QTest::newRow("check failed") << 2;
        QTest::newRow("check passed") << 3;
    }
    void finishWaitsForTheCard()
    {
        QFETCH(int, cardState);
        preparePatientTest("D0040");
        showWith("E020");
        // Set after the page is shown, since the state that counts is the one at the press of
        // Finish: a card pulled while the page is open lets the operator go on.
        TestVarSingleton::getInstance()->cardState = cardState;
        QSignalSpy spy(page, &BaseWidget::sigSwithPage);
        auto *dialog =
            qobject_cast<OKInformationDialog *>(DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType));
        QVERIFY(dialog);
        QString shown;
        // Pressed twice to show that the first refusal does not open the way for the second press.
        for (int press = 0; press < 2; ++press) {
            // Armed before the click, because click() does not return while the dialog is open.
            // The timer fires inside the dialog's event loop, reads the message and closes it;
            // this is also why the lambda may capture locals by reference.
            QTimer::singleShot(50, [&] {
                if (dialog->isVisible())
                    shown = dialog->findChild<QLabel *>("label_Message")->text();
                DialogSingleton::getInstance()->hideDlg();
            });
            page->findChild<QPushButton *>("pushButton_Finish")->click();
            QCOMPARE(shown, QString::fromUtf8("请拔出无效的检测卡"));
            // Otherwise the second press could pass on the text read during the first.
            shown.clear();
        }
        QCOMPARE(spy.count(), 0);

        TestVarSingleton::getInstance()->cardState = 0;
        page->findChild<QPushButton *>("pushButton_Finish")->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toInt(), int(BaseWidget::InsertCardWidgetPage));
        QVERIFY(spy.first().at(1).isNull());
    }

    // A report the database refuses is not silent: logged and shown; the run's CSV still goes.
    void insertFailureIsShown()
    {
        // With the table gone under its name, the page's insert fails while the rest of the
        // database still works.
        QVERIFY(exec("ALTER TABLE TestReport RENAME TO TestReportAside"));
        preparePatientTest("D0050");
        const int csvBefore = csvFiles(testCsvFolder()).size();
        showWith("E021");
        auto *dialog = DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType);
        // Visibility and text are kept in locals and the table gets its name back before anything
        // is checked: a failed check returns at once and would leave the later cases without the
        // table. No timer is needed here, as showWith() returns with the dialog still open.
        const bool shown = dialog->isVisible();
        const QString text = dialog->findChild<QLabel *>("label_Message")->text();
        DialogSingleton::getInstance()->hideDlg();
        QVERIFY(exec("ALTER TABLE TestReportAside RENAME TO TestReport"));
        QVERIFY(shown);
        QCOMPARE(text, QString::fromUtf8("检测结果保存失败"));
        QVERIFY(TestFiles::mainLog().contains("TestErrorWidget: insert TestReport failed:"));
        QTRY_COMPARE_WITH_TIMEOUT(csvFiles(testCsvFolder()).size(), csvBefore + 1, 5000);
        QCOMPARE(label("label_error"), QString::fromUtf8("错误代码:  E021"));
    }

    // The storage refusing the database folder under an instrument fault: one message tells
    // both refusals; the run's raw data are kept; the fault is held, so the device leaves the
    // page in the fault state, and its record is stored once the storage takes it again.
    void storageRefusalIsToldOnce()
    {
        preparePatientTest("D0055");
        const int csvBefore = csvFiles(testCsvFolder()).size();
        const int from = sim.logSize();
        // Declared outside the block, so that the message can be compared after the storage works
        // again.
        QString text;
        {
            TestFiles::StorageRefusal storage;
            QVERIFY(storage.refuse(Platform::appDir() + "/Database"));
            // An instrument fault needs two records, the test report and the self-check record, so
            // both are refused in a single showing.
            showWith("E003.2");
            auto *dialog = DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType);
            QVERIFY(dialog->isVisible());
            text = dialog->findChild<QLabel *>("label_Message")->text();
            DialogSingleton::getInstance()->hideDlg();
            leave();
            // No fault row could be written, so state 3 comes from the fault held in memory.
            QCOMPARE(TestVarSingleton::getInstance()->devState.load(), 3);
            QCOMPARE(ErrorCodeInterface::heldReports(), 1);
            storage.lift();
        }
        // Both refusals stand in one message, a line each; a second dialog would have replaced or
        // covered the first.
        QCOMPARE(text, QString::fromUtf8("检测结果保存失败\n自检记录未能保存：存储空间已满或拒绝写入"));
        // While no frame has arrived the index is -1, for which value() returns an empty string,
        // so the check simply polls on.
        QTRY_COMPARE_WITH_TIMEOUT(lampStates(from).value(lampStates(from).size() - 1), kLampFault, 5000);
        QCOMPARE(csvFiles(testCsvFolder()).size(), csvBefore + 1);
        // The refused test report is not made up for when the storage returns; the raw data in the
        // CSV file remain of it.
        QCOMPARE(sqlite("select count(*) from TestReport"), QStringList{"0"});
        // This call stores what is held, so it has to come after lift(); the held count then drops
        // from 1 to 0 and the fault row appears.
        ErrorCodeInterface::updateDevState();
        QCOMPARE(ErrorCodeInterface::heldReports(), 0);
        QCOMPARE(sqlite("select checkType || '|' || faultCode || '|' || isSolve from FaultInfoTable"),
                 QStringList{"2|E003.2|0"});
    }

    void retentionTrims()
    {
        // One transaction around all the inserts, as SQLite would otherwise commit the 2000 rows
        // one by one, which is slow.
        QVERIFY(exec("BEGIN"));
        // The minute is i % 60 padded to two digits: row 61 becomes 'old61' at 00:01. The dates
        // lie in 2020, so all these rows are older than the report stored next.
        for (int i = 0; i < 2000; ++i)
            QVERIFY(exec(
                QString(
                    "INSERT INTO TestReport (pid, visible, testEndDT) VALUES ('old%1', 1, '2020-01-01T00:%2:00.000')")
                    .arg(i)
                    .arg(i % 60, 2, 10, QChar('0'))));
        QVERIFY(exec("COMMIT"));
        preparePatientTest("D0060");
        showWith("E014");
        // The new report makes 2001 rows; trimming leaves 1800, so 201 old ones go and 1799 stay
        // beside the new one.
        QCOMPARE(sqlite("select count(*) from TestReport"), QStringList{"1800"});
        QCOMPARE(sqlite("select count(*) from TestReport where pid='D0060'"), QStringList{"1"});
    }
};

MV410_TEST_MAIN(TestErrorPage)
#include "tst_errorpage.moc"
