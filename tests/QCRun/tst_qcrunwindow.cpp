// A whole QC run through the main window against the board simulator: the run is started as
// the QC record list's "QC Test" starts it, a card goes in, its code is read from the camera,
// the lot and the limits are typed, the heater reaches its target, the control is added and the
// measurement runs until its report is stored and the QC result page opens with its id.

#include "../DetectStart/CardCodes.h"
#include "../Widget/Screenshot.h"
#include "Analyse/Sample/QCAlgoThread.h"
#include "BoardSim.h"
#include "Database/SqlInit.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "Global/TestVarSingleton.h"
#include "LedBox/LedThreadCtrl.h"
#include "PageRig.h"
#include "Platform/Platform.h"
#include "Screen.h"
#include "TestSandbox.h"
#include "Util/Language/MultiLanguage.h"
#include "Util/file/CsvFile.h"
#include "Widget/Detect/DetectTiming.h"
#include "Widget/MV410.h"
#include "Widget/RedefineWidget/IconButton.h"

#include <QLineEdit>
#include <QProcess>
#include <QThreadPool>
#include <QtTest>

namespace {

QString sqlite(const QString &statement)
{
    QProcess p;
    p.start("sqlite3", {Platform::appDir() + "/Database/MV410.db", statement});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return "<sqlite3 failed>";
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

// The real window and board threads run here, not a stack of chosen pages, so values pass from
// page to page by the program's own path. The single test depends on all of the set-up in
// initTestCase().
class TestQCRunWindow : public QObject
{
    Q_OBJECT

    BoardSim sim;
    MV410 *m_window = nullptr;

    int current() const { return m_window->getStackCurWidget(); }
    BaseWidget *page(int n) const { return m_window->page(n); }
    void shot(const QString &name) { saveScreenshot("qcrun-" + name, Screen::picture(m_window)); }
    // Key events are sent, so the field's own input limits apply, and the last check catches a
    // character that the field refused. Clearing first keeps old text out of that comparison.
    void typeInto(int pageNumber, const char *field, const QString &text)
    {
        auto *edit = page(pageNumber)->findChild<QLineEdit *>(QLatin1String(field));
        QVERIFY2(edit, field);
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, text);
        QCOMPARE(edit->text(), text);
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        sqlInit(QStringLiteral("MV410.db"));
        QVERIFY(MultiLanguage::getInstance()->installLanguage(":/Resource/Translations/CHN.qm"));
        CsvFile::getInstance()->initCsvPath();
        ElecUart::setPauseScale(0.05);
        QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
        QVERIFY(sim.ok("bootdelay 50"));
        QVERIFY(sim.ok("camera ok"));
        QVERIFY(sim.ok("cardcheck none"));
        QVERIFY(sim.ok("clot all 30.0"));
        QVERIFY(sim.ok("heater rate 5"));
        // The ports are opened only when the simulator is running and set up. The window is made
        // last, once the electronics board has finished its initialisation.
        LedThreadCtrl::getInstance()->startThread("/dev/ttyS3");
        ElecThreadCtrl::getInstance()->startThread("/dev/ttyS5");
        QVERIFY(QTest::qWaitFor([] { return ElecThreadCtrl::getInstance()->elecUart()->isInitOver(); }, 30000));
        m_window = new MV410;
    }
    void cleanupTestCase()
    {
        // The window goes first, so that its pages start no new work while the threads are being
        // waited for. The board threads end before the simulator they talk to, and the log closes
        // last.
        delete m_window;
        QVERIFY(QTest::qWaitFor([] { return !QCAlgoThread::getInstance()->isRunning(); }, 10000));
        QThreadPool::globalInstance()->waitForDone();
        ElecThreadCtrl::getInstance()->stopThread();
        LedThreadCtrl::getInstance()->stopThread();
        sim.stop();
        spdlog_deinit();
    }

    void wholeRunEndsOnTheResultPage()
    {
        m_window->show();
        m_window->slotSwithPage(BaseWidget::QCResultWidgetPage);
        // The record list's "QC Test" button.
        m_window->slotSwithPage(BaseWidget::QCTestInsertCardWidgetPage);
        QCOMPARE(current(), 35);
        shot("35-insert-card");

        // The date is counted back from today, so the code does not age as the test does.
        const QString code = cardcodes::code("07", QDate::currentDate().addMonths(-1), 12);
        QVERIFY(sim.ok("card insert " + code));
        QTRY_COMPARE_WITH_TIMEOUT(current(), 55, 5000);
        QTest::qWait(300);
        shot("55-card-check");
        QTRY_COMPARE_WITH_TIMEOUT(current(), 23, 30000);
        // A reference to the live record, not a copy. The item name checked below was filled in on
        // the way to page 23, not by the test.
        const QCTestVar &qc = TestVarSingleton::getInstance()->qcVar;
        QCOMPARE(TestVarSingleton::getInstance()->testType.load(), 1);
        QCOMPARE(qc.itemName, QString("aPTT/PT/FIB/TT"));

        // The lot number is read back from the database at the end. Limits of 0 to 9999 leave room
        // for whatever value the simulated clotting gives, so the verdict can be 1.
        typeInto(23, "lineEdit_qcLotNumber", "QC-LOT-42");
        typeInto(23, "lineEdit_APTTMin", "0");
        typeInto(23, "lineEdit_APTTMax", "9999");
        typeInto(23, "lineEdit_PTMin", "0");
        typeInto(23, "lineEdit_PTMax", "9999");
        typeInto(23, "lineEdit_FibMin", "0");
        typeInto(23, "lineEdit_FibMax", "9999");
        typeInto(23, "lineEdit_TTMin", "0");
        typeInto(23, "lineEdit_TTMax", "9999");
        shot("23-qc-information");
        // The scale also shortens the heating time-out, from 180 s to 90 s, which is still well
        // above the 30 s wait for page 37.
        DetectTiming::setTimeScale(0.5); // the measurement's ticks at twice the pace
        // Emits the signal by name, without a mouse event. Directly connected slots run before the
        // call returns, which is why the next page is checked without waiting.
        QMetaObject::invokeMethod(page(23)->findChild<IconButton *>("pushButton_OK"), "clicked");
        QCOMPARE(current(), 36);
        shot("36-heating");
        QTRY_COMPARE_WITH_TIMEOUT(current(), 37, 30000);
        shot("37-add-control");
        QMetaObject::invokeMethod(page(37)->findChild<IconButton *>("pushButton_startDetect"), "clicked");
        QCOMPARE(current(), 38);
        QTest::qWait(2000);
        shot("38-testing");
        QTRY_COMPARE_WITH_TIMEOUT(current(), 39, 90000);
        const QVariant id = page(39)->m_param;
        QCOMPARE(id.type(), QVariant::Int);
        // The query joins the lot and the verdict into one column with | between them, so one
        // comparison checks both, for the very id that the page was given.
        QCOMPARE(sqlite(QString("select qualityControlLotNumber || '|' || qualityControlDetectExperimentResult from "
                                "QCReport where id = %1")
                            .arg(id.toInt())),
                 QString("QC-LOT-42|1"));
        shot("39-result");
        DetectTiming::setTimeScale(1.0);
    }
};

MV410_TEST_MAIN(TestQCRunWindow)
#include "tst_qcrunwindow.moc"
