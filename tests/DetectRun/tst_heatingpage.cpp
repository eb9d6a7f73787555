// The heating page against the board simulator: heater reports reach it on the link thread,
// and only the first "target reached" report after it shows moves the test on.

#include "../Widget/Screenshot.h"
#include "BoardSim.h"
#include "Database/SqlInit.h"
#include "Global/TestVarSingleton.h"
#include "PageRig.h"
#include "SimBoard.h"
#include "TestSandbox.h"
#include "Widget/Detect/DetectTiming.h"
#include "Widget/Detect/HeatingWidget.h"
#include "Widget/MV410.h"
#include "Widget/RedefineWidget/SharedMovie.h"

#include <QImageReader>
#include <QtTest>

using namespace detectrig;

namespace {

// A heater report as the board sends it: status byte, temperature in hundredths, big-endian.
QString report(int status, double celsius)
{
    const int t = qRound(celsius * 100);
    return QString("send ttyS5 CD0E FF %1%2%3")
        .arg(status, 2, 16, QChar('0'))
        .arg((t >> 8) & 0xFF, 2, 16, QChar('0'))
        .arg(t & 0xFF, 2, 16, QChar('0'));
}

const QString kHeatStart = "7B 02 00 0A CD 0D FF 01 0E A6";
const QString kHeatStop = "7B 02 00 0A CD 0D FF 02 0E A6";

} // namespace

class TestHeatingPage : public QObject
{
    Q_OBJECT

    BoardSim sim;
    QScopedPointer<PageStack> stack;

    HeatingWidget *heating() { return static_cast<HeatingWidget *>(stack->page(3)); }
    // The heater commands (mode and target) the board received since `from`, as spaced hex
    // without the CRC.
    QStringList heaterCommands(int from)
    {
        QStringList out;
        for (const QString &hex : hexes(received(sim, from, "ttyS5", {"CD0D"})))
            out.append(hex.left(kHeatStart.size()));
        return out;
    }

private slots:
    void initTestCase()
    {
        spdlog_init();
        sqlInit("MV410.db"); // for the main window's pages
        QVERIFY2(startBoards(sim, false), qPrintable(sim.error()));
    }
    void cleanupTestCase()
    {
        stack.reset();
        stopBoards(sim, false);
        spdlog_deinit();
    }
    void init()
    {
        DetectTiming::setTimeScale(1.0);
        QVERIFY(sim.ok("heater reports off"));
        SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
        test = SampleTestVar();
        test.itemName = "aPTT/PT/FIB/TT";
        test.pid = "0001";
        test.sampleType = "新鲜全血";
        test.animalName = "Rex";
        test.animalType = eDog;
        test.cardLot = "1071BG0612";
        stack.reset(new PageStack);
        stack->add(3, new HeatingWidget);
    }
    void cleanup() { stack.reset(); }

    void showingStartsTheHeaterAndFillsTheLabels()
    {
        const int from = sim.logSize();
        stack->open(3);
        QTRY_COMPARE(heaterCommands(from), QStringList{kHeatStart});
        QCOMPARE(heating()->findChild<QLabel *>("label_detectProject")->text(), QString("aPTT/PT/FIB/TT"));
        QCOMPARE(heating()->findChild<QLabel *>("label_sampleNum")->text(), QString("0001"));
        QCOMPARE(heating()->findChild<QLabel *>("label_sampleType")->text(), QString("新鲜全血"));
        QCOMPARE(heating()->findChild<QLabel *>("label_animalName")->text(), QString("Rex"));
        QCOMPARE(heating()->findChild<QLabel *>("label_animalType")->text(), QString("狗"));
        QCOMPARE(heating()->findChild<QLabel *>("label_reagentLotNumber")->text(), QString("1071BG0612"));
    }

    // The heating animation fills the picture box and moves.
    void theAnimationPlaysInThePictureBox()
    {
        stack->open(3);
        const auto *box = heating()->findChild<QLabel *>("label_temp");
        SharedMovie *movie = SharedMovie::shownIn(box);
        QVERIFY(movie && movie->isValid());
        QCOMPARE(movie->state(), SharedMovie::Running);
        QImageReader frames(movie->fileName());
        QList<QImage> images;
        for (QImage image = frames.read(); !image.isNull(); image = frames.read())
            images << image;
        QVERIFY2(images.size() > 1, qPrintable(frames.errorString()));
        QCOMPARE(images.first().size(), box->size());
        QVERIFY(images.at(images.size() / 2) != images.first());
        saveScreenshot("heatingpage", heating()->grab().toImage());
    }

    void heatingReportsOnlyLog()
    {
        MainLog log;
        stack->open(3);
        QVERIFY(sim.ok(report(1, 36.5)));
        QTRY_VERIFY(log.contains("It is heating; temp is 36.50"));
        QTest::qWait(200);
        QCOMPARE(stack->switchedPages(), QList<int>{3});
    }

    void targetReachedOpensTheAddSamplePageOfTheSampleType_data()
    {
        QTest::addColumn<QString>("sampleType");
        QTest::addColumn<int>("page");
        QTest::newRow("anticoagulated whole blood") << "抗凝全血" << 6;
        QTest::newRow("fresh whole blood") << "新鲜全血" << 7;
        QTest::newRow("plasma") << "血浆" << 7;
        QTest::newRow("no sample type") << "" << 7;
    }
    void targetReachedOpensTheAddSamplePageOfTheSampleType()
    {
        QFETCH(QString, sampleType);
        QFETCH(int, page);
        TestVarSingleton::getInstance()->sampleVar.sampleType = sampleType;
        MainLog log;
        stack->open(3);
        QVERIFY(sim.ok(report(2, 37.5)));
        QTRY_COMPARE(stack->current(), page);
        QCOMPARE(stack->switches.last().second, QVariant());
        QVERIFY(log.contains("heating is done"));
    }

    // The heater model of the simulator warms the card from 36 C to the target and reports
    // once a second: the page moves on at the first report of the target.
    void theBoardsOwnReportsLeadToTheAddSamplePage()
    {
        QVERIFY(sim.ok("heater temp 36.0"));
        QVERIFY(sim.ok("heater rate 0.5"));
        QVERIFY(sim.ok("heater reports on"));
        TestVarSingleton::getInstance()->sampleVar.sampleType = "抗凝全血";
        MainLog log;
        stack->open(3);
        QTRY_COMPARE_WITH_TIMEOUT(stack->current(), 6, 10000);
        QVERIFY(log.contains("It is heating; temp is "));
        QCOMPARE(stack->switchedPages(), (QList<int>{3, 6}));
    }

    // Reports while another page shows leave the heating page alone; after it shows, the first
    // target report counts.
    void reportsWhileAnotherPageShowsDoNothing()
    {
        MainLog log;
        stack->open(2); // the sample input page shows
        QVERIFY(sim.ok(report(2, 37.5)));
        QVERIFY(sim.ok(report(1, 36.5)));
        QTest::qWait(300);
        QCOMPARE(stack->switchedPages(), QList<int>{2});
        QVERIFY(!log.contains("heating is done"));
        QVERIFY(!log.contains("It is heating"));

        stack->open(3);
        QVERIFY(sim.ok(report(2, 37.5)));
        QTRY_COMPARE(stack->current(), 7);
    }

    void noTargetWithinTheLimitGivesE017ThenPage0()
    {
        DetectTiming::setTimeScale(0.001); // 180000 ms -> 180 ms
        MessageCloser closer(50);
        MainLog log;
        stack->open(3);
        QVERIFY(sim.ok(report(1, 36.5)));
        QTRY_COMPARE_WITH_TIMEOUT(stack->current(), 0, 5000);
        QCOMPARE(closer.texts, QStringList{"E017:加热超时，请拔卡重试或联系客服"});
        QVERIFY(log.contains("E017"));
        QCOMPARE(stack->switchedPages(), (QList<int>{3, 0}));
    }

    void pulledCardStopsTheHeater()
    {
        const int from = sim.logSize();
        stack->open(3);
        QTRY_VERIFY(heaterCommands(from).contains(kHeatStart));
        emit board()->sigPullCard();
        QTRY_COMPARE(stack->current(), 0);
        QTRY_COMPARE(heaterCommands(from).count(kHeatStop), 1);
        QCOMPARE(heaterCommands(from).last(), kHeatStop);
        // Hidden now: a second pull sends nothing more.
        emit board()->sigPullCard();
        QTest::qWait(200);
        QCOMPARE(heaterCommands(from).count(kHeatStop), 1);
        QCOMPARE(stack->switchedPages(), (QList<int>{3, 0}));
    }

    // A page that is gone is never called by a later report.
    void reportsAfterThePageIsGoneAreHarmless()
    {
        stack->open(3);
        stack.reset();
        MainLog log;
        MainLog elecLog("elec");
        QVERIFY(sim.ok(report(2, 37.5)));
        QTRY_VERIFY(elecLog.contains("Stop upload temp"));
        QTest::qWait(100);
        QVERIFY(!log.contains("heating is done"));
    }

    // Through the main window: the report arrives on the link thread, the switch happens on
    // the GUI thread; with the sample input page on screen the report does nothing. Runs last:
    // the window switches the board's supply off when it goes.
    void theMainWindowOpensTheAddSamplePage()
    {
        stack.reset();
        TestVarSingleton::getInstance()->sampleVar.sampleType = "抗凝全血";
        QScopedPointer<MV410> window(new MV410);
        window->show();
        window->slotSwithPage(BaseWidget::InputPidWidgetPage);
        QVERIFY(sim.ok(report(2, 37.5)));
        QTest::qWait(300);
        QCOMPARE(window->getStackCurWidget(), 2);
        window->slotSwithPage(BaseWidget::HeatingWidgetPage);
        QCOMPARE(window->getStackCurWidget(), 3);
        QVERIFY(sim.ok(report(1, 36.5)));
        QVERIFY(sim.ok(report(2, 37.5)));
        QTRY_COMPARE(window->getStackCurWidget(), 6);
    }
};

MV410_TEST_MAIN(TestHeatingPage)
#include "tst_heatingpage.moc"
