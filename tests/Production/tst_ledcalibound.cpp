#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecTestUtil.h"
#include "Global/TestVarSingleton.h"
#include "ProductionTestUtil.h"
#include "TestSandbox.h"
#include "Util/Production/LedCali.h"
#include "Util/Production/ProductionTiming.h"
#include "log/log.h"

#include <QtTest>

#include <atomic>

// The LED calibration's bound: an LED whose reading never comes near the target ends the run
// after three passes of 120 steps. The board here is a script on the link's send signal that
// answers every record request at once with a record whose LEDs all read 3000, so the 360
// steps do not wait for the controller link's pace.
class TestLedCaliBound : public QObject
{
    Q_OBJECT

    std::atomic<int> sampleRequests{0};
    std::atomic<int> writes{0};
    std::atomic<int> savedWrites{0};

private slots:
    void initTestCase()
    {
        spdlog_init();
        ElecFrame *frame = ElecThreadCtrl::getInstance()->elecFrame();
        connect(
            frame, &ElecFrame::sendDataSig, frame,
            [this, frame](QByteArray bytes, bool, quint32) {
                const int cmd = (quint8(bytes.at(4)) << 8) | quint8(bytes.at(5));
                if (cmd == ElecFrame::CmdGetSample) {
                    ++sampleRequests;
                    SampleRawData record;
                    record.heatTemp = 37.5;
                    record.ledList = QVector<int>(11, 3000).toList();
                    frame->setDataToQueue(record);
                } else if (cmd == ElecFrame::CmdSetParam) {
                    ++writes;
                    if (bytes.at(7) == 1)
                        ++savedWrites;
                }
            },
            Qt::DirectConnection);
        TestVarSingleton::getInstance()->cardState = 1;
        productiontest::clearReports();
    }
    void cleanupTestCase() { spdlog_deinit(); }

    void neverConverges()
    {
        ProductionTiming::setTimeScale(0.01);
        electest::LogTail log("main");
        QList<QPair<int, int>> pairs;
        const QString err = LedCali::getInstance()->ledCali(2800, pairs);
        QCOMPARE(err, QString("超时"));
        QVERIFY(pairs.isEmpty());
        QCOMPARE(log.count("Cali led0"), LedCali::kPasses);
        QVERIFY(!log.contains("Cali led1"));
        // Every step lowers the current; the confirmation never starts.
        QCOMPARE(log.count("Set led0 newCur"), LedCali::kPasses * LedCali::kStepsPerPass);
        QVERIFY(!log.contains("checkLedValue"));
        // Ten temperature readings, then one reading a step.
        QCOMPARE(sampleRequests.load(), 10 + LedCali::kPasses * LedCali::kStepsPerPass);
        // No parameter block arrives here, so each pass starts from 0, replaced by 10.
        QCOMPARE(log.count("Led cur out range cur:0"), LedCali::kPasses);
        QCOMPARE(writes.load(), LedCali::kPasses * (1 + LedCali::kStepsPerPass));
        QCOMPARE(savedWrites.load(), 0);
        QCOMPARE(productiontest::reports("LED_CALI_Fail_").size(), 1);
        QCOMPARE(productiontest::reports("LED_").size(), 1);
    }
};

MV410_TEST_GUILESS_MAIN(TestLedCaliBound)
#include "tst_ledcalibound.moc"
