// The boot with a card in the slot at power-on: no self-check, no report, no message; the main
// window follows about a second after the card-state answer.

#include "BootRun.h"
#include "TestSandbox.h"

class TestBootCard : public QObject
{
    Q_OBJECT

    BootRun *r = nullptr;

private slots:
    void initTestCase()
    {
        r = new BootRun;
        QVERIFY2(boottest::startBoards(r->sim, {"card state 1"}), qPrintable(r->sim.error()));
    }
    void cleanupTestCase() { delete r; }

    void cardAtPowerOnSkipsTheSelfCheck()
    {
        QVERIFY(r->run(60000));
        QTest::qWait(500);
        QVERIFY(r->answerer->texts.isEmpty());
        QCOMPARE(boottest::reports(), QStringList());
        QCOMPARE(r->sim.count("CD0B"), 1);
        QCOMPARE(r->sim.count("CD03"), 0);
        const QStringList log = r->log.messages();
        const int skipped = log.indexOf("Insert card,no boot selfcheck");
        QVERIFY(skipped >= 0);
        QVERIFY(skipped < log.indexOf("MV410 show"));
        QVERIFY(!log.contains("BootWidget::slotSelfCheckEnd"));
        auto *slider = r->boot->findChild<QSlider *>("progressSlider");
        QCOMPARE(slider->value(), slider->maximum());
        QTRY_VERIFY(boottest::mainWindow(r->boot.get())->isVisible());
    }
};

MV410_TEST_MAIN(TestBootCard)
#include "tst_bootcard.moc"
