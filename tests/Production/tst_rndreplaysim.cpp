// A patient measurement against the board simulator, its raw data written to CSV as the patient
// test writes it; the R&D page replays that file from the USB stick and must give back the
// clotting times of the run, stopping each channel on the board as it ends.

#include "../Copy/UsbFixture.h"
#include "../DetectStart/PageHost.h"
#include "Analyse/Sample/AlgorithmApiImpl.h"
#include "Analyse/Sample/SampleAlgoThread.h"
#include "BoardSim.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/ElecUart.h"
#include "Global/TestVarSingleton.h"
#include "LogLines.h"
#include "Platform/Platform.h"
#include "Resource/EmbeddedResources.h"
#include "TestFiles.h"
#include "TestSandbox.h"
#include "Util/file/CsvFile.h"
#include "Widget/Setting/Production/RNDWidget.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QThreadPool>
#include <QtTest>

#include <cmath>

namespace {

ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

// Counts the log entries with direction "rx" and command CD14. An entry flagged as an error is
// left out, while one without an "error" key counts, because a missing value reads as false.
int testStops(const QList<QJsonObject> &log)
{
    int stops = 0;
    for (const QJsonObject &e : log) {
        if (e.value("dir").toString() == "rx" && e.value("cmd").toString() == "CD14" && !e.value("error").toBool())
            ++stops;
    }
    return stops;
}

QString stickRoot()
{
    return UsbFixture::stick();
}

} // namespace

class TestRndReplaySim : public QObject
{
    Q_OBJECT

    BoardSim sim;

private slots:
    void initTestCase()
    {
        EmbeddedResources::init();
        spdlog_init();
        // Set before the electronics thread starts, so that its start-up already runs with the
        // shortened pauses.
        ElecUart::setPauseScale(0.05);
        QVERIFY2(sim.start({"--no-record-log"}), qPrintable(sim.error()));
        QVERIFY(sim.ok("bootdelay 50"));
        ElecThreadCtrl::getInstance()->startThread("/dev/ttyS5");
        // The thread brings the board up on its own, so the test slot may only send commands once
        // this reports true. The getter is called afresh on each poll.
        QVERIFY(QTest::qWaitFor([] { return ElecThreadCtrl::getInstance()->elecUart()->isInitOver(); }, 30000));
    }
    // Threads that use the board end before the simulator does, and logging closes last. The
    // sample thread is stopped here as well because a failed check returns from the test slot
    // early and may leave it running.
    void cleanupTestCase()
    {
        SampleAlgoThread::getInstance()->stopThread();
        SampleAlgoThread::getInstance()->wait(5000);
        ElecThreadCtrl::getInstance()->stopThread();
        sim.stop();
        spdlog_deinit();
    }

    // The reference for the replay is what the live run reported, not the scripted clot times, so
    // the comparison doesn't depend on how close detection comes to the script.
    void replayGivesTheRunsTimes()
    {
        // A four-item card whose equations hand the times on unchanged, a lot without adjustment.
        SampleTestVar &test = TestVarSingleton::getInstance()->sampleVar;
        test.qrCodeInfo.itemName = "APTT-PT-Fib-TT1-TT2";
        test.qrCodeInfo.parameterVec = {0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 1};
        test.animalType = eDog;
        test.cardLot = "LIVE0001";
        test.pid = "0007";

        // The run, as the testing page makes it.
        QVERIFY(sim.ok("clot 1 12.0 block"));
        // Four different times, at least 2 apart, so that results given back under the wrong
        // channel can't pass the 0.1 tolerance below.
        QVERIFY(sim.ok("clot 2 17.5 block"));
        QVERIFY(sim.ok("clot 3 14.0 block"));
        QVERIFY(sim.ok("clot 4 20.0 block"));
        AlgorithmApiImpl live;
        QList<ResutlParam> outcomes;
        // With this object as context, the lambda runs in the test's thread whichever thread emits
        // the signal. The list therefore needs no lock, but it fills only while the wait below
        // spins the event loop.
        connect(&live, &AlgorithmApiImpl::sigAlgorithmEnd, this, [&](const ResutlParam &p) { outcomes.append(p); });
        board()->clearDataQueue();
        QVERIFY(board()->elecTestStartCmd(255));
        SampleAlgoThread::getInstance()->startThread(&live, 4, false);
        QVERIFY(QTest::qWaitFor([&] { return !outcomes.isEmpty(); }, 90000));
        board()->stopMcuTest();
        // No stop request is made to the thread here: it has to end within 5 s of the outcome. It
        // was handed a pointer to the local algorithm object, which must outlive it.
        QVERIFY(SampleAlgoThread::getInstance()->wait(5000));
        const ResutlParam run = outcomes.first();
        QCOMPARE(run.errorCode, QString());
        QCOMPARE(run.chErrCodes, (QList<int>{0, 0, 0, 0}));
        QCOMPARE(run.chResults.size(), 4);

        // Its raw data file, as the patient test writes it, copied to the stick.
        test.testEndDT = QDateTime::currentDateTime();
        CsvFile::getInstance()->initCsvPath();
        CsvFile::getInstance()->saveTestCsvInThread();
        // The save runs on the global thread pool. Without this wait the search below could find
        // no file, or one still being written.
        QThreadPool::globalInstance()->waitForDone();
        QStringList written;
        QDirIterator it(Platform::path("/root/MV410/csvFile"), {"*.csv"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            written.append(it.next());
        // Exactly one file may exist, or the first entry might not belong to this run.
        QCOMPARE(written.size(), 1);
        QVERIFY(UsbFixture::tool({"insert"}));
        QDir().mkpath(stickRoot() + "/CalcCsv");
        const QString name = QFileInfo(written.first()).fileName();
        QVERIFY(QFile::copy(written.first(), stickRoot() + "/CalcCsv/" + name));

        // The replay.
        PageHost host;
        auto *page = host.add<RNDWidget>(47);
        host.show();
        host.switchTo(47);
        // The dialog watcher and the log reader exist before the click, so they cover the replay
        // from its start.
        DialogWatcher dialogs;
        LogLines log;
        // Marks the end of the live run's frames. The stop count at the end starts here, so stops
        // sent during the run itself can't make up the four.
        const int from = sim.logSize();
        auto *button = page->findChild<QPushButton *>("pushButton_calc_csv");
        QTest::mouseClick(button, Qt::LeftButton);
        // The enabled button is the sign that the replay is over, so the click must have disabled
        // it by the time it returns; otherwise this wait would end at once.
        QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 60000);
        QVERIFY(dialogs.seen.isEmpty());
        QVERIFY(log.contains("Sim calc csv end:1"));

        const QStringList results = QDir(stickRoot()).entryList({"*_calc.csv"}, QDir::Files);
        QCOMPARE(results.size(), 1);
        const QString line = QString::fromUtf8(TestFiles::read(stickRoot() + "/" + results.first()));
        QVERIFY2(line.startsWith(name + ","), qPrintable(line));
        // Field 1 holds the times separated by semicolons, field 0 being the file name. Skipping
        // empty parts keeps a closing semicolon from adding a fifth entry.
        const QStringList times = line.section(',', 1, 1).split(';', Qt::SkipEmptyParts);
        QCOMPARE(times.size(), 4);
        // A replayed 12.05 against a run of 12.0 passes, 12.2 doesn't. Text that isn't a number
        // converts to 0 and fails against any time of 0.1 or more.
        for (int ch = 0; ch < 4; ++ch)
            QVERIFY2(
                std::fabs(times.at(ch).toDouble() - run.chResults.at(ch)) < 0.1,
                qPrintable(QString("ch%1: replay %2, run %3").arg(ch + 1).arg(times.at(ch)).arg(run.chResults.at(ch))));
        QCOMPARE(line.section(',', 2, 2), QString("0;0;0;0;"));
        // Each channel that ended was stopped on the board, as during a test.
        QTRY_COMPARE_WITH_TIMEOUT(testStops(sim.frameLog(from)), 4, 5000);
    }
};

MV410_TEST_MAIN(TestRndReplaySim)
#include "tst_rndreplaysim.moc"
