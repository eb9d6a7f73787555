// The storage refusing or full on the main road, met through the main window with the board
// simulator, the simulated LIS and hub running, the operator's touches through the window system:
// - a patient test and a QC run whose report the storage refuses end on their result page with
//   the storage's message (never "算法错误"), no raw-data file and nothing sent; the refusal
//   lifted, the next run is stored and its report sent once;
// - a patient test whose raw-data file the storage refuses is stored and sent, and says so;
// - a self-check with a pump fault whose record the storage refuses says so, keeps the device in
//   the fault state (lamp, fault icon, the fault page from memory, the cloud's device status) and
//   stores its record once the storage takes it again.

#include "Analyse/Sample/QCAlgoThread.h"
#include "Analyse/Sample/SampleAlgoThread.h"
#include "Cloud/CloudLinkKitImpl.h"
#include "Config/Config.h"
#include "Database/SqlInit.h"
#include "DeviceStorage.h"
#include "Global/TestVarSingleton.h"
#include "HubSim.h"
#include "Lis/LisThread.h"
#include "LisSim.h"
#include "MainWindowFixture.h"
#include "OkMessages.h"
#include "Platform/Platform.h"
#include "ProgramRun.h"
#include "Screen.h"
#include "SingletonThreads/SelfCheck/SelfCheckThread.h"
#include "TestSandbox.h"
#include "TouchScript.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/file/CsvFile.h"
#include "Util/result/ErrorCodeInterface.h"
#include "Widget/Detect/DetectTiming.h"
#include "Widget/Detect/ResultWarningDlg.h"
#include "Widget/MV410.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

using namespace devicestorage;
using namespace mainwindow;

namespace {

const QString kSelfCheckCard = QStringLiteral("1993AA0112"
                                              "20260105");
const QString kLampFault = QStringLiteral("7B 03 00 08 CD 03 FF 04 59 06 CE 62");
const QString kNotStored = QString::fromUtf8("检测已完成，但检测结果未能保存：存储空间已满或拒绝写入");
const QString kRawDataNotKept = QString::fromUtf8("检测结果已保存，但原始数据文件未能保存：存储空间已满或拒绝写入");
const QString kRecordNotStored = QString::fromUtf8("自检记录未能保存：存储空间已满或拒绝写入");

QStringList sqlite(const QString &statement)
{
    return ProgramRun::sqlite(statement);
}

} // namespace

class TestStorageWindow : public QObject
{
    Q_OBJECT

    BoardSim sim;
    LisSim lis;
    HubSim hub;
    MV410 *m_window = nullptr;

    int current() const { return m_window->getStackCurWidget(); }
    BaseWidget *page(int n) const { return m_window->page(n); }
    QAbstractButton *button(int n, const char *name) const { return page(n)->findChild<QAbstractButton *>(name); }
    int devState() const { return TestVarSingleton::getInstance()->devState.load(); }
    QStringList lamps(int since) const
    {
        QStringList frames;
        for (const QJsonObject &e : sim.frameLog(since))
            if (e.value("port").toString() == "ttyS3" && e.value("dir").toString() == "rx" &&
                e.value("cmd").toString() == "CD03")
                frames << e.value("hex").toString();
        return frames;
    }
    // The report ids the hub took whole, in order.
    QStringList hubIds()
    {
        QStringList ids;
        for (const QJsonValue &m : QJsonDocument::fromJson(hub.say("messages").mid(3).toUtf8()).array())
            for (const QJsonValue &id : m.toObject().value("ids").toArray())
                ids << id.toString();
        return ids;
    }
    // The report ids (MSH-10) of the blocks the LIS received, in order.
    QStringList lisIds() const
    {
        QStringList ids;
        for (const QJsonObject &block : lis.entries("block"))
            ids << block.value("text").toString().split('\r').value(0).split('|').value(9);
        return ids;
    }

    // The run of a patient test (from the add-sample page's start) or a QC run (from the add-control
    // page's start) to its result page; the messages shown on the way, read and answered with OK.
    QStringList run(bool qc)
    {
        // Away from the result page first: leaving it empties the test's record. The record is
        // then filled as the card-check and input pages leave it.
        m_window->slotSwithPage(BaseWidget::InsertCardWidgetPage);
        TestVarSingleton *var = TestVarSingleton::getInstance();
        if (qc) {
            var->testType = 1;
            QCTestVar &q = var->qcVar;
            q = QCTestVar();
            q.itemName = "aPTT/PT/FIB/TT";
            q.itemShortName = QString::fromUtf8("凝血四项");
            q.qcLot = "QC-90";
            q.cardLot = "1071BG0612";
            q.cardCode = "CODE";
            q.qcRange = "0~9999;0~9999;0~9999;0~9999;";
        } else {
            var->testType = 0;
            SampleTestVar &t = var->sampleVar;
            t = SampleTestVar();
            t.pid = QStringLiteral("W%1").arg(++m_runs);
            t.sampleType = QString::fromUtf8("血浆");
            t.animalType = eDog;
            t.itemName = "aPTT/PT/FIB/TT";
            t.itemShortName = QString::fromUtf8("凝血四项");
            t.cardLot = "1071BG0612";
            t.qrCodeInfo.cardLot = t.cardLot;
            t.qrCodeInfo.itemName = "APTT-PT-Fib-TT1-TT2";
            t.qrCodeInfo.parameterVec = {0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 1};
            t.qrCodeInfo.startDate = "20260105";
            t.qrCodeInfo.endDate = "20270105";
        }
        const int addPage = qc ? BaseWidget::QCAddSampleWidgetPage : BaseWidget::AddSampleWidgetPage;
        const int resultPage = qc ? BaseWidget::QCTestResultWidgetPage : BaseWidget::TestResultWidgetPage;
        m_window->slotSwithPage(addPage);
        QStringList messages;
        bool answered = false; // the message showing now: read and answered once
        QElapsedTimer quiet;   // the result page shown with no message or warning over it
        TouchScript script;
        script.act("start", [&] { Screen::tap(button(addPage, "pushButton_startDetect")); })
            .then("the result page, settled", [&] {
                BaseDialog *message = DialogSingleton::getInstance()->getDialog(DialogSingleton::OKType);
                if (!message->isVisible())
                    answered = false;
                else if (!answered) {
                    answered = true;
                    OkMessages::answer(messages);
                }
                auto *warning = m_window->findChild<ResultWarningDlg *>();
                const bool covered =
                    DialogSingleton::getInstance()->isOtherDlgShow() || (warning && warning->isVisible());
                if (warning && warning->isVisible())
                    Screen::tap(warning->findChild<QAbstractButton *>("pushButton_OK"));
                if (current() != resultPage || covered || SampleAlgoThread::getInstance()->isRunning() ||
                    QCAlgoThread::getInstance()->isRunning()) {
                    quiet.invalidate();
                    return false;
                }
                if (!quiet.isValid())
                    quiet.start();
                return quiet.elapsed() > 500;
            });
        if (!script.run(qc ? 30000 : 120000))
            messages << "<" + script.failure() + ">";
        return messages;
    }
    int m_runs = 0;

private slots:
    void initTestCase()
    {
        sqlInit(QStringLiteral("MV410.db"));
        QVERIFY(MultiLanguage::getInstance()->installLanguage(":/Resource/Translations/CHN.qm"));
        CsvFile::getInstance()->initCsvPath();
        SelfCheckThread::setPauseScale(0.4);
        QVERIFY(lis.start());
        QVERIFY(HubSim::stageAnnouncePort() > 0);
        QVERIFY2(hub.start({"--announce", "0", "--tcp-cycle", "1", "--keep-time", "3"}), qPrintable(hub.error()));
        Config::writeIniPara("AreaConfig", {"LisEn", "OrbisEn"}, {true, true}, INIT_INI_PATH);
        Config::writeIniPara("Lis", {"ServerIP", "ServerPort"}, {"127.0.0.1", lis.port()}, INIT_INI_PATH);
        Config::writeIniPara("Orbis", {"bIsAuto", "ServerIP", "ServerPort"}, {false, "127.0.0.1", hub.tcpPort()},
                             INIT_INI_PATH);
        const QString trouble = startBoards(sim, {"camera ok", "clot all 30.0", "selfcheck length 9.6"});
        QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
        m_window = new MV410;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_VERIFY_WITH_TIMEOUT(LisThread::getInstance()->isConnected(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(hub.received(0x02).size() >= 1, 20000); // logged in, heartbeating
    }
    void cleanupTestCase()
    {
        delete m_window;
        QThreadPool::globalInstance()->waitForDone();
        stopBoards(sim);
        hub.stop();
        lis.stop();
        DetectTiming::setTimeScale(1.0);
    }
    void init() { QCOMPARE(ErrorCodeInterface::heldReports(), 0); }

    void resultRefused_data()
    {
        QTest::addColumn<bool>("qc");
        QTest::addColumn<int>("refusal");
        QTest::newRow("patientDbFileRefused") << false << int(DbFile);
        QTest::newRow("patientDbFolderFull") << false << int(DbFolderFull);
        QTest::newRow("qcDbFileRefused") << true << int(DbFile);
        QTest::newRow("qcDbFolderFull") << true << int(DbFolderFull);
    }
    void resultRefused()
    {
        QFETCH(bool, qc);
        QFETCH(int, refusal);
        // A QC run ends at its limit; at this pace it is the measurement's whole time.
        DetectTiming::setTimeScale(qc ? 0.01 : 1.0);
        const QStringList filesBefore = rawDataFiles();
        const QString table = qc ? "QCReport" : "TestReport";
        const QStringList reportsBefore = sqlite("select id from " + table);
        const int lisBefore = lisIds().size();
        const int hubBefore = hubIds().size();
        {
            TestFiles::StorageRefusal storage;
            const QString dbBefore = md5(dbPath());
            QVERIFY2(refuse(storage, Refusal(refusal)), "the refusal could not be put in place");
            const QStringList told = run(qc);
            QCOMPARE(told.join(" | "), kNotStored);
            QCOMPARE(current(), qc ? int(BaseWidget::QCTestResultWidgetPage) : int(BaseWidget::TestResultWidgetPage));
            QVERIFY(!page(current())->m_param.isValid());
            QCOMPARE(md5(dbPath()), dbBefore);
            QCOMPARE(rawDataFiles(), filesBefore);
            storage.lift();
        }
        QCOMPARE(sqlite("select id from " + table), reportsBefore);

        // The storage back: the next run is stored with its file, and sent once.
        const QStringList told = run(qc);
        QCOMPARE(told.join(" | "), QString());
        const QVariant id = page(current())->m_param;
        QCOMPARE(id.type(), QVariant::Int);
        QCOMPARE(sqlite("select id from " + table), reportsBefore + QStringList{QString::number(id.toInt())});
        QCOMPARE(rawDataFiles().size(), filesBefore.size() + 1);
        if (!qc) {
            QTRY_COMPARE_WITH_TIMEOUT(lisIds().mid(lisBefore), QStringList{QString::number(id.toInt())}, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(hubIds().mid(hubBefore), QStringList{QString::number(id.toInt())}, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(
                sqlite(QString("select isSendLis || isSendOrbis from TestReport where id = %1").arg(id.toInt())),
                QStringList{"11"}, 10000);
        } else {
            QCOMPARE(lisIds().size(), lisBefore);
            QCOMPARE(hubIds().size(), hubBefore);
        }
        DetectTiming::setTimeScale(1.0);
    }

    void rawDataRefused_data()
    {
        QTest::addColumn<int>("refusal");
        QTest::newRow("dayFolderRefused") << int(DayFolder);
        QTest::newRow("csvFolderFull") << int(CsvFolderFull);
    }
    // The raw-data file refused: the report is stored, shown and sent, and the operator told.
    void rawDataRefused()
    {
        QFETCH(int, refusal);
        const QStringList filesBefore = rawDataFiles();
        const int lisBefore = lisIds().size();
        const int hubBefore = hubIds().size();
        QStringList told;
        {
            TestFiles::StorageRefusal storage;
            QVERIFY2(refuse(storage, Refusal(refusal)), "the refusal could not be put in place");
            told = run(false);
            storage.lift();
        }
        QCOMPARE(told.join(" | "), kRawDataNotKept);
        const QVariant id = page(BaseWidget::TestResultWidgetPage)->m_param;
        QCOMPARE(id.type(), QVariant::Int);
        QCOMPARE(sqlite(QString("select pid from TestReport where id = %1").arg(id.toInt())),
                 QStringList{TestVarSingleton::getInstance()->sampleVar.pid});
        QCOMPARE(rawDataFiles(), filesBefore);
        QTRY_COMPARE_WITH_TIMEOUT(lisIds().mid(lisBefore), QStringList{QString::number(id.toInt())}, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(hubIds().mid(hubBefore), QStringList{QString::number(id.toInt())}, 10000);
    }

    void selfCheckRefused_data()
    {
        QTest::addColumn<int>("refusal");
        QTest::newRow("dbFolderRefused") << int(DbFolder);
        QTest::newRow("dbFolderFull") << int(DbFolderFull);
    }
    void selfCheckRefused()
    {
        QFETCH(int, refusal);
        sqlite("delete from FaultInfoTable; delete from DeviceSelfCheckReport;");
        ErrorCodeInterface::updateDevState();
        QCOMPARE(devState(), 1);
        QVERIFY(sim.ok("selfcheck pump"));
        const int since = sim.logSize();
        QStringList told;
        QStringList faultRows;
        int statusToCloud = -1;
        {
            TestFiles::StorageRefusal storage;
            const QString dbBefore = md5(dbPath());
            QVERIFY2(refuse(storage, Refusal(refusal)), "the refusal could not be put in place");
            QLabel *faultIcon = label(m_window, "label_fault");
            TouchScript script;
            startSelfCheck(script, m_window, sim, kSelfCheckCard);
            script
                .then(
                    "the message", [&] { return DialogSingleton::getInstance()->isOtherDlgShow(); },
                    [&] { OkMessages::answer(told); })
                .then(
                    "the fault icon",
                    [&] { return !faultIcon->isHidden() && !DialogSingleton::getInstance()->isOtherDlgShow(); },
                    [&] { Screen::tap(faultIcon); })
                .then("the fault page", [this] { return current() == BaseWidget::SelfCheckFaultWidgetPage; });
            QVERIFY2(script.run(60000), qPrintable(script.failure()));
            QTRY_VERIFY_WITH_TIMEOUT(lamps(since).contains(kLampFault), 5000);
            QCOMPARE(lamps(since).last(), kLampFault);
            QCOMPARE(devState(), 3);
            // The table fills 10 ms after the page shows: a row for the fault held in memory.
            auto rows = [this] {
                QStringList codes;
                for (QLabel *cell : page(27)->findChildren<QLabel *>())
                    if (cell->text().startsWith("E0"))
                        codes << cell->text();
                return codes;
            };
            QTRY_VERIFY_WITH_TIMEOUT(!rows().isEmpty(), 2000);
            faultRows = rows();
            CloudLinkKitImpl cloud;
            StatusInfoData status;
            cloud.getStatusInfoData(status);
            statusToCloud = status.deviceStatus;
            QCOMPARE(md5(dbPath()), dbBefore);
            QCOMPARE(sqlite("select count(*) from DeviceSelfCheckReport"), QStringList{"0"});
            storage.lift();
        }
        QCOMPARE(told.join(" | "), kRecordNotStored);
        QCOMPARE(faultRows, QStringList{"E001.1"});
        QCOMPARE(statusToCloud, 1);

        // The storage back: the card pulled refreshes the device state, which stores the record.
        QSignalSpy pulled(ElecThreadCtrl::getInstance()->elecFrame(), &ElecFrame::sigPullCard);
        QVERIFY(sim.ok("card pull"));
        QTRY_COMPARE_WITH_TIMEOUT(pulled.count(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(ErrorCodeInterface::heldReports(), 0, 5000);
        QCOMPARE(sqlite("select checkType || '|' || selfCheckResult || '|' || selfCheckDetail from "
                        "DeviceSelfCheckReport"),
                 QStringList{QString::fromUtf8("0|0|E001.1:泵组件电压异常;")});
        QCOMPARE(sqlite("select faultCode || '|' || isSolve from FaultInfoTable"), QStringList{"E001.1|0"});
        QCOMPARE(devState(), 3);
        QVERIFY(sim.ok("selfcheck none"));
        QTRY_VERIFY_WITH_TIMEOUT(!SelfCheckThread::getInstance()->isRunning(), 5000);
    }
};

MV410_TEST_MAIN(TestStorageWindow)
#include "tst_storagewindow.moc"
